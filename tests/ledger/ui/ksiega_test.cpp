// The ledger browser offscreen: adding, changing and deleting entries through the entry editor and
// seeing the grid, the monthly sums and the event statistics follow; the month list, the sort
// choices with their search, entries of another origin refused, and a grid that reads page by page.

#include "ledger/business_events.h"
#include "ledger/ledger_entry.h"
#include "ledger/ledger_fixture.h"
#include "ledger/ledger_operations.h"
#include "ledger/ui/ledger_entry_editor.h"
#include "ledger/ui/ledger_grid_model.h"
#include "ledger/ui/ledger_window.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QComboBox>
#include "shell/ui/date_field.h"
#include "support/in_unit.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

using ledger::ui::TKsiega;
using ledger::ui::TKsiegaEdit;

namespace {

// Drives the ledger browser TKsiega on a company whose current month is March and which has one
// event, SPRZ, booked to column 7. Entries are added through LedgerOperations, which also keeps
// the monthly sums and the event statistics, or are appended straight to the ledger table when a
// test needs another origin or year. Grid text is read from the browser's model with cell(), and
// the entry editor is driven as a modal dialog with driveModal. Questions are answered from
// recorder.answers in the order they are asked, and every message lands in recorder.shown.
class KsiegaTest : public CompanyTest {
protected:
    MessageRecorder recorder;
    std::unique_ptr<TKsiega> browser;

    void SetUp() override
    {
        CompanyTest::SetUp();
        // Set before the browser is built, so it opens on March.
        program.state().CurrentMonth = 3;
        ledger::BusinessEvents(program).add({QStringLiteral("SPRZ"), QStringLiteral("Sprzedaż towarów"), 7});
        browser = std::make_unique<TKsiega>(program);
    }

    // Books through LedgerOperations, so the sums row and SPRZ's statistics follow; the amount
    // goes to column 7.
    store::Record addEntry(int month, int day, const char* number, const char* column7)
    {
        ledger::LedgerEntryInput in;
        in.day = day;
        in.NUMER_DOK = QString::fromLatin1(number);
        in.KONTO = QStringLiteral("SPRZ");
        in.amounts.SPRZED_WYR = zl(column7);
        return ledger::LedgerOperations(program).insert(month, in);
    }
    store::Record event(const QString& code) { return *ledger::BusinessEvents(program).find(code); }
    QString cell(int row, int column) const
    {
        return browser->model()->index(row, column).data().toString();
    }
    // Grid column indices: 0 is the booking date, 2 the document number and 9 the column-7 amount.
    static constexpr int NumberColumn = 2;
    static constexpr int SalesColumn = 9;

    static void waitActive(QWidget& w) { ASSERT_TRUE(waitUntil([&] { return w.isActiveWindow(); })); }
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        retype(field, text);
    }
};

