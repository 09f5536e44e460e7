// The main window: its two states, the month box, the status bar, the trees and the dashboard,
// worked offscreen through its buttons and menus.

#include "catalogues/ui/registration_body_windows.h"
#include "catalogues/ui/tax_office_windows.h"
#include "invoices/invoicing_parameters.h"
#include "ledger/ui/month_sums_correction_dialog.h"
#include "mainwindow/company_data_window.h"
#include "mainwindow/main_window.h"
#include "shell/company_catalogue.h"
#include "shell/month_sums.h"
#include "shell/program.h"
#include "shell/ui/company_catalogue_window.h"
#include "shell/ui/dashboard_panel.h"
#include "shell/ui/program_parameters_window.h"
#include "support/message_recorder.h"
#include "support/test_folder.h"
#include "support/window_driving.h"
#include "support/in_unit.h"

#include <QChart>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QToolBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

using shell::ui::TDashboardPanel;
using shell::ui::TFoFirma;
using mainwindow::TMainForm;

namespace {

// Unwraps the parse result with value(), so every literal passed here must be one Money::parse
// accepts; the amounts use a comma-free plain form such as "1234567.89".
Money zl(const char* text)
{
    return Money::parse(QString::fromLatin1(text)).value();
}

// Each test gets its own folder, a Program rooted in it and a catalogue holding one company,
// "ALFA", for the working year 2026; the window is built only by openWindow, so a test can write
// documents before the window first reads them.
class MainWindow : public ::testing::Test {
protected:
    // Declared before program because program is constructed from folder.path() and members are
    // built in declaration order.
    TestFolder folder;
    shell::Program program{folder.path()};
    // Declared after program, so it is destroyed first and never outlives the Program it was
    // given.
    std::unique_ptr<TMainForm> window;
    // Collects the messages shown during a test; the help test counts and reads recorder.shown.
    MessageRecorder recorder;

    void SetUp() override
    {
        program.state().WorkingYear = 2026;
        // A VAT threshold of 200000: the status test books exactly this amount in January to turn
        // the VAT panel to "płać VAT".
        program.parameters().ParamVAT = zl("200000");
        shell::CompanyCatalogue catalogue(program);
        // add returns the new company's number, which modify and find then use; the entry's
        // "Folder" text is kept for addDocument.
        const int numFir = catalogue.add();
        catalogue.modify(numFir, QStringLiteral("ALFA"), QStringLiteral("Alfa sp. z o.o."));
        folderName = catalogue.find(numFir)->text(QStringLiteral("Folder"));
    }

    void openWindow()
    {
        // A fresh window each call; the wait for activation matters because the service shortcut
        // is a window shortcut and only fires in the active window.
        window = std::make_unique<TMainForm>(program);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    }

    // Opens the company the way the user does: "&Wybierz firmę", then "&Wybierz" in the catalogue.
    void chooseCompany()
    {
        // driveModal triggers "&Wybierz firmę" and then works the catalogue once it is up;
        // ButWybierz opens the one company in it, and the assertion proves the choice took.
        driveModal<TFoFirma>([&] { window->SymbolFir->trigger(); }, [](TFoFirma& catalogue) { catalogue.ButWybierz->click(); });
        ASSERT_TRUE(program.state().CompanyOpen);
    }

    // A document of the company, written before the window is opened.
    void addDocument(const char* table, const char* dateField, QDate date)
    {
        // Points the company alias at the company's folder by hand, since no company has been
        // chosen in a window yet when documents are written.
        program.pointCompanyAlias(program.companyFolderPath(folderName));
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QString::fromLatin1(table));
        cursor->append();
        cursor->buffer().setDate(QString::fromLatin1(dateField), date);
        // The post runs inside inUnit, as every write in these tests does.
        inUnit(*cursor, [&] { cursor->post(); });
    }

    QStringList menuTitles() const
    {
        QStringList titles;
        // Uses the window's own list of shown menus, so hidden ones such as the service menu never
        // appear here.
        for (QMenu* m : window->shownMenus())
            titles << m->title();
        return titles;
    }

