#pragma once
// The print parameters of the ledger (`TParQRKsiega`, "Parametry wydruku"): the month and one of
// the five ledger printouts; "Pokaż" lays the chosen printout out for the month and previews it.
// There is at most one; it is made on first use, stays open after "Pokaż", shows without
// blocking the other windows and is freed when closed.

#include "ledger/ledger_printouts.h"
#include "shell/ui/print_parameters_dialog.h"

#include <QList>
#include <QPointer>

#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace shell {
class Program;
}

namespace ledger::ui {

class TParQRKsiega : public shell::ui::PrintParametersDialog {
    Q_OBJECT
public:
    // Shows the dialog, made when there is none, with the month list on `monthIndex`
    // (0 = January .. 11 = December) and, when given, that printout chosen; otherwise the dialog
    // keeps its choice (a new one starts on "Księga dwuwierszowa").
    static TParQRKsiega* open(shell::Program& program, int monthIndex, std::optional<LedgerPrintout> printout,
                              QWidget* parent);
    // The dialog while one exists, otherwise null.
    static TParQRKsiega* current();
    // Closes the dialog when there is one (its figures belong to the company that was open).
    static void closeCurrent();

    QLabel* Label1;             // "Księga Przychodów i Rozchodów"
    QComboBox* ComboBox1;       // "Za okres": the month list
    QButtonGroup* RadioGroup1;  // "Wybierz zestawienie"; the button ids are the printouts
    QList<QRadioButton*> RadioButtons;
    QPushButton* ButPokaz;      // "Pokaż"
    QPushButton* ButAnuluj;     // "&Anuluj"

    LedgerPrintout chosenPrintout() const;
    void choosePrintout(LedgerPrintout printout);

    void ButPokazClick();
    void ButAnulujClick();

private:
    TParQRKsiega(shell::Program& program, QWidget* parent);

    static QPointer<TParQRKsiega> instance_;

    shell::Program& program_;
};

} // namespace ledger::ui
