// The invoice list as a user works it: it opens on the last invoice by issue date, and the items,
// payment terms, totals and the pages about the invoice, its payer, its buyer and the current
// item's product follow the grid; the five orders search; the issuing persons are kept in their
// file; the keys open the editor or ask before deleting; and the grid reads pages around the
// invoice it stands on, never the whole table.

#include "invoices/invoice_list_fixture.h"
#include "invoices/invoice_posting.h"
#include "invoices/ui/invoice_editor.h"
#include "invoices/ui/invoice_item_editor.h"
#include "invoices/ui/invoice_print_dialog.h"
#include "invoices/ui/invoicing_parameters_dialog.h"
#include "invoices/ui/invoicing_window.h"
#include "invoices/ui/payment_term_editor.h"
#include "ledger/business_events.h"
#include "mainwindow/main_window.h"
#include "registers/register_document.h"
#include "invoices/phrases.h"
#include "invoices/products.h"
#include "invoices/ui/contractor_pages.h"
#include "invoices/ui/invoice_grid_model.h"
#include "invoices/ui/product_statistics_pages.h"
#include "shell/ui/date_field.h"
#include "support/message_recorder.h"
#include "support/qt_printers.h"
#include "support/window_driving.h"
#include "support/window_rules.h"
#include "support/in_unit.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QTreeWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

using namespace invoices;
using invoices::ui::InvoiceGridModel;
using invoices::ui::TFoFakt;
using invoices::ui::TFoFaktEdit;
using invoices::ui::TFoFaktPlaEdit;
using invoices::ui::TFoFaktPozEdit;

namespace {

// Fixture for the invoice list window. Each test stores invoices through the InvoiceListTest
// helpers, opens a TFoFakt as the main window does, and checks what the grid and its pages show.
// Message boxes go to recorder, which answers the window's questions from its queued answers.
class InvoiceListWindow : public InvoiceListTest {
protected:
    // Records each message box the window shows (caption, text, icon, default button). A question
    // is answered from answers, so a test must push its answer before the key or click that asks.
    MessageRecorder recorder;

    void SetUp() override
    {
        // The base SetUp must run first, since folder() and program come from it.
        InvoiceListTest::SetUp();
        InvoicingParameters parameters;
        parameters.Wystawia = QStringLiteral("Jan Kowalski");
        // The parameters file is written with issuer Jan Kowalski, so opening the list does not
        // first show the parameters dialog; WithoutTheInvoicingParametersTheListAsksForThemFirst
        // shows what happens without it. An empty result means the write succeeded.
        ASSERT_TRUE(writeInvoicingParameters(folder(), parameters).isEmpty());
    }

    static void leave(QWidget* field)
    {
        // Sends a focus-out straight to the field, so its exit handling runs as if the user had
        // tabbed away, without focus having to move anywhere.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }

    std::vector<store::Record> salesDocuments()
    {
        std::vector<store::Record> documents;
        // Opens the sales register table under the RORODIROFIRMA alias and copies every record
        // from first to eof. Tests use the result to count and inspect the documents that an
        // invoice save or delete leaves in the register.
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, registers::SalesTable);
        for (cursor->first(); !cursor->eof(); cursor->next())
            documents.push_back(cursor->record());
        return documents;
    }

    // The const_cast lets this const member reach program to read the company folder, where the
    // parameters and issuer files live.
    QString folder() const { return const_cast<InvoiceListWindow*>(this)->program.state().CompanyFolder; }

    // A list made as the main window makes it; closing it destroys it.
    TFoFakt* openList()
    {
        auto* list = new TFoFakt(program);
        // processEvents lets the events queued by show() run before any check reads the window.
        list->show();
        QApplication::processEvents();
        return list;
    }

    static QString numberOf(const TFoFakt& list)
    {
        const std::optional<store::Record> r = list.currentInvoice();
        // With no current invoice, for example on an empty table, the result is "none" instead of
        // a number.
        if (!r)
            return QStringLiteral("none");
        const InvoiceNumber n = invoiceKeyOf(*r);
        // Builds series and number joined by a slash, for example "A/2".
        return n.series + QLatin1Char('/') + QString::number(n.number);
    }

    static QString text(const QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        // An empty cell has no item, so it reads as an empty string rather than dereferencing
        // null.
        return item ? item->text() : QString();
    }