    QStringList panels() const
    {
        QStringList texts;
        for (QLabel* panel : window->StatusPanels)
            texts << panel->text();
        return texts;
    }

    // category picks the dashboard row (shell::Przychody, shell::Koszty, ...), column one of
    // TDashboardPanel's columns (InMonth, InYear, Cumulative, Average).
    QString label(int category, int column) const
    {
        return window->Dashboard->ValueLabels[category][column]->text();
    }

    QString folderName;
};

TEST_F(MainWindow, TheWholeSpeedBarShowsAt1366PixelsAnswersAltAndKeepsTheStatusPanels)
{
    openWindow();
    chooseCompany();
    // processEvents lets the new size reach the toolbar's layout before its buttons are measured.
    window->resize(1366, 740);
    QApplication::processEvents();
    // qt_toolbar_ext_button is Qt's overflow button of a QToolBar; if it is missing or hidden,
    // every action fits on the bar.
    auto* more = window->SpeedBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(!more || !more->isVisible()); // nothing behind "»"
    for (QAction* item : {window->SymbolFir, window->SpeedItem1, window->SpeedItem2, window->SpeedItem3, window->SpeedItem4,
                          window->SpeedItem12, window->SpeedItem8, window->SpeedItem13, window->SpeedItem14,
                          window->SpeedItem11}) {
        QWidget* button = window->SpeedBar->widgetForAction(item);
        ASSERT_NE(button, nullptr) << item->text().toStdString();
        EXPECT_TRUE(button->isVisible()) << item->text().toStdString();
        // Maps each button's right edge into window coordinates, so a button cut off past 1366
        // pixels fails even if Qt reports it visible.
        EXPECT_LE(button->mapTo(window.get(), QPoint(button->width(), 0)).x(), 1366) << item->text().toStdString();
    }
    // "&Księga" shows its underlined K and answers Alt+K.
    auto* ledger = qobject_cast<QToolButton*>(window->SpeedBar->widgetForAction(window->SpeedItem1));
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->text(), QStringLiteral("&Księga"));
    EXPECT_EQ(qobject_cast<QToolButton*>(window->SpeedBar->widgetForAction(window->SpeedItem12))->text(),
              QStringLiteral("Przelew&y"));

    // The mouse resting on a button shows its hint without taking the company's panel away.
    const QString panel = window->StatusPanel0->text();
    // The same status tip event Qt sends on hover is sent straight to the button; an empty current
    // message means the hint did not replace the permanent panels.
    QStatusTipEvent hint(window->SpeedItem1->statusTip());
    QApplication::sendEvent(ledger, &hint);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(window->StatusPanel0->isVisible());
    EXPECT_EQ(window->StatusPanel0->text(), panel);
}

} // namespace

