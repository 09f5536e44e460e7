// The VAT windows: the monthly data dialog with its month tabs and save-on-leave question, the VAT
// information screen and its declaration printout, the register print parameters opened from the
// browsers and the main window, each filled, clicked and checked at its opening size.

#include "ledger/ledger_fixture.h"
#include "mainwindow/main_window.h"
#include "registers/register_document.h"
#include "registers/register_printouts.h"
#include "registers/ui/purchase_register_window.h"
#include "registers/ui/register_print_dialog.h"
#include "registers/ui/sales_register_window.h"
#include "report/ui/print_preview_window.h"
#include "shell/ui/widgets.h"
#include "report/text_form.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"
#include "transfers/transfer_records.h"
#include "registers/purchase_register_vat7.h"
#include "transfers/ui/payment_form_dialog.h"
#include "vat/ui/vat7_print_dialog.h"
#include "vat/ui/vat_info_window.h"
#include "vat/ui/vat_month_data_window.h"
#include "vat/vat7_declaration.h"
#include "vat/vat_month_data.h"
#include "support/in_unit.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

using registers::ui::PurchaseLayout;
using registers::ui::TParQRRejs;
using registers::ui::TParQRRejz;
using report::ui::TFoPokaz;
using vat::ui::TDaneVAT;
using vat::ui::TInfoVAT;
using vat::ui::TParQRVAT76;

class VatWindows : public CompanyTest {
protected:
    MessageRecorder recorder;

    void TearDown() override
    {
        TParQRRejs::closeCurrent();
        TParQRRejz::closeCurrent();
        TParQRVAT76::closeCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Reads back what the month data store holds for a 1-based month (1 is January), so a check
    // sees only what was saved and not what the dialog still shows.
    Money stored(int month, const char* field)
    {
        return vat::readVatMonthData(program, month).money(QString::fromLatin1(field));
    }

    // Appends one company sale (Firma true) with only the WART22 and VAT22 amounts filled, parsing
    // the given text through zl, and posts it inside inUnit. The row counts only in the month of
    // its issue date.
    void addSale(const QDate& issued, const char* number, const char* symbol, const char* net, const char* vat)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, registers::SalesTable);
        cursor->append();
        store::Record& r = cursor->buffer();
        r.setDate(QStringLiteral("DataWyst"), issued);
        r.setText(QStringLiteral("NUMER_DOK"), QString::fromLatin1(number));
        r.setText(QStringLiteral("SYMB_REJ"), QString::fromLatin1(symbol));
        r.setMoney(QStringLiteral("WART22"), zl(net));
        r.setMoney(QStringLiteral("VAT22"), zl(vat));
        r.setBoolean(QStringLiteral("Firma"), true);
        inUnit(*cursor, [&] { cursor->post(); });
    }

    // Runs `click` and returns the text of the document the preview showed, closing the preview.
    static QString previewed(const std::function<void()>& click)
    {
        // The check is queued before click, because the click may not return until the preview is
        // closed. The queued lambda runs from the event loop the click enters. It waits for a
        // visible preview, copies its document as text and triggers actExit so the click can
        // return. If the wait fails, ASSERT_TRUE leaves only the lambda, and the returned text
        // stays empty.
        QString text;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(waitUntil([] { return TFoPokaz::current() && TFoPokaz::current()->isVisible(); }));
            text = report::textForm(TFoPokaz::current()->document());
            TFoPokaz::current()->actExit->trigger();
        });
        click();
        return text;
    }
};

