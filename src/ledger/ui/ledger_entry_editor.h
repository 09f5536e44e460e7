#pragma once
// The ledger entry editor "Księga - wprowadzanie" / "Księga - modyfikacja" (`TKsiegaEdit`). The
// ledger browser sets its mode and month, fills it, runs it with exec() and on Accepted reads
// input() and writes the entry itself: the editor only looks contractors and events up. While the
// user types it keeps the three running totals, proposes the paid amount, fills the dates from one
// another and moves the cursor to the column the chosen event books to.

#include "ledger/ledger_entry_input.h"
#include "ledger/ui/entry_editor.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ledger::ui {

class TKsiegaEdit : public EntryEditor {
    Q_OBJECT
public:
    explicit TKsiegaEdit(shell::Program& program, QWidget* parent = nullptr);

    // A new entry: the day of the previous use stays (today's day on first use), kept within the
    // month, every text and date empty, column "0", amounts 0, payment "gotówka".
    void fillForInsert();
    // A stored entry for a change; the days to pay are the due date less the document date.
    void fillFrom(const LedgerEntryInput& input);
    // The fields as the browser writes them. The column text must have passed the column check.
    LedgerEntryInput input() const;

    QLineEdit* Kol7;
    QLineEdit* Kol8;
    QLineEdit* Kol10;
    QLineEdit* Kol11;
    QLineEdit* Kol12;
    QLineEdit* Kol13;
    QLineEdit* Kol14;
    QLineEdit* Kol16;
    QLabel* SumaPrzyt;
    QLabel* SumaZakt;
    QLabel* SumaRozt;
    QLabel* Shape1;
    QLabel* Shape2;
    QLabel* Shape3;
    QPushButton* BitBtn1;     // "&Przychody"
    QPushButton* BitBtn2;     // "&Zakupy"
    QPushButton* BitBtn3;     // "&Rozchody"
    QPushButton* BitBtn4;     // "P&usta"

    // The amount field of a column number (7, 8, 10..14, 16); nullptr for any other.
    QLineEdit* columnField(int column) const;
    // The running totals and the proposed paid amount as they stand.
    LedgerAmounts amounts() const;
    Money paidAmount() const;

protected:
    bool recomputeAmounts(bool insertMode) override;
    void copyProposedPaid() override;
    void prepareShow() override;
    std::optional<SelectedEvent> eventTakenAtOnce(const QString& code) override;
    void showEventColumn(int eventColumn) override;
    void moveToColumn() override;
    void checkColumnText() const override;
    void checkInput() const override;
    void focusRefusedField(const QString& fieldName) override;

private:
    void setMoney(QLineEdit* field, Money value);
};

} // namespace ledger::ui
