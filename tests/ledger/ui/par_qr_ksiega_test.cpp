// The ledger's print parameters: the dialog's captions and defaults, the one dialog opened from
// the main window's tree and menu and from the ledger browser with their month and choice,
// "Pokaż" previewing the chosen printout of the chosen month, and "&Anuluj".

#include "ledger/ledger_entry.h"
#include "ledger/ledger_fixture.h"
#include "ledger/ledger_printouts.h"
#include "ledger/ui/ledger_print_dialog.h"
#include "ledger/ui/ledger_window.h"
#include "mainwindow/main_window.h"
#include "report/text_form.h"
#include "report/ui/print_preview_window.h"
#include "shell/month_sums.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/in_unit.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

using ledger::LedgerPrintout;
using ledger::ui::TParQRKsiega;
using report::ui::TFoPokaz;

// Opens the main window with its month box on March before each test. TearDown closes any print
// dialog still open and runs the pending deletions before the main window is destroyed.
class LedgerPrintParameters : public CompanyTest {
protected:
    MessageRecorder recorder;
    // A unique_ptr lets TearDown destroy the window at a chosen point, after the dialog has gone.
    std::unique_ptr<mainwindow::TMainForm> window;

    void SetUp() override
    {
        CompanyTest::SetUp();
        window = std::make_unique<mainwindow::TMainForm>(program);
        window->show();
        // The main window's month box holds months from index 0, so index = month − 1: 2 is March,
        // 10 is November (Listopad) and 5 is June (Czerwiec).
        window->ComboBox1->setCurrentIndex(2); // March
    }

    void TearDown() override
    {
        // current() is the one open print dialog, or null when none is open.
        if (TParQRKsiega* dialog = TParQRKsiega::current())
            dialog->close();
        // Runs the deletions that closing posted while the main window still exists.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
    }

    // Double-clicks the ledger tree's node at `position` of the fully expanded tree.
    void chooseNode(int position)
    {
        // Positions count nodes in the iterator's pre-order over the fully expanded tree: 1 is
        // "Drukowanie", and 2 to 6 are the five printouts in LedgerPrintout order.
        QTreeWidget* tree = window->Trees[0];
        tree->expandAll();
        int at = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it, ++at)
            if (at == position) {
                // The signal is emitted directly, so no mouse event or on-screen position is
                // needed.
                emit tree->itemDoubleClicked(*it, 0);
                return;
            }
        // Reached only when `position` is past the last node; FAIL in this void helper ends the
        // helper and marks the test failed.
        FAIL() << "no node at " << position;
    }

    // Looks through the menus the main window reports, comparing the whole text, '&' accelerators
    // included; returns null when nothing matches, and callers assert on that.
    QAction* menuItem(const QString& text) const
    {
        for (QMenu* menu : window->shownMenus())
            for (QAction* item : menu->actions())
                if (item->text() == text)
                    return item;
        return nullptr;
    }

    // Gives an empty string when no radio button is checked, so a comparison fails with a readable
    // value.
    static QString checkedCaption(TParQRKsiega* dialog)
    {
        QAbstractButton* checked = dialog->RadioGroup1->checkedButton();
        return checked ? checked->text() : QString();
    }
};

TEST_F(LedgerPrintParameters, CaptionsAndDefaultsOfANewDialog)
{
    // No dialog exists until a node asks for one.
    ASSERT_EQ(TParQRKsiega::current(), nullptr);
    // Node 4 presets the two-line ledger.
    chooseNode(4); // "Księga dwuwierszowo"
    TParQRKsiega* dialog = TParQRKsiega::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Parametry wydruku"));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Księga Przychodów i Rozchodów"));
    QStringList labels;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Za okres")));
    QStringList months;
    for (int i = 0; i < dialog->ComboBox1->count(); ++i)
        months << dialog->ComboBox1->itemText(i);
    // The month list is the program's own MonthNameList, and the preset month is the main window's
    // March.
    EXPECT_EQ(months, program.lists().MonthNameList);
    EXPECT_FALSE(dialog->ComboBox1->isEditable());
    EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Marzec"));

    const QList<QGroupBox*> groups = dialog->findChildren<QGroupBox*>();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->title(), QStringLiteral("Wybierz zestawienie"));
    QStringList radios;
    for (QRadioButton* radio : dialog->RadioButtons)
        radios << radio->text();
    // The five captions follow the order of LedgerPrintout, which nodes 2 to 6 and the menu items
    // also use.
    EXPECT_EQ(radios, (QStringList{"Księga tradycyjna (strony lewe)", "Księga tradycyjna (strony prawe)",
                                   "Księga dwuwierszowa", "Księga w postaci skróconej", "Sumy miesięczne z księgi"}));
    EXPECT_EQ(checkedCaption(dialog), QStringLiteral("Księga dwuwierszowa"));
    EXPECT_EQ(dialog->ButPokaz->text(), QStringLiteral("Pokaż"));
    EXPECT_TRUE(dialog->ButPokaz->isDefault());
    EXPECT_EQ(dialog->ButAnuluj->text(), QStringLiteral("&Anuluj"));
}

