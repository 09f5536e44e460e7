#pragma once
// The ledger entry editor "Księga - wprowadzanie" / "Księga - modyfikacja" (`TKsiegaEdit`). The
// ledger browser sets its mode and month, fills it, runs it with exec() and on Accepted reads
// input() and writes the entry itself: the editor only looks contractors and events up. While the
// user types it keeps the three running totals, proposes the paid amount, fills the dates from one
// another and moves the cursor to the column the chosen event books to.

#include "catalogues/contractors.h"
#include "ledger/business_events.h"
#include "ledger/ledger_entry_input.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace shell {
class Program;
}

namespace ledger::ui {

class TKsiegaEdit : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Insert, Modify };

    explicit TKsiegaEdit(shell::Program& program, QWidget* parent = nullptr);

    // Set by the browser before filling and showing.
    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    void setMonth(int month) { month_ = month; }
    int month() const { return month_; }

    // A new entry: the day of the previous use stays (today's day on first use), kept within the
    // month, every text and date empty, column "0", amounts 0, payment "gotówka".
    void fillForInsert();
    // A stored entry for a change; the days to pay are the due date less the document date.
    void fillFrom(const LedgerEntryInput& input);
    // The fields as the browser writes them. The column text must have passed the column check.
    LedgerEntryInput input() const;

    // The catalogues in choosing mode: given the order ("NIP" or "Symbol") and the text typed so
    // far, or the event code typed so far; nothing when the user cancels. They open the contractor
    // list and the event catalogue unless replaced.
    std::function<std::optional<catalogues::SelectedContractor>(catalogues::ContractorOrder, const QString&)>
        chooseContractor;
    std::function<std::optional<SelectedEvent>(const QString&)> chooseEvent;

    QSpinBox* RxSpinEdit2;    // "Dzień księgowania"
    QLabel* Label6;           // month name - working year
    QLineEdit* Edit2;         // "Nr dowodu"
    QDateEdit* DateEdit2;     // "Data dowodu"
    QLineEdit* ComboEdit1;    // contractor NIP
    QToolButton* ComboEdit1Button;
    QLineEdit* ComboEdit2;    // contractor symbol
    QToolButton* ComboEdit2Button;
    QLineEdit* Edit4;         // contractor name
    QLineEdit* Edit1;         // contractor address
    QLineEdit* ComboEdit3;    // event code
    QToolButton* ComboEdit3Button;
    QLineEdit* Edit16;        // event description
    QComboBox* ComboBox2;     // "Do kolum."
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
    QLineEdit* Edit5;         // "Uwagi"
    QComboBox* ComboBox1;     // payment method
    QSpinBox* RxSpinEdit1;    // days to pay
    QDateEdit* DateEdit3;     // due date
    QLineEdit* RxCalcEdit1;   // "Zapłacono"
    QPushButton* SpeedButton1; // copies the proposed paid amount
    QLabel* Shape1;
    QLabel* Shape2;
    QLabel* Shape3;
    QPushButton* BitBtn1;     // "&Przychody"
    QPushButton* BitBtn2;     // "&Zakupy"
    QPushButton* BitBtn3;     // "&Rozchody"
    QPushButton* BitBtn4;     // "P&usta"
    QPushButton* ButOK;
    QPushButton* ButAN;

    // The amount field of a column number (7, 8, 10..14, 16); nullptr for any other.
    QLineEdit* columnField(int column) const;
    // The running totals and the proposed paid amount as they stand.
    LedgerAmounts amounts() const;
    Money paidAmount() const;

    // Event handlers, also run by leaving the fields.
    void Recompute();
    void RxSpinEdit2Exit();
    void DateEdit2Exit();
    void RxSpinEdit1Exit();
    void ComboEdit1Exit();
    void ComboEdit2Exit();
    void ComboEdit3Exit();
    void ComboBox2Change();
    bool ComboBox2Exit();
    void ComboEdit1ButtonClick();
    void ComboEdit2ButtonClick();
    void ComboEdit3ButtonClick();
    void SpeedButton1Click();
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int workingYear() const;
    int lastDay() const;
    QDate bookingDate() const;
    void contractorExit(QLineEdit* field, catalogues::ContractorOrder order);
    void takeContractor(const catalogues::SelectedContractor& contractor);
    void takeEvent(const SelectedEvent& event);
    void focusField(const QString& fieldName);
    void setMoney(QLineEdit* field, Money value);

    shell::Program& program_;
    Mode mode_ = Mode::Insert;
    int month_ = 1;
    bool firstUse_ = true;     // no day has been used yet since start
    bool loading_ = false;     // filling: no recomputing, no moving the cursor
    bool daysChanged_ = false; // the days to pay were changed since the field was entered
};

} // namespace ledger::ui