TEST_F(KsiegaTest, OpensOnTheCurrentMonthWithTheGridColumnsAndBookingDayOrder)
{
    // Added out of booking-day order and with one April entry, to show both the sort and the month
    // filter.
    addEntry(3, 20, "B", "10");
    addEntry(3, 5, "A", "20");
    addEntry(4, 1, "C", "30");
    browser->show();
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Dokumenty zaksięgowane w księdze - przeglądanie"));
    // 13 items: the whole year first, then the twelve months, so March is index 3.
    EXPECT_EQ(browser->ComboBox1->count(), 13);
    EXPECT_EQ(browser->ComboBox1->itemText(0), QStringLiteral("> Cały rok <"));
    EXPECT_EQ(browser->ComboBox1->currentText(), QStringLiteral("Marzec"));
    EXPECT_EQ(browser->ComboBox2->currentText(), QStringLiteral("Dzień księgowania"));
    EXPECT_FALSE(browser->DateEdit1->isHidden());
    EXPECT_TRUE(browser->Edit1->isHidden());
    ASSERT_EQ(browser->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, NumberColumn), QStringLiteral("A"));
    // Dates show as dd.MM.yyyy, and amounts carry "zł" with no space between.
    EXPECT_EQ(cell(0, 0), QStringLiteral("05.03.2026"));
    EXPECT_EQ(cell(0, SalesColumn), QStringLiteral("20,00zł"));
    EXPECT_EQ(cell(0, 12), QString()); // zero shows blank
    EXPECT_EQ(browser->model()->headerData(24, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Źródło"));
    // The detail fields follow the row the grid stands on, here the day-5 entry.
    EXPECT_EQ(browser->detail(QStringLiteral("grid:SUMA_PRZYCH"))->text(), QStringLiteral("20,00zł"));
    EXPECT_EQ(browser->detail(QStringLiteral("single:DzienKsieg"))->text(), QStringLiteral("5"));
    EXPECT_EQ(browser->detail(QStringLiteral("grid:DoKol"))->text(), QString());
}

TEST_F(KsiegaTest, InsertThroughTheEditorWritesTheEntryTheSumsAndTheEventStatistics)
{
    ledger::BusinessEvents(program).add({QStringLiteral("INNE"), QStringLiteral("Inne"), 0});
    ledger::LedgerEntryInput other;
    // The other entry is booked on day 5 and the new one on day 12, so the new one is row 1.
    other.day = 5; // before the new entry, so the grid must move to it
    other.KONTO = QStringLiteral("INNE");
    ledger::LedgerOperations(program).insert(3, other);
    browser->show();
    driveModal<TKsiegaEdit>([&] { browser->InsertButton->click(); },
                            [&](TKsiegaEdit& editor) {
                                waitActive(editor);
                                EXPECT_EQ(editor.windowTitle(), QStringLiteral("Księga - wprowadzanie"));
                                EXPECT_FALSE(editor.ButOK->isEnabled());
                                editor.RxSpinEdit2->setValue(12);
                                // The number typed in lower case is stored in upper case.
                                typeInto(editor.Edit2, QStringLiteral("fv 7/03"));
                                typeInto(editor.ComboEdit3, QStringLiteral("SPRZ"));
                                // Focusing the description leaves the event code, which takes SPRZ
                                // and moves the cursor to its column.
                                editor.Edit16->setFocus(); // takes the event and moves to column 7
                                EXPECT_TRUE(editor.Kol7->hasFocus());
                                retype(editor.Kol7, QStringLiteral("250,50"));
                                EXPECT_EQ(editor.RxCalcEdit1->text(), QStringLiteral("250,50"));
                                editor.ButOK->click();
                            });
    ASSERT_EQ(browser->model()->rowCount(), 2);
    EXPECT_EQ(browser->DBGrid1->currentIndex().row(), 1); // the grid stands on the new entry
    EXPECT_EQ(cell(1, 0), QStringLiteral("12.03.2026"));
    EXPECT_EQ(cell(1, NumberColumn), QStringLiteral("FV 7/03"));
    EXPECT_EQ(cell(1, 7), QStringLiteral("Sprzedaż towarów"));
    EXPECT_EQ(cell(1, SalesColumn), QStringLiteral("250,50zł"));
    // Column 23 holds the paid amount, which on insert is the proposal.
    EXPECT_EQ(cell(1, 23), QStringLiteral("250,50zł"));
    EXPECT_EQ(browser->detail(QStringLiteral("single:NUMER_DOK"))->text(), QStringLiteral("FV 7/03"));
    // Sums and statistics for month 3: Il03 counts the entries and Wart03 adds their values.
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("250.5"));
    EXPECT_EQ(event(QStringLiteral("SPRZ")).integer(QStringLiteral("Il03")), 1);
    EXPECT_EQ(event(QStringLiteral("SPRZ")).money(QStringLiteral("Wart03")), zl("250.5"));

    // Cancelling the editor writes nothing.
    driveModal<TKsiegaEdit>([&] { pressKey(browser->DBGrid1, Qt::Key_Insert); },
                            [&](TKsiegaEdit& editor) {
                                retype(editor.Kol7, QStringLiteral("1"));
                                editor.ButAN->click();
                            });
    EXPECT_EQ(count(QStringLiteral("oper")), 2);
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(KsiegaTest, InsertNeedsAMonth)
{
    // Month 0 selects the whole-year item, which cannot take a new entry.
    program.state().CurrentMonth = 0; // the list opens on "> Cały rok <"
    browser->show();
    ASSERT_EQ(browser->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(browser->DateEdit1->date(), QDate(2026, 1, 1)); // the date search starts the working year
    browser->InsertButton->click();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać dowód księgowy"));
    EXPECT_EQ(recorder.shown[0].icon, shell::ui::MessageIcon::Information);
    // The editor is never shown when no month is chosen.
    EXPECT_FALSE(browser->KsiegaEdit->isVisible());

    // The printouts refuse the whole year too, with a message of their own.
    browser->WydrukiButton->click();
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[1].text, QStringLiteral("Wybierz miesiąc dla zestawienia"));
}

TEST_F(KsiegaTest, ModifyRewritesTheEntryAndMovesTheSumsAndStatistics)
{
    addEntry(3, 5, "A", "100");
    browser->show();
    // Space on the grid opens the editor in modify mode on the current row.
    driveModal<TKsiegaEdit>([&] { pressKey(browser->DBGrid1, Qt::Key_Space); },
                            [&](TKsiegaEdit& editor) {
                                EXPECT_EQ(editor.windowTitle(), QStringLiteral("Księga - modyfikacja"));
                                EXPECT_EQ(editor.Kol7->text(), QStringLiteral("100,00"));
                                EXPECT_FALSE(editor.ButOK->isEnabled());
                                retype(editor.Kol7, QStringLiteral("150"));
                                editor.ButOK->click();
                            });
    ASSERT_EQ(browser->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, SalesColumn), QStringLiteral("150,00zł"));
    // addEntry left the paid amount empty and modify keeps it, so the cell stays blank.
    EXPECT_EQ(cell(0, 23), QString()); // a change keeps the stored paid amount (none)
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("150"));
    // The statistics are moved, not added to: still one entry, and its value is replaced, 100 →
    // 150.
    EXPECT_EQ(event(QStringLiteral("SPRZ")).integer(QStringLiteral("Il03")), 1);
    EXPECT_EQ(event(QStringLiteral("SPRZ")).money(QStringLiteral("Wart03")), zl("150"));
    // After the change the editor's mode is back on Insert.
    EXPECT_EQ(browser->KsiegaEdit->mode(), TKsiegaEdit::Mode::Insert);

    // A double click opens the same change.
    driveModal<TKsiegaEdit>([&] { doubleClickRow(browser->DBGrid1, 0); },
                            [&](TKsiegaEdit& editor) { EXPECT_EQ(editor.Kol7->text(), QStringLiteral("150,00")); });
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("150"));
}

