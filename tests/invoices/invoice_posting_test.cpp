// Saving and deleting invoices: the register document each invoice has, the "RS" entry, the
// monthly sums, the event and product statistics moving with every save and delete, and a save
// or delete that fails leaving every table as it was.

#include "invoices/invoice_refusal_texts.h"
#include "invoice_posting_fixture.h"
#include "invoices/invoice_details.h"
#include "invoices/invoice_numbers.h"
#include "registers/sales_register.h"
#include "shell/company_catalogue.h"
#include "store/store_error.h"
#include "support/in_unit.h"

using namespace invoices;

namespace {

// Used as both issue and sale date, so every amount these tests check lands in month 3.
const QDate March10(2026, 3, 10);
const QString FA = QStringLiteral("FA");

// Worked totals: 200 net at 22 % (VAT 44), 50 at 7 % (VAT 3.50) and 30 exempt make net 280 and
// gross 327.50.
std::vector<InvoiceItem> threeItems()
{
    // 2 × 100.00 at 22 %, 1 × 50.00 at 7 %, 3 × 10.00 exempt without a catalogue product.
    return {invoiceItem("TOW1", "100", 2, "22"), invoiceItem("USL1", "50", 1, "7"),
            invoiceItem("", "10", 3, "ZW")};
}

} // namespace

