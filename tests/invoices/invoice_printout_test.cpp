// The invoice printout: one complete invoice as its golden text; the seller's bank lines only
// when something is due; the copies and their imprints, each copy its own run of pages; the title
// of the empty series; which payer and buyer data print.

#include "invoice_print_fixture.h"
#include "invoices/invoice_printout.h"
#include "report/text_form.h"
#include "store/store_error.h"
#include "support/golden_text.h"

using namespace invoices;

namespace {

// Print values with every text field filled, so any that is missing from a printout shows up; the
// imprint defaults to one copy with the both mode.
InvoicePrintValues printValues(const ImprintChoice& imprint = {ImprintBoth, 1, 1, 1})
{
    InvoicePrintValues v;
    v.issuer = QStringLiteral("Zofia Wiśniewska");
    v.place = QStringLiteral("Radom");
    v.description = true;
    v.footer = QStringLiteral("Dziękujemy za zakupy. Pracownia Stolarska „Dąb”, www.dab.pl");
    v.imprint = imprint;
    return v;
}

// Collects the texts placed on one page, dropping their positions, so the checks below match whole
// texts only.
QStringList pageTexts(const report::Page& page)
{
    QStringList texts;
    for (const report::PlacedText& t : page.texts)
        texts << t.text;
    return texts;
}

// True when some placed text on any page equals the text exactly.
bool printedAnywhere(const report::Document& document, const QString& text)
{
    for (const report::Page& page : document.pages)
        if (pageTexts(page).contains(text))
            return true;
    return false;
}

// Catches any text that starts with the label, so a bank line printed in another form still
// counts.
bool printedStartingWith(const report::Document& document, const QString& start)
{
    for (const report::Page& page : document.pages)
        for (const QString& t : pageTexts(page))
            if (t.startsWith(start))
                return true;
    return false;
}

} // namespace

TEST_F(InvoicePrintTest, ACompleteInvoicePrintsAsItsGoldenText)
{
    // The payer HURT is in the catalogue; the buyer SKLEP is not, so the buyer prints from the
    // names typed into the header.
    InvoiceDraft d = draft(QStringLiteral("A"), 12);
    store::Record& h = d.header();
    h.setText(QStringLiteral("BPLA"), QStringLiteral("HURT"));
    h.setText(QStringLiteral("BPLANAZWA"), QStringLiteral("Hurtownia Meblowa Sp. z o.o."));
    h.setText(QStringLiteral("BPLANIP"), QStringLiteral("948-000-11-22"));
    h.setText(QStringLiteral("BODB"), QStringLiteral("SKLEP"));
    h.setText(QStringLiteral("BODBNAZWA"), QStringLiteral("Sklep „Meble u Ryśka”"));
    h.setText(QStringLiteral("BODBNAZWA2"), QStringLiteral("Filia nr 2"));
    h.setText(QStringLiteral("BODBADRES"), QStringLiteral("26-610 Radom, Żeromskiego 40"));
    h.setText(QStringLiteral("BZAM"), QStringLiteral("ZAM/2026/031"));
    h.setText(QStringLiteral("BZDARZOPIS"), QStringLiteral("Sprzedaż mebli"));
    h.setText(QStringLiteral("BTRANS"), QStringLiteral("transport sprzedawcy"));
    h.setText(QStringLiteral("BFORM"), QStringLiteral("PRZ14"));
    // A name with a line break, to show how a two-line item name lays out in the golden text.
    InvoiceItem table = item("Stół dębowy 160x90\nz dwiema szufladami", "1850.00", "22", 2);
    table.BIDENT = QStringLiteral("STOL-160");
    table.BSWW = QStringLiteral("36.12.12");
    addItem(d, table);
    InvoiceItem chair = item("Krzesło dębowe tapicerowane", "245.50", "7", 6);
    chair.BIDENT = QStringLiteral("KRZ-01");
    addItem(d, chair);
    // Guards the service's rate: the fifth rate is the 5 set in SetUp, so "5" is a valid rate and
    // its text is locale-independent.
    ASSERT_EQ(rateList().at(4), QStringLiteral("5"));
    InvoiceItem service = item("Montaż u klienta", "120.00", "5", 1);
    service.BIL = Quantity::fromUnits(15000); // 1,5 h
    service.BJM = QStringLiteral("h");
    addItem(d, service);
    // The two terms, 1000,00 cash today and 5279,11 by transfer in 14 days, add up to the gross
    // total checked below.
    addTerm(d, Issued, "gotówka", "1000.00");
    addTerm(d, Issued.addDays(14), "przelew", "5279.11");
    h.setMoney(QStringLiteral("BZAPLAT"), zl("1000.00"));
    // 3700.00 + 814.00 VAT, 1473.00 + 103.11, 180.00 + 9.00.
    ASSERT_EQ(d.grossTotal(), zl("6279.11"));
    store(d);

    const report::Document document = layoutInvoice(program, d.number(), printValues(), QStringLiteral("Piotr Nowak"));
    // The title joins the series, the number and the year of issue.
    EXPECT_EQ(document.title, QStringLiteral("Faktura VAT nr A/12/2026"));
    EXPECT_EQ(document.orientation, report::Orientation::Portrait);
    // The whole layout is compared with the stored text invoice_complete.txt.
    expectGoldenText(__FILE__, QStringLiteral("invoice_complete.txt"), document);
}

