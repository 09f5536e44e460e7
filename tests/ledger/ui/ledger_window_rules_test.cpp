// The ledger's windows keep the rules of every window: the editor's Tab order with one stop per
// date, Enter presses OK, it fits the screen with no text cut; the browser searches on Enter in its
// search fields, shows dates as dd.mm.rrrr, and its single-entry page names its totals.

#include "ledger/business_events.h"
#include "ledger/ledger_fixture.h"
#include "ledger/ledger_operations.h"
#include "ledger/ui/ledger_entry_editor.h"
#include "ledger/ui/ledger_grid_model.h"
#include "ledger/ui/ledger_window.h"
#include "shell/ui/date_field.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using ledger::ui::TKsiega;
using ledger::ui::TKsiegaEdit;
using Mode = TKsiegaEdit::Mode;

namespace {

// Each test starts from the company that CompanyTest sets up, plus one business event "SPRZ", so
// that addEntry's KONTO and the editor's event choice have an event to name.
class LedgerWindowRules : public CompanyTest {
protected:
    // Collects the messages shown while a test runs; the tests expect it to stay empty, or count
    // its entries when a wrong date is refused.
    MessageRecorder recorder;

    void SetUp() override
    {
        CompanyTest::SetUp();
        // March matches the month that the tests pass to setMonth and to insert.
        program.state().CurrentMonth = 3;
        ledger::BusinessEvents(program).add({QStringLiteral("SPRZ"), QStringLiteral("Sprzedaż towarów"), 7});
    }
    // Focus checks only hold in the active window, so this shows the window and waits for it to
    // become active; an ASSERT failing in this void helper ends only the helper, and the test
    // still records the failure.
    static void activate(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return w.isActiveWindow(); }));
    }
    // Inserts into month 3 an entry dated on `day` in March 2026, with column 7 in SPRZED_WYR and
    // column 8 in SPRZED_USL; for example, addEntry(5, "FV 1", "1234567.89", "10") puts 1234567.89
    // and 10 on 5 March.
    void addEntry(int day, const char* number, const char* column7, const char* column8 = "0")
    {
        ledger::LedgerEntryInput in;
        in.day = day;
        in.NUMER_DOK = QString::fromLatin1(number);
        in.KONTO = QStringLiteral("SPRZ");
        in.DataDok = QDate(2026, 3, day);
        in.amounts.SPRZED_WYR = zl(column7);
        in.amounts.SPRZED_USL = zl(column8);
        ledger::LedgerOperations(program).insert(3, in);
    }
};

