// The income-tax windows offscreen: the information screen following the owner and the month
// (its months running by without blocking the window), its payment, the monthly data dialog's
// month tabs that save the month left, the owner dialog, and the tax tables' dialogs.

#include "incometax/income_sources.h"
#include "incometax/owner_month_data.h"
#include "incometax/owners.h"
#include "incometax/rate_files.h"
#include "incometax/tax_scale.h"
#include "incometax/ui/income_tax_info_window.h"
#include "incometax/ui/owner_month_data_window.h"
#include "incometax/ui/owner_windows.h"
#include "incometax/ui/tax_table_windows.h"
#include "ledger/ledger_fixture.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"
#include "support/in_unit.h"
#include "transfers/ui/payment_form_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace incometax;
using namespace incometax::ui;

// The tests share this fixture's company; its members catch the windows' messages and the
// transfers they prepare.
class IncomeTaxWindows : public CompanyTest {
protected:
    // Collects each message the windows show in shown and gives out the replies queued in answers;
    // the tests count shown to tell whether a computation ran again.
    MessageRecorder recorder;
    // Given to the information screen, whose payment button fills the owner's and the company's
    // transfers here.
    transfers::TransferRecords records;

    // Stores an owner with the same share in every one of the twelve months, a fixed NIP and the
    // given reduction, and returns the Lp the store assigned, which the tests later use to find
    // the owner.
    int addOwner(const char* surname, double share, const char* reduction)
    {
        store::Record r = newOwnerRecord(program);
        r.setText(QStringLiteral("Nazwisko"), QString::fromUtf8(surname));
        r.setText(QStringLiteral("NIP"), QStringLiteral("111-222-33-44"));
        for (int m = 1; m <= 12; ++m)
            r.setValue(ownerShareField(m), share);
        r.setMoney(QStringLiteral("Kwota_Wolna"), zl(reduction));
        return Owners(program).add(r).integer(QStringLiteral("Lp"));
    }

    // Overwrites revenue and costs in the month's row of suma_mc; the row must already exist, and
    // a failed findKey ends only this helper, not the calling test.
    void setSums(int month, const char* revenue, const char* costs)
    {
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        ASSERT_TRUE(sums->findKey({month}));
        sums->edit();
        sums->buffer().setMoney(QStringLiteral("SPRZED_WYR"), zl(revenue));
        sums->buffer().setMoney(QStringLiteral("KOSZTY"), zl(costs));
        inUnit(*sums, [&] { sums->post(); });
    }

    static QString cell(QTableWidget* grid, int row, int column)
    {
        // A cell with no item gives an empty string, so a missing row fails the comparison instead
        // of dereferencing null.
        return grid->item(row, column) ? grid->item(row, column)->text() : QString();
    }
};

