// The business-event catalogue and its editor, offscreen: adding and changing with the duplicate
// code refused, deleting after the question, choosing in each caller context with the refusals of
// the registers, and the statistics panel of the current event.

#include "ledger/business_events.h"
#include "ledger/ledger_fixture.h"
#include "ledger/ui/business_event_windows.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/in_unit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using ledger::ui::TZdarzenia;
using ledger::ui::TZdarzeniaEdit;
using shell::ui::MessageIcon;

namespace {

class EventWindows : public CompanyTest {
protected:
    // The catalogue bound to the same program as the windows, so each save or delete made through
    // a window can be checked here with find and list.
    ledger::BusinessEvents events{program};
    // Captures every message box the windows show, and hands out the queued `answers` in order to
    // questions such as the delete confirmation.
    MessageRecorder recorder;

    void SetUp() override
    {
        CompanyTest::SetUp();
        // Seven events with distinct columns: 7, 8, 10, 14 and 16 for the ledger columns, and 0
        // for the two kept outside the ledger. REM-P is the code the registers refuse as
        // stock-taking. Adding ABC later makes eight.
        for (const auto& [code, description, column] :
             {std::tuple{"SPR", "Sprzedaż towarów", 7}, {"USL", "Inne przychody", 8}, {"ZAK", "Zakup towarów", 10},
              {"KOSZT", "Koszty różne", 14}, {"PUSTA", "Pusta kolumna", 16}, {"BRAK", "Poza księgą", 0},
              {"REM-P", "Remanent początkowy", 0}})
            events.add({QString::fromUtf8(code), QString::fromUtf8(description), column});
    }

    // Reads the code from column 0 of the grid's current row, or an empty string when no row is
    // current (row -1).
    static QString currentCode(const TZdarzenia& list)
    {
        const int row = list.DBGrid1->currentRow();
        return row < 0 ? QString() : list.DBGrid1->item(row, 0)->text();
    }

    // Scans the grid rows top to bottom and gives the first row whose code cell equals `code`, or
    // -1 when none does.
    static int rowOf(const TZdarzenia& list, const QString& code)
    {
        for (int row = 0; row < list.DBGrid1->rowCount(); ++row)
            if (list.DBGrid1->item(row, 0)->text() == code)
                return row;
        return -1;
    }

