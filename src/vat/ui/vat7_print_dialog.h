#pragma once
// The print parameters of the VAT-7 declaration (`TParQRVAT76`, "Parametry wydruku"): which page
// of form "(6)" to print from the last settlement of the VAT information screen. "Pokaż" previews
// it and the dialog stays open; there is at most one, made on first use and freed when closed.

#include "shell/ui/print_parameters_dialog.h"
#include "vat/vat7_settlement.h"

#include <QPointer>

#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vat::ui {

class TParQRVAT76 final : public shell::ui::PrintParametersDialog {
    Q_OBJECT
public:
    // Shows the one dialog, made when there is none; it prints the figures `figures` gives.
    static TParQRVAT76* open(std::function<const Vat7Figures&()> figures, QWidget* parent);
    static TParQRVAT76* current();
    static void closeCurrent();

    QLabel* Label1;            // "Deklaracja VAT-7 (6)"
    QButtonGroup* RadioGroup1; // "Wybierz stronę formularza": ids 1 and 2
    QRadioButton* Strona1;
    QRadioButton* Strona2;
    QPushButton* ButPokaz;     // "Pokaż"
    QPushButton* ButAnuluj;    // "&Anuluj"

    int chosenPage() const;
    void ButPokazClick();

private:
    TParQRVAT76(std::function<const Vat7Figures&()> figures, QWidget* parent);
    static QPointer<TParQRVAT76> instance_;
    std::function<const Vat7Figures&()> figures_;
};

} // namespace vat::ui