TEST_F(MainWindow, OpeningAndClosingACompanySwitchesMenusButtonsTreesAndDashboard)
{
    openWindow();
    // The actions that need a company; SymbolFir and SpeedItem11 stay enabled in both states and
    // are checked apart.
    const QList<QAction*> companyButtons{window->SpeedButton1, window->SpeedItem1, window->SpeedItem2,
                                         window->SpeedItem3,   window->SpeedItem4, window->SpeedItem12,
                                         window->SpeedItem8,   window->SpeedItem13, window->SpeedItem14};
    // Checked both before a company is chosen and after it is closed, so closing must bring back
    // the starting state in full, menus, buttons, month box, trees, dashboard and panels alike.
    const auto expectNoCompany = [&] {
        EXPECT_EQ(menuTitles(), (QStringList{"&Pliki", "&Katalogi ogólne", "Pomo&c"}));
        for (QAction* button : companyButtons)
            EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
        EXPECT_TRUE(window->SymbolFir->isEnabled());
        EXPECT_TRUE(window->SpeedItem11->isEnabled());
        EXPECT_FALSE(window->ComboBox1->isEnabled());
        EXPECT_FALSE(window->PageControl->isVisible());
        EXPECT_FALSE(window->Dashboard->isVisible());
        EXPECT_EQ(panels().mid(0, 6), (QStringList{"Żadna firma nie jest otwarta", "", "", "", "", "Internet nieaktywny"}));
    };
    expectNoCompany();

    chooseCompany();
    // The catalogue menu's letter moves from K to o because, with a company, the enabled "&Księga"
    // speed button takes K among what Alt reaches at once.
    EXPECT_EQ(menuTitles(), (QStringList{"&Pliki", "Katalogi &ogólne", "Dane fi&rmy", "&Ewidencje podstawowe",
                                         "Ewidencje &dodatkowe", "&Informacje", "Pomo&c"}));
    // With a company the "&Pliki" title is served by PlikiFirmaMenu, the one that holds the close
    // item.
    EXPECT_TRUE(window->PlikiFirmaMenu->actions().contains(window->FileCloseItem));
    EXPECT_FALSE(window->PlikiMenu->actions().contains(window->FileCloseItem));
    for (QAction* button : companyButtons)
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    EXPECT_TRUE(window->ComboBox1->isEnabled());
    EXPECT_TRUE(window->PageControl->isVisible());
    EXPECT_TRUE(window->Trees[0]->isEnabled());
    EXPECT_TRUE(window->Dashboard->isVisible());
    // A company record with no flags set shows these five defaults: symbol, "Księga", "nie VAT",
    // "os.fiz" and "działalność gospodarcza".
    EXPECT_EQ(panels().mid(0, 5), (QStringList{"ALFA", "Księga", "nie VAT", "os.fiz", "działalność gospodarcza"}));
    // The hidden service menu is never on the bar; its item answers to the window's own shortcut.
    EXPECT_FALSE(window->shownMenus().contains(window->SerwisMenu));
    // Ctrl+Shift+F12 with a window context: the item is reached only through the main window, as
    // the shortcut test below shows.
    EXPECT_EQ(window->CorrectionItem->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    EXPECT_EQ(window->CorrectionItem->shortcutContext(), Qt::WindowShortcut);

    window->FileCloseItem->trigger();
    EXPECT_FALSE(program.state().CompanyOpen);
    expectNoCompany();
}

TEST_F(MainWindow, StatusPanelsFollowTheCompanyFlagsAndHighlightVatAndInternet)
{
    openWindow();
    chooseCompany();
    auto firma = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("firma"));
    // A fresh record on the firma table, so only the three flags set here differ from the
    // defaults.
    store::Record company(&firma->table());
    for (const char* flag : {"Ryczalt", "Spolka", "Najem"})
        company.setBoolean(QString::fromLatin1(flag), true);
    program.setCompanyRecord(company);
    program.state().InternetAvailable = true;
    window->AktujStatus();
    // Ryczalt turns panel 1 to "Ryczałt", Spolka panel 3 to "spółka", Najem panel 4 to "najem,
    // dzierżawa, itp"; with the Internet available panel 5 is empty and not yellow.
    EXPECT_EQ(panels().mid(1, 5), (QStringList{"Ryczałt", "nie VAT", "spółka", "najem, dzierżawa, itp", ""}));
    EXPECT_FALSE(window->StatusPanels[2]->styleSheet().contains("red"));
    EXPECT_FALSE(window->StatusPanels[5]->styleSheet().contains("yellow"));
    // Panel 6 holds a whole percentage of one to three digits, such as "7%" or "100%".
    EXPECT_TRUE(QRegularExpression("^\\d{1,3}%$").match(window->StatusPanels[6]->text()).hasMatch())
        << window->StatusPanels[6]->text().toStdString();

    // Revenue reaching the threshold by the current month turns the VAT panel red.
    shell::LedgerColumnAmounts sale;
    sale.SPRZED_WYR = zl("200000");
    // January's sale of 200000 equals ParamVAT; no AktujStatus call follows, so the panel changes
    // on its own once the month sums change.
    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 1, true, sale); });
    EXPECT_EQ(window->StatusPanels[2]->text(), "płać VAT");
    EXPECT_TRUE(window->StatusPanels[2]->styleSheet().contains("red"));

    // A company flagged VAT reads "VAT" without red even though its revenue is above the
    // threshold.
    company.setBoolean(QStringLiteral("VAT"), true);
    program.setCompanyRecord(company);
    program.state().InternetAvailable = false;
    window->AktujStatus();
    EXPECT_EQ(window->StatusPanels[2]->text(), "VAT");
    EXPECT_FALSE(window->StatusPanels[2]->styleSheet().contains("red"));
    EXPECT_EQ(window->StatusPanels[5]->text(), "Internet nieaktywny");
    EXPECT_TRUE(window->StatusPanels[5]->styleSheet().contains("yellow"));
}