TEST_F(VatWindows, MonthlyDataAsksBeforeLeavingAChangedMonth)
{
    // The month argument is 0-based: 0 opens January, and the tab index is always one less than
    // month(). OK starts disabled because nothing has been typed yet.
    TDaneVAT dialog(program, 0);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dane miesięczne VAT - aktualizacja miesiąca: Styczeń"));
    EXPECT_EQ(dialog.MonthTabs->count(), 12);
    EXPECT_EQ(dialog.MonthTabs->tabText(11), QStringLiteral("XII"));
    EXPECT_EQ(dialog.Pages->currentIndex(), 0);
    EXPECT_FALSE(dialog.ButOK->isEnabled());

    // Typed in January, March chosen, "No": January keeps what it held.
    QLineEdit* reman = dialog.Amounts.at(QStringLiteral("Reman"));
    reman->setFocus();
    retype(reman, QStringLiteral("123,45"));
    EXPECT_TRUE(dialog.ButOK->isEnabled());
    // The answer is queued before the tab change, because the question is asked inside
    // setCurrentIndex and takes the answer from the recorder there.
    recorder.answers.push_back(QMessageBox::No);
    dialog.MonthTabs->setCurrentIndex(2);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Zmiana miesiąca spowoduje zapis danych z dotychczasowego miesiąca.\r\nJesteś pewny że "
        "chcesz je zapisać ?"));
    // Tab index 2 is month 3. Answering No dropped January's 123,45, so the store still holds zero
    // for January.
    EXPECT_EQ(dialog.month(), 3);
    EXPECT_EQ(stored(1, "Reman"), zl("0"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dane miesięczne VAT - aktualizacja miesiąca: Marzec"));

    // Typed in March, January chosen, "Yes": March is saved, January shown with OK disabled.
    QLineEdit* excess = dialog.Amounts.at(QStringLiteral("NaliczNadwyzka"));
    excess->setFocus();
    retype(excess, QStringLiteral("1 000,5"));
    // Yes saves March before the switch. The typed "1 000,5", with a space between thousands and a
    // decimal comma, is stored as 1000.5.
    recorder.answers.push_back(QMessageBox::Yes);
    dialog.MonthTabs->setCurrentIndex(0);
    EXPECT_EQ(stored(3, "NaliczNadwyzka"), zl("1000.5"));
    EXPECT_EQ(dialog.month(), 1);
    // January is reloaded from the store, so OK is disabled again and Reman shows the zero that
    // the earlier No left.
    EXPECT_FALSE(dialog.ButOK->isEnabled());
    EXPECT_EQ(shell::ui::amountIn(reman), zl("0"));

    // Leaving a month that was not changed asks nothing.
    dialog.MonthTabs->setCurrentIndex(5);
    // The count stays at 2: January was not changed after loading, so moving to tab 5 asks
    // nothing.
    EXPECT_EQ(recorder.shown.size(), 2u);

    // Cancelling drops only the change of the month shown.
    retype(dialog.Amounts.at(QStringLiteral("Zaniechane")), QStringLiteral("7"));
    // Tab 5 is month 6. Cancel drops the 7 typed there, while March's earlier saved value stays.
    dialog.ButAnuluj->click();
    EXPECT_EQ(stored(6, "Zaniechane"), zl("0"));
    EXPECT_EQ(stored(3, "NaliczNadwyzka"), zl("1000.5"));
}

TEST_F(VatWindows, AnAmountTheMonthCannotTakeKeepsTheMonthOpen)
{
    // Index 1 opens February (month 2).
    TDaneVAT dialog(program, 1);
    dialog.show();
    retype(dialog.Amounts.at(QStringLiteral("Reman")), QStringLiteral("10000000000"));
    recorder.answers.push_back(QMessageBox::Yes);
    dialog.MonthTabs->setCurrentIndex(6);
    // shown[0] is the save question and shown[1] the refusal of an amount too large for the month,
    // naming the field. The refusal keeps the dialog on February, still editing, with the tab
    // change undone.
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_TRUE(recorder.shown[1].text.contains(QStringLiteral("Reman"))) << recorder.shown[1].text.toStdString();
    EXPECT_EQ(dialog.month(), 2);
    EXPECT_EQ(dialog.MonthTabs->currentIndex(), 1);
    EXPECT_TRUE(dialog.isEditing());
    // OK meets the same refusal and leaves the dialog open with nothing stored. Only after a valid
    // 99,99 is typed does OK accept and save.
    dialog.ButOK->click();
    EXPECT_TRUE(dialog.isVisible()) << "OK does not close on a refused amount";
    EXPECT_EQ(stored(2, "Reman"), zl("0"));
    retype(dialog.Amounts.at(QStringLiteral("Reman")), QStringLiteral("99,99"));
    dialog.ButOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(2, "Reman"), zl("99.99"));
}

