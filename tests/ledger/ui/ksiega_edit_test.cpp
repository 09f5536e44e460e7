// The ledger entry editor offscreen: typing amounts and watching the totals and the proposed paid
// amount, the day kept within the month, the dates filled on leaving fields, the column list and
// the stock-taking rule with the cursor on the offending field, contractors and events taken from
// the catalogues, and OK available only after a change.

#include "catalogues/contractors.h"
#include "ledger/business_events.h"
#include "ledger/ledger_fixture.h"
#include "ledger/ui/business_event_windows.h"
#include "catalogues/ui/contractor_windows.h"
#include "ledger/ui/ledger_entry_editor.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QComboBox>
#include "shell/ui/date_field.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using ledger::ui::TKsiegaEdit;
using Mode = TKsiegaEdit::Mode;

namespace {

// Drives the ledger entry editor TKsiegaEdit, built on the fixture's program, through typing and
// focus changes and reads back its widgets and input(). open() sets the mode and month, then fills
// the editor from a stored entry or for insertion, shows it and waits until it is the active
// window; only then do focus changes run the editor's leave handlers. typeInto focuses a field
// before retyping it, and leave moves the cursor from one field to another the way Tab would.
// Messages the editor raises are checked through recorder.shown. The chooseEvent and
// chooseContractor callbacks stand in for the catalogues, so a test can see what was asked and
// what came back.
class KsiegaEditTest : public CompanyTest {
protected:
    // Collects every message the editor shows; tests check its text and icon, or that none was
    // shown at all.
    MessageRecorder recorder;
    std::unique_ptr<TKsiegaEdit> editor;

    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fresh editor for each test, built once the base fixture has prepared the program.
        editor = std::make_unique<TKsiegaEdit>(program);
    }

    // Shows the editor as the browser does and makes it the active window, so that leaving a
    // field moves the focus as the user's Tab would.
    void open(Mode mode, int month, const std::optional<ledger::LedgerEntryInput>& entry = std::nullopt)
    {
        // Mode and month are set before either fill; the window title and the month label checked
        // later depend on them.
        editor->setMode(mode);
        editor->setMonth(month);
        if (entry)
            editor->fillFrom(*entry);
        else
            editor->fillForInsert();
        editor->show();
        editor->activateWindow();
        // A fatal assertion inside a helper only leaves open(), not the test, so a window that
        // never becomes active shows up as this failure followed by focus checks that fail too.
        ASSERT_TRUE(waitUntil([&] { return editor->isActiveWindow(); }));
    }
    // Puts the cursor into `from` and then moves it to `to`.
    static void leave(QWidget* from, QWidget* to)
    {
        // The cursor must really stand in `from`; otherwise moving it to `to` would not be a leave
        // of `from` and its handler would not run.
        from->setFocus();
        to->setFocus();
    }
    static void typeInto(QLineEdit* field, const QString& text)
    {
        // Focus comes first so the editor treats the new text as typed into this field.
        field->setFocus();
        retype(field, text);
    }
    bool markersShown() const
    {
        // All three markers have to be visible; a single hidden one counts as no markers.
        return !editor->Shape1->isHidden() && !editor->Shape2->isHidden() && !editor->Shape3->isHidden();
    }
};