TEST_F(InvoicePostingTest, ASavedInvoiceIsInTheRegisterTheRsEntryTheSumsAndTheStatistics)
{
    // newDraft adds one term of the whole gross, which is why BDoZap comes out empty.
    const store::Record header = save(newDraft(QStringLiteral("A"), 1, March10, "SPR", "7", threeItems()));
    EXPECT_EQ(header.money(QStringLiteral("BWARTnet")), zl("280"));
    EXPECT_EQ(header.money(QStringLiteral("BWARTbrut")), zl("327.50"));
    EXPECT_EQ(header.money(QStringLiteral("BDoZap")), Money()); // paid in full
    EXPECT_EQ(header.text(QStringLiteral("BKTOWYSTAWIA")), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(header.text(QStringLiteral("BSTOPKA")), QStringLiteral("Dziękujemy"));
    EXPECT_EQ(header.text(QStringLiteral("BMIEJSCEWYST")), QStringLiteral("Kraków"));
    EXPECT_EQ(readInvoiceItems(program, {QStringLiteral("A"), 1}).size(), 3u);
    EXPECT_EQ(readPaymentTerms(program, {QStringLiteral("A"), 1}).size(), 1u);

    const std::vector<store::Record> documents = invoiceDocuments();
    ASSERT_EQ(documents.size(), 1u);
    const store::Record& d = documents[0];
    // Each expected value is compared as text with the document's field. ZrodloLp must equal the
    // saved header's BLP, and the contractor fields come from the BPLA fields.
    const std::pair<const char*, QVariant> expected[] = {
        {"DataWyst", March10},
        {"SYMB_REJ", QStringLiteral("A")},
        {"NUMER_DOK", QStringLiteral("FV/A/1/2026")},
        {"DataSprzed", March10},
        {"ZrodloLp", header.integer(QStringLiteral("BLP"))},
        {"RODB", QStringLiteral("111-222-33-44")},
        {"SODB", QStringLiteral("PLA")}, // the payer, not the buyer
        {"NAZWA", QStringLiteral("Płatnik S.A.")},
        {"ADRES", QStringLiteral("00-001 Warszawa, Długa 1")},
        {"KONTO", QStringLiteral("SPR")},
        {"TRESC", QStringLiteral("Sprzedaż")},
        {"DoKol", 7},
        {"Firma", true},
        {"KOREKTA", false},
    };
    // The field name is streamed into each failure so a mismatch shows which column differs.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(d.value(QString::fromLatin1(field)).toString(), value.toString()) << field;
    EXPECT_EQ(d.money(QStringLiteral("WART22")), zl("200"));
    EXPECT_EQ(d.money(QStringLiteral("VAT22")), zl("44"));
    EXPECT_EQ(d.money(QStringLiteral("WART07")), zl("50"));
    EXPECT_EQ(d.money(QStringLiteral("VAT07")), zl("3.50"));
    EXPECT_EQ(d.money(QStringLiteral("WARTZW")), zl("30"));
    // Column "7" puts the whole net of 280, exempt part included, into SPRZED_WYR and leaves
    // SPRZED_USL empty.
    EXPECT_EQ(d.money(QStringLiteral("SPRZED_WYR")), zl("280"));
    EXPECT_EQ(d.money(QStringLiteral("SPRZED_USL")), Money());
    EXPECT_EQ(d.money(QStringLiteral("ZAPLAT_WAR")), zl("327.50"));

    // rsEntry returns the first "oper" row with source "RS" booked in the given month.
    EXPECT_EQ(rsEntry(3)->money(QStringLiteral("SPRZED_WYR")), zl("280"));
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("280"));
    EXPECT_EQ(sumsRow(3).integer(QStringLiteral("POZYCJE")), 1);
    EXPECT_EQ(eventValue("SPR", 3), zl("280"));
    EXPECT_EQ(eventCount("SPR", 3), 1);
    // Quantity is in ten-thousandths, so 2 pieces read as 20000; the value is the net 200 and the
    // count is one item.
    EXPECT_EQ(productMonth("TOW1", 3), std::make_tuple(zl("200"), int64_t{20000}, 1));
    EXPECT_EQ(productMonth("USL1", 3), std::make_tuple(zl("50"), int64_t{10000}, 1));

    // A second invoice of the month, in the empty series, joins the same "RS" entry.
    save(newDraft(QString(), 1, QDate(2026, 3, 20), "SPR", "7", {invoiceItem("TOW1", "10", 1, "22")}));
    // at(1) relies on the register cursor giving the empty-series invoice second. Its empty series
    // leaves the doubled slash in "FV//1/2026".
    EXPECT_EQ(invoiceDocuments().at(1).text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV//1/2026"));
    // The month's single entry grows from 280 to 280 + 10 = 290, while the register now holds two
    // documents.
    EXPECT_EQ(rsEntry(3)->money(QStringLiteral("SPRZED_WYR")), zl("290"));
    EXPECT_EQ(sumsRow(3).integer(QStringLiteral("POZYCJE")), 2);
    // TOW1 now totals 200 + 10, quantity 20000 + 10000, and two items.
    EXPECT_EQ(productMonth("TOW1", 3), std::make_tuple(zl("210"), int64_t{30000}, 2));

    // The register's own browser still refuses to change or delete what an invoice made.
    registers::SalesRegister sales(program);
    // The document's LP is the key the register browser works by.
    const int lp = d.integer(QStringLiteral("LP"));
    // Both modify and remove throw CatalogueRefusal; the remove callback returns true for any text
    // it is given.
    EXPECT_THROW(sales.modify(lp, registers::salesInputOf(d)), shell::CatalogueRefusal);
    EXPECT_THROW(sales.remove(lp, [](const QString&) { return true; }), shell::CatalogueRefusal);
}

TEST_F(InvoicePostingTest, TheColumnAndTheRegisterBookingDecideWhatTheDocumentCarries)
{
    struct Case {
        const char* column;
        const char* event;
        bool bookVat;
        const char* kol7;
        const char* kol8;
        const char* wart22; // the register's 22 % row
    };
    // The column picks which of SPRZED_WYR and SPRZED_USL receives the 200 net. BKSIEGVAT decides
    // whether the 22 % row and its VAT are filled.
    const Case cases[] = {
        {"7", "SPR", true, "200", "0", "200"},
        {"8", "USL", false, "0", "200", "0"}, // not booked to the register: no rate rows, the income stays
        {"0", "ZERO", true, "0", "0", "200"}, // no ledger column: no income, the event still counts it
        {"0", "ZERO", false, "0", "0", "0"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + (c.bookVat ? " booked" : " not booked"));
        // Case n is issued on the 15th of month n, so each case has its own entry, sums row, event
        // month and product month, and nothing accumulates across cases.
        const int month = ++number; // each case in a month of its own
        InvoiceDraft d = newDraft(QStringLiteral("B"), number, QDate(2026, month, 15), c.event, c.column,
                                  {invoiceItem("TOW1", "100", 2, "22")});
        // Set after newDraft, overriding whatever newInvoice put in BKSIEGVAT.
        d.header().setBoolean(QStringLiteral("BKSIEGVAT"), c.bookVat);
        save(d);
        const store::Record doc = invoiceDocuments().back();
        EXPECT_EQ(doc.money(QStringLiteral("WART22")), zl(c.wart22));
        EXPECT_EQ(doc.money(QStringLiteral("VAT22")), c.bookVat ? zl("44") : Money());
        EXPECT_EQ(doc.money(QStringLiteral("SPRZED_WYR")), zl(c.kol7));
        EXPECT_EQ(doc.money(QStringLiteral("SPRZED_USL")), zl(c.kol8));
        EXPECT_EQ(rsEntry(month)->money(QStringLiteral("SPRZED_WYR")), zl(c.kol7));
        EXPECT_EQ(rsEntry(month)->money(QStringLiteral("SPRZED_USL")), zl(c.kol8));
        EXPECT_EQ(sumsRow(month).money(QStringLiteral("SPRZED_WYR")), zl(c.kol7));
        EXPECT_EQ(sumsRow(month).money(QStringLiteral("SPRZED_USL")), zl(c.kol8));
        EXPECT_EQ(sumsRow(month).integer(QStringLiteral("POZYCJE")), 1);
        // The event takes the sum of both ledger columns, so with column "0" its value is zero,
        // yet its count is still 1.
        EXPECT_EQ(eventValue(c.event, month), zl(c.kol7) + zl(c.kol8));
        EXPECT_EQ(eventCount(c.event, month), 1);
        // The product statistics come out the same, 200 and 20000, whatever the column or booking.
        EXPECT_EQ(productMonth("TOW1", month), std::make_tuple(zl("200"), int64_t{20000}, 1));
    }
}

TEST_F(InvoicePostingTest, AChangeMovesTheAmountsBetweenEventsAndProducts)
{
    save(newDraft(QStringLiteral("A"), 1, March10, "SPR", "7", threeItems()));
    // The saved invoice is read back as an editable draft; the dereference expects A/1 to be
    // found.
    InvoiceDraft d = *storedInvoiceDraft(program, {QStringLiteral("A"), 1}, parameters);
    d.header().setText(QStringLiteral("BZDARZ"), QStringLiteral("USL"));
    d.header().setText(QStringLiteral("BDOKOL"), QStringLiteral("8"));
    // After this removal USL1 moves to index 0, so the next changeItem(0) changes USL1 and not the
    // exempt item.
    d.removeItem(0);                                                    // TOW1 goes
    d.changeItem(0, invoiceItem("USL1", "50", 4, "7"), March10);              // USL1 1 → 4
    d.addItem(invoiceItem("TOW1", "5", 1, "22"), QDateTime(March10, QTime(12, 0)), March10); // TOW1 again, smaller
    // The gross has changed, so the single term is rebuilt to match it.
    payWhole(d);
    const store::Record header = save(d);
    // 4 × 50 + 30 + 5 = 235
    EXPECT_EQ(header.money(QStringLiteral("BWARTnet")), zl("235"));
    EXPECT_EQ(header.text(QStringLiteral("BKTOWYSTAWIA")), QStringLiteral("Jan Kowalski")); // kept

    const std::vector<store::Record> documents = invoiceDocuments();
    ASSERT_EQ(documents.size(), 1u);
    // Still one document, updated in place to the new event and column, with the whole 235 moved
    // to SPRZED_USL.
    EXPECT_EQ(documents[0].text(QStringLiteral("KONTO")), QStringLiteral("USL"));
    EXPECT_EQ(documents[0].money(QStringLiteral("SPRZED_USL")), zl("235"));
    EXPECT_EQ(documents[0].money(QStringLiteral("SPRZED_WYR")), Money());
    EXPECT_EQ(rsEntry(3)->money(QStringLiteral("SPRZED_WYR")), Money());
    EXPECT_EQ(rsEntry(3)->money(QStringLiteral("SPRZED_USL")), zl("235"));
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_USL")), zl("235"));
    EXPECT_EQ(sumsRow(3).integer(QStringLiteral("POZYCJE")), 1);
    // The old event's March value and count return to zero, so the saved amounts left SPR and were
    // not doubled.
    EXPECT_EQ(eventValue("SPR", 3), Money());
    EXPECT_EQ(eventCount("SPR", 3), 0);
    EXPECT_EQ(eventValue("USL", 3), zl("235"));
    EXPECT_EQ(eventCount("USL", 3), 1);
    // TOW1's earlier 200 for two pieces is replaced by the new 5 for one piece, still counted
    // once.
    EXPECT_EQ(productMonth("TOW1", 3), std::make_tuple(zl("5"), int64_t{10000}, 1));
    // USL1 is now 4 × 50 = 200 with quantity 40000, still one item.
    EXPECT_EQ(productMonth("USL1", 3), std::make_tuple(zl("200"), int64_t{40000}, 1));
    // The stored items are USL1, the exempt item and the new TOW1.
    EXPECT_EQ(readInvoiceItems(program, {QStringLiteral("A"), 1}).size(), 3u);
    EXPECT_EQ(readPaymentTerms(program, {QStringLiteral("A"), 1}).size(), 1u);
}

TEST_F(InvoicePostingTest, AMissingRegisterDocumentIsMadeAnewOnAChangeAndSkippedOnADelete)
{
    save(newDraft(QStringLiteral("A"), 1, March10, "SPR", "7", threeItems()));
    // Removes the first row of the sales table inside a unit; here that row is the invoice's only
    // document.
    const auto dropDocument = [&] {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, registers::SalesTable);
        cursor->first();
        inUnit(*cursor, [&] { cursor->remove(); });
    };
    dropDocument();
    // Saving the unchanged stored draft with no document present writes a new document carrying
    // the full 280.
    save(*storedInvoiceDraft(program, {QStringLiteral("A"), 1}, parameters));
    ASSERT_EQ(invoiceDocuments().size(), 1u);
    EXPECT_EQ(invoiceDocuments()[0].money(QStringLiteral("SPRZED_WYR")), zl("280"));

    dropDocument();
    // Deleting while the document is absent still removes the header and reverses the product
    // statistics to zero.
    deleteInvoice(program, {QStringLiteral("A"), 1});
    EXPECT_EQ(count(InvoiceTable), 0);
    EXPECT_EQ(productMonth("TOW1", 3), std::make_tuple(Money(), int64_t{0}, 0));
}

