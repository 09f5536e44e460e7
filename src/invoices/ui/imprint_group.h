#pragma once
// The group "Nadruk na fakturze" that the invoicing parameters dialog and the invoice print dialog
// both show: the "oryginał/kopia" imprint as three modes, each with its count of copies. Only the
// chosen mode's count is shown. Separate originals and copies cannot be chosen, so that mode and
// its counts stay hidden and disabled, though a file may still hold them.

#include "invoices/invoice_print_settings.h"

#include <QGroupBox>

class QLabel;
class QRadioButton;
class QSpinBox;

namespace invoices::ui {

// The group's controls, under the names the dialogs give them.
struct ImprintControls {
    QRadioButton* ParamNadRaz = nullptr;
    QSpinBox* ParamNadRazIle = nullptr;
    QRadioButton* ParamNadBez = nullptr;
    QSpinBox* ParamNadBezIle = nullptr;
    QRadioButton* ParamNadOdz = nullptr; // hidden and disabled, as are its counts
    QSpinBox* ParamNadOdzIleO = nullptr;
    QSpinBox* ParamNadOdzIleK = nullptr;
    QLabel* ParamNadOdzIleSum = nullptr; // the separate counts added
};

class ImprintGroup : public QGroupBox, public ImprintControls {
    Q_OBJECT
public:
    // Made with "NadRaz" chosen and 2 copies; the other counts at their lowest.
    explicit ImprintGroup(QWidget* parent);

    // Chooses the mode and puts its counts in; the other modes' counts keep what they hold.
    // A mode other than "NadBez" and "NadOdz" is taken as "NadRaz".
    void setChoice(const ImprintChoice& choice);
    // The chosen mode with the counts it prints with: "NadRaz" and "NadOdz" give the count of
    // "NadRaz" as their copies.
    ImprintChoice choice() const;

signals:
    // The mode or a count changed, typed or set.
    void edited();

private:
    void modeChosen();

    QLabel* razLabel_ = nullptr;
    QLabel* bezLabel_ = nullptr;
};

} // namespace invoices::ui
