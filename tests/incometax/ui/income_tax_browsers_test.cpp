// The income-tax browsers offscreen: the owners browser with one label for each field of the
// current owner, its delete and its share check on OK; the sources browser and the tax scale
// browser adding through their dialogs and deleting after asking; and the PIT-5 print dialog
// previewing the page chosen from the screen's last computation.

#include "catalogues/tax_offices.h"
#include "incometax/income_sources.h"
#include "incometax/owners.h"
#include "incometax/pit5_printout.h"
#include "incometax/tax_scale.h"
#include "incometax/ui/income_tax_info_window.h"
#include "incometax/ui/owner_detail_pages.h"
#include "incometax/ui/owner_windows.h"
#include "incometax/ui/pit5_print_dialog.h"
#include "incometax/ui/source_windows.h"
#include "incometax/ui/tax_table_windows.h"
#include "ledger/ledger_fixture.h"
#include "report/text_form.h"
#include "report/ui/print_preview_window.h"
#include "shell/amount_format.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"
#include "transfers/transfer_record.h"
#include "support/in_unit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

using namespace incometax;
using namespace incometax::ui;
using report::ui::TFoPokaz;

// Each test runs against the company fixture's program; the recorder captures every message box
// shown and supplies the queued answers to questions in order.
class IncomeTaxBrowsers : public CompanyTest {
protected:
    MessageRecorder recorder;

    // Stores a new owner with the same share in all twelve months and returns the number the store
    // gave him in Lp, which the sources browser takes to pick his sources.
    int addOwner(const char* surname, double share)
    {
        store::Record r = newOwnerRecord(program);
        r.setText(QStringLiteral("Nazwisko"), QString::fromUtf8(surname));
        for (int m = 1; m <= 12; ++m)
            r.setValue(ownerShareField(m), share);
        return Owners(program).add(r).integer(QStringLiteral("Lp"));
    }

    static QString cell(QTableWidget* grid, int row, int column)
    {
        // A cell with no item reads as an empty string, so a cleared grid compares as empty
        // instead of crashing.
        return grid->item(row, column) ? grid->item(row, column)->text() : QString();
    }

    // Runs `click` and returns the text of the document the preview showed, closing the preview.
    static QString previewed(const std::function<void()>& click)
    {
        QString text;
        // The zero-delay timer fires only when the event loop runs, so the text is filled only if
        // click() keeps processing events until the preview appears.
        QTimer::singleShot(0, [&] {
            // A failed ASSERT here leaves only the lambda, so on a timeout the returned text stays
            // empty and the caller's comparison fails.
            ASSERT_TRUE(waitUntil([] { return TFoPokaz::current() && TFoPokaz::current()->isVisible(); }));
            text = report::textForm(TFoPokaz::current()->document());
            TFoPokaz::current()->actExit->trigger();
        });
        click();
        return text;
    }
};