// Each node must reuse the same dialog and switch it to its printout, with the radio button of
// that printout checked.
TEST_F(LedgerPrintParameters, TreeNodesAndMenuItemsPresetTheOneDialog)
{
    const struct {
        int position;
        LedgerPrintout printout;
    } nodes[] = {{2, LedgerPrintout::LeftPages}, {3, LedgerPrintout::RightPages}, {4, LedgerPrintout::TwoLine},
                 {5, LedgerPrintout::Short},     {6, LedgerPrintout::MonthSums}};
    TParQRKsiega* first = nullptr;
    for (const auto& node : nodes) {
        chooseNode(node.position);
        TParQRKsiega* dialog = TParQRKsiega::current();
        ASSERT_NE(dialog, nullptr) << node.position;
        if (!first)
            first = dialog;
        EXPECT_EQ(dialog, first) << "there is one dialog";
        EXPECT_EQ(dialog->chosenPrintout(), node.printout) << node.position;
        // The caption list is indexed by the enum's integer value.
        EXPECT_EQ(checkedCaption(dialog), ledger::ledgerPrintoutCaptions()[static_cast<int>(node.printout)]);
    }
    // The month follows the month box each time the dialog is asked for.
    window->ComboBox1->setCurrentIndex(10);
    chooseNode(2);
    EXPECT_EQ(first->ComboBox1->currentText(), QStringLiteral("Listopad"));

    const struct {
        const char* item;
        LedgerPrintout printout;
    } items[] = {{"Zestawienie tradycyjne (strony lewe)", LedgerPrintout::LeftPages},
                 {"Zestawienie tradycyjne (strony prawe)", LedgerPrintout::RightPages},
                 {"Zestawienie dwuwierszowe", LedgerPrintout::TwoLine},
                 {"Zestawienie skrócone", LedgerPrintout::Short},
                 {"Zestawienie sum miesięcznych", LedgerPrintout::MonthSums}};
    // Index 5 is June, which every menu item below must pass on.
    window->ComboBox1->setCurrentIndex(5);
    for (const auto& item : items) {
        QAction* action = menuItem(QString::fromUtf8(item.item));
        ASSERT_NE(action, nullptr) << item.item;
        action->trigger();
        ASSERT_EQ(TParQRKsiega::current(), first) << item.item;
        EXPECT_EQ(first->chosenPrintout(), item.printout) << item.item;
        EXPECT_EQ(first->ComboBox1->currentText(), QStringLiteral("Czerwiec")) << item.item;
    }

    // The other nodes of the tree open nothing.
    first->ButAnuluj->click();
    // Anuluj's deletion is run here, so current() is null before node 1 is tried.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chooseNode(1); // "Drukowanie"
    EXPECT_EQ(TParQRKsiega::current(), nullptr);
}

TEST_F(LedgerPrintParameters, TheLedgerBrowserGivesItsMonthAndNeedsOne)
{
    // This item opens the ledger browser, which the main window keeps as Ksiega.
    window->SpeedItem1->trigger();
    ledger::ui::TKsiega* browser = window->Ksiega;
    ASSERT_NE(browser, nullptr);
    // The browser's month box starts with the whole-year item, so index = month: 5 is May and 12
    // is December.
    browser->ComboBox1->setCurrentIndex(5); // "Maj" after "> Cały rok <"
    browser->WydrukiButton->click();
    TParQRKsiega* dialog = TParQRKsiega::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Maj"));
    // A dialog opened for the first time from the browser shows the two-line printout.
    EXPECT_EQ(dialog->chosenPrintout(), LedgerPrintout::TwoLine);

    // The browser keeps the choice the dialog holds.
    dialog->RadioButtons[3]->click();
    browser->ComboBox1->setCurrentIndex(12); // "Grudzień"
    browser->WydrukiButton->click();
    EXPECT_EQ(TParQRKsiega::current(), dialog);
    EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Grudzień"));
    EXPECT_EQ(dialog->chosenPrintout(), LedgerPrintout::Short);

    // A whole year cannot be printed: the browser says so and leaves the dialog as it was.
    browser->ComboBox1->setCurrentIndex(0);
    browser->WydrukiButton->click();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Wybierz miesiąc dla zestawienia"));
    EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Grudzień"));
}