TEST_F(KsiegaTest, DeleteAsksAndTakesTheEntryOutOfTheSumsAndStatistics)
{
    addEntry(3, 5, "A", "100");
    addEntry(3, 6, "B", "40");
    browser->show();
    // Answers are used in order; No, which is also the question's default button, leaves both
    // rows.
    recorder.answers.push_back(QMessageBox::No);
    pressKey(browser->DBGrid1, Qt::Key_Delete);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_EQ(recorder.shown[0].caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(recorder.shown[0].icon, shell::ui::MessageIcon::Warning);
    EXPECT_EQ(recorder.shown[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(browser->model()->rowCount(), 2);

    // The delete button asks the same question as the Delete key.
    recorder.answers.push_back(QMessageBox::Yes);
    browser->DeleteButton->click();
    ASSERT_EQ(browser->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, NumberColumn), QStringLiteral("B"));
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("40"));
    // Deleting A takes it out of the statistics: 2 entries → 1, and 140 → 40.
    EXPECT_EQ(event(QStringLiteral("SPRZ")).integer(QStringLiteral("Il03")), 1);
    EXPECT_EQ(event(QStringLiteral("SPRZ")).money(QStringLiteral("Wart03")), zl("40"));
}

TEST_F(KsiegaTest, EntriesOfAnotherOriginAreRefusedWithTheirOrigin)
{
    // Appended straight to the table, bypassing LedgerOperations: RS with 10 in costs and RZ with
    // 0, each filled under the code REJ plus the origin's last letter.
    auto oper = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
    for (const auto& [origin, amount] : {std::pair{"RS", "10"}, {"RZ", "0"}}) {
        oper->append();
        ledger::LedgerEntryValues values;
        values.DataKsieg = QDate(2026, 3, 31);
        values.amounts.KOSZTY = zl(amount);
        values.Zrodlo = QString::fromLatin1(origin);
        values.ZrodloLP = 1;
        ledger::FillLedgerEntry(QStringLiteral("REJ") + QString::fromLatin1(origin).right(1), QString::fromLatin1(origin),
                                QString(), values, oper->buffer());
        inUnit(*oper, [&] { oper->post(); });
    }
    browser->show();
    // Index 10 sorts by origin; the change handler is called right after setting the index.
    browser->ComboBox2->setCurrentIndex(10); // "Źródło": RS before RZ
    browser->ComboBox2Change();
    ASSERT_EQ(browser->model()->rowCount(), 2);
    ASSERT_EQ(cell(0, 24), QStringLiteral("RS"));

    // Both refusals name the origin of row 0; no editor opens and no row is deleted.
    browser->ModyfikacjaButton->click();
    browser->DeleteButton->click();
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Ten dokument może być modyfikowany tylko tam gdzie powstał \n(źródło=RS)"));
    EXPECT_EQ(recorder.shown[1].text, QStringLiteral("Ten dokument może być usunięty tylko tam gdzie powstał \n(źródło=RS)"));
    EXPECT_FALSE(browser->KsiegaEdit->isVisible());
    EXPECT_EQ(count(QStringLiteral("oper")), 2);

    // An "RZ" entry whose amounts are all zero may be deleted here.
    browser->DBGrid1->setCurrentIndex(browser->model()->index(1, 0));
    recorder.answers.push_back(QMessageBox::Yes);
    browser->DeleteButton->click();
    EXPECT_EQ(count(QStringLiteral("oper")), 1);
}

TEST_F(KsiegaTest, MonthListSortChoicesAndSearch)
{
    // Numbers out of order, one entry in April and, appended straight to the table, one from 2025.
    addEntry(3, 5, "FV/30", "1");
    addEntry(3, 6, "FV/10", "1");
    addEntry(4, 1, "FV/20", "1");
    {
        auto oper = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
        oper->append();
        ledger::LedgerEntryValues lastYear;
        lastYear.DataKsieg = QDate(2025, 3, 10);
        ledger::FillLedgerEntry(QStringLiteral("KSIEGA"), QStringLiteral("STARY"), QString(), lastYear, oper->buffer());
        inUnit(*oper, [&] { oper->post(); });
    }
    browser->show();
    EXPECT_EQ(browser->model()->rowCount(), 2); // March of the working year only
    browser->ComboBox1->setCurrentIndex(0);
    browser->ComboBox1Change();
    // The whole-year view also shows the 2025 entry, so it does not filter by the working year.
    EXPECT_EQ(browser->model()->rowCount(), 4); // also the entry of another year

    // Number order swaps the date search for a text search.
    browser->ComboBox2->setCurrentIndex(2); // "Numer dokumentu"
    browser->ComboBox2Change();
    EXPECT_TRUE(browser->DateEdit1->isHidden());
    EXPECT_FALSE(browser->Edit1->isHidden());
    EXPECT_EQ(cell(0, NumberColumn), QStringLiteral("FV/10"));
    // FV/15 does not exist, so the search stops on the next number in order, FV/20.
    browser->Edit1->setText(QStringLiteral("FV/15")); // no such number: the next one in order
    browser->ButSzuk->click();
    EXPECT_EQ(cell(browser->DBGrid1->currentIndex().row(), NumberColumn), QStringLiteral("FV/20"));

    // Payment-method order shows its own choice list and hides the text search.
    browser->ComboBox2->setCurrentIndex(8); // "Sposób zapłaty"
    browser->ComboBox2Change();
    EXPECT_FALSE(browser->ComboBox3->isHidden());
    EXPECT_TRUE(browser->Edit1->isHidden());

    // Closing and opening again: booking-day order on the current month.
    browser->ButOK->click();
    EXPECT_FALSE(browser->isVisible());
    browser->show();
    EXPECT_EQ(browser->ComboBox2->currentIndex(), 0);
    EXPECT_FALSE(browser->DateEdit1->isHidden());
    EXPECT_EQ(browser->ComboBox1->currentIndex(), 3);
    ASSERT_EQ(browser->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, NumberColumn), QStringLiteral("FV/30"));
}