TEST_F(KsiegaEditTest, InsertProposesThePaidAmountAndKeepsTheTotalsWhileTyping)
{
    open(Mode::Insert, 3);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Księga - wprowadzanie"));
    EXPECT_EQ(editor->Label6->text(), QStringLiteral("Marzec - 2026"));
    // Only the first insert starts on today's day; a later fillForInsert keeps the day used last.
    EXPECT_EQ(editor->RxSpinEdit2->value(), QDate::currentDate().day()); // first use: today's day
    EXPECT_FALSE(editor->ButOK->isEnabled());
    EXPECT_TRUE(editor->RxSpinEdit2->hasFocus());
    EXPECT_EQ(editor->ComboBox1->currentText(), QStringLiteral("gotówka"));
    EXPECT_EQ(editor->ComboBox2->currentText(), QStringLiteral("0"));

    // Typing an amount counts as a change, so OK becomes available only now.
    typeInto(editor->Kol7, QStringLiteral("100"));
    EXPECT_TRUE(editor->ButOK->isEnabled());
    // The proposal is the income minus the costs: 100 − 30 = 70, and after column 16 also 100 − 30
    // − 30 = 40.
    typeInto(editor->Kol10, QStringLiteral("30"));
    EXPECT_EQ(editor->RxCalcEdit1->text(), QStringLiteral("70,00"));
    typeInto(editor->Kol16, QStringLiteral("30"));
    EXPECT_EQ(editor->RxCalcEdit1->text(), QStringLiteral("40,00"));
    EXPECT_FALSE(markersShown());
    // While the paid amount equals the proposal there is nothing to copy, so the button is
    // disabled.
    EXPECT_FALSE(editor->SpeedButton1->isEnabled());

    // The absolute value when the costs exceed the income.
    typeInto(editor->Kol7, QStringLiteral("20"));
    typeInto(editor->Kol10, QStringLiteral("0"));
    typeInto(editor->Kol16, QStringLiteral("0"));
    // 20 − 50 = −30, shown as 30,00.
    typeInto(editor->Kol14, QStringLiteral("50"));
    EXPECT_EQ(editor->RxCalcEdit1->text(), QStringLiteral("30,00"));

    // Totals: income 1234,50 + 20 = 1254,50; purchases 4; expenses 1 + 2 + 50 = 53. The proposal
    // becomes 1254,50 − 4 − 53 = 1197,50.
    typeInto(editor->Kol8, QStringLiteral("1234,5"));
    typeInto(editor->Kol11, QStringLiteral("4"));
    typeInto(editor->Kol12, QStringLiteral("1"));
    typeInto(editor->Kol13, QStringLiteral("2"));
    EXPECT_EQ(editor->SumaPrzyt->text(), QStringLiteral("1 254,50 zł"));
    EXPECT_EQ(editor->SumaZakt->text(), QStringLiteral("4,00 zł"));
    EXPECT_EQ(editor->SumaRozt->text(), QStringLiteral("53,00 zł"));

    // A paid amount typed over the proposal stays, with the markers, until the copy button.
    typeInto(editor->RxCalcEdit1, QStringLiteral("500"));
    EXPECT_EQ(editor->RxCalcEdit1->text(), QStringLiteral("500"));
    EXPECT_TRUE(markersShown());
    editor->SpeedButton1->click();
    // The copy button puts the proposal in the field in the formatted form and hides the markers
    // again.
    EXPECT_EQ(editor->RxCalcEdit1->text(), QStringLiteral("1 197,50"));
    EXPECT_FALSE(markersShown());

    editor->ButOK->click();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    const ledger::LedgerEntryInput in = editor->input();
    // Column 8 goes to SPRZED_USL and column 14 to KOSZTY; the paid amount is the copied proposal,
    // and the payment method is the default.
    EXPECT_EQ(in.amounts.SPRZED_USL, zl("1234.5"));
    EXPECT_EQ(in.amounts.KOSZTY, zl("50"));
    EXPECT_EQ(in.ZAPLAT_WAR, zl("1197.5"));
    EXPECT_EQ(in.ZAPLAT_SPO, QStringLiteral("gotówka"));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(KsiegaEditTest, DayStaysWithinTheMonthAndFillsTheDatesOnLeaving)
{
    // February 2026 has 28 days, so 31 is clamped to 28.
    open(Mode::Insert, 2); // February of 2026 has 28 days
    editor->RxSpinEdit2->setFocus();
    // The spin box is typed through its inner line edit, as a user would type it.
    retype(editor->RxSpinEdit2->findChild<QLineEdit*>(), QStringLiteral("31"));
    EXPECT_EQ(editor->RxSpinEdit2->value(), 28);
    leave(editor->RxSpinEdit2, editor->Edit2);
    // Leaving the day fills the document date and the due date with that day of the entry's month.
    EXPECT_EQ(editor->DateEdit2->date(), QDate(2026, 2, 28));
    EXPECT_EQ(editor->DateEdit3->date(), QDate(2026, 2, 28));

    // Leaving the document date copies it to the due date; the days to pay count from it.
    editor->DateEdit2->setDate(QDate(2026, 2, 10));
    leave(editor->DateEdit2, editor->Edit2);
    EXPECT_EQ(editor->DateEdit3->date(), QDate(2026, 2, 10));
    editor->RxSpinEdit1->setFocus();
    // Days to pay count from the document date: 10 February + 14 = 24 February.
    editor->RxSpinEdit1->setValue(14);
    leave(editor->RxSpinEdit1, editor->Edit5);
    EXPECT_EQ(editor->DateEdit3->date(), QDate(2026, 2, 24));

    // The next new entry starts on the day used last; empty dates come back as no date.
    editor->hide();
    // Refilled without showing again; the day stays 28, and the empty date fields read back as
    // invalid QDates.
    editor->fillForInsert();
    EXPECT_EQ(editor->RxSpinEdit2->value(), 28);
    EXPECT_FALSE(editor->input().DataDok.isValid());
    EXPECT_FALSE(editor->input().ZAPLAT_TER.isValid());
}

TEST_F(KsiegaEditTest, ModifyShowsTheMarkersUntilThePaidAmountIsCopied)
{
    // Document date 3 April and due date 17 April give 14 days to pay; the stored paid amount is
    // zero, while the proposal is 100.
    ledger::LedgerEntryInput stored;
    stored.day = 5;
    stored.NUMER_DOK = QStringLiteral("FV 1");
    stored.DataDok = QDate(2026, 4, 3);
    stored.ZAPLAT_TER = QDate(2026, 4, 17);
    stored.amounts.SPRZED_WYR = zl("100");
    stored.ZAPLAT_WAR = Money();
    open(Mode::Modify, 4, stored);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Księga - modyfikacja"));
    EXPECT_TRUE(editor->RxSpinEdit2->isReadOnly());
    EXPECT_EQ(editor->RxSpinEdit1->value(), 14);
    // Modify shows the stored paid amount rather than the proposal, so the difference from 100
    // shows the markers and enables the copy button.
    EXPECT_EQ(editor->RxCalcEdit1->text(), QStringLiteral("0,00")); // modify keeps what was paid
    EXPECT_TRUE(markersShown());
    EXPECT_TRUE(editor->SpeedButton1->isEnabled());
    EXPECT_FALSE(editor->ButOK->isEnabled());

    // Copying counts as a change, so OK becomes available.
    editor->SpeedButton1->click();
    EXPECT_EQ(editor->RxCalcEdit1->text(), QStringLiteral("100,00"));
    EXPECT_FALSE(markersShown());
    EXPECT_FALSE(editor->SpeedButton1->isEnabled());
    EXPECT_TRUE(editor->ButOK->isEnabled());
}

TEST_F(KsiegaEditTest, StockTakingAcceptsOnlyColumnTenAndPutsTheCursorOnTheFirstOtherAmount)
{
    // An event whose column is 10 is used here as the stock-taking event.
    ledger::BusinessEvents(program).add({QStringLiteral("REM-K"), QStringLiteral("Remanent końcowy"), 10});
    open(Mode::Insert, 3);
    // The code typed in lower case is stored in upper case.
    typeInto(editor->ComboEdit3, QStringLiteral("rem-k"));
    EXPECT_EQ(editor->ComboEdit3->text(), QStringLiteral("REM-K"));
    // Amounts in columns 10, 14 and 12: the cursor later goes to Kol12, the first other column in
    // column order, not to Kol14, which was typed first.
    typeInto(editor->Kol10, QStringLiteral("1000"));
    typeInto(editor->Kol14, QStringLiteral("3"));
    typeInto(editor->Kol12, QStringLiteral("5"));
    // The cursor leaves the amounts so that the focus check below shows the editor moved it there.
    editor->Edit5->setFocus();
    editor->ButOK->click();
    // The refusal keeps the editor open and not accepted.
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Przy wprowadzaniu remanentów można wpisać kwotę tylko do kolumny \n10"));
    EXPECT_EQ(recorder.shown[0].icon, shell::ui::MessageIcon::Critical);
    EXPECT_TRUE(editor->Kol12->hasFocus());
    EXPECT_EQ(editor->Kol10->text(), QStringLiteral("1 000,00")); // the data stay

    // With only column 10 left, OK accepts and column 10 is stored as TOWARY.
    typeInto(editor->Kol12, QStringLiteral("0"));
    typeInto(editor->Kol14, QStringLiteral("0"));
    editor->ButOK->click();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->input().amounts.TOWARY, zl("1000"));
}

