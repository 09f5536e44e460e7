#pragma once
// The VAT information screen (`TInfoVAT`, "Informacja o podatku VAT"): the VAT-7 settlement of the
// month chosen in its tool bar, worked out anew on every change of the month, on "Odśwież", on
// every activation and after the monthly data; "Dane MC" opens the monthly data of the month,
// "Deklaracja VAT-7" the declaration's print parameters, "Przelew podatku" the payment form. It lives for the whole run and "&OK"
// only hides it.

#include "vat/vat7_settlement.h"

#include <QDialog>

#include <map>

class QComboBox;
class QLabel;
class QPushButton;

namespace shell {
class Program;
}

namespace vat::ui {

class TInfoVAT : public QDialog {
    Q_OBJECT
public:
    explicit TInfoVAT(shell::Program& program, QWidget* parent = nullptr);

    QComboBox* ComboBox1;       // "Miesiąc rozliczeniowy"
    std::map<int, QLabel*> Boxes; // the figures by box number
    QLabel* RateALabel;         // " Dod.A (" + rate + "%)"
    QLabel* RateBLabel;
    QLabel* MessageLabel;       // the settlement's message, or why there is no settlement
    QPushButton* ButDaneMC;     // "Dane MC"
    QPushButton* ButOdswiez;    // "Odśwież"
    QPushButton* ButDeklaracja; // "Deklaracja VAT-7"
    QPushButton* ButPrzelew;    // "Przelew podatku"
    QPushButton* ButOK;         // "&OK"

    // The last settlement (empty before the first one, or after a refusal).
    const Vat7Figures& figures() const { return figures_; }

    // Shows the screen on the main window's month and brings it to the front.
    void present();

    void ComputeVat7();
    void ButDaneMCClick();
    void ButDeklaracjaClick();
    // The company's transfer record becomes the tax transfer of the last settlement, and its
    // payment form is shown in the preview.
    void ButPrzelewClick();

    // The monthly data dialog, shown modally; a test replaces it.
    std::function<void(int monthIndex)> showMonthData;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showFigures();

    shell::Program& program_;
    Vat7Figures figures_;
};

} // namespace vat::ui