    // Two invoices: A/1 of a payer and buyer the catalogue has, with two items and a term; A/2,
    // issued later, of a payer and buyer it does not have, with one item.
    void storeTwoInvoices()
    {
        // Only NOWAK and KOWAL are in the contractor catalogue; A/2's symbols are left out on
        // purpose, so the pages show their not-in-catalogue state.
        addContractor(QStringLiteral("NOWAK"), QStringLiteral("Jan Nowak"));
        addContractor(QStringLiteral("KOWAL"), QStringLiteral("Kowalski i S-ka"));
        store::Record p(store::findTable(ProductTable));
        p.setText(QStringLiteral("BWyr"), QStringLiteral("SRUBA"));
        p.setText(QStringLiteral("BNaz"), QStringLiteral("Śruba M8"));
        p.setText(QStringLiteral("BPodatek"), QStringLiteral("22"));
        p.setText(QStringLiteral("BWylicz"), QStringLiteral("B"));
        Products(program).add(p);
        // Gives SRUBA product statistics, so the product page has figures to show when the screw
        // item is current.
        Products(program).UpdateProductStatistics(QStringLiteral("SRUBA"), 3, true, zl("30"), Quantity::whole(3), true,
                                                  true);
        // Phrase P14 is what BFORM refers to below; the list shows its text in the Formulka
        // detail.
        Phrases(program).add({QStringLiteral("P14"), QStringLiteral("Płatne przelewem w ciągu 14 dni")});

        // The last symbol is the payer and the one before it the buyer, as the Platnik and
        // Odbiorca pages show. For A/1 that is payer NOWAK and buyer KOWAL.
        storeInvoice({QStringLiteral("A"), 1, QDate(2026, 3, 5), QDate(2026, 3, 4), QStringLiteral("KOWAL"),
                      QStringLiteral("NOWAK")},
                     zl("130"));
        {
            auto headers = invoiceHeaders();
            ASSERT_TRUE(headers->findKey(invoiceKeyValues({QStringLiteral("A"), 1})));
            // The header is reopened to set fields storeInvoice does not take: event code and
            // description, the print flag, the phrase code, and 58.60 already paid. The post runs
            // inside inUnit.
            headers->edit();
            headers->buffer().setText(QStringLiteral("BZDARZ"), QStringLiteral("SPRZ"));
            headers->buffer().setText(QStringLiteral("BZDARZOPIS"), QStringLiteral("Sprzedaż towarów"));
            headers->buffer().setBoolean(QStringLiteral("BZDARZOPISDRUK"), true);
            headers->buffer().setText(QStringLiteral("BFORM"), QStringLiteral("P14"));
            headers->buffer().setMoney(QStringLiteral("BZAPLAT"), zl("58.60"));
            inUnit(*headers, [&] { headers->post(); });
        }
        // Screw line: 3 × 10.00 = 30.00 net, 22% VAT is 6.60, and 36.60 gross. It is stored first
        // with the earlier BTIME, and the first test expects it in row 0.
        InvoiceItem screw;
        screw.BIDENT = QStringLiteral("SRUBA");
        screw.BNAZ = QStringLiteral("Śruba M8\nocynkowana");
        screw.BJM = QStringLiteral("SZT");
        screw.BIL = Quantity::whole(3);
        screw.BCES = zl("10");
        screw.BWARTP = zl("30");
        screw.BPODATEK = QStringLiteral("22");
        screw.BWARTPVAT = zl("6.60");
        screw.BWARTPBRUT = zl("36.60");
        screw.BCDE = zl("12.20");
        screw.BTIME = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
        storeItem({QStringLiteral("A"), 1}, screw);
        // No BIDENT: a typed service line with no product, so the product page has nothing to show
        // for it. Its figures are 100.00 net + 22.00 VAT = 122.00 gross.
        InvoiceItem work;
        work.BNAZ = QStringLiteral("Montaż");
        work.BJM = QStringLiteral("USŁ");
        work.BIL = Quantity::whole(1);
        work.BCES = zl("100");
        work.BWARTP = zl("100");
        work.BPODATEK = QStringLiteral("22");
        work.BWARTPVAT = zl("22");
        work.BWARTPBRUT = zl("122");
        work.BCDE = zl("122");
        work.BTIME = QDateTime(QDate(2026, 3, 5), QTime(9, 1));
        storeItem({QStringLiteral("A"), 1}, work);
        // The term amount 158.60 is the gross total 36.60 + 122.00. Its date is 14 days after 5
        // March, which gives 19 March.
        storeTerm({QStringLiteral("A"), 1},
                  {QDate(2026, 3, 19), QStringLiteral("przelew"), 14, zl("158.60"), QDateTime(QDate(2026, 3, 5), QTime(9, 2))});

        // Issued on 9 March, after A/1, so the issue-date order ends on A/2. OBCY and INNY have no
        // contractor records.
        storeInvoice({QStringLiteral("A"), 2, QDate(2026, 3, 9), QDate(2026, 3, 9), QStringLiteral("OBCY"),
                      QStringLiteral("INNY")},
                     zl("10"));
        // Copies the work line and changes only its name and time, so A/2 has a single item with a
        // product-less name.
        InvoiceItem other = work;
        other.BNAZ = QStringLiteral("Naprawa");
        other.BTIME = QDateTime(QDate(2026, 3, 9), QTime(8, 0));
        storeItem({QStringLiteral("A"), 2}, other);
    }
};

TEST_F(InvoiceListWindow, TheListOpensOnTheLastInvoiceAndItsDetailsFollowTheGrid)
{
    // Opens on A/2 (the last invoice by issue date) in issue-date order. Only the date search
    // field shows, and focus starts in the invoice grid.
    storeTwoInvoices();
    TFoFakt* list = openList();
    checkOpeningSize(list, QStringLiteral("invoice_list"));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Fakturowanie - przeglądanie"));
    EXPECT_FALSE(list->isModal());
    EXPECT_EQ(list->WyborIndeksu->currentText(), QStringLiteral("Data wystawienia"));
    EXPECT_TRUE(list->SzukajData->isVisibleTo(list));
    EXPECT_FALSE(list->SzukajID->isVisibleTo(list));
    EXPECT_EQ(QApplication::focusWidget(), list->DBFaktury);

    // The last invoice by issue date, of a payer and buyer the catalogue does not have.
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/2"));
    // A/2 has one item and no terms, and the description box shows that item's name.
    EXPECT_EQ(list->DBPozycje->rowCount(), 1);
    EXPECT_EQ(list->PozycjaOpis->toPlainText(), QStringLiteral("Naprawa"));
    EXPECT_EQ(list->DBPlatnosci->rowCount(), 0);
    EXPECT_FALSE(list->Platnik->showsCatalogue());
    EXPECT_EQ(list->Platnik->field(QStringLiteral("own:Symbol"))->text(), QStringLiteral("INNY"));
    EXPECT_EQ(list->Platnik->field(QStringLiteral("own:NIP"))->text(), QStringLiteral("111-INNY"));
    EXPECT_EQ(list->Platnik->field(QStringLiteral("own:Nazwa"))->text(), QStringLiteral("Płatnik INNY"));
    EXPECT_EQ(list->Platnik->field(QStringLiteral("own:Adres"))->text(), QStringLiteral("ul. Długa 1, Kraków"));
    // Each of the four payer pages carries the same notice while the payer is not in the
    // catalogue.
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(list->Platnik->notice(page)->text(),
                  QStringLiteral("Brak symbolu płatnika lub brak symbolu w katalogu kontrahentów.\n"
                                 "Dane z katalogu kontrahentów niedostępne !!!"));
    EXPECT_FALSE(list->Odbiorca->showsCatalogue());
    EXPECT_EQ(list->Odbiorca->field(QStringLiteral("own:Nazwa"))->text(), QStringLiteral("Odbiorca OBCY"));
    EXPECT_EQ(list->Odbiorca->notice(2)->text(), QString());
    // Shows payer page 1 before the size check named for the missing-payer case.
    list->Strony->setCurrentWidget(list->Platnik);
    list->Platnik->setCurrentIndex(1);
    checkOpeningSize(list, QStringLiteral("invoice_list_payer_missing"));

    // Up to the first invoice: everything follows it.
    pressKey(list->DBFaktury, Qt::Key_Up);
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/1"));
    // Moving up to A/1 refills the items, terms, totals and details from that invoice.
    ASSERT_EQ(list->DBPozycje->rowCount(), 2);
    EXPECT_EQ(text(list->DBPozycje, 0, 0), QStringLiteral("SRUBA"));
    EXPECT_EQ(text(list->DBPozycje, 0, 2), QStringLiteral("3"));
    // Money shows with a decimal comma; column 8 holds the screw's gross 36.60.
    EXPECT_EQ(text(list->DBPozycje, 0, 8), QStringLiteral("36,60"));
    EXPECT_EQ(text(list->DBPozycje, 1, 1), QStringLiteral("USŁ"));
    EXPECT_EQ(list->PozycjaOpis->toPlainText(), QStringLiteral("Śruba M8\nocynkowana"));
    ASSERT_EQ(list->DBPlatnosci->rowCount(), 1);
    // Term dates show as day.month.year.
    EXPECT_EQ(text(list->DBPlatnosci, 0, 0), QStringLiteral("19.03.2026"));
    EXPECT_EQ(text(list->DBPlatnosci, 0, 1), QStringLiteral("przelew"));
    EXPECT_EQ(text(list->DBPlatnosci, 0, 2), QStringLiteral("158,60"));
    // The totals come from the items and the paid amount: 158.60 gross, 58.60 paid, and 158.60 −
    // 58.60 = 100.00 left.
    EXPECT_EQ(list->WartoscFaktury->text(), QStringLiteral("158,60"));
    EXPECT_EQ(list->Zaplacono->text(), QStringLiteral("58,60"));
    EXPECT_EQ(list->Pozostalo->text(), QStringLiteral("100,00"));

    EXPECT_EQ(list->invoiceDetail(QStringLiteral("BZDARZ"))->text(), QStringLiteral("SPRZ"));
    EXPECT_EQ(list->invoiceDetail(QStringLiteral("BZDARZOPIS"))->text(), QStringLiteral("Sprzedaż towarów"));
    EXPECT_TRUE(list->DrukowacOpis->isChecked());
    EXPECT_EQ(list->invoiceDetail(QStringLiteral("BFORM"))->text(), QStringLiteral("P14"));
    // Formulka shows the text of phrase P14, found through the invoice's BFORM code.
    EXPECT_EQ(list->invoiceDetail(QStringLiteral("Formulka"))->text(), QStringLiteral("Płatne przelewem w ciągu 14 dni"));
    EXPECT_EQ(list->invoiceDetail(QStringLiteral("BDOKOL"))->text(), QStringLiteral("7"));
    const QStringList rates = program.lists().InvoiceVatRateList;
    // The invoice VAT rate list fills the first six rows of SumyStawek with the trimmed rate
    // names; row 6 is the RAZEM total.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(text(list->SumyStawek, r, 0), rates[r].trimmed());
    EXPECT_EQ(text(list->SumyStawek, 6, 0), QStringLiteral("RAZEM"));
    // Both items use rate 22, so their sums fall into row 0: net 30 + 100 = 130.00 and VAT 6.60 +
    // 22.00 = 28.60. The RAZEM VAT matches, since no other rate is used.
    EXPECT_EQ(text(list->SumyStawek, 0, 1), QStringLiteral("130,00"));
    EXPECT_EQ(text(list->SumyStawek, 0, 2), QStringLiteral("28,60"));
    EXPECT_EQ(text(list->SumyStawek, 6, 2), QStringLiteral("28,60"));
    list->Strony->setCurrentIndex(1);
    checkOpeningSize(list, QStringLiteral("invoice_list_invoice_page"));

    // A/1's payer NOWAK is in the catalogue, so the payer page shows catalogue fields and no
    // notice.
    EXPECT_TRUE(list->Platnik->showsCatalogue());
    EXPECT_EQ(list->Platnik->field(QStringLiteral("NAZOD"))->text(), QStringLiteral("Jan Nowak"));
    EXPECT_EQ(list->Platnik->field(QStringLiteral("TEL1"))->text(), QStringLiteral("12 345 67 89"));
    EXPECT_EQ(list->Platnik->field(QStringLiteral("BANk"))->text(), QStringLiteral("BANK ŚLĄSKI")); // the catalogue keeps it in capitals
    EXPECT_EQ(list->Platnik->field(QStringLiteral("Uwagi"))->text(), QStringLiteral("Stały klient"));
    EXPECT_TRUE(list->Platnik->flag(QStringLiteral("Firma"))->isChecked());
    EXPECT_EQ(list->Platnik->notice(1)->text(), QString());
    // Buyer KOWAL is read from the catalogue too, showing its full name.
    EXPECT_EQ(list->Odbiorca->field(QStringLiteral("NAZOD"))->text(), QStringLiteral("Kowalski i S-ka"));
    list->Strony->setCurrentWidget(list->Platnik);
    list->Platnik->setCurrentIndex(0);
    checkOpeningSize(list, QStringLiteral("invoice_list_payer"));

    // The product page follows the current item: the screw has March's figures, the typed
    // item none.
    EXPECT_EQ(list->Asortyment->values(0).quantity->text(), QStringLiteral("3"));
    EXPECT_EQ(list->Asortyment->values(0).value->text(), QStringLiteral("30,00"));
    // The figures come from the statistics stored for SRUBA in storeTwoInvoices.
    EXPECT_EQ(list->Asortyment->values(3).averagePrice->text(), QStringLiteral("10,00"));
    EXPECT_EQ(list->Asortyment->values(3).items->text(), QStringLiteral("1"));
    EXPECT_EQ(list->Asortyment->values(4).items->text(), QStringLiteral("0"));
    list->Strony->setCurrentWidget(list->Asortyment);
    list->Asortyment->setCurrentIndex(3);
    checkOpeningSize(list, QStringLiteral("invoice_list_product"));
    // Row 1 is the typed Montaż line, which has no product, so the product figures clear.
    list->DBPozycje->setCurrentCell(1, 0);
    EXPECT_EQ(list->PozycjaOpis->toPlainText(), QStringLiteral("Montaż"));
    EXPECT_EQ(list->Asortyment->values(0).quantity->text(), QString());

    // OK hides the list.
    list->ButOK->click();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(InvoiceListWindow, EachOrderShowsItsSearchFieldsAndTheSearchGoesToTheNearestInvoice)
{
    storeTwoInvoices();
    // B/1 was issued on 1 February, so the issue-date order still ends on A/2. Its sale date, 30
    // March, is the latest sale date.
    storeInvoice({QStringLiteral("B"), 1, QDate(2026, 2, 1), QDate(2026, 3, 30), QStringLiteral("ADAM"),
                  QStringLiteral("ADAM")});
    TFoFakt* list = openList();
    const auto choose = [&](int order) {
        // The change handler is called directly after the index is set, so the order and the
        // visible search fields switch at once.
        list->WyborIndeksu->setCurrentIndex(order);
        list->WyborIndeksuChange();
    };

    choose(0); // "Wg najnowszych": the grid stays on its invoice
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/2"));
    EXPECT_TRUE(list->SzukajID->isVisibleTo(list));
    EXPECT_TRUE(list->SzukajNr->isVisibleTo(list));
    EXPECT_FALSE(list->SzukajData->isVisibleTo(list));
    EXPECT_FALSE(list->SzukajSymbol->isVisibleTo(list));
    retype(list->SzukajID, QStringLiteral("a"));
    // The series field turns typed letters into capitals.
    EXPECT_EQ(list->SzukajID->text(), QStringLiteral("A"));
    retype(list->SzukajNr, QStringLiteral("1"));
    pressKey(list->SzukajNr, Qt::Key_Return); // Enter searches
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/1"));
    EXPECT_EQ(list->DBPozycje->rowCount(), 2);

    choose(2); // "Data sprzedaży"
    EXPECT_TRUE(list->SzukajData->isVisibleTo(list));
    // Sale dates are 4 March (A/1), 9 March (A/2) and 30 March (B/1). Searching from 10 March
    // lands on B/1, the first sale date not before it, even though 9 March is closer.
    list->SzukajData->setDate(QDate(2026, 3, 10));
    list->ButSzukajClick();
    EXPECT_EQ(numberOf(*list), QStringLiteral("B/1"));

    choose(4); // "Symbol płatnika"
    EXPECT_TRUE(list->SzukajSymbol->isVisibleTo(list));
    EXPECT_TRUE(list->SzukajSymbolButton->isVisibleTo(list));
    EXPECT_FALSE(list->SzukajData->isVisibleTo(list));
    // A symbol no contractor has opens the contractor list; its choice goes into the field and
    // the cursor to the search button.
    QString asked;
    // This hook takes the place of the contractor list: it receives the order and the typed text,
    // and returns the choice the list would return.
    list->chooseContractor = [&](catalogues::ContractorOrder order, const QString& typed) {
        EXPECT_EQ(order, catalogues::ContractorOrder::Symbol);
        asked = typed;
        catalogues::SelectedContractor chosen;
        chosen.symbol = QStringLiteral("NOWAK");
        return std::optional<catalogues::SelectedContractor>(chosen);
    };
    list->SzukajSymbol->setFocus();
    typeText(list->SzukajSymbol, QStringLiteral("now"));
    // The exit handler is called directly; it looks the symbol up and, finding no contractor, asks
    // the hook.
    list->SzukajSymbolExit();
    // The typed "now" reaches the hook in capitals.
    EXPECT_EQ(asked, QStringLiteral("NOW"));
    EXPECT_EQ(list->SzukajSymbol->text(), QStringLiteral("NOWAK"));
    EXPECT_EQ(QApplication::focusWidget(), list->ButSzukaj);
    list->ButSzukajClick();
    // The payer symbol NOWAK belongs to A/1. After a search, focus goes back to the grid.
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/1"));
    EXPECT_EQ(QApplication::focusWidget(), list->DBFaktury);
    list->close();
}

TEST_F(InvoiceListWindow, TheIssuingPersonsAreKeptInTheirFile)
{
    const QString path = issuerListPath(folder());
    // Before the list opens there is no issuer file.
    ASSERT_FALSE(QFile::exists(path));
    TFoFakt* list = openList();
    // The file is made with the person of the invoicing parameters.
    EXPECT_EQ(readIssuerList(folder()), QStringList{QStringLiteral("Jan Kowalski")});
    EXPECT_EQ(list->Wystawia->currentText(), QStringLiteral("Jan Kowalski"));

    list->Wystawia->lineEdit()->setFocus();
    retype(list->Wystawia->lineEdit(), QStringLiteral("Anna Zając"));
    // Return in the issuer field moves focus to the grid instead of closing the list.
    pressKey(list->Wystawia->lineEdit(), Qt::Key_Return); // back to the grid; the list stays open
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list->DBFaktury);
    // The first save writes Jan Kowalski then Anna Zając and re-sorts the drop-down to Anna, Jan.
    // The second writes the drop-down's Anna and Jan, then adds Ewa.
    list->ButZapamietaj->click();
    list->Wystawia->setEditText(QStringLiteral("Ewa Ąbel"));
    list->ButZapamietaj->click();
    // The file takes the drop-down's names, then the new one; the drop-down is sorted and what was
    // typed stays.
    EXPECT_EQ(readIssuerList(folder()),
              (QStringList{QStringLiteral("Anna Zając"), QStringLiteral("Jan Kowalski"), QStringLiteral("Ewa Ąbel")}));
    ASSERT_EQ(list->Wystawia->count(), 3);
    // The drop-down sorts Ewa Ąbel before Jan Kowalski.
    EXPECT_EQ(list->Wystawia->itemText(0), QStringLiteral("Anna Zając"));
    EXPECT_EQ(list->Wystawia->itemText(1), QStringLiteral("Ewa Ąbel"));
    EXPECT_EQ(list->Wystawia->currentText(), QStringLiteral("Ewa Ąbel"));

    // Removing takes out every line equal after trimming.
    ASSERT_TRUE(writeIssuerList(folder(), {QStringLiteral("Jan Kowalski"), QStringLiteral(" Anna Zając "),
                                           QStringLiteral("Anna Zając")})
                    .isEmpty());
    // Trailing spaces are typed; once trimmed, the text equals both Anna lines, so both go.
    list->Wystawia->setEditText(QStringLiteral("Anna Zając  "));
    list->ButZapomnij->click();
    EXPECT_EQ(readIssuerList(folder()), QStringList{QStringLiteral("Jan Kowalski")});
    EXPECT_EQ(list->Wystawia->count(), 1);
    list->close();

    // A list opened again reads the file as it stands.
    TFoFakt* again = openList();
    // The reopened list sees only the one name left in the file.
    EXPECT_EQ(again->Wystawia->count(), 1);
    again->close();
}

TEST_F(InvoiceListWindow, InsertAndSpaceOpenTheEditorAndACancelledOneChangesNothing)
{
    storeTwoInvoices();
    TFoFakt* list = openList();
    int saves = 0;
    // The hook takes the place of the real save and only counts calls, so any save that got
    // through would show.
    list->saveInvoice = [&](const InvoiceDraft&, EditorMode) { ++saves; };

    // driveModal runs the first action and then works on the editor while it is open modally.
    driveModal<TFoFaktEdit>([&] { pressKey(list->DBFaktury, Qt::Key_Insert); }, [&](TFoFaktEdit& editor) {
        EXPECT_EQ(editor.draft().mode(), EditorMode::Insert);
        EXPECT_EQ(editor.ID->text(), QString());
        EXPECT_EQ(editor.NrFa->text(), QStringLiteral("1")); // the empty series has no invoice yet
        // ButAN cancels the editor.
        editor.ButAN->click();
    });
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(count(InvoiceTable), 2);
    // After the cancel the table still has both invoices, and the grid still stands on A/2.
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/2"));

    // Space in the items grid changes the current invoice too.
    pressKey(list->DBFaktury, Qt::Key_Up);
    // Space is sent with its text " ", as a real key press carries it.
    driveModal<TFoFaktEdit>([&] { pressKey(list->DBPozycje, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); },
                            [&](TFoFaktEdit& editor) {
                                EXPECT_EQ(editor.draft().mode(), EditorMode::Modify);
                                EXPECT_EQ(editor.ID->text(), QStringLiteral("A"));
                                EXPECT_EQ(editor.NrFa->text(), QStringLiteral("1"));
                                // The editor opens on A/1 with both items loaded.
                                EXPECT_EQ(editor.Pozycje->rowCount(), 2);
                                editor.ButAN->click();
                            });
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/1"));
    list->close();
}

TEST_F(InvoiceListWindow, DeleteAsksFirstAndNoKeepsTheInvoice)
{
    storeTwoInvoices();
    TFoFakt* list = openList();
    std::vector<QString> deleted;
    // The hook takes the place of the real delete and records series and number, for example "A2".
    list->deleteInvoice = [&](const InvoiceNumber& n) { deleted.push_back(n.series + QString::number(n.number)); };
    recorder.answers.push_back(QMessageBox::No);
    // Delete in the terms grid asks the same question as in the invoice grid.
    pressKey(list->DBPlatnosci, Qt::Key_Delete);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Usunąć wybraną fakturę ?"));
    EXPECT_EQ(recorder.shown[0].icon, shell::ui::MessageIcon::Warning);
    // No is the default button, so Enter alone keeps the invoice.
    EXPECT_EQ(recorder.shown[0].defaultButton, QMessageBox::No);
    EXPECT_TRUE(deleted.empty());

    recorder.answers.push_back(QMessageBox::Yes);
    // With Yes queued, the delete button removes the current invoice, A/2.
    list->ButUsunClick();
    EXPECT_EQ(deleted, std::vector<QString>{QStringLiteral("A2")});
    list->close();
}

// What a bookkeeper does most: a new invoice typed in the editor, saved with OK, shown in the
// list and registered in the sales register; then deleted, with the question answered yes.
TEST_F(InvoiceListWindow, AnInvoiceAddedThroughTheEditorIsListedAndRegisteredAndDeletedAgain)
{
    // Event SPR is needed so the editor's event code resolves to the description checked later.
    ledger::BusinessEvents(program).add({QStringLiteral("SPR"), QStringLiteral("Sprzedaż towarów"), 7});
    store::Record p(store::findTable(ProductTable));
    p.setText(QStringLiteral("BWyr"), QStringLiteral("SRUBA"));
    p.setText(QStringLiteral("BNaz"), QStringLiteral("Śruba M8"));
    p.setText(QStringLiteral("BPodatek"), QStringLiteral("22"));
    p.setText(QStringLiteral("BWylicz"), QStringLiteral("B"));
    // Price 10.00, so three screws give 30.00 net.
    p.setMoney(QStringLiteral("BCes"), zl("10.00"));
    Products(program).add(p);

    TFoFakt* list = openList();
    // The table is empty, so there is no current invoice.
    EXPECT_EQ(list->currentInvoice(), std::nullopt);
    // The issuer typed in the list goes into the new invoice's BKTOWYSTAWIA.
    list->Wystawia->setEditText(QStringLiteral("Anna Zając"));
    driveModal<TFoFaktEdit>([&] { list->ButDopisz->click(); }, [&](TFoFaktEdit& editor) {
        retype(editor.ID, QStringLiteral("A"));
        // Each field's exit handling is run, by leave() or by calling the exit handler, as a user
        // tabbing on would.
        leave(editor.ID);
        editor.DataWyst->setDate(QDate(2026, 3, 5));
        editor.DataWystExit();
        editor.DataSprz->setDate(QDate(2026, 3, 5));
        retype(editor.ZdarzKod, QStringLiteral("SPR"));
        editor.ZdarzKodExit();
        driveModal<TFoFaktPozEdit>([&] { editor.ButPozDopisz->click(); }, [&](TFoFaktPozEdit& item) {
            // The lowercase "sruba" finds product SRUBA, whose price and rate fill the item.
            typeText(item.Wyr, QStringLiteral("sruba"));
            leave(item.Wyr);
            retype(item.Ilosc, QStringLiteral("3"));
            item.ButOK->click();
        });
        driveModal<TFoFaktPlaEdit>([&] { editor.ButPlaDopisz->click(); },
                                   [&](TFoFaktPlaEdit& term) { term.ButOK->click(); });
        editor.ButOK->click();
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    });
    // If a message was shown, its text is printed with the failure.
    ASSERT_TRUE(recorder.shown.empty()) << recorder.shown.front().text.toStdString();

    // The list stands on the new invoice with its item and term.
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/1"));
    EXPECT_EQ(list->currentInvoice()->text(QStringLiteral("BKTOWYSTAWIA")), QStringLiteral("Anna Zając"));
    EXPECT_EQ(list->DBPozycje->rowCount(), 1);
    EXPECT_EQ(list->DBPlatnosci->rowCount(), 1);
    // 3 × 10.00 = 30.00 net, plus 22% VAT of 6.60, gives 36.60.
    EXPECT_EQ(list->WartoscFaktury->text(), QStringLiteral("36,60"));
    EXPECT_EQ(list->invoiceDetail(QStringLiteral("BZDARZOPIS"))->text(), QStringLiteral("Sprzedaż towarów"));
    // The product page shows the statistics the save added.
    EXPECT_EQ(list->Asortyment->values(3).quantity->text(), QStringLiteral("3"));
    EXPECT_EQ(list->Asortyment->values(3).items->text(), QStringLiteral("1"));

    // The sales register has its document, and the month's sums its net total.
    std::vector<store::Record> documents = salesDocuments();
    ASSERT_EQ(documents.size(), 1u);
    // The save writes one sales register document built from the invoice's series, number and
    // year.
    EXPECT_EQ(documents[0].text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/A/1/2026"));
    EXPECT_EQ(documents[0].text(QStringLiteral("Zrodlo")), QStringLiteral("FA"));
    EXPECT_EQ(documents[0].text(QStringLiteral("SYMB_REJ")), QStringLiteral("A"));
    EXPECT_EQ(documents[0].money(QStringLiteral("SPRZED_WYR")), zl("30"));
    // The register's sums row takes the same 30.00 net.
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("30"));

    // A double click changes it: what the editor changed shows, and it still has one register
    // document.
    driveModal<TFoFaktEdit>([&] { doubleClickRow(list->DBFaktury, 0); }, [&](TFoFaktEdit& editor) {
        EXPECT_EQ(editor.draft().mode(), EditorMode::Modify);
        retype(editor.Trans, QStringLiteral("Kurier"));
        editor.ButOK->click();
    });
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/1"));
    EXPECT_EQ(list->invoiceDetail(QStringLiteral("BTRANS"))->text(), QStringLiteral("Kurier"));
    EXPECT_EQ(list->currentInvoice()->text(QStringLiteral("BKTOWYSTAWIA")), QStringLiteral("Anna Zając"));
    // Modifying keeps one register document, and the product item count stays at 1, so a re-save
    // does not add the invoice twice.
    EXPECT_EQ(salesDocuments().size(), 1u);
    EXPECT_EQ(list->Asortyment->values(3).items->text(), QStringLiteral("1"));

    // Deleting: the question answered yes removes the invoice and its register document.
    recorder.answers.push_back(QMessageBox::Yes);
    // Deleting removes the header, its items and its register document, and sets the sums back to
    // zero.
    pressKey(list->DBFaktury, Qt::Key_Delete);
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Usunąć wybraną fakturę ?"));
    EXPECT_EQ(count(InvoiceTable), 0);
    EXPECT_EQ(count(InvoiceItemTable), 0);
    EXPECT_TRUE(salesDocuments().empty());
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), Money());
    // With no invoice left, the grid has no current invoice and the items grid is empty.
    EXPECT_EQ(list->currentInvoice(), std::nullopt);
    EXPECT_EQ(list->DBPozycje->rowCount(), 0);
    list->close();
}