TEST_F(VatWindows, MonthlyDataOkSavesTheMonthAndItsPeriod)
{
    // Index 4 opens May (month 5).
    TDaneVAT dialog(program, 4);
    dialog.show();
    // A blank period shows "Ponad 6 miesięcy" and stays blank until chosen.
    dialog.Pages->setCurrentIndex(2);
    // Page 2 holds the period group. A blank stored Okres shows button 3 checked, yet the store
    // keeps empty text until a button is clicked.
    EXPECT_EQ(dialog.OkresGroup->checkedId(), 3);
    EXPECT_EQ(vat::readVatMonthData(program, 5).text(QStringLiteral("Okres")), QString());
    dialog.OkresGroup->button(2)->click();
    EXPECT_TRUE(dialog.ButOK->isEnabled());
    retype(dialog.Amounts.at(QStringLiteral("STSprzedOpod")), QStringLiteral("80000"));
    retype(dialog.Amounts.at(QStringLiteral("STSprzedOgol")), QStringLiteral("100000"));
    // The opening size is checked after the fields are filled and before OK closes the dialog.
    checkOpeningSize(&dialog, QStringLiteral("dane_vat"));
    dialog.ButOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const store::Record may = vat::readVatMonthData(program, 5);
    // Clicking button 2 stores the text "2" as the period.
    EXPECT_EQ(may.text(QStringLiteral("Okres")), QStringLiteral("2"));
    EXPECT_EQ(may.money(QStringLiteral("STSprzedOpod")), zl("80000"));
    EXPECT_EQ(may.money(QStringLiteral("STSprzedOgol")), zl("100000"));
}