// Each name is a widget's object name, in the order Tab should reach it from the day spin box;
// there are 26 names and the list ends back at RxSpinEdit2, so the walk shows that Tab wraps round
// after ButAN and that DateEdit2 and DateEdit3 each take exactly one stop.
TEST_F(LedgerWindowRules, EditorTabsThroughEachFieldOnceWithOneStopPerDate)
{
    TKsiegaEdit editor(program);
    editor.setMode(Mode::Insert);
    editor.setMonth(3);
    editor.fillForInsert();
    activate(editor);
    // The walk below counts from this field, so Insert mode must start with focus on the day.
    ASSERT_TRUE(editor.RxSpinEdit2->hasFocus());
    const QStringList expected{
        "RxSpinEdit2", "Edit2", "DateEdit2", "ComboEdit1", "ComboEdit2", "Edit4",  "Edit1", "ComboEdit3",
        "Edit16",      "ComboBox2", "Kol7",  "Kol8",       "Kol10",      "Kol11",  "Kol12", "Kol13",
        "Kol14",       "Kol16",  "Edit5",    "ComboBox1",  "RxSpinEdit1", "DateEdit3", "RxCalcEdit1", "ButOK",
        "ButAN",       "RxSpinEdit2"};
    EXPECT_EQ(tabWalk(int(expected.size())), expected);
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(LedgerWindowRules, EditorTakesTheDatesTypedAfterTheNumberAndEnterPressesOk)
{
    TKsiegaEdit editor(program);
    editor.setMode(Mode::Insert);
    editor.setMonth(3);
    editor.fillForInsert();
    activate(editor);
    // Day, Tab, number, Tab, the document date typed over the proposal, Tab to the NIP.
    retype(editor.RxSpinEdit2->findChild<QLineEdit*>(), QStringLiteral("20"));
    pressKey(editor.RxSpinEdit2, Qt::Key_Tab);
    ASSERT_TRUE(editor.Edit2->hasFocus());
    typeText(editor.Edit2, QStringLiteral("FV 1"));
    pressKey(editor.Edit2, Qt::Key_Tab);
    ASSERT_TRUE(editor.DateEdit2->hasFocus());
    // Day 20 of month 3 gives the proposed document date 20.03.2026, which the next line types
    // over.
    EXPECT_EQ(editor.DateEdit2->text(), QStringLiteral("20.03.2026"));
    typeText(editor.DateEdit2, QStringLiteral("18.03.2026"));
    pressKey(editor.DateEdit2, Qt::Key_Tab);
    // Lets queued reactions to leaving the date field run before focus and the due date are
    // checked.
    QApplication::processEvents();
    EXPECT_TRUE(editor.ComboEdit1->hasFocus());
    EXPECT_EQ(editor.DateEdit3->date(), QDate(2026, 3, 18)); // the due date follows the document date

    editor.Kol7->setFocus();
    retype(editor.Kol7, QStringLiteral("1234.5"));
    pressKey(editor.Kol7, Qt::Key_Return);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    const ledger::LedgerEntryInput in = editor.input();
    // The day of the entry and the document date are kept apart: day 20 stays while DataDok is 18
    // March.
    EXPECT_EQ(in.day, 20);
    EXPECT_EQ(in.DataDok, QDate(2026, 3, 18));
    EXPECT_EQ(in.amounts.SPRZED_WYR, zl("1234.5"));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(LedgerWindowRules, EditorRefusesAMisTypedDateOnLeavingAndOnOk)
{
    TKsiegaEdit editor(program);
    editor.setMode(Mode::Insert);
    editor.setMonth(3);
    editor.fillForInsert();
    activate(editor);
    editor.DateEdit2->setFocus();
    pressKey(editor.DateEdit2, Qt::Key_Home);
    // Ten digits go where a date belongs; leaving the field must give exactly one message and keep
    // the focus there.
    typeText(editor.DateEdit2, QStringLiteral("5261234567")); // a NIP typed one field too early
    pressKey(editor.DateEdit2, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_TRUE(editor.DateEdit2->hasFocus());

    // OK with the date still wrong names it again and does not close.
    editor.ButOK->setEnabled(true);
    editor.ButOK->click();
    EXPECT_EQ(recorder.shown.size(), 2u);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.DateEdit2->hasFocus());
}

// The stored amounts carry four decimals. SPRZED_WYR is never edited, so it keeps 100.0050. KOSZTY
// is retyped through Kol14, so it becomes exactly 12. Typing into Edit5 shows that changing a
// field that holds no amount rounds nothing.
TEST_F(LedgerWindowRules, EditorKeepsAStoredFractionOfAGroszUnlessItsFieldIsChanged)
{
    ledger::LedgerEntryInput stored;
    stored.day = 5;
    stored.NUMER_DOK = QStringLiteral("FV 1");
    stored.amounts.SPRZED_WYR = zl("100.0050");
    stored.amounts.KOSZTY = zl("10.0049");
    TKsiegaEdit editor(program);
    editor.setMode(Mode::Modify);
    editor.setMonth(3);
    editor.fillFrom(stored);
    activate(editor);
    editor.Edit5->setFocus();
    typeText(editor.Edit5, QStringLiteral("uwagi"));
    editor.Kol14->setFocus();
    retype(editor.Kol14, QStringLiteral("12"));
    editor.Edit5->setFocus();
    // The amount typed as "12" is shown with two decimals and a decimal comma once focus leaves
    // the field.
    EXPECT_EQ(editor.Kol14->text(), QStringLiteral("12,00")); // formatted once left
    const ledger::LedgerEntryInput in = editor.input();
    EXPECT_EQ(in.amounts.SPRZED_WYR, zl("100.0050"));
    EXPECT_EQ(in.amounts.KOSZTY, zl("12"));
}

TEST_F(LedgerWindowRules, EditorAndBrowserFitTheScreenWithNothingCut)
{
    TKsiegaEdit editor(program);
    editor.setMode(Mode::Insert);
    editor.setMonth(3);
    editor.fillForInsert();
    activate(editor);
    checkOpeningSize(&editor, QStringLiteral("ledger_editor"));
    // The running totals stand under captions of their own.
    const auto* grid = editor.findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    QStringList captions;
    for (QLabel* label : editor.findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"Razem przychody", "Razem zakupy", "Razem wydatki"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    // Closes the editor before the browser opens.
    editor.reject();

    // Gives the browser an amount with seven digits before the point, which its columns must show
    // without cutting it.
    addEntry(5, "FV 1", "1234567.89", "10");
    TKsiega browser(program);
    activate(browser);
    checkOpeningSize(&browser, QStringLiteral("ledger_browser"));
    EXPECT_TRUE(browser.DBGrid1->hasFocus());
    // Column 1 holds the date in dd.mm.rrrr form.
    EXPECT_EQ(browser.model()->index(0, 1).data().toString(), QStringLiteral("05.03.2026"));
    // Rows are 6 pixels taller than the grid's font height.
    EXPECT_EQ(browser.DBGrid1->rowHeight(0), browser.DBGrid1->fontMetrics().height() + 6);
    // Page 1 is the single-entry page, which is checked at its own opening size.
    browser.PageControl1->setCurrentIndex(1);
    checkOpeningSize(&browser, QStringLiteral("ledger_browser_single_entry"));
}

TEST_F(LedgerWindowRules, EnterInASearchFieldSearchesAndTheBrowserStaysOpen)
{
    // Nine entries, numbered D1 to D9 and dated on days 1 to 9, so the date typed below points to
    // exactly one row.
    for (int day = 1; day <= 9; ++day)
        addEntry(day, QStringLiteral("D%1").arg(day).toLatin1().constData(), "1");
    TKsiega browser(program);
    activate(browser);
    browser.DateEdit1->setFocus();
    pressKey(browser.DateEdit1, Qt::Key_Home);
    // Only digits are typed after Home; the field supplies the dots, which makes this 07.03.2026,
    // the day of entry D7.
    typeText(browser.DateEdit1, QStringLiteral("07032026"));
    pressKey(browser.DateEdit1, Qt::Key_Return);
    EXPECT_TRUE(browser.isVisible());
    // Enter in the search field moved the grid's current row to the entry whose number (column 2)
    // is D7.
    EXPECT_EQ(browser.model()->index(browser.DBGrid1->currentIndex().row(), 2).data().toString(), QStringLiteral("D7"));
    EXPECT_TRUE(browser.DBGrid1->hasFocus());
    // Enter anywhere else still presses OK, which closes the browser.
    pressKey(browser.DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_TRUE(recorder.shown.empty());
}

} // namespace