TEST_F(InvoicePrintTest, TheSellersBankPrintsOnlyWhenSomethingIsDue)
{
    const struct {
        const char* paid;
        bool bankLines;
    } cases[] = {
        {"0", true},          // nothing paid: 122,00 due
        {"122.00", false},    // paid in full
        {"121.99", true},     // a grosz still due
        {"121.9951", false},  // less than half a grosz is nothing due
        {"130.00", true},     // paid too much: -8,00
    };
    // Each case stores its own invoice, so the numbers in series B must not repeat.
    int number = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        // The simple invoice's gross is 122,00, so the amount still due is 122,00 minus the amount
        // paid.
        const InvoiceDraft d = simpleInvoice(QStringLiteral("B"), number++, c.paid);
        store(d);
        const report::Document document = layoutInvoice(program, d.number(), printValues(), QString());
        // The bank name prints upper-cased, and the account joins LK, NrBank and NrKonta with
        // hyphens: 12, 91750009 and 0000 1111 2222 3333.
        EXPECT_EQ(printedAnywhere(document, QStringLiteral("Bank sprzedawcy: BANK SPÓŁDZIELCZY W RADOMIU")), c.bankLines);
        EXPECT_EQ(printedAnywhere(document, QStringLiteral("Konto sprzedawcy: 12-91750009-0000 1111 2222 3333")),
                  c.bankLines);
        // The prefix checks rule out any other form of the bank lines when none should print.
        EXPECT_EQ(printedStartingWith(document, QStringLiteral("Bank sprzedawcy")), c.bankLines);
        EXPECT_EQ(printedStartingWith(document, QStringLiteral("Konto sprzedawcy")), c.bankLines);
    }
}

TEST_F(InvoicePrintTest, EachCopyIsItsOwnRunOfPagesWithTheImprintOfItsMode)
{
    // The 40 extra items at 10,00 each are enough to push each copy onto a second page.
    InvoiceDraft d = simpleInvoice(QString(), 3);
    // Enough items for two pages a copy.
    for (int i = 0; i < 40; ++i)
        addItem(d, item("Listwa przypodłogowa", "10.00", "22", 1));
    store(d);
    const struct {
        ImprintChoice imprint;
        QStringList imprints;
    } cases[] = {
        {{ImprintBoth, 2, 1, 1}, {QStringLiteral("Oryginał / Kopia"), QStringLiteral("Oryginał / Kopia")}},
        {{ImprintNone, 3, 1, 1}, {QString(), QString(), QString()}},
        {{ImprintSeparate, 9, 1, 2}, {QStringLiteral("Oryginał"), QStringLiteral("Kopia"), QStringLiteral("Kopia")}},
    };
    // Pages per copy, measured from a layout of one copy with no imprint; each case must be a
    // whole multiple of it.
    const qsizetype pagesPerCopy = layoutInvoice(program, d.number(), printValues({ImprintNone, 1, 1, 1}), QString()).pageCount();
    ASSERT_GE(pagesPerCopy, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imprint.mode.toStdString());
        // copyImprints gives one entry per copy, and its length sets the copy count; an empty
        // entry means the copy prints no imprint.
        EXPECT_EQ(copyImprints(c.imprint), c.imprints);
        const report::Document document = layoutInvoice(program, d.number(), printValues(c.imprint), QString());
        ASSERT_EQ(document.pageCount(), pagesPerCopy * c.imprints.size());
        for (qsizetype copy = 0; copy < c.imprints.size(); ++copy) {
            for (qsizetype page = 0; page < pagesPerCopy; ++page) {
                // Copy k occupies pages k*pagesPerCopy to (k+1)*pagesPerCopy-1, and page numbering
                // restarts at "str. 1" in each copy.
                const QStringList texts = pageTexts(document.pages[copy * pagesPerCopy + page]);
                EXPECT_TRUE(texts.contains(QStringLiteral("str. %1").arg(page + 1)));
                EXPECT_EQ(texts.contains(QStringLiteral("Sprzedawca:")), page == 0) << "the seller opens every copy";
                EXPECT_EQ(texts.contains(QStringLiteral("Koniec faktury")), page == pagesPerCopy - 1) << "every copy ends";
                // Each page carries exactly its copy's imprint; with an empty imprint none of the
                // three texts may appear.
                for (const QString& imprint : {QStringLiteral("Oryginał / Kopia"), QStringLiteral("Oryginał"), QStringLiteral("Kopia")})
                    EXPECT_EQ(texts.contains(imprint), imprint == c.imprints[copy]) << imprint.toStdString();
            }
        }
    }
}