TEST_F(VatWindows, InformationScreenSettlesTheChosenMonth)
{
    // The boxes show whole zloty with the fraction dropped: 1000.99 shows as "1 000 zł" and 220.22
    // as "220 zł". With no other entries, box 63 equals box 33.
    addSale(QDate(2026, 3, 2), "FV/1", "", "1000.99", "220.22");
    program.state().CurrentMonth = 3;
    TInfoVAT screen(program);
    // CurrentMonth 3 makes the screen open on Marzec.
    screen.present();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Informacja o podatku VAT"));
    EXPECT_EQ(screen.ComboBox1->currentText(), QStringLiteral("Marzec"));
    EXPECT_EQ(screen.Boxes.at(32)->text(), QStringLiteral("1 000 zł"));
    EXPECT_EQ(screen.Boxes.at(33)->text(), QStringLiteral("220 zł"));
    EXPECT_EQ(screen.Boxes.at(63)->text(), QStringLiteral("220 zł"));
    EXPECT_TRUE(screen.MessageLabel->text().isEmpty());
    EXPECT_EQ(screen.RateALabel->text(), QStringLiteral(" Dod.A (0%)"));
    checkOpeningSize(&screen, QStringLiteral("info_vat"));

    // Another month: no sales, and the screen says what to do.
    screen.ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(screen.Boxes.at(32)->text(), QStringLiteral("0 zł"));
    EXPECT_EQ(screen.MessageLabel->text(), QStringLiteral("UWAGA !!! Brak sprzedaży. W następnym miesiącu wpisz zakupy do sekcji D.2"));

    // "Dane MC" opens the monthly data of the month chosen and settles again afterwards.
    int shownMonth = -1;
    // The click hands showMonthData the combo's 0-based index, here 3. The lambda saves 55.70 into
    // month 4, as the monthly data dialog would. The screen then settles again on its own, so
    // boxes 39 and 66 show "55 zł" with the fraction dropped.
    screen.showMonthData = [&](int monthIndex) {
        shownMonth = monthIndex;
        store::Record data = vat::readVatMonthData(program, 4);
        data.setMoney(QStringLiteral("NaliczNadwyzka"), zl("55.70"));
        vat::saveVatMonthData(program, 4, data);
    };
    screen.ButDaneMC->click();
    EXPECT_EQ(shownMonth, 3);
    EXPECT_EQ(screen.Boxes.at(39)->text(), QStringLiteral("55 zł"));
    EXPECT_EQ(screen.Boxes.at(66)->text(), QStringLiteral("55 zł"));

    // "Odśwież" takes what changed meanwhile.
    addSale(QDate(2026, 4, 30), "FV/2", "", "100", "22");
    EXPECT_EQ(screen.Boxes.at(33)->text(), QStringLiteral("0 zł"));
    screen.ButOdswiez->click();
    EXPECT_EQ(screen.Boxes.at(33)->text(), QStringLiteral("22 zł"));
    EXPECT_TRUE(screen.MessageLabel->text().isEmpty());

    screen.ButOK->click();
    EXPECT_FALSE(screen.isVisible());
    // No message box appeared anywhere in this run.
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(VatWindows, TheDeclarationPrintsThePageChosenFromTheLastSettlement)
{
    addSale(QDate(2026, 3, 2), "FV/1", "", "1000", "220");
    program.state().CurrentMonth = 3;
    TInfoVAT screen(program);
    screen.present();
    screen.ButDeklaracja->click();
    // "Deklaracja" opens a non-modal parameter dialog, reached through the static current(), with
    // page 1 chosen and "Pokaż" as the default button.
    TParQRVAT76* dialog = TParQRVAT76::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Parametry wydruku"));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Deklaracja VAT-7 (6)"));
    EXPECT_EQ(dialog->chosenPage(), 1);
    EXPECT_TRUE(dialog->ButPokaz->isDefault());
    checkOpeningSize(dialog, QStringLiteral("par_qr_vat76"));

    const QString first = previewed([&] { dialog->ButPokaz->click(); });
    // The preview must equal page 1 laid out from screen.figures(), so the printout uses the
    // screen's last settlement rather than a fresh read.
    EXPECT_EQ(first, report::textForm(vat::layoutVat7Declaration(screen.figures(), 1)));
    EXPECT_TRUE(first.contains(QStringLiteral("1 000 | 220")));
    dialog->Strona2->click();
    const QString second = previewed([&] { dialog->ButPokaz->click(); });
    EXPECT_EQ(second, report::textForm(vat::layoutVat7Declaration(screen.figures(), 2)));
    // Previewing leaves the dialog open, and a second "Deklaracja" reuses the same dialog instead
    // of making another.
    EXPECT_EQ(TParQRVAT76::current(), dialog) << "the dialog stays open";
    screen.ButDeklaracja->click();
    EXPECT_EQ(TParQRVAT76::current(), dialog) << "there is one dialog";

    // "Przelew podatku": the company's record becomes the tax transfer, and the payment-form
    // window opens with only the company's choices; its "Pokaż" shows the form.
    transfers::TransferRecords& records = transfers::programTransfers();
    // The owner's record is made current first, so the switch to CompanyTransfer done by "Przelew
    // podatku" can be seen.
    records.CurrentTransfer = &records.OwnerTransfer;
    screen.ButPrzelew->click();
    transfers::ui::TFoPrzelew* paymentForm = transfers::ui::TFoPrzelew::current();
    ASSERT_NE(paymentForm, nullptr);
    EXPECT_TRUE(paymentForm->isVisible());
    EXPECT_EQ(paymentForm->mode(), transfers::ui::TFoPrzelew::Mode::CompanyOnly);
    EXPECT_FALSE(paymentForm->OwnerCash->isEnabled());
    EXPECT_FALSE(paymentForm->OwnerOrder->isEnabled());
    EXPECT_TRUE(paymentForm->CompanyCash->isChecked());
    EXPECT_EQ(records.CurrentTransfer, &records.CompanyTransfer);
    const QString form = previewed([&] { paymentForm->ButPokaz->click(); });
    paymentForm->hide();
    // The amount copied into the transfer is box 63's 220 written with grosze as "220,00 zł". The
    // form names the settled month and year as "3.2026".
    EXPECT_EQ(records.CompanyTransfer.AmountText, QStringLiteral("220,00 zł"));
    EXPECT_TRUE(form.contains(QStringLiteral("\nPodatek VAT za m-c 3.2026; NIP podatnika:\n"))) << form.toStdString();

    // Nothing to pay: the screen says so and prints nothing.
    store::Record data = vat::readVatMonthData(program, 3);
    data.setMoney(QStringLiteral("Zaniechane"), zl("500"));
    vat::saveVatMonthData(program, 3, data);
    // "Odśwież" makes the screen settle again with the saved 500. After that, "Przelew podatku"
    // only shows its message and opens no preview, so TFoPokaz::current() stays null.
    screen.ButOdswiez->click();
    screen.ButPrzelew->click();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Za ten miesiąc nie ma podatku VAT do wpłaty (poz.63 jest mniejsza od zera)."));
    EXPECT_EQ(TFoPokaz::current(), nullptr);
}