TEST_F(KsiegaEditTest, ColumnListRefusesNumbersThatAreNoColumnAndMovesToTheChosenColumn)
{
    open(Mode::Insert, 3);
    // Numbers that are no column (9, 15 and 17) get a warning; text that is no number gets a
    // critical message instead.
    const QString noColumn =
        QStringLiteral("Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej.");
    const struct {
        const char* text;
        QString message;
        shell::ui::MessageIcon icon;
    } cases[] = {{"9", noColumn, shell::ui::MessageIcon::Warning},
                 {"15", noColumn, shell::ui::MessageIcon::Warning},
                 {"17", noColumn, shell::ui::MessageIcon::Warning},
                 {"x", QStringLiteral("„x” nie jest poprawną liczbą całkowitą"), shell::ui::MessageIcon::Critical}};
    for (const auto& c : cases) {
        // Cleared in each pass so that every case counts its own single message.
        recorder.shown.clear();
        editor->ComboBox2->setFocus();
        retype(editor->ComboBox2->lineEdit(), QString::fromLatin1(c.text));
        leave(editor->ComboBox2, editor->Edit5);
        ASSERT_EQ(recorder.shown.size(), 1u) << c.text;
        EXPECT_EQ(recorder.shown[0].text, c.message);
        EXPECT_EQ(recorder.shown[0].icon, c.icon);
        // After the refusal the cursor returns to the column list instead of moving on.
        EXPECT_TRUE(editor->ComboBox2->hasFocus()) << c.text;
        EXPECT_TRUE(editor->isVisible());
    }
    recorder.shown.clear();
    editor->ComboBox2->setFocus();
    // Typing a valid column moves the cursor straight to that column's field, with no leave
    // needed.
    retype(editor->ComboBox2->lineEdit(), QStringLiteral("16"));
    EXPECT_TRUE(editor->Kol16->hasFocus());
    EXPECT_TRUE(recorder.shown.empty());
    editor->ButOK->click();
    // The chosen column is stored in DoKol.
    EXPECT_EQ(editor->input().DoKol, 16);
}

