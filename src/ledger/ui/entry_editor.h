#pragma once
// What the ledger entry editor and the register document editors share: the day of the month with
// its month label, the document number and date, the contractor looked up by NIP or symbol, the
// business event looked up by its code, the column list, the remarks and the payment with its
// "Zapłacono" markers and copy button, and OK/Anuluj. The day fills the document date and the due
// date in insert mode, the days to pay move the due date, and OK re-opens the field a refusal
// names. Each editor builds its own window from these fields and keeps only what is its own: the
// amounts it splits, how an event's column shows in the list and the checks of OK.

#include "catalogues/contractors.h"
#include "ledger/business_events.h"
#include "store/money.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace shell {
class Program;
namespace ui {
class DateField;
}
}

namespace ledger::ui {

class EntryEditor : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Insert, Modify };

    // Set by the browser before filling and showing.
    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    void setMonth(int month) { month_ = month; }
    int month() const { return month_; }

    // The catalogues in choosing mode: given the order ("NIP" or "Symbol") and the text typed so
    // far, or the event code typed so far; nothing when the user cancels. They open the contractor
    // list and the event catalogue unless replaced.
    std::function<std::optional<catalogues::SelectedContractor>(catalogues::ContractorOrder, const QString&)>
        chooseContractor;
    std::function<std::optional<SelectedEvent>(const QString&)> chooseEvent;

    QSpinBox* RxSpinEdit2 = nullptr;  // the day of the month
    QLabel* Label6 = nullptr;         // month name - working year
    QLineEdit* Edit2 = nullptr;       // "Nr dowodu"
    shell::ui::DateField* DateEdit2 = nullptr;   // the document date, from which the days to pay count
    QLineEdit* ComboEdit1 = nullptr;  // contractor NIP
    QToolButton* ComboEdit1Button = nullptr;
    QLineEdit* ComboEdit2 = nullptr;  // contractor symbol
    QToolButton* ComboEdit2Button = nullptr;
    QLineEdit* Edit4 = nullptr;       // contractor name
    QLineEdit* Edit1 = nullptr;       // contractor address
    QLineEdit* ComboEdit3 = nullptr;  // event code
    QToolButton* ComboEdit3Button = nullptr;
    QLineEdit* Edit16 = nullptr;      // event description
    QComboBox* ComboBox2 = nullptr;   // "Do kolum."
    QLineEdit* Edit5 = nullptr;       // "Uwagi"
    QComboBox* ComboBox1 = nullptr;   // payment method
    QSpinBox* RxSpinEdit1 = nullptr;  // days to pay
    shell::ui::DateField* DateEdit3 = nullptr;   // due date
    QLineEdit* RxCalcEdit1 = nullptr; // "Zapłacono"
    QPushButton* SpeedButton1 = nullptr; // copies the proposed paid amount into "Zapłacono"
    std::vector<QLabel*> markers;     // Shape1, Shape2 (, Shape3): "Zapłacono" differs from the proposal
    QPushButton* ButOK = nullptr;
    QPushButton* ButAN = nullptr;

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
    using AmountFieldMaker = QLineEdit* (*)(QWidget* parent, const QString& name);

    EntryEditor(shell::Program& program, QWidget* parent);

    // The fields, built in the order the editor's tab order follows. Each editor lays them out.
    void buildDayFields(int highestDay);              // RxSpinEdit2, Label6
    void buildDocumentFields();                       // Edit2, DateEdit2
    void buildContractorFields();                     // ComboEdit1, ComboEdit2 with buttons, Edit4, Edit1
    void buildEventFields();                          // ComboEdit3 with its button, Edit16
    void buildColumnList();                           // ComboBox2 (the items are the editor's)
    // Edit5, ComboBox1, RxSpinEdit1, DateEdit3, RxCalcEdit1 (made by `paidField`), SpeedButton1
    // and `markerCount` markers; returns their layout.
    QGridLayout* buildPaymentFields(AmountFieldMaker paidField, int markerCount);
    QHBoxLayout* buildOkCancel();                     // ButOK, ButAN; returns their layout
    // The Tab stops after the editor's amounts: the remarks, the payment, OK and Anuluj.
    std::vector<QWidget*> paymentTabStops() const;
    // The connections and catalogues of the shared fields; `eventContext` is the event catalogue's
    // caller context. Run once every field is built.
    void wireSharedFields(const QString& eventContext);
    // A line of a field and its catalogue button.
    static QHBoxLayout* withButton(QLineEdit* field, QToolButton* button);

    // The editor's own part of recomputing: its amounts, and in insert mode "Zapłacono". Returns
    // whether "Zapłacono" differs from what is proposed for it.
    virtual bool recomputeAmounts(bool insertMode) = 0;
    // Puts the proposed paid amount into "Zapłacono".
    virtual void copyProposedPaid() = 0;
    // Before the window shows, while nothing recomputes.
    virtual void prepareShow() {}
    // A contractor was taken into the four fields.
    virtual void contractorTaken(const catalogues::SelectedContractor&) {}
    // Whether a typed event code is refused before any lookup (the editor says why).
    virtual bool eventCodeRefused(const QString&) { return false; }
    // The event a typed code takes without opening the catalogue; nothing to open it. May throw
    // store::StoreError or shell::CatalogueRefusal.
    virtual std::optional<SelectedEvent> eventTakenAtOnce(const QString& code) = 0;
    // The typed code was not taken at once; the catalogue opens next.
    virtual void eventNotTakenAtOnce() {}
    // Shows a taken event's column in the column list (its change handler does not run).
    virtual void showEventColumn(int eventColumn) = 0;
    // A column was chosen in the list: the cursor moves to where its amount goes.
    virtual void moveToColumn() = 0;
    // The checks of leaving the column list (shell::CatalogueRefusal) and of OK (LedgerRefusal).
    virtual void checkColumnText() const = 0;
    virtual void checkInput() const = 0;
    // The field a refusal of OK names, other than the column list.
    virtual void focusRefusedField(const QString&) {}
    // Whether OK closes the editor once the checks pass.
    virtual bool confirmAccept() { return true; }
    // Another field of the editor's own was left.
    virtual void otherFieldLeft(QObject*) {}

    // The amount field of a ledger column among the editor's own fields (named "Kol7", "Kol10",
    // ...); nullptr for a column the editor has no field for.
    QLineEdit* columnAmountField(int column) const;
    static QDate dateOf(const shell::ui::DateField* field);
    static void setDate(shell::ui::DateField* field, const QDate& date);
    int workingYear() const;
    int lastDay() const;
    QDate placedDate() const; // working year, month, day
    // The first day in insert mode: today's at first use, then the day of the previous use (also
    // of a change), within the month.
    int insertDay();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    shell::Program& program_;
    Mode mode_ = Mode::Insert;
    int month_ = 1;
    bool loading_ = false;            // filling: no recomputing, no proposing, no moving the cursor
    bool keepPaid_ = false;           // "Zapłacono" was typed: it stays until another field changes
    bool pickMovesToEvent_ = false;   // a contractor chosen with a button moves the cursor to the event

private:
    void contractorExit(QLineEdit* field, catalogues::ContractorOrder order);
    void contractorButton(QLineEdit* field, catalogues::ContractorOrder order);
    void takeContractor(const catalogues::SelectedContractor& contractor);
    void takeEvent(const SelectedEvent& event);

    bool firstUse_ = true;     // no day has been used yet since start
    bool daysChanged_ = false; // the days to pay were changed since the field was entered
};

} // namespace ledger::ui