// A save the engine refuses shows its message and leaves the grid where it stood.
TEST_F(InvoiceListWindow, ARefusedSaveIsShownAndTheGridStays)
{
    storeTwoInvoices();
    TFoFakt* list = openList();
    pressKey(list->DBFaktury, Qt::Key_Up);
    // Another program deletes the invoice while its editor is open.
    driveModal<TFoFaktEdit>([&] { list->ButZmien->click(); }, [&](TFoFaktEdit& editor) {
        // The header is deleted behind the open editor, so its save fails.
        deleteHeader(QStringLiteral("A"), 1);
        editor.ButOK->click();
    });
    ASSERT_FALSE(recorder.shown.empty());
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Nie ma faktury o serii „A” i numerze 1."));
    // Only A/2 is left, and the grid moves onto it.
    EXPECT_EQ(count(InvoiceTable), 1);
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/2"));
    list->close();
}

// Another window or program may write invoices while the list is open: it reads them again when
// it becomes the active window, standing on the invoice it stood on.
TEST_F(InvoiceListWindow, TheListReadsChangesMadeElsewhereWhenActivated)
{
    storeTwoInvoices();
    TFoFakt* list = openList();
    pressKey(list->DBFaktury, Qt::Key_Up);
    ASSERT_EQ(numberOf(*list), QStringLiteral("A/1"));
    // C/1 is stored directly in the table, outside the window.
    storeInvoice({QStringLiteral("C"), 1, QDate(2026, 4, 1), QDate(2026, 4, 1), QStringLiteral("K"), QStringLiteral("K")});
    // The grid does not read it yet; it still has two rows.
    EXPECT_EQ(list->model()->rowCount(), 2);
    list->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return list->isActiveWindow(); }));
    // An ActivationChange is sent explicitly; this is what makes the list reload.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(list, &activation);
    EXPECT_EQ(list->model()->rowCount(), 3);
    // C/1 is issued later, yet the grid stays on A/1, the invoice it stood on.
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/1"));
    list->close();
}