TEST_F(KsiegaEditTest, EventCodeTakesTheEventAndMovesToItsColumn)
{
    ledger::BusinessEvents(program).add({QStringLiteral("CZYNSZ"), QStringLiteral("Czynsz za lokal"), 14});
    open(Mode::Insert, 3);
    // An exact code fills the description and the column, and the cursor jumps to that column's
    // amount.
    typeInto(editor->ComboEdit3, QStringLiteral("CZYNSZ"));
    leave(editor->ComboEdit3, editor->Edit16);
    EXPECT_EQ(editor->Edit16->text(), QStringLiteral("Czynsz za lokal"));
    EXPECT_EQ(editor->ComboBox2->currentText(), QStringLiteral("14"));
    EXPECT_TRUE(editor->Kol14->hasFocus());

    // A code no event has exactly opens the catalogue with what was typed.
    QStringList asked;
    // Replaces the catalogue: it records the text it was opened with and returns the full event.
    editor->chooseEvent = [&](const QString& text) -> std::optional<ledger::SelectedEvent> {
        asked << text;
        return ledger::SelectedEvent{QStringLiteral("CZYNSZ"), QStringLiteral("Czynsz za lokal"), 14};
    };
    typeInto(editor->ComboEdit3, QStringLiteral("CZY"));
    leave(editor->ComboEdit3, editor->Edit16);
    // Exactly one catalogue call, with the partial code as typed.
    EXPECT_EQ(asked, QStringList{QStringLiteral("CZY")});
    EXPECT_EQ(editor->ComboEdit3->text(), QStringLiteral("CZYNSZ"));
}

TEST_F(KsiegaEditTest, ContractorIsTakenByNipOrSymbolAndASharedSymbolOpensTheCatalogue)
{
    catalogues::Contractors contractors(program);
    // Each contractor starts from newContractorInput with its NIP, gets symbol, name and place,
    // and is stored; the stored record is returned.
    auto contractor = [&](const char* symbol, const char* nip, const char* name) {
        store::Record r = catalogues::newContractorInput(QString::fromLatin1(nip));
        r.setText(QStringLiteral("SODB"), QString::fromLatin1(symbol));
        r.setText(QStringLiteral("NAZOD"), QString::fromLatin1(name));
        r.setText(QStringLiteral("Miejsce"), QStringLiteral("RADOM"));
        return contractors.add(r);
    };
    const store::Record alfa = contractor("ALFA", "111-111-11-11", "Alfa sp. z o.o.");
    contractor("BETA", "222-222-22-22", "Beta pierwsza");
    contractor("BETA", "333-333-33-33", "Beta druga");

    std::vector<std::pair<catalogues::ContractorOrder, QString>> asked;
    // Records the order and text the catalogue would be opened on and then cancels by returning no
    // contractor.
    editor->chooseContractor = [&](catalogues::ContractorOrder order, const QString& text) {
        asked.emplace_back(order, text);
        return std::optional<catalogues::SelectedContractor>();
    };
    open(Mode::Insert, 3);
    // A NIP matching a single contractor fills the symbol, name and address and sends the cursor
    // to the event code.
    typeInto(editor->ComboEdit1, QStringLiteral("111-111-11-11"));
    leave(editor->ComboEdit1, editor->ComboEdit2);
    EXPECT_EQ(editor->ComboEdit2->text(), QStringLiteral("ALFA"));
    EXPECT_EQ(editor->Edit4->text(), QStringLiteral("Alfa sp. z o.o."));
    EXPECT_EQ(editor->Edit1->text(), catalogues::ContractorAddress(alfa));
    EXPECT_TRUE(editor->ComboEdit3->hasFocus());
    EXPECT_TRUE(asked.empty());

    // Unchanged: straight to the event code without the catalogue.
    leave(editor->ComboEdit1, editor->Edit4);
    EXPECT_TRUE(editor->ComboEdit3->hasFocus());
    EXPECT_TRUE(asked.empty());

    // Two contractors share "BETA": the user is asked to choose.
    typeInto(editor->ComboEdit2, QStringLiteral("BETA"));
    leave(editor->ComboEdit2, editor->Edit4);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, catalogues::ContractorOrder::Symbol);
    EXPECT_EQ(asked[0].second, QStringLiteral("BETA"));
    EXPECT_EQ(editor->Edit4->text(), QStringLiteral("Alfa sp. z o.o.")); // cancelled: nothing taken
}