TEST_F(MainWindow, WithoutDocumentsTheCompanyOpensOnJanuary)
{
    // Booked in 2027 while the working year is 2026, so the company counts as having no documents.
    addDocument("oper", "DataKsieg", QDate(2027, 11, 5)); // a later year does not count
    openWindow();
    chooseCompany();
    // Box index is the month minus one: index 0 is January, so CurrentMonth is 1; with no
    // documents there is no month for SpeedButton5 to offer.
    EXPECT_EQ(window->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(program.state().CurrentMonth, 1);
    EXPECT_FALSE(window->SpeedButton5->isEnabled());
}

TEST_F(MainWindow, TheMonthBoxFollowsTheDocumentsAndTheButtonOffersTheirMonth)
{
    addDocument("oper", "DataKsieg", QDate(2026, 3, 14));
    addDocument("rejs", "DataWyst", QDate(2026, 10, 2));
    openWindow();
    chooseCompany();
    // The box opens on the latest document month across both tables: October from "rejs" beats
    // March from "oper", giving index 9.
    EXPECT_EQ(window->ComboBox1->currentIndex(), 9);
    EXPECT_EQ(program.state().CurrentMonth, 10);
    EXPECT_FALSE(window->SpeedButton5->isEnabled());

    // Picking May (index 4) sets CurrentMonth to 5 and enables SpeedButton5, which then moves the
    // box back to October and disables itself again.
    window->ComboBox1->setCurrentIndex(4);
    EXPECT_EQ(program.state().CurrentMonth, 5);
    EXPECT_TRUE(window->SpeedButton5->isEnabled());
    window->SpeedButton5->trigger();
    EXPECT_EQ(window->ComboBox1->currentIndex(), 9);
    EXPECT_FALSE(window->SpeedButton5->isEnabled());

    // Deleting the October document leaves the box where it is and offers March.
    {
        auto sales = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("rejs"));
        // The cursor sits on the one sales record, the October one, so that is what is removed.
        inUnit(*sales, [&] { sales->remove(); });
    }
    window->AktujEkran();
    EXPECT_EQ(window->ComboBox1->currentIndex(), 9);
    EXPECT_TRUE(window->SpeedButton5->isEnabled());
}

// Both months get the same entry: 1234567,89 of sales and 100 of costs in January and March; the
// box is on January after opening.
TEST_F(MainWindow, TheDashboardFollowsTheMonthlySumsAndTheMonthBox)
{
    openWindow();
    chooseCompany();
    shell::LedgerColumnAmounts entry;
    entry.SPRZED_WYR = zl("1234567.89");
    entry.KOSZTY = zl("100");
    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 1, true, entry); });
    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, true, entry); });
    EXPECT_EQ(label(shell::Przychody, TDashboardPanel::InMonth), "1 234 567,89");
    // Costs for the year: 100 in January plus 100 in March.
    EXPECT_EQ(label(shell::Koszty, TDashboardPanel::InYear), "200,00");

    window->ComboBox1->setCurrentIndex(2);
    // March (index 2): 1234567,89 - 100 = 1234467,89 in the month; twice that, 2468935,78, to
    // date; divided by 3 months, 822978,593..., shown as 822 978,59.
    EXPECT_EQ(label(shell::Saldo, TDashboardPanel::InMonth), "1 234 467,89");
    EXPECT_EQ(label(shell::Saldo, TDashboardPanel::Cumulative), "2 468 935,78");
    EXPECT_EQ(label(shell::Saldo, TDashboardPanel::Average), "822 978,59"); // 2 468 935,78 / 3, ties to even
    // February (index 1) has no entry, so its month is zero while the average spreads the year to
    // date over two months.
    window->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(label(shell::Pozostale, TDashboardPanel::InMonth), "0,00");
    EXPECT_EQ(label(shell::Pozostale, TDashboardPanel::Average), "50,00");

    // false takes the entry back out of March, leaving only January's 100 of costs.
    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, false, entry); });
    EXPECT_EQ(label(shell::Koszty, TDashboardPanel::InYear), "100,00");
}