TEST_F(InvoiceListWindow, WithoutTheInvoicingParametersTheListAsksForThemFirst)
{
    // The parameters file is removed, so opening the list asks for the parameters first.
    ASSERT_TRUE(QFile::remove(invoicingParametersPath(folder())));
    TFoFakt* list = nullptr;
    // The parameters dialog opens modally inside openList, before it returns the list.
    driveModal<invoices::ui::TFoParamFakt>([&] { list = openList(); }, [&](invoices::ui::TFoParamFakt& dialog) {
        retype(dialog.ParamNaz, QStringLiteral("Ewa Nowak"));
        dialog.ButOK->click();
    });
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(QFile::exists(invoicingParametersPath(folder())));
    // The name entered becomes the issuer and the first line of the new issuer file.
    EXPECT_EQ(list->Wystawia->currentText(), QStringLiteral("Ewa Nowak"));
    EXPECT_EQ(readIssuerList(folder()), QStringList{QStringLiteral("Ewa Nowak")});
    list->close();
}

TEST_F(InvoiceListWindow, TheParametersAreReadAgainAfterTheirDialog)
{
    TFoFakt* list = openList();
    EXPECT_EQ(list->parameters().Wystawia, QStringLiteral("Jan Kowalski"));
    driveModal<invoices::ui::TFoParamFakt>([&] { list->ButParam->click(); }, [&](invoices::ui::TFoParamFakt& dialog) {
        retype(dialog.ParamNaz, QStringLiteral("Ewa Nowak"));
        dialog.ButOK->click();
    });
    // After the dialog the list holds the new parameters, and the file has them too.
    EXPECT_EQ(list->parameters().Wystawia, QStringLiteral("Ewa Nowak"));
    EXPECT_EQ(readInvoicingParameters(folder()).parameters.Wystawia, QStringLiteral("Ewa Nowak"));
    list->close();
}