TEST_F(IncomeTaxWindows, InformationScreenFollowsTheOwnerAndTheMonth)
{
    // One bracket from 0 at 19 %; ADAMSKI takes the whole of each month and BRZOZA none, so the
    // owners' shares add to 100 % in every month.
    TaxScale(program).add({0, 19});
    addOwner("ADAMSKI", 100, "530.08");
    addOwner("BRZOZA", 0, "0");
    setSums(1, "10000", "4000");
    setSums(2, "10000", "4000");
    program.state().CurrentMonth = 1;

    TInfoDoch screen(program, nullptr, records);
    screen.show();
    // Showing starts the computation; the checks wait until it has finished rather than for a
    // fixed time.
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Informacja o podatku dochodowym"));
    EXPECT_EQ(cell(screen.DBGrid1, 0, 0), QStringLiteral("ADAMSKI  "));
    // With a 100 % share the owner's January figure is the month's whole 10 000 revenue.
    EXPECT_EQ(cell(screen.Wiersze, 0, 0), QStringLiteral("10 000,00 zł"));
    EXPECT_EQ(screen.Linie[10]->text(), QStringLiteral("609,90 zł")) << "line 13, the advance of January";
    // The month column is headed by the month chosen in Miesiac, January here from CurrentMonth.
    EXPECT_EQ(screen.Wiersze->horizontalHeaderItem(2)->text(), QStringLiteral("za: Styczeń"));
    EXPECT_FALSE(screen.UwagaListopad->isVisible());

    // February: the months run by one after the other while the window keeps answering.
    screen.pauseTotalMs = 400;
    // With the computation stretched over 400 ms, the screen is seen still running and still
    // showing January right after the switch to February.
    screen.Miesiac->setCurrentIndex(1);
    EXPECT_TRUE(screen.running());
    EXPECT_EQ(screen.shownMonth(), 1);
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));
    // Only once the run has finished does the shown month move on to February.
    EXPECT_EQ(screen.shownMonth(), 2);
    EXPECT_EQ(screen.Linie[9]->text(), QStringLiteral("609,90 zł")) << "line 12, the advances before";
    EXPECT_EQ(screen.Linie[10]->text(), QStringLiteral("1 140,00 zł"));
    // Column 3 adds up from January: 6 000 of income in each of two months makes 12 000, while
    // column 2 keeps February alone.
    EXPECT_EQ(cell(screen.Wiersze, 0, 3), QStringLiteral("12 000,00 zł"));
    EXPECT_EQ(cell(screen.Wiersze, 0, 2), QStringLiteral("6 000,00 zł")) << "the month column";
    // Back to no pause, so the later recomputations finish at once.
    screen.pauseTotalMs = 0;

    // hasSources is a dynamic property set on the sources button; no owner has a source yet.
    EXPECT_FALSE(screen.ButZrodla->property("hasSources").toBool());
    IncomeSources(program).add(Owners(program).list()[1].integer(QStringLiteral("Lp")), newSourceRecord());
    // Selecting the second row recomputes the screen for BRZOZA, whose share of 0 leaves his
    // figure at 0,00.
    clickRow(screen.DBGrid1, 1);
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));
    EXPECT_TRUE(screen.ButZrodla->property("hasSources").toBool()) << "the second owner has a source";
    EXPECT_EQ(screen.figures().ownerLp, Owners(program).list()[1].integer(QStringLiteral("Lp")));
    EXPECT_EQ(cell(screen.Wiersze, 0, 0), QStringLiteral("0,00 zł"));

    // Index 10 of Miesiac is November (index 1 was February), and choosing it shows the
    // UwagaListopad note that January hid.
    screen.Miesiac->setCurrentIndex(10);
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));
    EXPECT_TRUE(screen.UwagaListopad->isVisible());
    // No message was shown at any point, since the shares add to 100 % in every month.
    EXPECT_TRUE(recorder.shown.empty()) << recorder.shown.front().text.toStdString();
    // Compares the window's opening size with the rule kept under the key info_doch.
    checkOpeningSize(&screen, QStringLiteral("info_doch"));
}

TEST_F(IncomeTaxWindows, ActivatedAgainItRecomputesOnlyAfterAChange)
{
    TaxScale(program).add({0, 19});
    addOwner("ADAMSKI", 50, "0"); // the shares leave half of each month: the check warns
    program.state().CurrentMonth = 1;
    TInfoDoch screen(program, nullptr, records);
    // No pause: each computation here should finish at once.
    screen.pauseTotalMs = 0;
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));
    // The computation on showing ran the shares check once, giving exactly the one warning.
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_TRUE(recorder.shown[0].text.startsWith(QStringLiteral("Udziały w miesiącu 1 są mniejsze od 100%")));

    // Sending WindowActivate by hand acts as the user coming back to the window; with no data
    // changed the screen must keep its figures.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&screen, &activate);
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));
    EXPECT_EQ(recorder.shown.size(), 1u) << "nothing changed: no new computation, no message again";

    setSums(1, "10000", "0"); // as the ledger window would, meanwhile
    QApplication::sendEvent(&screen, &activate);
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));
    // Recomputed after the change: 10 000 revenue at a 50 % share gives 5 000.
    EXPECT_EQ(cell(screen.Wiersze, 0, 0), QStringLiteral("5 000,00 zł"));
    // The rerun repeats the shares warning, so a second message is the sign that a computation
    // happened.
    EXPECT_EQ(recorder.shown.size(), 2u);
}

TEST_F(IncomeTaxWindows, PrzelewPreparesTheOwnersPaymentToHisTaxOffice)
{
    TaxScale(program).add({0, 19});
    addOwner("ADAMSKI", 100, "530.08");
    setSums(12, "10000", "4000");
    // December, whose payment title says the advance is paid with November.
    program.state().CurrentMonth = 12;
    TInfoDoch screen(program, nullptr, records);
    screen.pauseTotalMs = 0;
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return !screen.running(); }));
    screen.ButPrzelew->click();
    // The click opens the payment form without blocking; current() returns it, and the test
    // deletes it itself at the end.
    transfers::ui::TFoPrzelew* form = transfers::ui::TFoPrzelew::current();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->OwnerCash->isEnabled());
    // The company's transfer is the current one, and both transfers carry the same title.
    EXPECT_EQ(records.CurrentTransfer, &records.CompanyTransfer);
    EXPECT_EQ(records.OwnerTransfer.Title,
              QStringLiteral("Podatek z PIT-5 za m-c 12.2026-zaliczka wpłacona z Listopadem; NIP podatnika: "
                  "111-222-33-44"));
    EXPECT_EQ(records.CompanyTransfer.Title, records.OwnerTransfer.Title);
    // The same revenue, costs and reduction as the first test's January give the same 609,90
    // advance.
    EXPECT_EQ(records.OwnerTransfer.AmountText, QStringLiteral("609,90 zł"));
    EXPECT_EQ(records.OwnerTransfer.PayerAccount, QStringLiteral("-"));
    delete form;
}