TEST_F(InvoicePrintTest, TheEmptySeriesPrintsItsTitleWithoutTheSeriesPart)
{
    const InvoiceDraft d = simpleInvoice(QString(), 5);
    store(d);
    const report::Document document = layoutInvoice(program, {QString(), 5}, printValues(), QString());
    // With an empty series the title is just number and year, with no leading separator.
    EXPECT_EQ(document.title, QStringLiteral("Faktura VAT nr 5/2026"));
    EXPECT_TRUE(printedAnywhere(document, QStringLiteral("Faktura VAT nr 5/2026")));
    // The same number in series A was never stored, so laying it out throws.
    EXPECT_THROW(layoutInvoice(program, {QStringLiteral("A"), 5}, printValues(), QString()), store::StoreError);
}

// Cases: a payer symbol found in the catalogue prints the catalogue's name and contact; a symbol
// not found, or no symbol, prints the names typed into the header; the "Odbiorca:" band appears
// only when the buyer differs from the payer.
TEST_F(InvoicePrintTest, PayerAndBuyerPrintFromTheCatalogueOrFromTheInvoice)
{
    const struct {
        const char* name;
        const char* payer;
        const char* buyer;
        const char* buyerName; // as the invoice holds it
        const char* printedPayer;
        bool payerContact;
        const char* printedBuyer; // nullptr: no "Odbiorca:" band
        bool buyerContact;
    } cases[] = {
        {"payer catalogued, buyer the same", "HURT", "HURT", "Anna Zielińska", "Hurtownia Meblowa Sp. z o.o.", true,
         nullptr, false},
        {"payer catalogued, buyer another catalogued", "HURT", "KOWAL", "Anna Zielińska",
         "Hurtownia Meblowa Sp. z o.o.", true, "Jan Kowalski", true},
        {"payer gone from the catalogue", "ZNIKL", "ZNIKL", "Anna Zielińska", "Anna Zielińska", false, nullptr, false},
        {"typed payer, typed buyer with other data", "", "", "Firma Budowlana", "Anna Zielińska", false,
         "Firma Budowlana", false},
    };
    int number = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InvoiceDraft d = simpleInvoice(QStringLiteral("C"), number++);
        d.header().setText(QStringLiteral("BPLA"), QString::fromLatin1(c.payer));
        d.header().setText(QStringLiteral("BODB"), QString::fromLatin1(c.buyer));
        // The buyer's typed name differs from the payer's in every case, yet a buyer with the
        // payer's symbol still prints no band.
        d.header().setText(QStringLiteral("BODBNAZWA"), QString::fromUtf8(c.buyerName));
        store(d);
        const report::Document document = layoutInvoice(program, d.number(), printValues(), QString());
        // The text form puts " | " between a label and its text, which the expectations below rely
        // on.
        const QString text = report::textForm(document);
        EXPECT_TRUE(text.contains(QStringLiteral("Nabywca: | ") + QString::fromUtf8(c.printedPayer))) << text.toStdString();
        // The seller has a contact line; a catalogued payer or buyer adds one each.
        const int contacts = 1 + (c.payerContact ? 1 : 0) + (c.buyerContact ? 1 : 0);
        // The count of "Tel: " shows which contact lines printed.
        EXPECT_EQ(text.count(QStringLiteral("Tel: ")), contacts);
        EXPECT_EQ(text.contains(QStringLiteral("Odbiorca:")), c.printedBuyer != nullptr);
        if (c.printedBuyer) {
            EXPECT_TRUE(text.contains(QStringLiteral("Odbiorca: | ") + QString::fromUtf8(c.printedBuyer)));
        }
    }
}

TEST_F(InvoicePrintTest, TheEventDescriptionPrintsExactlyWhenChosen)
{
    InvoiceDraft d = simpleInvoice(QStringLiteral("D"), 1);
    d.header().setText(QStringLiteral("BZDARZOPIS"), QStringLiteral("Sprzedaż mebli"));
    // The header's own print flag is set to true, so the result depends only on
    // values.description.
    d.header().setBoolean(QStringLiteral("BZDARZOPISDRUK"), true);
    store(d);
    InvoicePrintValues values = printValues();
    for (bool on : {true, false}) {
        values.description = on;
        const report::Document document = layoutInvoice(program, d.number(), values, QString());
        EXPECT_EQ(printedAnywhere(document, QStringLiteral("Opis zdarzenia: Sprzedaż mebli")), on);
    }
}
