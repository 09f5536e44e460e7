#pragma once
// The invoicing parameters dialog "Parametry fakturowania" (`TFoParamFakt`): the ten lines of
// "ParamFakt.par" as check boxes, texts, the imprint mode with its copy counts and the price entry
// of the product catalogue. Showing it creates a missing file with the defaults; "&Zapisz"
// writes what it shows.

#include "invoices/invoicing_parameters.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace invoices::ui {

class TFoParamFakt : public QDialog {
    Q_OBJECT
public:
    explicit TFoParamFakt(const QString& companyFolder, QWidget* parent = nullptr);

    QCheckBox* ParamZap;
    QCheckBox* ParamVAT;
    QLineEdit* ParamNaz;
    QLineEdit* ParamMie;
    QCheckBox* ParamDru;
    QLineEdit* ParamSto;
    QRadioButton* ParamNadRaz;
    QSpinBox* ParamNadRazIle;
    QRadioButton* ParamNadBez;
    QSpinBox* ParamNadBezIle;
    QRadioButton* ParamNadOdz; // hidden and disabled: the user cannot choose this mode
    QSpinBox* ParamNadOdzIleO;
    QSpinBox* ParamNadOdzIleK;
    QLabel* ParamNadOdzIleSum;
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
    void modeChosen();
    void changed();

    QString folder_;
    InvoicingParameters read_; // as read when shown: what a save puts its changes over
    bool filling_ = false;
    QLabel* razLabel_ = nullptr;
    QLabel* bezLabel_ = nullptr;
};

} // namespace invoices::ui