TEST_F(InvoiceListWindow, BothPrintButtonsOpenThePrintDialogOnTheCurrentInvoice)
{
    storeTwoInvoices();
    TFoFakt* list = openList();
    list->Wystawia->setEditText(QStringLiteral("Anna Zając"));
    list->ButPokaz->click(); // "&Pokaż fakturę"
    // Both print buttons use the single dialog that current() returns. It is non-modal and not
    // tied to the list's life, so the test closes it with closeCurrent.
    invoices::ui::TParQRFakt* dialog = invoices::ui::TParQRFakt::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    ASSERT_TRUE(dialog->chosenInvoice().has_value());
    EXPECT_EQ(dialog->chosenInvoice()->series, QStringLiteral("A"));
    EXPECT_EQ(dialog->chosenInvoice()->number, 2);
    // The dialog gets the issuer typed in the list, along with A/2's series and number.
    EXPECT_EQ(dialog->issuerBox(), QStringLiteral("Anna Zając"));

    pressKey(list->DBFaktury, Qt::Key_Up);
    list->ButWydruk->click(); // "Pokaż wydruk faktury": the same dialog, now on A/1
    // The second button reuses the same dialog and moves it to A/1.
    EXPECT_EQ(invoices::ui::TParQRFakt::current(), dialog);
    EXPECT_EQ(dialog->chosenInvoice()->number, 1);
    list->close();
    invoices::ui::TParQRFakt::closeCurrent();
}

