#pragma once
// The invoicing parameters dialog "Parametry fakturowania" (`TFoParamFakt`): the ten lines of
// "ParamFakt.par" as check boxes, texts, the imprint mode with its copy counts and the price entry
// of the product catalogue. Showing it creates a missing file with the defaults; "&Zapisz"
// writes what it shows.

#include "invoices/invoicing_parameters.h"
#include "invoices/ui/imprint_group.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace invoices::ui {

class TFoParamFakt : public QDialog, public ImprintControls {
    Q_OBJECT
public:
    explicit TFoParamFakt(const QString& companyFolder, QWidget* parent = nullptr);

    QCheckBox* ParamZap;
    QCheckBox* ParamVAT;
    QLineEdit* ParamNaz;
    QLineEdit* ParamMie;
    QCheckBox* ParamDru;
    QLineEdit* ParamSto;
    QRadioButton* Netto;
    QRadioButton* Brutto;
    QPushButton* ButOK; // "&Zapisz"
    QPushButton* ButAN; // "&Anuluj"

    // The values the controls show, as the dialog writes them.
    InvoicingParameters shown() const;
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setControls(const InvoicingParameters& parameters);
    void changed();

    QString folder_;
    InvoicingParameters read_; // as read when shown: what a save puts its changes over
    bool filling_ = false;
    ImprintGroup* imprint_ = nullptr;
};

} // namespace invoices::ui