TEST_F(MainWindow, DashboardButtonsDriveTheChartAndHideThePanel)
{
    openWindow();
    chooseCompany();
    TDashboardPanel* d = window->Dashboard;
    shell::LedgerColumnAmounts entry;
    entry.SPRZED_WYR = zl("300");
    // 300 of sales is booked in February only.
    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 2, true, entry); });

    QStringList titles;
    for (QLineSeries* s : d->Series)
        titles << s->name();
    // Series names and row button captions differ: series 3 is "Zakup towaru" while its button
    // reads "Zakupy towaru".
    EXPECT_EQ(titles[3], "Zakup towaru");
    EXPECT_EQ(d->RowButtons[3]->text(), "Zakupy towaru");
    // At start: "W miesiącu" with PRZYCHODY, ROZCHODY and SALDO.
    for (int c = 0; c < shell::CategoryCount; ++c)
        EXPECT_EQ(d->Series[c]->isVisible(), c == shell::Przychody || c == shell::Rozchody || c == shell::Saldo) << c;
    // One point per month, index 0 for January, so point 1 is February's 300 and point 2, March,
    // is zero.
    ASSERT_EQ(d->Series[shell::Przychody]->count(), 12);
    EXPECT_EQ(d->Series[shell::Przychody]->at(1).y(), 300.0);
    EXPECT_EQ(d->Series[shell::Przychody]->at(2).y(), 0.0);

    // Column buttons are exclusive: choosing Cumulative unchecks InMonth, and June (point 5) then
    // carries February's 300.
    d->ColumnButtons[TDashboardPanel::Cumulative]->click();
    EXPECT_FALSE(d->ColumnButtons[TDashboardPanel::InMonth]->isChecked());
    EXPECT_EQ(d->Series[shell::Przychody]->at(5).y(), 300.0);
    // A row button adds its series; Sprzedaz's December point (index 11) also carries the 300.
    d->RowButtons[shell::Sprzedaz]->click();
    EXPECT_TRUE(d->Series[shell::Sprzedaz]->isVisible());
    EXPECT_EQ(d->Series[shell::Sprzedaz]->at(11).y(), 300.0);

    // Releasing the last column button leaves the chart as it was drawn.
    d->ColumnButtons[TDashboardPanel::Cumulative]->click();
    for (QPushButton* b : d->ColumnButtons)
        EXPECT_FALSE(b->isChecked());
    // With no column chosen, a second click on the row button did not hide Sprzedaz, and the
    // values stay cumulative.
    d->RowButtons[shell::Sprzedaz]->click();
    EXPECT_TRUE(d->Series[shell::Sprzedaz]->isVisible());
    EXPECT_EQ(d->Series[shell::Przychody]->at(5).y(), 300.0);

    // Schowaj hides the panel and unchecks the menu item with it; triggering the item brings the
    // panel back.
    d->Schowaj->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(window->DashboardItem->isChecked());
    window->DashboardItem->trigger();
    EXPECT_TRUE(d->isVisible());
}