TEST_F(IncomeTaxBrowsers, OwnersBrowserShowsEachFieldOfTheCurrentOwnerInALabelOfItsOwn)
{
    // The owner's SKARB field below holds this office's postal code, and the office labels are
    // then expected to show this office's name, street and town.
    catalogues::TaxOfficeInput office = catalogues::newTaxOfficeInput();
    office.town = QStringLiteral("ŁÓDŹ");
    office.name = QStringLiteral("US ŁÓDŹ-BAŁUTY");
    office.street = QStringLiteral("ŚWIĘTEJ TERESY");
    office.postalCode = QStringLiteral("91-222");
    catalogues::TaxOffices(program).add(office);

    // RODZ_DOK "P" is expected to appear as "Paszport" in the Dokument label.
    store::Record first = newOwnerRecord(program);
    for (const auto& [field, value] :
         {std::pair{"Nazwisko", "ADAMSKI"}, {"Imie1", "JAN"}, {"PESEL", "70052012345"}, {"RODZ_DOK", "P"},
          {"NUMER_DOK", "AB1234567"}, {"PLEC", "M"}, {"IMIE_M", "ANNA"}, {"MIEJSC_ZAM", "ŁÓDŹ"},
          {"KOD_POCZT", "90-001"}, {"ULICA", "PIOTRKOWSKA"}, {"NR_DOMU", "12"}, {"NR_MIESZK", "3"},
          {"WOJEWOD", "ŁÓDZKIE"}, {"Email", "jan@example.com"}, {"SKARB", "91-222"}, {"BankLK", "12"},
          {"BankNr", "10101371"}, {"BankNrKonta", "0000 1111 2222"}})
        first.setText(QString::fromLatin1(field), QString::fromUtf8(value));
    first.setDate(QStringLiteral("DATA_UR"), QDate(1970, 5, 20));
    first.setMoney(QStringLiteral("Kwota_Wolna"), zl("530.08"));
    for (int m = 1; m <= 12; ++m)
        first.setValue(ownerShareField(m), m == 3 ? 33.33 : 50.0);
    Owners(program).add(first);
    addOwner("BRZOZA", 50);

    TSpolka browser(program);
    browser.show();
    QApplication::processEvents();
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Właściciele - przeglądanie"));
    ASSERT_EQ(browser.DBGrid1->rowCount(), 2);
    EXPECT_EQ(cell(browser.DBGrid1, 0, 0), QStringLiteral("ADAMSKI"));
    const QStringList pages = {QStringLiteral("Dane identyfikacyjne"), QStringLiteral("Dane adresowe"),
                               QStringLiteral("Udziały w firmie"), QStringLiteral("Inne informacje"),
                               QStringLiteral("Źródła przychodów")};
    ASSERT_EQ(browser.Pages->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(browser.Pages->tabText(i), pages[i]);

    // Reads the label the details panel keeps for a field name, or a marked text when there is
    // none, so a missing label fails with its name rather than crashing.
    const auto shown = [&](const char* name) {
        QLabel* label = browser.Details->label(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
    };
    // Imie2 and OBYWATEL are never set: the first shows empty and the second "POLSKIE"; shares and
    // the free amount show with a decimal comma.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"Nazwisko", "ADAMSKI"},      {"Imie1", "JAN"},          {"Imie2", ""},
        {"PESEL", "70052012345"},     {"Dokument", "Paszport"},  {"NUMER_DOK", "AB1234567"},
        {"DATA_UR", "20.05.1970"},    {"PLEC", "M"},             {"IMIE_M", "ANNA"},
        {"OBYWATEL", "POLSKIE"},      {"MIEJSC_ZAM", "ŁÓDŹ"},    {"KOD_POCZT", "90-001"},
        {"ULICA", "PIOTRKOWSKA"},     {"NR_DOMU", "12"},         {"NR_MIESZK", "3"},
        {"WOJEWOD", "ŁÓDZKIE"},       {"Email", "jan@example.com"}, {"UDZIAL01", "50,00"},
        {"UDZIAL03", "33,33"},        {"UDZIAL12", "50,00"},     {"UrzadURZAD", "US ŁÓDŹ-BAŁUTY"},
        {"UrzadULICA", "ŚWIĘTEJ TERESY"}, {"UrzadMIEJSC_US", "ŁÓDŹ"}, {"SKARB", "91-222"},
        {"Kwota_Wolna", "530,08"},    {"BankLK", "12"},          {"BankNr", "10101371"},
        {"BankNrKonta", "0000 1111 2222"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(shown(name), QString::fromUtf8(text)) << name;
    // Each tab is brought to the front before the window's opening size is checked under a name of
    // its own.
    for (int i = 0; i < browser.Pages->count(); ++i) {
        browser.Pages->setCurrentIndex(i);
        checkOpeningSize(&browser, QStringLiteral("spolka_page%1").arg(i + 1));
    }

    // Another row shows the other owner; his office and document are his own.
    clickRow(browser.DBGrid1, 1);
    EXPECT_EQ(shown("Nazwisko"), QStringLiteral("BRZOZA"));
    // With no document type set the label reads "Dowód osob", and with no SKARB and no birth date
    // those labels are empty.
    EXPECT_EQ(shown("Dokument"), QStringLiteral("Dowód osob"));
    EXPECT_EQ(shown("UrzadURZAD"), QString());
    EXPECT_EQ(shown("DATA_UR"), QString());

    // OK checks the shares: March is short, so the window stays open.
    browser.ButOK->click();
    // Only one message is shown and the window stays open.
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Udziały w miesiącu 3 są mniejsze od 100%. Popraw udziały !!!\r\n"));
    EXPECT_TRUE(browser.isVisible());

    // Deleting the second owner asks first; then his records are gone and the check warns.
    recorder.answers.push_back(QMessageBox::Yes);
    // The queued Yes answers the delete question, which is recorded as the second message.
    browser.ButUsun->click();
    EXPECT_EQ(recorder.shown[1].text, QStringLiteral("Usunąć wybrany zapis"));
    ASSERT_EQ(Owners(program).list().size(), 1u);
    EXPECT_EQ(browser.DBGrid1->rowCount(), 1);
    EXPECT_EQ(shown("Nazwisko"), QStringLiteral("ADAMSKI"));
    // Deleting runs the share check again: the owner left holds 50 percent, so the warning names
    // month 1.
    ASSERT_EQ(recorder.shown.size(), 3u);
    EXPECT_TRUE(recorder.shown[2].text.startsWith(QStringLiteral("Udziały w miesiącu 1 są mniejsze od 100%")));
}

TEST_F(IncomeTaxBrowsers, OwnersBrowserClosesOnOkOnceEveryMonthTotalsAHundred)
{
    addOwner("ADAMSKI", 50);
    addOwner("BRZOZA", 50);
    TSpolka browser(program);
    browser.show();
    browser.ButOK->click();
    EXPECT_FALSE(browser.isVisible());
    // Two owners of 50 percent each give 100 in every month, so OK closes the window as accepted
    // without any message.
    EXPECT_EQ(browser.result(), QDialog::Accepted);
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(IncomeTaxBrowsers, SourcesBrowserAddsThroughItsDialogAndShowsTheMonths)
{
    const int owner = addOwner("ADAMSKI", 100);
    // The browser lists only the sources of the owner whose number it is given.
    TZrodla browser(program, owner);
    browser.show();
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Źródła przychodów - przeglądanie"));
    EXPECT_EQ(browser.DBGrid1->rowCount(), 0);
    driveModal<TZrodlaEdit>([&] { browser.ButDopisz->click(); },
                            [](TZrodlaEdit& dialog) {
                                // Index 1 of the kind box stores the source as RentalSource.
                                dialog.Rodzaj->setCurrentIndex(1); // a rental
                                retype(dialog.Nazwa, QStringLiteral("mieszkanie"));
                                retype(dialog.Miejsce, QStringLiteral("łódź"));
                                // The month arrays are indexed from zero, so index 1 holds
                                // February: revenue 1500, costs 2000 and a share of 50.
                                retype(dialog.Przychod[1], QStringLiteral("1500"));
                                retype(dialog.Koszty[1], QStringLiteral("2000"));
                                dialog.Udzial[1]->setValue(50);
                                dialog.ButZapisz->click();
                            });
    const std::vector<store::Record> stored = IncomeSources(program).list(owner);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(QStringLiteral("Rodzaj")), RentalSource);
    // The name typed in lower case comes back from the store in capitals.
    EXPECT_EQ(stored[0].text(QStringLiteral("Nazwa")), QStringLiteral("MIESZKANIE"));
    EXPECT_EQ(sourceRevenue(stored[0], 2), zl("1500"));
    EXPECT_EQ(sourceShare(stored[0], 2), 50.0f);
    ASSERT_EQ(browser.DBGrid1->rowCount(), 1);
    EXPECT_EQ(cell(browser.DBGrid1, 0, 1), QStringLiteral("MIESZKANIE"));
    // In the months grid each column is a month from January, row 0 holds revenue and row 2
    // income, so February shows 1500 less 2000 as -500,00.
    EXPECT_EQ(cell(browser.Miesiace, 0, 1), QStringLiteral("1 500,00"));
    EXPECT_EQ(cell(browser.Miesiace, 2, 1), QStringLiteral("-500,00")) << "the income of February, a loss";
    EXPECT_EQ(cell(browser.Miesiace, 0, 0), QStringLiteral("0,00"));
    checkOpeningSize(&browser, QStringLiteral("zrodla"));

    // Answers are taken in order: No keeps the source, and Yes removes it and clears both grids.
    recorder.answers.push_back(QMessageBox::No);
    browser.ButUsun->click();
    EXPECT_EQ(IncomeSources(program).list(owner).size(), 1u) << "answered No";
    recorder.answers.push_back(QMessageBox::Yes);
    browser.ButUsun->click();
    EXPECT_TRUE(IncomeSources(program).list(owner).empty());
    EXPECT_EQ(browser.DBGrid1->rowCount(), 0);
    EXPECT_EQ(cell(browser.Miesiace, 0, 1), QString());
}

TEST_F(IncomeTaxBrowsers, TaxScaleBrowserAddsABracketAndDeletesTheCurrentOne)
{
    // The scale starts with one bracket, so the new bracket is added after it.
    TaxScale(program).add({0, 19});
    TTabDoch browser(program);
    browser.show();
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Tabela podatku dochodowego"));
    ASSERT_EQ(browser.DBGrid1->rowCount(), 1);
    driveModal<TTabDochEdit>([&] { browser.ButDopisz->click(); },
                             [](TTabDochEdit& dialog) {
                                 // The threshold 37024 and rate 30 become the second bracket, and
                                 // the stored list keeps them in that order.
                                 retype(dialog.OdDochodu, QStringLiteral("37024"));
                                 dialog.Stawka->setValue(30);
                                 dialog.ButZapisz->click();
                             });
    EXPECT_EQ(TaxScale(program).list(), (std::vector<TaxBracket>{{0, 19}, {37024, 30}}));
    ASSERT_EQ(browser.DBGrid1->rowCount(), 2);
    EXPECT_EQ(browser.DBGrid1->currentRow(), 1) << "the bracket added is the current one";
    EXPECT_EQ(cell(browser.DBGrid1, 1, 1), QStringLiteral("30"));
    checkOpeningSize(&browser, QStringLiteral("tab_doch"));

    // Deleting removes the current row, here the bracket just added, which leaves only the first
    // bracket.
    recorder.answers.push_back(QMessageBox::Yes);
    browser.ButUsun->click();
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_EQ(TaxScale(program).list(), (std::vector<TaxBracket>{{0, 19}}));
    EXPECT_EQ(browser.DBGrid1->rowCount(), 1);
}

TEST_F(IncomeTaxBrowsers, Pit5PrintDialogPreviewsThePageChosenForTheScreensMonth)
{
    TaxScale(program).add({0, 19});
    addOwner("ADAMSKI", 100);
    for (int month : {1, 2, 3}) {
        // The fixture's month-sum table already holds a row for each month, found by month number,
        // and January to March get sales of 10000 and costs of 4000.
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        ASSERT_TRUE(sums->findKey({month}));
        sums->edit();
        sums->buffer().setMoney(QStringLiteral("SPRZED_WYR"), zl("10000"));
        sums->buffer().setMoney(QStringLiteral("KOSZTY"), zl("4000"));
        inUnit(*sums, [&] { sums->post(); });
    }
    // The screen computes for the program's current month, March, the month whose page 3 is
    // compared below.
    program.state().CurrentMonth = 3;
    transfers::TransferRecords records;
    TInfoDoch screen(program, nullptr, records);
    // With no pause the computation runs straight through, and the test waits until it stops
    // running before pressing PIT-5.
    screen.pauseTotalMs = 0;
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));

    screen.ButPIT5->click();
    // The dialog is reached through current(), which yields the one open instance and becomes null
    // once it is freed.
    TParQRPIT511* dialog = TParQRPIT511::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // A modeless dialog lets the test keep pressing its buttons while previews open and close.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Parametry wydruku"));
    EXPECT_EQ(dialog->chosenPage(), 1);
    EXPECT_TRUE(dialog->ButPokaz->isDefault());
    checkOpeningSize(dialog, QStringLiteral("par_qr_pit5"));

    // The ids of the page buttons are the page numbers 1 to 4.
    dialog->WyborStrony->button(3)->click();
    const QString third = previewed([&] { dialog->ButPokaz->click(); });
    // The preview must show exactly the layout of the chosen page for the screen's last figures
    // and month 3.
    EXPECT_EQ(third, report::textForm(layoutPit5Page(screen.figures(), 3, 3)));
    const Pit5Figures& figures = screen.figures();
    // A positive January advance keeps the box 58 check below from passing on a sum of zeros.
    EXPECT_GT(figures.month(1).J59, Money());
    EXPECT_TRUE(third.contains(QStringLiteral("| 58. | %1\n").arg(shell::groupedAmount(figures.month(1).J59 + figures.month(2).J59))))
        << "the advances of January and February: " << third.toStdString();
    EXPECT_EQ(TParQRPIT511::current(), dialog) << "the dialog stays open for the next page";
    dialog->WyborStrony->button(1)->click();
    const QString first = previewed([&] { dialog->ButPokaz->click(); });
    EXPECT_TRUE(first.contains(QStringLiteral("3.2026"))) << first.toStdString();
    // Pressing PIT-5 again brings back the open dialog instead of making a second one.
    screen.ButPIT5->click();
    EXPECT_EQ(TParQRPIT511::current(), dialog) << "there is one dialog";

    dialog->ButAnuluj->click();
    EXPECT_FALSE(dialog->isVisible());
    // current() does not turn null the moment the dialog closes, so the test waits for it.
    ASSERT_TRUE(waitUntil([] { return TParQRPIT511::current() == nullptr; })) << "a closed dialog is freed";
}

// The Tab key goes from the catalogue buttons to the grid and on to what stands below it; a grid
// is one stop, rows or none.
TEST_F(IncomeTaxBrowsers, TheBrowsersKeepTheirTabOrder)
{
    // tabWalkFrom presses Tab the given number of times and lists the names of the widgets
    // focused, starting with the widget given.
    const int owner = addOwner("ADAMSKI", 100);
    TSpolka owners(program);
    // In the owners browser the grid is followed by the tab bar of the detail pages.
    EXPECT_EQ(tabWalkFrom(&owners, owners.ButDopisz, 6), "ButDopisz ButZmien ButUsun ButZrodla DBGrid1 qt_tabwidget_tabbar");
    owners.hide();
    TZrodla sources(program, owner);
    EXPECT_EQ(tabWalkFrom(&sources, sources.ButDopisz, 6), "ButDopisz ButZmien ButUsun DBGrid1 Miesiace ButOK");
    sources.hide();
    TTabDoch scale(program);
    // The scale browser has five stops, so the sixth step comes back round to ButDopisz.
    EXPECT_EQ(tabWalkFrom(&scale, scale.ButDopisz, 6), "ButDopisz ButZmien ButUsun DBGrid1 ButOK ButDopisz");
}

} // namespace