    // The editor's radio buttons are registered under their ledger column as id, so column 14
    // gives the "14 - ..." option and id 0 gives the outside-the-ledger one.
    static QRadioButton* option(TZdarzeniaEdit& editor, int column)
    {
        return qobject_cast<QRadioButton*>(editor.RadioGroup1->button(column));
    }
};

TEST_F(EventWindows, AddingAndChangingRefuseATakenCodeAndKeepTheColumn)
{
    TZdarzenia list(program);
    list.show();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Katalog zdarzeń gospodarczych - przeglądanie"));
    // The grid sorts the seeded codes as BRAK, KOSZT, PUSTA, REM-P, SPR, USL, ZAK.
    EXPECT_EQ(list.DBGrid1->item(0, 0)->text(), QStringLiteral("BRAK")); // code order

    // The first lambda opens the modal editor and the second works it while it is shown. The
    // Insert key on the grid opens the editor in its "zakładanie" mode.
    driveModal<TZdarzeniaEdit>([&] { pressKey(list.DBGrid1, Qt::Key_Insert); }, [&](TZdarzeniaEdit& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Katalog zdarzeń gospodarczych - zakładanie"));
        EXPECT_EQ(editor.focusWidget(), editor.Edit1);
        EXPECT_TRUE(option(editor, 0)->isChecked());
        EXPECT_EQ(option(editor, 0)->text(), QStringLiteral("Nie księgować do księgi"));
        // The code is typed in lower case but found below as "ABC", so the editor stores it
        // upper-cased.
        typeText(editor.Edit1, QStringLiteral("abc"));
        typeText(editor.Edit2, QStringLiteral("Drobne wydatki"));
        option(editor, 14)->click();
        EXPECT_EQ(option(editor, 14)->text(), QStringLiteral("14 - Pozostałe wydatki"));
        editor.ButOK->click();
        EXPECT_FALSE(editor.isVisible());
    });
    std::optional<store::Record> abc = events.find(QStringLiteral("ABC"));
    ASSERT_TRUE(abc.has_value());
    EXPECT_EQ(abc->text(QStringLiteral("TRESC")), QStringLiteral("Drobne wydatki"));
    EXPECT_EQ(abc->integer(QStringLiteral("DoKol")), 14);
    // After a save the grid stands on the new row, whose column 2 shows the DoKol value.
    EXPECT_EQ(currentCode(list), QStringLiteral("ABC"));
    EXPECT_EQ(list.DBGrid1->item(list.DBGrid1->currentRow(), 2)->text(), QStringLiteral("14"));

    // A code already taken: the error, the dialog stays on the code, nothing is written.
    driveModal<TZdarzeniaEdit>([&] { list.InsertButtonClick(); }, [&](TZdarzeniaEdit& editor) {
        EXPECT_TRUE(option(editor, 0)->isChecked()); // a new event starts outside the ledger again
        EXPECT_TRUE(editor.Edit1->text().isEmpty());
        // "spr" is refused against SPR, so the duplicate check compares the code after
        // upper-casing it.
        typeText(editor.Edit1, QStringLiteral("spr"));
        // Focus is moved away on purpose, so the check below proves that the refusal puts it back
        // on the code field.
        editor.Edit2->setFocus();
        editor.ButOK->click();
        EXPECT_TRUE(editor.isVisible());
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown.back().text, QStringLiteral("W bazie istnieje już zdarzenie o podanym kodzie. Musisz podać inny"));
        EXPECT_EQ(recorder.shown.back().caption, QStringLiteral("Błąd"));
        EXPECT_EQ(recorder.shown.back().icon, MessageIcon::Critical);
        EXPECT_EQ(editor.focusWidget(), editor.Edit1);
        // ButAN closes without saving. The count stays at 8, the seven seeded events plus ABC, and
        // SPR keeps its description.
        editor.ButAN->click();
    });
    EXPECT_EQ(events.list().size(), 8u);
    EXPECT_EQ(events.find(QStringLiteral("SPR"))->text(QStringLiteral("TRESC")), QStringLiteral("Sprzedaż towarów"));

    // Changing: the editor shows the event's column; another event's code is refused, its own kept.
    const auto space = [&] { pressKey(list.DBGrid1, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); };
    driveModal<TZdarzeniaEdit>(space, [&](TZdarzeniaEdit& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Katalog zdarzeń gospodarczych - modyfikacja"));
        EXPECT_EQ(editor.Edit1->text(), QStringLiteral("ABC"));
        EXPECT_TRUE(option(editor, 14)->isChecked());
        retype(editor.Edit1, QStringLiteral("zak"));
        editor.ButOK->click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(recorder.shown.back().text, QStringLiteral("W bazie istnieje już zdarzenie o podanym kodzie. Musisz podać inny"));
        // ABC's own code passes the duplicate check, so the check leaves out the record being
        // edited.
        retype(editor.Edit1, QStringLiteral("abc"));
        option(editor, 16)->click();
        editor.ButOK->click();
        EXPECT_FALSE(editor.isVisible());
    });
    // The two messages are the two duplicate refusals, so the successful saves show none.
    EXPECT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(events.find(QStringLiteral("ABC"))->integer(QStringLiteral("DoKol")), 16);
    EXPECT_EQ(events.find(QStringLiteral("ZAK"))->text(QStringLiteral("TRESC")), QStringLiteral("Zakup towarów"));

