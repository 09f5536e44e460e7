// The transfer list and its editor, offscreen: a transfer typed with the shortcuts that copy the
// company's data, the program user's data and an earlier transfer's payee; the sort and the
// search; printing as a transfer order or a cash slip, which marks the transfer; and deleting.

#include "report/text_form.h"
#include "report/ui/print_preview_window.h"
#include "shell/company_catalogue.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "shell/ui/date_field.h"
#include "store/schema.h"
#include "support/message_recorder.h"
#include "support/test_folder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"
#include "transfers/transfer_list.h"
#include "transfers/transfer_parties.h"
#include "transfers/transfer_records.h"
#include "transfers/ui/program_user_dialog.h"
#include "transfers/ui/transfer_windows.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace transfers;
using transfers::ui::TFoPrzelewy;
using transfers::ui::TFoPrzelewyEdit;
using transfers::ui::TFoUzytkownik;

// The folder holds the program's files. The recorder collects each message box shown and answers
// them from its queue. SetUp registers one company, opens it for 2026 and fills in the company
// data that the "company" shortcut copies.
class TransferWindowsTest : public ::testing::Test {
protected:
    TestFolder folder;
    shell::Program program{folder.path()};
    MessageRecorder recorder;
    TFoPrzelewy* list = nullptr;

    void SetUp() override
    {
        shell::CompanyCatalogue catalogue(program);
        // The new catalogue entry's Folder field names the folder that openCompany is given.
        const QString folderName = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folderName);
        program.state().WorkingYear = 2026;
        store::Record company = shell::readCompanyData(program);
        company.setText(QStringLiteral("Nazwa"), QStringLiteral("ŻURAW SP. J."));
        company.setText(QStringLiteral("Ulica"), QStringLiteral("MARSZAŁKOWSKA"));
        company.setText(QStringLiteral("Dom"), QStringLiteral("10"));
        company.setText(QStringLiteral("Kod"), QStringLiteral("00-001"));
        company.setText(QStringLiteral("Miejsce"), QStringLiteral("WARSZAWA"));
        company.setText(QStringLiteral("NrBank"), QStringLiteral("20202020"));
        company.setText(QStringLiteral("NrKonta"), QStringLiteral("555"));
        shell::saveCompanyData(program, company);
    }

    void TearDown() override
    {
        TFoPrzelewy::closeCurrent();
        QApplication::processEvents();
    }

    // Stores one transfer with a fixed address and bank, an amount of 100 zł and the given day.
    // The default null date gives a row with no execution date, which the grid shows as an empty
    // cell.
    store::Record addTransfer(const QString& payee, const QString& payer, const QDate& day = {})
    {
        store::Record r(store::findTable(TransferTable));
        r.setText(QStringLiteral("NAZWA_WIE"), payee);
        r.setText(QStringLiteral("ULICA_WIE"), QStringLiteral("POLNA 1"));
        r.setText(QStringLiteral("MIEJSC_WIE"), QStringLiteral("00-950 WARSZAWA"));
        r.setText(QStringLiteral("NRBANK_WIE"), QStringLiteral("12341234"));
        r.setText(QStringLiteral("KONTO_WIE"), QStringLiteral("999"));
        r.setText(QStringLiteral("NAZWA_PLA"), payer);
        r.setMoney(QStringLiteral("KWOTA"), Money::fromZloty(100));
        r.setDate(QStringLiteral("DATA"), day);
        return Transfers(program).add(r);
    }

    QString cell(int row, int column) const
    {
        return list->DBGrid1->model()->index(row, column).data().toString();
    }

    // Runs a print button and gives the text of the form the preview showed.
    QString printedBy(QPushButton* button)
    {
        // The timer is queued before the click and runs in the preview's own event loop. It waits
        // until the preview is visible, copies its text and exits the preview, so the click
        // returns with the text set. A failed ASSERT here leaves only the lambda.
        QString shown;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(waitUntil([] { return report::ui::TFoPokaz::current() && report::ui::TFoPokaz::current()->isVisible(); }));
            shown = report::textForm(report::ui::TFoPokaz::current()->document());
            report::ui::TFoPokaz::current()->actExit->trigger();
        });
        button->click();
        return shown;
    }
};