TEST_F(InvoiceListWindow, TheMainWindowShowsOneListFromItsThreeEntriesAndClosesItWithTheCompany)
{
    mainwindow::TMainForm window(program);
    window.show();
    const auto lists = [&] { return window.findChildren<TFoFakt*>(); };
    window.SpeedItem4->trigger(); // "Fakturowanie"
    ASSERT_EQ(lists().size(), 1);
    // QPointer turns null once the list is destroyed, so the test can check it was destroyed.
    QPointer<TFoFakt> list = lists().front();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->isModal());
    window.InvoicesItem->trigger(); // "&Faktury": the same list
    EXPECT_EQ(lists().size(), 1);
    EXPECT_EQ(lists().front(), list.data());

    list->ButOK->click(); // closing destroys it
    // The list is deleted through a deferred delete, so posted DeferredDelete events must be sent
    // before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());

    // The third entry is the "Faktury" node of the tree.
    QTreeWidgetItem* node = window.Trees[3]->topLevelItem(2);
    ASSERT_EQ(node->text(0), QStringLiteral("Faktury"));
    // Emitting the tree's double-click signal opens the list again, as a double click on the node
    // would.
    emit window.Trees[3]->itemDoubleClicked(node, 0);
    ASSERT_EQ(lists().size(), 1);
    list = lists().front();
    EXPECT_TRUE(list->isVisible());

    // Closing the company destroys the open list.
    window.FileClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
}