TEST_F(IncomeTaxWindows, LeavingAChangedMonthAsksAndSavesItWithTheRedistribution)
{
    const int lp = addOwner("ADAMSKI", 100, "0");
    // The monthly data of the new owner, opened at January.
    TDaneMC dialog(program, lp, 1);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dane miesięczne - aktualizacja miesiąca: Styczeń"));
    // Nothing has been changed yet, so OK is disabled.
    EXPECT_FALSE(dialog.ButOK->isEnabled());
    retype(dialog.Amounts[QStringLiteral("WAR5_WUE")], QStringLiteral("100"));
    // Sends WUE to month 2: after the save, February's computed SKLADKI shows the 100 typed in
    // January.
    dialog.Targets[QStringLiteral("MC_WUE")]->setValue(2);
    EXPECT_TRUE(dialog.ButOK->isEnabled());

    // Yes is the reply to the question the tab change asks, so January is saved and the dialog
    // moves on.
    recorder.answers.push_back(QMessageBox::Yes);
    dialog.Miesiace->setCurrentIndex(1);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Zmiana miesiąca spowoduje zapis danych z dotychczasowego miesiąca.\r\n"
                                                     "Jesteś pewny że chcesz je zapisać ?"));
    EXPECT_EQ(dialog.month(), 2);
    // A freshly loaded month with nothing changed disables OK again.
    EXPECT_FALSE(dialog.ButOK->isEnabled());
    EXPECT_EQ(dialog.Computed[QStringLiteral("SKLADKI")]->text(), QStringLiteral("100,00"));

    // Automatic calculation from the base and the rate; a month left unsaved keeps nothing.
    dialog.Automat->setChecked(true);
    retype(dialog.Amounts[QStringLiteral("PODSTAWA")], QStringLiteral("2000"));
    // The signal is emitted by hand so the dialog takes the typed base, as it would when the field
    // is left.
    emit dialog.Amounts[QStringLiteral("PODSTAWA")]->editingFinished();
    dialog.Rates[QStringLiteral("STAW_WUE")]->setValue(19.52);
    // Automatic calculation: 2 000 × 19,52 % = 390,40.
    EXPECT_EQ(dialog.Amounts[QStringLiteral("WAR_WUE")]->text(), QStringLiteral("390,40"));
    // No declines the save, so moving on to March drops February's figures.
    recorder.answers.push_back(QMessageBox::No);
    dialog.Miesiace->setCurrentIndex(2);
    EXPECT_EQ(OwnerMonthData(program).read(lp, 2).money(QStringLiteral("WAR_WUE")), Money());
    // January still holds the 100 saved on the first change.
    EXPECT_EQ(OwnerMonthData(program).read(lp, 1).money(QStringLiteral("WAR5_WUE")), zl("100"));
    checkOpeningSize(&dialog, QStringLiteral("dane_mc"));
}

TEST_F(IncomeTaxWindows, OwnerDialogDefaultsCopiesSharesAndGivesBackCodes)
{
    TSpolkaEdit dialog(program);
    // Sets the dialog up for a new owner, with no Lp.
    dialog.setUp(true, std::nullopt, QStringLiteral("S"), QString());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Właściciele - zakładanie"));
    EXPECT_EQ(dialog.Dokument->currentText(), QStringLiteral("DOWÓD OSOBISTY"));
    EXPECT_EQ(dialog.Texts[QStringLiteral("OBYWATEL")]->text(), QStringLiteral("POLSKIE"));
    EXPECT_FALSE(dialog.ButOK->isEnabled());
    EXPECT_FALSE(dialog.ButZrodla->isEnabled());
    dialog.Udzial[0]->setValue(10);
    dialog.Udzial[4]->setValue(40);
    // Rep[4] copies May's 40 to the months after it, giving 10 in January, 0 up to April and 40
    // from May to December.
    dialog.Rep[4]->click();
    // Typed in lower case, stored in upper case.
    retype(dialog.Texts[QStringLiteral("Nazwisko")], QStringLiteral("nowak"));
    dialog.Plec->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to run the dialog's reaction
    // to the choice.
    emit dialog.Plec->activated(1);
    const store::Record typed = dialog.typedRecord();
    EXPECT_EQ(typed.text(QStringLiteral("Nazwisko")), QStringLiteral("NOWAK"));
    EXPECT_EQ(typed.text(QStringLiteral("PLEC")), QStringLiteral("K"));
    EXPECT_EQ(typed.text(QStringLiteral("NAZWA_RODU")), QStringLiteral(" ")) << "a woman's surname at birth is typed";
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(typed.real(ownerShareField(m)), m == 1 ? 10.0 : m < 5 ? 0.0 : 40.0) << m;
    EXPECT_TRUE(dialog.ButOK->isEnabled());
    checkOpeningSize(&dialog, QStringLiteral("spolka_edit"));
}