TEST_F(TransferWindowsTest, ATransferIsTypedWithTheShortcutsAndStoredOnOK)
{
    addTransfer(QStringLiteral("HURTOWNIA ALFA"), QStringLiteral("KTOŚ"));
    store::Record user = readProgramUser(program);
    user.setText(QStringLiteral("UZ"), QStringLiteral("Jan Nowak"));
    user.setText(QStringLiteral("UU"), QStringLiteral("Lipowa"));
    user.setText(QStringLiteral("UD"), QStringLiteral("3"));
    user.setText(QStringLiteral("UK"), QStringLiteral("90-001"));
    user.setText(QStringLiteral("UM"), QStringLiteral("Łódź"));
    saveProgramUser(program, user);

    list = TFoPrzelewy::open(program, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Przelewy - przeglądanie"));
    EXPECT_EQ(list->focusWidget(), list->DBGrid1) << "the list opens with the cursor in its grid";
    checkOpeningSize(list, QStringLiteral("fo_przelewy"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("???")) << "never printed";
    EXPECT_EQ(cell(0, 1), QString()) << "no execution date";
    EXPECT_TRUE(list->PaneOdbiorca->toPlainText().startsWith(QStringLiteral("HURTOWNIA ALFA\nPOLNA 1")));

    // The first lambda opens the modal editor; the second drives it while it is shown. Adding
    // starts from a copy of the selected transfer, so OK stays disabled until something is
    // changed.
    driveModal<TFoPrzelewyEdit>([&] { list->ButDopiszClick(); }, [&](TFoPrzelewyEdit& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Przelewy - dopisanie"));
        EXPECT_EQ(edit.Odbiorca.Nazwa->text(), QStringLiteral("HURTOWNIA ALFA")) << "a copy of the selected one";
        EXPECT_FALSE(edit.ButOK->isEnabled()) << "OK waits for a change";
        EXPECT_EQ(edit.focusWidget(), edit.Kwota);
        EXPECT_EQ(edit.Odbiorca.Earlier->currentIndex(), -1);
        EXPECT_EQ(edit.Odbiorca.Earlier->placeholderText(), QStringLiteral("<odbiorca z innego przelewu>"));
        checkOpeningSize(&edit, QStringLiteral("fo_przelewy_edit"));

        // Clearing empties the payee fields. The earlier-payee list offers each stored payee as
        // its fields joined with ";". Choosing one and pressing "Wpisz" copies it back.
        edit.Odbiorca.ButCzysc->click();
        EXPECT_EQ(edit.Odbiorca.Konto->text(), QString());
        ASSERT_EQ(edit.Odbiorca.Earlier->count(), 1);
        EXPECT_TRUE(edit.Odbiorca.Earlier->itemText(0).startsWith(QStringLiteral("HURTOWNIA ALFA;POLNA 1;00-950 WARSZAWA;12341234;999;")));
        edit.Odbiorca.Earlier->setCurrentIndex(0);
        edit.Odbiorca.ButWpisz->click();
        EXPECT_EQ(edit.Odbiorca.Nazwa->text(), QStringLiteral("HURTOWNIA ALFA"));
        EXPECT_EQ(edit.Odbiorca.NrBank->text(), QStringLiteral("12341234"));

        // The company shortcut gives the street "MARSZAŁKOWSKA 10/" (house plus an empty flat
        // number) and the account from NrKonta. The program-user shortcut then replaces the name
        // and address but keeps that account.
        edit.Zleceniodawca.ButFirma->click();
        EXPECT_EQ(edit.Zleceniodawca.Nazwa->text(), QStringLiteral("ŻURAW SP. J."));
        EXPECT_EQ(edit.Zleceniodawca.Ulica->text(), QStringLiteral("MARSZAŁKOWSKA 10/"));
        EXPECT_EQ(edit.Zleceniodawca.Konto->text(), QStringLiteral("555"));
        edit.Zleceniodawca.ButUzytkownik->click();
        EXPECT_EQ(edit.Zleceniodawca.Nazwa->text(), QStringLiteral("Jan Nowak"));
        EXPECT_EQ(edit.Zleceniodawca.Miejsc->text(), QStringLiteral("90-001 Łódź"));
        EXPECT_EQ(edit.Zleceniodawca.Konto->text(), QStringLiteral("555")) << "the account stays";

        // "1 234,56" is stored as 123456 grosze. Home followed by the digits "31032026" fills the
        // date field as 31.03.2026.
        retype(edit.Kwota, QStringLiteral("1 234,56"));
        retype(edit.Tytulem, QStringLiteral("FV 7/2026"));
        edit.Termin->setFocus();
        pressKey(edit.Termin, Qt::Key_Home);
        typeText(edit.Termin, QStringLiteral("31032026"));
        typeText(edit.Odbiorca.Konto, QStringLiteral("pl"));
        EXPECT_EQ(edit.Odbiorca.Konto->text(), QStringLiteral("999PL")) << "typed in capitals";
        edit.ButOK->click();
        EXPECT_FALSE(edit.isVisible());
    });
    EXPECT_TRUE(recorder.shown.empty()) << recorder.shown.front().text.toStdString();

    // The list now has two rows and stands on the added transfer. The payer's street combines the
    // user's street and house number ("Lipowa 3").
    ASSERT_EQ(list->DBGrid1->model()->rowCount(), 2);
    const std::optional<store::Record> stored = list->currentTransfer();
    ASSERT_TRUE(stored) << "the list stands on the transfer added";
    EXPECT_EQ(stored->money(QStringLiteral("KWOTA")), Money::fromGrosze(123456));
    EXPECT_EQ(stored->text(QStringLiteral("NAZWA_PLA")), QStringLiteral("Jan Nowak"));
    EXPECT_EQ(stored->text(QStringLiteral("ULICA_PLA")), QStringLiteral("Lipowa 3"));
    EXPECT_EQ(stored->text(QStringLiteral("KONTO_WIE")), QStringLiteral("999PL"));
    EXPECT_EQ(stored->date(QStringLiteral("DATA")), QDate(2026, 3, 31));
    EXPECT_EQ(cell(list->DBGrid1->currentIndex().row(), 1), QStringLiteral("31.03.2026"));

    // A change of the amount only; the moment of entry stays.
    driveModal<TFoPrzelewyEdit>([&] { pressKey(list->DBGrid1, Qt::Key_Space); }, [&](TFoPrzelewyEdit& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Przelewy - modyfikacja"));
        EXPECT_EQ(edit.Kwota->text(), QStringLiteral("1 234,56"));
        retype(edit.Kwota, QStringLiteral("10"));
        edit.ButOK->click();
    });
    const std::optional<store::Record> changed = list->currentTransfer();
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->dateTime(TransferKeyField), stored->dateTime(TransferKeyField));
    EXPECT_EQ(changed->money(QStringLiteral("KWOTA")), Money::fromZloty(10));
}

// With no program-user data, each shortcut click asks first. "No" leaves the fields untouched;
// "Yes" opens the user dialog, whose data are saved and then copied.
TEST_F(TransferWindowsTest, ProgramUserDataAreAskedForOnceWhenMissing)
{
    list = TFoPrzelewy::open(program, nullptr);
    driveModal<TFoPrzelewyEdit>([&] { list->ButDopiszClick(); }, [&](TFoPrzelewyEdit& edit) {
        EXPECT_EQ(edit.Kwota->text(), QStringLiteral("0,00")) << "an empty list gives empty fields and amount 0";
        edit.Odbiorca.Nazwa->setText(QStringLiteral("ZUS"));
        recorder.answers.push_back(QMessageBox::No);
        edit.Odbiorca.ButUzytkownik->click();
        EXPECT_EQ(edit.Odbiorca.Nazwa->text(), QStringLiteral("ZUS")) << "declined: the fields stay";

        recorder.answers.push_back(QMessageBox::Yes);
        driveModal<TFoUzytkownik>([&] { edit.Zleceniodawca.ButUzytkownik->click(); }, [&](TFoUzytkownik& data) {
            checkOpeningSize(&data, QStringLiteral("fo_uzytkownik"));
            retype(data.UZ, QStringLiteral("Anna Kowal"));
            retype(data.UU, QStringLiteral("Długa"));
            retype(data.UD, QStringLiteral("5"));
            retype(data.UK, QStringLiteral("30-001"));
            retype(data.UM, QStringLiteral("Kraków"));
            data.ButOK->click();
        });
        EXPECT_EQ(edit.Zleceniodawca.Nazwa->text(), QStringLiteral("Anna Kowal"));
        EXPECT_EQ(edit.Zleceniodawca.Ulica->text(), QStringLiteral("Długa 5"));
        EXPECT_EQ(edit.Zleceniodawca.Miejsc->text(), QStringLiteral("30-001 Kraków"));

        // "..." changes them later; the shortcut then copies the new ones.
        driveModal<TFoUzytkownik>([&] { edit.Odbiorca.ButUzytkownikZmien->click(); }, [&](TFoUzytkownik& data) {
            EXPECT_EQ(data.UZ->text(), QStringLiteral("Anna Kowal"));
            retype(data.UZ, QStringLiteral("Anna Nowak"));
            data.ButOK->click();
        });
        edit.Odbiorca.ButUzytkownik->click();
        EXPECT_EQ(edit.Odbiorca.Nazwa->text(), QStringLiteral("Anna Nowak"));
        // Cancelling stores no transfer, but the user data entered on the way stay saved.
        edit.ButAnuluj->click();
    });
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown.front().text, QStringLiteral("Nie wpisano danych użytkownika programu (nazwa, ulica, numer domu, kod i miejscowość). "
        "Wpisać je teraz?"));
    EXPECT_EQ(readProgramUser(program).text(QStringLiteral("UM")), QStringLiteral("Kraków")) << "kept for later";
    EXPECT_EQ(list->DBGrid1->model()->rowCount(), 0) << "no transfer stored without OK";
}