TEST_F(KsiegaTest, GridReadsPageByPageAndSearchFindsAnEntryBeyondThePagesRead)
{
    // 28 days × 3 = 84 entries, numbered D01-0 to D28-2 with zero-padded days.
    for (int day = 1; day <= 28; ++day)
        for (int i = 0; i < 3; ++i)
            addEntry(3, day, QStringLiteral("D%1-%2").arg(day, 2, 10, QLatin1Char('0')).arg(i).toLatin1().constData(), "1");
    // A small window, so the first read holds fewer than all 84 rows.
    browser->resize(800, 400);
    browser->show();
    const int firstRead = browser->model()->rowCount();
    EXPECT_LT(firstRead, 84);
    EXPECT_GT(firstRead, 0);

    // Day 27 lies beyond the rows read first; the search still finds the first entry of that day.
    browser->DateEdit1->setDate(QDate(2026, 3, 27));
    browser->ButSzuk->click();
    const int row = browser->DBGrid1->currentIndex().row();
    EXPECT_EQ(cell(row, NumberColumn), QStringLiteral("D27-0"));
    EXPECT_EQ(cell(row, 0), QStringLiteral("27.03.2026"));

    // Reading the remaining pages gives all 84 rows, with D28-2 last.
    while (browser->model()->canFetchMore({}))
        browser->model()->fetchMore({});
    EXPECT_EQ(browser->model()->rowCount(), 84);
    EXPECT_EQ(cell(83, NumberColumn), QStringLiteral("D28-2"));
}

} // namespace