TEST_F(VatWindows, RegisterPrintoutsFromTheBrowsersAndTheMainWindow)
{
    mainwindow::TMainForm window(program);
    window.show();
    // The main window's month combo is 0-based, so index 2 is March.
    window.ComboBox1->setCurrentIndex(2); // March
    addSale(QDate(2026, 3, 2), "FV/1", "F", "100", "22");
    addSale(QDate(2026, 3, 3), "AF/2", "AF", "50", "11");

    // The sales browser gives its month; a whole year cannot be printed.
    window.SpeedItem2->trigger();
    ASSERT_NE(window.Rejs, nullptr);
    // The browser's list starts with the whole-year entry, so index 6 is June. The print dialog's
    // list holds only the 12 months, and all four document filters start checked.
    window.Rejs->ComboBox1->setCurrentIndex(6); // "Czerwiec" after "> Cały rok <"
    window.Rejs->WydrukiButton->click();
    TParQRRejs* sales = TParQRRejs::current();
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->ComboBox1->currentText(), QStringLiteral("Czerwiec"));
    EXPECT_EQ(sales->ComboBox1->count(), 12);
    EXPECT_EQ(sales->Label1->text(), QStringLiteral("Rejestr Sprzedaży VAT"));
    EXPECT_EQ(sales->ParFir->text(), QStringLiteral("Sprzedaż firmom, itp"));
    EXPECT_TRUE(sales->ParDok->isChecked() && sales->ParDok_Kor->isChecked() && sales->ParFir->isChecked() &&
                sales->ParFir_Nie->isChecked());
    // Index 0, the whole year, is refused with a message. The dialog opened before is left as it
    // was.
    window.Rejs->ComboBox1->setCurrentIndex(0);
    window.Rejs->WydrukiButton->click();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Wybierz miesiąc dla zestawienia"));
    window.Rejs->hide();

    // "Pokaż" prints what the dialog chose.
    sales->ComboBox1->setCurrentIndex(2);
    sales->ParSymb_Rej->setText(QStringLiteral("F"));
    checkOpeningSize(sales, QStringLiteral("par_qr_rejs"));
    // Symbol F keeps FV/1 and leaves out AF/2. The dialog stays current after the preview.
    const QString printed = previewed([&] { sales->ButPokaz->click(); });
    EXPECT_TRUE(printed.contains(QStringLiteral(" | FV/1\n")));
    EXPECT_FALSE(printed.contains(QStringLiteral("AF/2")));
    EXPECT_EQ(TParQRRejs::current(), sales);

    // The purchase dialog: the tree's and the menu's layout presets, the browser keeping it.
    const auto chooseNode = [&](int position) {
        QTreeWidget* tree = window.Trees[1];
        tree->expandAll();
        int at = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it, ++at)
            if (at == position)
                emit tree->itemDoubleClicked(*it, 0);
    };
    chooseNode(7); // "Według stawek"
    // The layout comes from the node, and the month comes from the main window's combo, here
    // March.
    TParQRRejz* purchases = TParQRRejz::current();
    ASSERT_NE(purchases, nullptr);
    EXPECT_EQ(purchases->chosenLayout(), PurchaseLayout::ByRates);
    EXPECT_EQ(purchases->ComboBox1->currentText(), QStringLiteral("Marzec"));
    // A second node and the menu item reuse the one open dialog, changing only its layout.
    chooseNode(6); // "Według VAT-7"
    EXPECT_EQ(TParQRRejz::current(), purchases);
    EXPECT_EQ(purchases->chosenLayout(), PurchaseLayout::Vat7);
    window.PurchaseRatesPrintoutItem->trigger();
    EXPECT_EQ(purchases->chosenLayout(), PurchaseLayout::ByRates);
    // A dialog already open keeps its month; shown anew it takes the caller's.
    window.SpeedItem3->trigger();
    window.Rejz->ComboBox1->setCurrentIndex(11); // "Listopad"
    // The browser lists the whole year first, so index 11 is November. While the dialog is open it
    // keeps March; once hidden and opened again it takes the browser's November, keeping the
    // layout chosen before.
    window.Rejz->WydrukiButton->click();
    EXPECT_EQ(purchases->ComboBox1->currentText(), QStringLiteral("Marzec"));
    purchases->hide();
    window.Rejz->WydrukiButton->click();
    EXPECT_EQ(purchases->ComboBox1->currentText(), QStringLiteral("Listopad"));
    EXPECT_EQ(purchases->chosenLayout(), PurchaseLayout::ByRates);
    window.Rejz->hide();
    checkOpeningSize(purchases, QStringLiteral("par_qr_rejz"));
    const QString byRates = previewed([&] { purchases->ButPokaz->click(); });
    EXPECT_TRUE(byRates.contains(QStringLiteral("Struktura zakupów wyliczona z")));
    // ParZesVAT7 switches the same dialog to the VAT-7 layout for the next "Pokaż".
    purchases->ParZesVAT7->click();
    const QString vat7 = previewed([&] { purchases->ButPokaz->click(); });
    EXPECT_TRUE(vat7.contains(QStringLiteral("Środki trwałe -->")));

    window.ComboBox1->setCurrentIndex(8);
    // Index 8 is September, but the sales dialog is still open and keeps March.
    window.SalesPrintoutItem->trigger();
    EXPECT_EQ(TParQRRejs::current(), sales);
    EXPECT_EQ(sales->ComboBox1->currentText(), QStringLiteral("Marzec")) << "kept while open";
    purchases->ButAnuluj->click();
    // Cancel's deletion takes effect only when the DeferredDelete events are sent. After that,
    // current() is null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TParQRRejz::current(), nullptr);
}

TEST_F(VatWindows, TheMainWindowOpensTheInformationScreenOnItsMonth)
{
    mainwindow::TMainForm window(program);
    window.show();
    // Index 4 is May. The speed button shows the screen on the main window's month.
    window.ComboBox1->setCurrentIndex(4);
    window.SpeedItem14->trigger();
    ASSERT_NE(window.InfoVat, nullptr);
    TInfoVAT* screen = window.InfoVat;
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->ComboBox1->currentText(), QStringLiteral("Maj"));
    screen->hide();
    window.ComboBox1->setCurrentIndex(1);
    // The menu item reuses window.InfoVat, moving it to the month now chosen (index 1, February).
    // Double-clicking node 1 of tree 2 shows it again.
    window.VatInformationItem->trigger();
    EXPECT_EQ(window.InfoVat, screen) << "one screen for the whole run";
    EXPECT_EQ(screen->ComboBox1->currentText(), QStringLiteral("Luty"));
    screen->hide();
    QTreeWidget* tree = window.Trees[2];
    emit tree->itemDoubleClicked(tree->topLevelItem(1), 0); // "Podatek VAT"
    EXPECT_TRUE(screen->isVisible());
}

} // namespace