TEST_F(InvoicePostingTest, ADeleteReversesEverything)
{
    save(newDraft(QStringLiteral("A"), 1, March10, "SPR", "7", threeItems()));
    // A/2 nets 1, so after A/1 goes every sum equals A/2's own amounts.
    save(newDraft(QStringLiteral("A"), 2, March10, "SPR", "7", {invoiceItem("TOW1", "1", 1, "22")}));
    deleteInvoice(program, {QStringLiteral("A"), 1});

    EXPECT_FALSE(readInvoiceHeader(program, {QStringLiteral("A"), 1}));
    EXPECT_TRUE(readInvoiceItems(program, {QStringLiteral("A"), 1}).empty());
    EXPECT_TRUE(readPaymentTerms(program, {QStringLiteral("A"), 1}).empty());
    ASSERT_EQ(invoiceDocuments().size(), 1u);
    EXPECT_EQ(invoiceDocuments()[0].text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/A/2/2026"));
    // 280 + 1 less A/1's 280 leaves 1.
    EXPECT_EQ(rsEntry(3)->money(QStringLiteral("SPRZED_WYR")), zl("1"));
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("1"));
    EXPECT_EQ(sumsRow(3).integer(QStringLiteral("POZYCJE")), 1);
    EXPECT_EQ(eventValue("SPR", 3), zl("1"));
    EXPECT_EQ(eventCount("SPR", 3), 1);
    EXPECT_EQ(productMonth("TOW1", 3), std::make_tuple(zl("1"), int64_t{10000}, 1));
    EXPECT_EQ(productMonth("USL1", 3), std::make_tuple(Money(), int64_t{0}, 0));

    // A second delete of the same key must throw StoreError with this exact message.
    try {
        deleteInvoice(program, {QStringLiteral("A"), 1});
        FAIL() << "a deleted invoice was deleted again";
    } catch (const store::StoreError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nie ma faktury o serii „A” i numerze 1."));
    }
}