TEST_F(MainWindow, TreeNodesAreChosenByTheirPositionInTheExpandedTree)
{
    openWindow();
    chooseCompany();
    // "Faktury" opens the invoice list, which asks for the invoicing parameters while they are missing.
    ASSERT_TRUE(invoices::writeInvoicingParameters(program.state().CompanyFolder, {}).isEmpty());
    QList<std::pair<int, int>> chosen;
    // nodeChosen reports the tree page and the node's position; positions count nodes in the
    // expanded tree, as the cases list sets out, e.g. "Sumy miesięczne" is 6 on page 0.
    QObject::connect(window.get(), &TMainForm::nodeChosen, [&](int page, int position) { chosen << std::pair{page, position}; });
    const struct {
        int page;
        const char* text;
        int position;
    } cases[] = {{0, "Księga skrócona ", 5}, {0, "Sumy miesięczne", 6}, {1, "Rejestr sprzedaży", 4},
                 {1, "Według stawek", 7},    {2, "Podatek VAT", 1},     {3, "Rozliczenie pojazdów", 4},
                 {3, "Faktury", 5}};
    for (const auto& c : cases) {
        window->PageControl->setCurrentIndex(c.page);
        const QList<QTreeWidgetItem*> found =
            window->Trees[c.page]->findItems(QString::fromUtf8(c.text), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << c.text;
        // A node is counted by its place among visible nodes, so it must be top-level or sit under
        // an expanded parent.
        EXPECT_TRUE(found[0]->parent() == nullptr || found[0]->parent()->isExpanded()) << c.text;
        emit window->Trees[c.page]->itemDoubleClicked(found[0], 0);
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.last(), (std::pair{c.page, c.position})) << c.text;
    }
}

TEST_F(MainWindow, HelpSaysSoWhenNoneIsInstalled)
{
    openWindow();
    window->HelpItem->trigger();
    window->QuestionsItem->trigger();
    // Each help item shows one message; only the first one's text is checked.
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_TRUE(recorder.shown[0].text.contains("nie jest zainstalowana")) << recorder.shown[0].text.toStdString();
}

TEST_F(MainWindow, TheServiceShortcutWorksOnlyWhileTheMainWindowIsActive)
{
    openWindow();
    chooseCompany();
    int triggered = 0;
    QObject::connect(window->CorrectionItem, &QAction::triggered, [&] { ++triggered; });
    window->activateWindow(); // the offscreen platform does not give it back after the catalogue
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    // The shortcut pressed in the active main window must open the month sums correction dialog,
    // which is closed at once.
    driveModal<ledger::ui::TFoKorektaSumMC>([&] { pressShortcut(window.get(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier); },
                                            [](ledger::ui::TFoKorektaSumMC&) {});
    EXPECT_EQ(triggered, 1);

    QDialog other;
    other.show();
    ASSERT_TRUE(waitUntil([&] { return other.isActiveWindow(); }));
    // The same keys in another active window must not reach the main window's item.
    pressShortcut(&other, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(triggered, 1);
}

TEST_F(MainWindow, ParametersCataloguesAndCompanyDataOpenTheirWindows)
{
    openWindow();
    // These three windows open without a company; the company data window needs one, so it is
    // tried after chooseCompany.
    driveModal<shell::ui::TFoParam>([&] { window->ParametersItem->trigger(); }, [](shell::ui::TFoParam&) {});
    driveModal<catalogues::ui::TUrzedy>([&] { window->TaxOfficesItem->trigger(); }, [](catalogues::ui::TUrzedy&) {});
    driveModal<catalogues::ui::TOrgany>([&] { window->RegistrationItem->trigger(); }, [](catalogues::ui::TOrgany&) {});
    chooseCompany();
    driveModal<mainwindow::TFoFirmaParam>([&] { window->SpeedButton1->trigger(); }, [](mainwindow::TFoFirmaParam&) {});
    driveModal<mainwindow::TFoFirmaParam>([&] { window->CompanyDataItem->trigger(); }, [](mainwindow::TFoFirmaParam&) {});
    // Closing the company data window leaves the company's symbol in the first panel.
    EXPECT_EQ(window->StatusPanels[0]->text(), "ALFA");
}