// Both the owners browser and the information screen change an owner through the dialog's edit:
// what is typed is stored over the owner, and an owner that is gone opens nothing.
TEST_F(IncomeTaxWindows, OwnerDialogStoresTheChangedOwner)
{
    const int id = addOwner("KOWALSKI", 100, "0");
    TSpolkaEdit dialog(program);
    std::optional<int> lp = id;
    // edit does not return until the dialog closes, so the typing and the OK click are queued to
    // run inside its event loop.
    QTimer::singleShot(0, [&] {
        retype(dialog.Texts[QStringLiteral("Nazwisko")], QStringLiteral("nowak"));
        dialog.ButOK->click();
    });
    // An accepted edit returns true and leaves lp at the owner's id.
    ASSERT_TRUE(dialog.edit(false, lp, QStringLiteral("S")));
    EXPECT_EQ(lp, id);
    const std::optional<store::Record> stored = Owners(program).find(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text(QStringLiteral("Nazwisko")), QStringLiteral("NOWAK"));

    // An Lp 100 above the only owner's finds nobody: edit returns false without showing the
    // dialog.
    std::optional<int> gone = id + 100;
    EXPECT_FALSE(dialog.edit(false, gone, QStringLiteral("I")));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(IncomeTaxWindows, TaxTableDialogs)
{
    TaxScale(program).add({0, 19});
    TTabDochEdit bracket(program);
    // A new bracket from 0 at 30 %, clashing with the stored bracket from 0.
    bracket.setUp(std::nullopt, 0, 30);
    bracket.show();
    bracket.ButZapisz->click();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("W bazie istnieje już próg podatkowy o podanej wartości"));
    // The refusal leaves the dialog open for a correction.
    EXPECT_TRUE(bracket.isVisible()) << "the dialog stays open";
    // Editing the bracket keyed 0 may keep its bound: that is no duplicate, and its rate becomes
    // 21.
    bracket.setUp(0, 0, 21);
    bracket.ButZapisz->click();
    EXPECT_EQ(TaxScale(program).list(), (std::vector<TaxBracket>{{0, 21}})) << "the bracket's own bound is accepted";

    const QString ini = QDir(folder.path()).filePath(ContributionsFileName);
    // The file must be absent beforehand, so the test sees the dialog create it.
    ASSERT_FALSE(QFile::exists(ini));
    TTabZUS rates(program);
    rates.show();
    EXPECT_TRUE(QFile::exists(ini)) << "opening the dialog writes the defaults";
    EXPECT_EQ(readContributionSettings(folder.path()).settings, ContributionSettings{});
    EXPECT_EQ(rates.SumaRazem->text(), QStringLiteral("36,59 % "));
    rates.Stawki[ContributionKey::PUE]->setValue(10);
    // The sums are recomputed as soon as a rate changes.
    EXPECT_EQ(rates.SumaUbezpieczony->text(), QStringLiteral("18,95 % "));
    rates.ButZapisz->click();
    EXPECT_EQ(readContributionSettings(folder.path()).settings[ContributionKey::PUE], zl("10"));
    checkOpeningSize(&rates, QStringLiteral("tab_zus"));

    // The scale opens with the cursor in its grid, so Insert adds a bracket at once.
    TTabDoch scale(program);
    scale.show();
    scale.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return scale.isActiveWindow(); }));
    // The grid holds the focus as soon as the window is active.
    ASSERT_EQ(QApplication::focusWidget(), scale.DBGrid1);
    bool bracketDialogOpened = false;
    // driveModal runs the key press and hands the modal TTabDochEdit it opens to the handler,
    // which rejects it so nothing is stored.
    driveModal<TTabDochEdit>([&] { pressKey(QApplication::focusWidget(), Qt::Key_Insert); },
                             [&](TTabDochEdit& edit) {
                                 bracketDialogOpened = true;
                                 edit.reject();
                             });
    EXPECT_TRUE(bracketDialogOpened);
    scale.close();

    TTabRycz flat(program);
    flat.show();
    EXPECT_EQ(readFlatRates(folder.path()).rates, FlatRates{}) << "a missing file is written with the defaults";
    // Nothing has been changed, so Zapisz is disabled.
    EXPECT_FALSE(flat.ButZapisz->isEnabled());
}

} // namespace
