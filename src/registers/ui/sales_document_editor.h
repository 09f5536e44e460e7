#pragma once
// The sales document editor "Rejestr Sprzedaży VAT - wprowadzanie" / "… - modyfikacja"
// (`TRejsEdit`): the net total is split between ledger column 7 ("7. &Sprzedaż"), column 8
// ("8. &Pozostałe") and the part not booked, the column list choosing which one takes the rest.

#include "registers/sales_document_input.h"
#include "registers/ui/register_editor.h"

namespace registers::ui {

class TRejsEdit : public RegisterEditor {
    Q_OBJECT
public:
    explicit TRejsEdit(shell::Program& program, QWidget* parent = nullptr);

    QLabel* Label5;        // the register symbol's description
    QLineEdit* Kol7;       // `SPRZED_WYR`
    QLineEdit* Kol8;       // `SPRZED_USL`
    QPushButton* Kol7Button;
    QPushButton* Kol8Button;
    QPushButton* KolNieButton;

    // A new document: the day of the previous use (today's at first), the register symbol as it
    // was, everything else as a new input has it.
    void fillForInsert();
    // A stored document for a change.
    void fillFrom(const SalesDocumentInput& input);
    SalesDocumentInput input() const;

protected:
    bool recomputeDocument(bool insertMode) override;
    void checkInput() const override;
    QLabel* registerDescription() const override { return Label5; }
};

} // namespace registers::ui