// The grid reads a page before the invoice it stands on and a page after it; scrolling up reads
// the pages before, in order, until the first invoice.
TEST_F(InvoiceListWindow, TheGridReadsPagesAroundItsInvoiceAndMoreAsItScrolls)
{
    // Issue dates rise with the number (2 January + n), so in issue-date order A/1 comes first and
    // A/23 last.
    for (int n = 1; n <= 23; ++n)
        storeInvoice({QStringLiteral("A"), n, QDate(2026, 1, 1).addDays(n), QDate(2026, 1, 1), QStringLiteral("K"),
                      QStringLiteral("K")});
    InvoiceListView view(program);
    view.setOrder(IssueDateOrder);
    InvoiceGridModel model;
    // Pages of five rows let the fetch counts be traced by hand.
    model.setPageRows(5);
    model.setCursor(&view.cursor());
    const auto numbers = [&] {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list << QString::number(model.entry(row)->integer(QStringLiteral("BNRFAK")));
        return list.join(QLatin1Char(' '));
    };

    // With no invoice given, Fallback::Last lands on A/23 and reads one page of five before it.
    // That is 18–22 plus 23, six rows.
    EXPECT_EQ(model.reloadAt(std::nullopt, InvoiceGridModel::Fallback::Last), 5);
    EXPECT_EQ(numbers(), QStringLiteral("18 19 20 21 22 23"));
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_TRUE(model.canFetchBefore());
    EXPECT_EQ(model.fetchBefore(), 5);
    EXPECT_EQ(model.fetchBefore(), 5);
    EXPECT_EQ(model.fetchBefore(), 5);
    // Each fetchBefore reads up to five rows above: 13–17, 8–12, 3–7, then only 1–2. After that
    // canFetchBefore is false and a further fetch reads 0 rows.
    EXPECT_EQ(model.fetchBefore(), 2);
    EXPECT_FALSE(model.canFetchBefore());
    EXPECT_EQ(model.fetchBefore(), 0);
    EXPECT_EQ(model.rowCount(), 23);
    EXPECT_EQ(model.entry(0)->integer(QStringLiteral("BNRFAK")), 1);

    // Around an invoice in the middle: a page each side, then the rest after it.
    const int64_t tenth = model.entry(9)->rowId();
    // Invoice 10 is row 9. Reloading around it reads five before (5–9) and five after (11–15),
    // which is 11 rows.
    EXPECT_EQ(model.reloadAt(tenth, InvoiceGridModel::Fallback::Last), 5);
    EXPECT_EQ(numbers(), QStringLiteral("5 6 7 8 9 10 11 12 13 14 15"));
    ASSERT_TRUE(model.canFetchMore({}));
    while (model.canFetchMore({}))
        model.fetchMore({});
    // Fetching after reaches 23, so rows 5 through 23 make 19 rows, and invoice 10 sits at row 5.
    EXPECT_EQ(model.rowCount(), 19);
    EXPECT_EQ(model.rowOf(tenth), 5);

    // In the window, moving up from the first row read reads the page before it.
    TFoFakt* list = openList();
    const int read = list->model()->rowCount();
    // The window reads only the pages around A/23, fewer than all 23 invoices.
    EXPECT_LT(read, 23);
    EXPECT_EQ(numberOf(*list), QStringLiteral("A/23"));
    list->DBFaktury->setCurrentIndex(list->model()->index(0, 0));
    // Making row 0 current reads the page before it. The rows inserted above push the same invoice
    // down to row first.
    EXPECT_GT(list->model()->rowCount(), read);
    const int first = list->DBFaktury->currentIndex().row();
    EXPECT_GT(first, 0);
    pressKey(list->DBFaktury, Qt::Key_Up);
    // Key Up then steps onto the newly read row just above.
    EXPECT_EQ(list->DBFaktury->currentIndex().row(), first - 1);
    list->close();
}

} // namespace