namespace {

// Every record of the tables a save or delete writes, as text.
QStringList tablesAsText(shell::Program& program)
{
    // One line per record, prefixed by its table name and in cursor order, so comparing two
    // snapshots compares both content and order.
    QStringList lines;
    // The eight tables the checks below expect a save or delete to write.
    for (const char* table : {"fadok", "fapoz", "fapla", "rejs", "oper", "zdarzenia", "asort", "suma_mc"}) {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QString::fromLatin1(table));
        for (cursor->first(); !cursor->eof(); cursor->next()) {
            const store::Record& r = cursor->record();
            QStringList values;
            for (size_t f = 0; f < r.table().fields.size(); ++f) {
                const int field = static_cast<int>(f);
                // Money fields go through toDecimalString and every other field through
                // QVariant::toString.
                values << (r.table().fields[f].type == store::FieldType::Money ? r.money(field).toDecimalString()
                                                                                : r.value(field).toString());
            }
            lines << QString::fromLatin1(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

} // namespace

TEST_F(InvoicePostingTest, AFailureInTheMiddleLeavesEveryTableAsItWas)
{
    save(newDraft(QStringLiteral("A"), 1, March10, "SPR", "7", threeItems()));
    InvoiceDraft change = *storedInvoiceDraft(program, {QStringLiteral("A"), 1}, parameters);
    change.addItem(invoiceItem("TOW1", "7", 7, "22"), QDateTime(March10, QTime(13, 0)), March10);
    payWhole(change);
    const InvoiceDraft another = newDraft(QStringLiteral("A"), 2, March10, "SPR", "7", threeItems());
    const QStringList before = tablesAsText(program);
    // An empty snapshot would make the equality checks below meaningless.
    ASSERT_FALSE(before.isEmpty());

    // Maintenance holding a table: the sales register is reached after the header, items, terms
    // and product statistics are written, the monthly sums last of all.
    for (const char* table : {"rejs", "suma_mc"}) {
        SCOPED_TRACE(table);
        int told = 0;
        // A fresh counter for each held table.
        program.monthSumsChanged = [&] { ++told; };
        {
            // The exclusive cursor is held only within this block and is released before the
            // snapshot is compared.
            auto held = program.tables().open(store::Alias::RORODIROFIRMA, QString::fromLatin1(table),
                                              store::Cursor::Access::Exclusive);
            // A new invoice, a change and a delete must each fail while the table is held.
            EXPECT_THROW(save(another), store::StoreError);
            EXPECT_THROW(save(change), store::StoreError);
            EXPECT_THROW(deleteInvoice(program, {QStringLiteral("A"), 1}), store::StoreError);
        }
        // Every earlier write of each failed operation was undone.
        EXPECT_EQ(tablesAsText(program), before);
        EXPECT_EQ(told, 3); // the screen following the sums is told again each time
    }
    // The callback captures the loop's told by reference, and that variable no longer exists after
    // the loop.
    program.monthSumsChanged = nullptr;

    // And the same saves go through afterwards.
    save(another);
    save(change);
    // Worked: the changed A/1 adds 7 × 7 = 49 to its 280, and A/2 brings another 280, totalling
    // 609.
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("280") + zl("280") + zl("49"));
}

TEST_F(InvoicePostingTest, TheEditorsChecksAreMadeAgainOnWhatIsStored)
{
    save(newDraft(QStringLiteral("A"), 1, March10, "SPR", "7", threeItems()));
    const QStringList before = tablesAsText(program);

    // Removing the only term leaves the terms paying nothing of the gross.
    InvoiceDraft unequalTerms = newDraft(QStringLiteral("A"), 2, March10, "SPR", "7", threeItems());
    unequalTerms.removeTerm(0);
    InvoiceDraft changedDate = *storedInvoiceDraft(program, {QStringLiteral("A"), 1}, parameters);
    changedDate.header().setDate(QStringLiteral("BDATA"), March10.addDays(1));
    InvoiceDraft gone = *storedInvoiceDraft(program, {QStringLiteral("A"), 1}, parameters);
    // Re-keyed to A/7, a number never stored, while still marked as a stored invoice.
    setInvoiceKey(gone.header(), {QStringLiteral("A"), 7});

    struct Case {
        const char* what;
        InvoiceDraft draft;
        QString message; // empty: refused by the store as gone
    };
    const Case cases[] = {
        {"a number taken", newDraft(QStringLiteral("A"), 1, March10, "SPR", "7", threeItems()), NumberTakenText},
        {"number 0", newDraft(QStringLiteral("A"), 0, March10, "SPR", "7", threeItems()), InvalidNumberText},
        {"terms short of the gross", unequalTerms, PaymentsDifferText},
        {"a stored invoice's issue date changed", changedDate, IdentityChangedText},
        {"a stored invoice that is not there", gone, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Each draft must be refused. A CatalogueRefusal must carry the expected text, and a
            // StoreError is accepted only for the case with no text.
            save(c.draft);
            ADD_FAILURE() << "saved";
        } catch (const shell::CatalogueRefusal& refusal) {
            EXPECT_EQ(refusal.message(), c.message);
        } catch (const store::StoreError& e) {
            EXPECT_TRUE(c.message.isEmpty()) << e.message().toStdString();
        }
        // After each refusal the tables still match the snapshot taken before.
        EXPECT_EQ(tablesAsText(program), before);
    }
}