TEST_F(LedgerPrintParameters, PokazPreviewsTheChosenPrintoutOfTheChosenMonthAndStaysOpen)
{
    {
        // The block ends the cursor's lifetime before any window is opened. It writes one July
        // entry, FV/7 for 321.09 zł, straight into the ledger table.
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
        cursor->append();
        ledger::LedgerEntryValues july;
        july.DataKsieg = july.DataDok = QDate(2026, 7, 14);
        july.NAZWA = QStringLiteral("ODBIORCA");
        july.TRESC = QStringLiteral("Sprzedaż towaru");
        july.amounts.SPRZED_WYR = zl("321.09");
        ledger::FillLedgerEntry(QStringLiteral("KSIEGA"), QStringLiteral("FV/7"), QString(), july, cursor->buffer());
        inUnit(*cursor, [&] { cursor->post(); });
    }
    shell::LedgerColumnAmounts february;
    february.KOSZTY = zl("45.5");
    // Stores 45.5 zł of KOSZTY among February's month sums; the month-sums printout must show it
    // as 45,50.
    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 2, true, february); });

    chooseNode(6); // "Sumy miesięczne"
    TParQRKsiega* dialog = TParQRKsiega::current();
    ASSERT_NE(dialog, nullptr);
    // The dialog's own month box starts at January, so index = month − 1 (1 is February); the loop
    // below sets it the same way.
    dialog->ComboBox1->setCurrentIndex(1); // February

    const struct {
        LedgerPrintout printout;
        int month;
    } cases[] = {{LedgerPrintout::MonthSums, 2}, {LedgerPrintout::Short, 2}, {LedgerPrintout::TwoLine, 7}};
    for (const auto& c : cases) {
        dialog->choosePrintout(c.printout);
        dialog->ComboBox1->setCurrentIndex(c.month - 1);
        // The expected document comes from the same layout function that the preview is compared
        // against, for the same printout and month.
        const report::Document expected = ledger::layoutLedgerPrintout(program, c.printout, c.month);
        QString caption;
        report::Document shown;
        // ButPokaz->click() blocks until the preview closes, so this timer fires inside that
        // click. It waits for the preview to show, copies its title and document, then exits the
        // preview so the click can return. An ASSERT here ends only the lambda.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(waitUntil([] { return TFoPokaz::current() && TFoPokaz::current()->isVisible(); }));
            TFoPokaz* preview = TFoPokaz::current();
            caption = preview->windowTitle();
            shown = preview->document();
            preview->actExit->trigger();
        });
        dialog->ButPokaz->click(); // returns once the preview has closed
        EXPECT_EQ(TFoPokaz::current(), nullptr);
        EXPECT_FALSE(expected.title.isEmpty());
        EXPECT_EQ(shown.title, expected.title) << int(c.printout);
        // For example, a title T laid out on 2 pages gives "T - Stron:2 ZAKOŃCZONO".
        EXPECT_EQ(caption, expected.title + QStringLiteral(" - Stron:") + QString::number(expected.pageCount()) +
                               QStringLiteral(" ZAKOŃCZONO"));
        EXPECT_EQ(shown.orientation, expected.orientation);
        ASSERT_EQ(shown.pageCount(), expected.pageCount());
        ASSERT_GT(shown.pageCount(), 0);
        // The text forms are compared, so the check covers the content of every page, not just the
        // page count.
        EXPECT_EQ(report::textForm(shown), report::textForm(expected)) << int(c.printout);
        EXPECT_EQ(TParQRKsiega::current(), dialog) << "the dialog stays open after the preview";
        EXPECT_TRUE(dialog->isVisible());
        const QString text = report::textForm(shown);
        if (c.month == 7) {
            EXPECT_TRUE(text.contains(QStringLiteral("FV/7")) && text.contains(QStringLiteral("321,09"))) << text.toStdString();
        }
        if (c.printout == LedgerPrintout::MonthSums) {
            EXPECT_TRUE(text.contains(QStringLiteral("45,50"))) << text.toStdString();
        }
    }
    EXPECT_TRUE(recorder.shown.empty());
}

// Checks the three ways the dialog ends: Anuluj alone, Anuluj while a preview is open, and closing
// the company.
TEST_F(LedgerPrintParameters, AnulujClosesAndFreesTheDialogEvenWhileItsPreviewIsOpen)
{
    chooseNode(3);
    // QPointer turns null once the dialog is deleted, which is how each part checks that it was
    // freed.
    QPointer<TParQRKsiega> dialog = TParQRKsiega::current();
    ASSERT_TRUE(dialog);
    dialog->ButAnuluj->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(TParQRKsiega::current(), nullptr);

    // Closed while "Pokaż" waits for its preview: hidden at once, freed once the preview ends.
    chooseNode(5);
    dialog = TParQRKsiega::current();
    ASSERT_TRUE(dialog);
    bool hiddenMeanwhile = false;
    // Runs inside the blocking Pokaż click. Anuluj must hide the dialog and clear current() at
    // once, while the dialog object still lives; then the preview is exited so the click can
    // return.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(waitUntil([] { return TFoPokaz::current() && TFoPokaz::current()->isVisible(); }));
        dialog->ButAnuluj->click();
        QApplication::processEvents();
        hiddenMeanwhile = dialog && !dialog->isVisible() && TParQRKsiega::current() == nullptr;
        TFoPokaz::current()->actExit->trigger();
    });
    dialog->ButPokaz->click();
    EXPECT_TRUE(hiddenMeanwhile);
    // The deletion happens only after the preview has ended and the click has returned.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());

    // Closing the company closes the dialog with it.
    chooseNode(2);
    dialog = TParQRKsiega::current();
    ASSERT_TRUE(dialog);
    // Closing the company must take the open print dialog with it.
    window->FileClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