    // Deleting asks first; "no" keeps the event.
    recorder.answers = {QMessageBox::No, QMessageBox::Yes};
    pressKey(list.DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_EQ(recorder.shown.back().caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(recorder.shown.back().defaultButton, QMessageBox::No);
    EXPECT_TRUE(events.find(QStringLiteral("ABC")).has_value());
    list.DeleteButton->click();
    EXPECT_FALSE(events.find(QStringLiteral("ABC")).has_value());
    EXPECT_EQ(list.DBGrid1->rowCount(), 7);
    // After the delete the current row falls back to BRAK, the first code in the grid.
    EXPECT_EQ(currentCode(list), QStringLiteral("BRAK"));
}

TEST_F(EventWindows, ChoosingRefusesWhatTheRegistersMayNotBook)
{
    struct Case {
        QString context;
        const char* code;
        QString refusal; // empty: the event is taken
    };
    const QString sales = QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru sprzedaży");
    const QString purchases = QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru zakupów");
    const QString stock = QStringLiteral("Remanent powinien być wprowadzony bezpośrednio do księgi");
    // Cases traced against the seeded columns: the sales register refuses KOSZT (14) and ZAK (10)
    // but takes PUSTA (16), BRAK (0) and SPR (7). The purchase register refuses SPR (7) and USL
    // (8) but takes ZAK (10). REM-P is refused by both registers and taken only in the ledger
    // context.
    const Case cases[] = {
        {ledger::SalesRegisterContext, "KOSZT", sales},     {ledger::SalesRegisterContext, "ZAK", sales},
        {ledger::SalesRegisterContext, "PUSTA", {}},        {ledger::SalesRegisterContext, "BRAK", {}},
        {ledger::SalesRegisterContext, "SPR", {}},          {ledger::PurchaseRegisterContext, "SPR", purchases},
        {ledger::PurchaseRegisterContext, "USL", purchases}, {ledger::PurchaseRegisterContext, "ZAK", {}},
        {ledger::SalesRegisterContext, "REM-P", stock},     {ledger::PurchaseRegisterContext, "REM-P", stock},
        {ledger::LedgerContext, "REM-P", {}},               {ledger::LedgerContext, "KOSZT", {}},
    };
    // One list serves every case, so the context and search text are reset each time, and a
    // refusal must leave no selection from the case before it.
    TZdarzenia list(program);
    for (const Case& c : cases) {
        SCOPED_TRACE("context '" + c.context.toStdString() + "' code " + c.code);
        const QString code = QString::fromLatin1(c.code);
        list.setCallerContext(c.context);
        list.Edit1->setText(code);
        // Cleared so that the count of one message belongs to this case alone.
        recorder.shown.clear();
        driveModal<TZdarzenia>([&] { list.exec(); }, [&](TZdarzenia& shown) {
            EXPECT_EQ(currentCode(shown), code);
            EXPECT_EQ(shown.focusWidget(), shown.DBGrid1);
            // The double-click chooses the row. A taken choice closes the dialog, while a refusal
            // keeps it open with its message.
            doubleClickRow(shown.DBGrid1, shown.DBGrid1->currentRow());
            if (c.refusal.isEmpty())
                return;
            EXPECT_TRUE(shown.isVisible());
            ASSERT_EQ(recorder.shown.size(), 1u);
            EXPECT_EQ(recorder.shown.back().text, c.refusal);
            // The stock-taking refusal is shown as critical and the column refusals as
            // information.
            EXPECT_EQ(recorder.shown.back().icon, c.refusal == stock ? MessageIcon::Critical : MessageIcon::Information);
            shown.ButAN->click();
        });
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(recorder.shown.empty());
            // A taken choice ends the dialog as Accepted, and selected() carries the stored
            // description and DoKol column of that code.
            EXPECT_EQ(list.result(), QDialog::Accepted);
            ASSERT_TRUE(list.selected().has_value());
            const store::Record event = *events.find(code);
            EXPECT_EQ(list.selected()->code, code);
            EXPECT_EQ(list.selected()->description, event.text(QStringLiteral("TRESC")));
            EXPECT_EQ(list.selected()->column, event.integer(QStringLiteral("DoKol")));
        } else {
            EXPECT_EQ(list.result(), QDialog::Rejected);
            EXPECT_FALSE(list.selected().has_value());
        }
    }

    // The search text stands on the nearest code: the first equal or after it, else the last.
    list.setCallerContext(ledger::LedgerContext);
    // Traced on BRAK, KOSZT, PUSTA, REM-P, SPR, USL, ZAK: "S" lands on SPR, "REM" on REM-P, "ZZ"
    // past every code on the last one, ZAK, and "" on the first one, BRAK.
    for (const auto& [typed, lands] : {std::pair{"S", "SPR"}, {"REM", "REM-P"}, {"ZZ", "ZAK"}, {"", "BRAK"}}) {
        list.Edit1->setText(QString::fromLatin1(typed));
        driveModal<TZdarzenia>([&] { list.exec(); }, [&](TZdarzenia& shown) {
            EXPECT_EQ(currentCode(shown), QString::fromLatin1(lands)) << typed;
            shown.ButOK->click();
        });
        ASSERT_TRUE(list.selected().has_value());
        EXPECT_EQ(list.selected()->code, QString::fromLatin1(lands));
    }
}

TEST_F(EventWindows, TheStatisticsPanelShowsTheCurrentEventsMonthsAndYear)
{
    // Each update runs in its own unit. The ZAK entry, made with the fourth argument false, is
    // shown below as -50,00zł.
    inCompanyUnit(program, [&] { ledger::UpdateEventStatistics(program, QStringLiteral("SPR"), 3, true, true, zl("100")); });
    inCompanyUnit(program, [&] { ledger::UpdateEventStatistics(program, QStringLiteral("SPR"), 12, true, true, zl("1234567.89")); });
    inCompanyUnit(program, [&] { ledger::UpdateEventStatistics(program, QStringLiteral("ZAK"), 5, false, true, zl("50")); });

    TZdarzenia list(program);
    list.Edit1->setText(QStringLiteral("SPR"));
    // Showing the list fills the panel for the event under the search text, which is SPR.
    list.show();
    EXPECT_EQ(list.MonthLabels[0]->text().left(8), QStringLiteral("Styczeń "));
    EXPECT_TRUE(list.MonthLabels[11]->text().endsWith(QStringLiteral("...")));
    // Month arrays are indexed from January at 0, so March is [2] and December [11]. Amounts are
    // shown with space grouping, a decimal comma and "zł".
    EXPECT_EQ(list.Wart[2]->text(), QStringLiteral("100,00zł"));
    EXPECT_EQ(list.Il[2]->text(), QStringLiteral("1"));
    EXPECT_EQ(list.Wart[11]->text(), QStringLiteral("1 234 567,89zł"));
    EXPECT_EQ(list.Wart[0]->text(), QString()); // an empty month shows nothing
    EXPECT_EQ(list.Il[0]->text(), QString());
    // The year sums the months: 100 + 1 234 567,89 = 1 234 667,89, from two entries.
    EXPECT_EQ(list.WartRok->text(), QStringLiteral("1 234 667,89zł"));
    EXPECT_EQ(list.IlRok->text(), QStringLiteral("2"));

    // Clicking a row refills the panel, and March, which was filled for SPR, is emptied.
    clickRow(list.DBGrid1, rowOf(list, QStringLiteral("ZAK")));
    EXPECT_EQ(list.Wart[4]->text(), QStringLiteral("-50,00zł"));
    EXPECT_EQ(list.Il[4]->text(), QStringLiteral("1"));
    EXPECT_EQ(list.Wart[2]->text(), QString());
    EXPECT_EQ(list.WartRok->text(), QStringLiteral("-50,00zł"));

    clickRow(list.DBGrid1, rowOf(list, QStringLiteral("BRAK")));
    EXPECT_EQ(list.WartRok->text(), QStringLiteral("0,00zł")); // the year shows its zero
    EXPECT_EQ(list.IlRok->text(), QStringLiteral("0"));
}

} // namespace