namespace {

// Another program books an entry straight into the company's file.
void bookElsewhere(const QString& databasePath, const char* number)
{
    // Opens the company's file through a database connection of its own, outside the program's
    // tables.
    auto db = store::Database::open(databasePath, store::Database::Mode::OpenExisting);
    store::Cursor oper(db, QStringLiteral("oper"));
    oper.append();
    oper.buffer().setDate(QStringLiteral("DataKsieg"), QDate(2026, 3, 28));
    oper.buffer().setText(QStringLiteral("NUMER_DOK"), QString::fromLatin1(number));
    inUnit(oper, [&] { oper.post(); });
}

} // namespace

TEST_F(KsiegaTest, ActivatedAgainItReadsTheRowsOnlyWhenTheDataChanged)
{
    addEntry(3, 5, "A", "20");
    browser->show();
    int resets = 0;
    // Counts how often the model reads its rows again.
    QObject::connect(browser->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QWidget other;
    other.show();
    // Activating another window and then the browser triggers the browser's reactivation each
    // time.
    auto comeBack = [&] {
        other.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return other.isActiveWindow(); }));
        browser->activateWindow();
        waitActive(*browser);
    };

    // With no change to the data, two returns cause no rereads.
    comeBack();
    comeBack();
    EXPECT_EQ(resets, 0);

    // A change booked through this program is noticed on the next return.
    addEntry(3, 6, "B", "30"); // through this program
    comeBack();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(browser->model()->rowCount(), 2);

    // A change made through the other connection is noticed as well, and the new row C comes last.
    bookElsewhere(program.tables().databasePath(store::Alias::RORODIROFIRMA), "C");
    comeBack();
    EXPECT_EQ(resets, 2);
    ASSERT_EQ(browser->model()->rowCount(), 3);
    EXPECT_EQ(cell(2, NumberColumn), QStringLiteral("C"));
    // Nothing changed since the last reread, so there is no new reset.
    comeBack();
    EXPECT_EQ(resets, 2);
}