TEST_F(KsiegaEditTest, PickerButtonsOpenTheCataloguesOnWhatWasTyped)
{
    ledger::BusinessEvents(program).add({QStringLiteral("CZYNSZ"), QStringLiteral("Czynsz za lokal"), 14});
    store::Record input = catalogues::newContractorInput(QStringLiteral("555-555-55-55"));
    input.setText(QStringLiteral("SODB"), QStringLiteral("GAMMA"));
    input.setText(QStringLiteral("NAZOD"), QStringLiteral("Gamma"));
    catalogues::Contractors(program).add(input);
    open(Mode::Insert, 3);

    // The text is set without focus; the button alone opens the real event catalogue as a modal
    // dialog, which the second lambda drives.
    editor->ComboEdit3->setText(QStringLiteral("CZ"));
    driveModal<ledger::ui::TZdarzenia>([&] { editor->ComboEdit3Button->click(); },
                                       [](ledger::ui::TZdarzenia& catalogue) {
                                           EXPECT_EQ(catalogue.Edit1->text(), QStringLiteral("CZ"));
                                           // The catalogue opens on the typed text, positioned on
                                           // the first code that matches it.
                                           EXPECT_EQ(catalogue.currentCode(), QStringLiteral("CZYNSZ"));
                                           catalogue.ButOK->click();
                                       });
    EXPECT_EQ(editor->ComboEdit3->text(), QStringLiteral("CZYNSZ"));
    EXPECT_EQ(editor->ComboBox2->currentText(), QStringLiteral("14"));

    editor->ComboEdit2->setText(QStringLiteral("GA"));
    // The contractor button next to the symbol field opens the list ordered by symbol; choosing
    // fills the NIP and the name.
    driveModal<catalogues::ui::TKontrah>([&] { editor->ComboEdit2Button->click(); },
                                         [](catalogues::ui::TKontrah& list) {
                                             EXPECT_EQ(list.WyborIndeksu->currentText(), QStringLiteral("Symbol"));
                                             EXPECT_EQ(list.Edit1->text(), QStringLiteral("GA"));
                                             list.ButOKClick();
                                         });
    EXPECT_EQ(editor->ComboEdit1->text(), QStringLiteral("555-555-55-55"));
    EXPECT_EQ(editor->Edit4->text(), QStringLiteral("Gamma"));

    // A contractor chosen with a button leaves the cursor where it was.
    editor->chooseContractor = [](catalogues::ContractorOrder, const QString&) {
        catalogues::SelectedContractor chosen;
        chosen.nip = QStringLiteral("777-777-77-77");
        chosen.symbol = QStringLiteral("DELTA");
        chosen.name = QStringLiteral("Delta");
        return std::optional(chosen);
    };
    // The modal catalogues took the activation, so the editor is activated again before focus is
    // checked.
    editor->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return editor->isActiveWindow(); }));
    editor->Edit5->setFocus();
    editor->ComboEdit1Button->click();
    EXPECT_EQ(editor->ComboEdit2->text(), QStringLiteral("DELTA"));
    EXPECT_EQ(editor->Edit4->text(), QStringLiteral("Delta"));
    // Unlike leaving a field, a choice made with a button leaves the cursor where it was.
    EXPECT_TRUE(editor->Edit5->hasFocus());
}

} // namespace