TEST_F(TransferWindowsTest, SortSearchPrintAndDelete)
{
    // The transfers are added out of date order: CEDR on 10 Jan, ALFA on 1 Mar, BETA on 1 Feb.
    addTransfer(QStringLiteral("CEDR"), QStringLiteral("FIRMA"), QDate(2026, 1, 10));
    addTransfer(QStringLiteral("ALFA"), QStringLiteral("Łódzka spółka"), QDate(2026, 3, 1));
    addTransfer(QStringLiteral("BETA"), QStringLiteral("FIRMA"), QDate(2026, 2, 1));
    list = TFoPrzelewy::open(program, nullptr);
    EXPECT_EQ(cell(0, 5), QStringLiteral("CEDR"));

    // Clicking the date column's title selects that sort. Ascending dates give CEDR, BETA, ALFA,
    // and the cursor keeps its transfer rather than its row position.
    list->DBGrid1->horizontalHeader()->sectionClicked(1); // the title "Data realizacji"
    EXPECT_EQ(list->Sortuj->currentText(), QStringLiteral("Data realizacji"));
    EXPECT_EQ((QStringList{cell(0, 5), cell(1, 5), cell(2, 5)}),
              (QStringList{QStringLiteral("CEDR"), QStringLiteral("BETA"), QStringLiteral("ALFA")}));
    EXPECT_EQ(list->currentTransfer()->text(QStringLiteral("NAZWA_WIE")), QStringLiteral("CEDR")) << "stays on its row";

    // Typed text becomes capitals. The search finds ALFA through its payer "Łódzka spółka", so it
    // looks beyond the payee and ignores case.
    typeText(list->Edit1, QStringLiteral("łódz"));
    EXPECT_EQ(list->Edit1->text(), QStringLiteral("ŁÓDZ"));
    list->ButSzukajClick();
    EXPECT_EQ(list->currentTransfer()->text(QStringLiteral("NAZWA_WIE")), QStringLiteral("ALFA"));
    EXPECT_TRUE(recorder.shown.empty());
    // The next search starts past the current row. It finds nothing, says "Nie znaleziono" and
    // leaves the cursor where it was.
    list->ButSzukajClick(); // only the current one has it
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Nie znaleziono"));
    EXPECT_EQ(list->currentTransfer()->text(QStringLiteral("NAZWA_WIE")), QStringLiteral("ALFA"));

    // Printing as a cash slip marks the transfer "Wpłata" and sets the kind of the program-wide
    // list record. Printing as an order then marks it "Przelew".
    const QString cash = printedBy(list->ButWplata);
    EXPECT_EQ(cash.count(QStringLiteral("sto złotych groszy jak wyżej")), 4) << cash.toStdString();
    EXPECT_EQ(list->currentTransfer()->value(QStringLiteral("Dowod")).toString(), QStringLiteral("Wpłata"));
    EXPECT_EQ(programTransfers().ListTransfer.Kind, CashPaymentKind);
    const QString order = printedBy(list->ButPrzelew);
    EXPECT_EQ(order.count(QStringLiteral("ALFA POLNA 1 00-950 WARSZAWA")), 4) << order.toStdString();
    EXPECT_EQ(cell(list->DBGrid1->currentIndex().row(), 4), QStringLiteral("Przelew"));
    EXPECT_EQ(programTransfers().ListTransfer.Kind, TransferOrderKind);

    // "No" keeps all three rows. "Yes" deletes ALFA, the last row in date order, and the cursor
    // moves to BETA, which is now last.
    recorder.answers.push_back(QMessageBox::No);
    pressKey(list->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_EQ(recorder.shown.back().caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(list->DBGrid1->model()->rowCount(), 3);
    recorder.answers.push_back(QMessageBox::Yes);
    pressKey(list->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(list->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(list->currentTransfer()->text(QStringLiteral("NAZWA_WIE")), QStringLiteral("BETA"))
        << "on the last row after the last was deleted";

    // The guarded pointer turns null once the window is destroyed. Flushing deferred deletes lets
    // a window freed with deleteLater be checked here.
    QPointer<TFoPrzelewy> kept = list;
    doubleClickRow(list->DBGrid1, 0);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kept.isNull()) << "a double click closes the list like OK, and closing frees it";
    list = nullptr;
}

} // namespace
