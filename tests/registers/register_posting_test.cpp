// Posting of sales documents into the month's "RS" entry and of purchase documents into their own
// "RZ" entries. The monthly sums are the register operations' to keep: posting leaves them alone.

#include "ledger/ledger_entry.h"
#include "ledger/ledger_fixture.h"
#include "registers/register_posting.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <stdexcept>
#include <vector>

namespace {

using namespace registers;

// The helpers build sales and purchase register records and read back the ledger table of the test
// company.
class RegisterPostingTest : public CompanyTest {
protected:
    // ZAPLAT_WAR is set to 999 so that the tests can show the RS entry's paid amount is summed
    // from the posted columns and not taken from the document.
    static store::Record sale(const QDate& issued, const char* column7, const char* column8, int column = 7)
    {
        store::Record r(store::findTable(QStringLiteral("rejs")));
        r.setDate(QStringLiteral("DataWyst"), issued);
        r.setInteger(QStringLiteral("DoKol"), column);
        r.setMoney(QStringLiteral("SPRZED_WYR"), zl(column7));
        r.setMoney(QStringLiteral("SPRZED_USL"), zl(column8));
        r.setMoney(QStringLiteral("ZAPLAT_WAR"), zl("999")); // the paid amount is not posted
        return r;
    }

    // Purchase document number 17, F/12, received 5 May: 80.00 in column 10, 20.00 in column 14.
    static store::Record purchase()
    {
        // Every text and date field is filled so that the purchase test can check each one in the
        // RZ entry. LP 17 is what the entry keeps as ZrodloLP.
        store::Record r(store::findTable(QStringLiteral("rejz")));
        r.setInteger(QStringLiteral("LP"), 17);
        r.setText(QStringLiteral("NUMER_DOK"), QStringLiteral("F/12"));
        r.setDate(QStringLiteral("DataWyst"), QDate(2026, 5, 2));
        r.setDate(QStringLiteral("DataKsieg"), QDate(2026, 5, 5));
        r.setText(QStringLiteral("RODB"), QStringLiteral("123-456-78-90"));
        r.setText(QStringLiteral("SODB"), QStringLiteral("HURT"));
        r.setText(QStringLiteral("NAZWA"), QStringLiteral("Hurtownia"));
        r.setText(QStringLiteral("ADRES"), QStringLiteral("Łódź"));
        r.setText(QStringLiteral("KONTO"), QStringLiteral("TOW"));
        r.setText(QStringLiteral("TRESC"), QStringLiteral("Zakup towaru"));
        r.setText(QStringLiteral("UWAGI"), QStringLiteral("uwagi"));
        r.setText(QStringLiteral("ZAPLAT_SPO"), QStringLiteral("przelew"));
        r.setDate(QStringLiteral("ZAPLAT_TER"), QDate(2026, 5, 19));
        r.setMoney(QStringLiteral("TOWARY"), zl("80"));
        r.setMoney(QStringLiteral("KOSZTY"), zl("20"));
        return r;
    }

    std::vector<store::Record> ledgerEntries()
    {
        // A new cursor is opened on each call, so the list reflects every post made so far.
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
        std::vector<store::Record> all;
        for (cursor->first(); !cursor->eof(); cursor->next())
            all.push_back(cursor->record());
        return all;
    }

    // Exactly one entry is expected. When there is none, an empty Record is returned instead of
    // calling front() on an empty vector, so the test goes on to report the failed expectations.
    store::Record onlyEntry()
    {
        const auto all = ledgerEntries();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? store::Record() : all.front();
    }

    // Both helpers read the month's row through the fixture's sumsRow, which the tests use to show
    // that posting leaves the monthly sums at zero.
    Money sum(int month, const char* column) { return sumsRow(month).money(QString::fromLatin1(column)); }
    int counted(int month) { return sumsRow(month).integer(QStringLiteral("POZYCJE")); }
};

} // namespace

TEST_F(RegisterPostingTest, SalesOfAMonthAccumulateInOneEntryThatStaysAtZero)
{
    const store::Record first = sale(QDate(2026, 3, 4), "100", "0", 7);
    const store::Record second = sale(QDate(2026, 3, 20), "0", "50", 8);

    // The first post creates the March RS entry. It has ZrodloLP 0 rather than null and is dated
    // on the last day of the month. Its DoKol comes from the document, and its paid amount is 100
    // + 0 from the columns rather than the document's 999.
    PostSalesToLedger(program, true, first);
    store::Record rs = onlyEntry();
    EXPECT_EQ(rs.text(QStringLiteral("Zrodlo")), QStringLiteral("RS"));
    EXPECT_EQ(rs.integer(QStringLiteral("ZrodloLP")), 0);
    EXPECT_FALSE(rs.isNull(QStringLiteral("ZrodloLP")));
    EXPECT_EQ(rs.text(QStringLiteral("NUMER_DOK")), QStringLiteral("RS"));
    EXPECT_EQ(rs.date(QStringLiteral("DataKsieg")), QDate(2026, 3, 31));
    EXPECT_EQ(rs.date(QStringLiteral("DataDok")), QDate(2026, 3, 31));
    EXPECT_EQ(rs.date(QStringLiteral("ZAPLAT_TER")), QDate(2026, 3, 31));
    EXPECT_EQ(rs.text(QStringLiteral("TRESC")), QStringLiteral("Suma z rejestru sprzedaży"));
    EXPECT_EQ(rs.text(QStringLiteral("ZAPLAT_SPO")), QStringLiteral("info w RS"));
    EXPECT_EQ(rs.integer(QStringLiteral("DoKol")), 7);
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(rs.money(QStringLiteral("ZAPLAT_WAR")), zl("100"));

    // The second sale adds its columns to the same entry, giving SPRZED_USL 50 and a paid amount
    // of 100 + 50 = 150. DoKol stays 7 even though this document's column is 8.
    PostSalesToLedger(program, true, second);
    rs = onlyEntry();
    EXPECT_EQ(rs.integer(QStringLiteral("DoKol")), 7); // the column is the first document's
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_USL")), zl("50"));
    EXPECT_EQ(rs.money(QStringLiteral("ZAPLAT_WAR")), zl("150"));

    // A false call subtracts the document's columns: SPRZED_WYR becomes 100 − 100 = 0 and the paid
    // amount becomes 150 − 100 = 50.
    PostSalesToLedger(program, false, first);
    rs = onlyEntry();
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_WYR")), Money());
    EXPECT_EQ(rs.money(QStringLiteral("ZAPLAT_WAR")), zl("50"));

    PostSalesToLedger(program, false, second);
    rs = onlyEntry(); // never deleted
    // With both documents taken out, every ledger amount is zero, but the entry itself is still
    // there.
    EXPECT_EQ(ledger::ledgerAmountsOf(rs), ledger::LedgerAmounts{});
    EXPECT_EQ(rs.money(QStringLiteral("ZAPLAT_WAR")), Money());

    // Another month has its own entry.
    PostSalesToLedger(program, true, sale(QDate(2026, 4, 1), "10", "0"));
    EXPECT_EQ(ledgerEntries().size(), 2u);

    // The monthly sums are not posting's to keep.
    for (int month : {3, 4}) {
        // Posting changes neither the monthly sums nor the document count of either month.
        EXPECT_EQ(sum(month, "SPRZED_WYR"), Money());
        EXPECT_EQ(counted(month), 0);
    }
}

TEST_F(RegisterPostingTest, SalesEntryIsDatedOnTheLastDayOfTheDocumentsMonth)
{
    const struct {
        QDate issued, booked;
    } cases[] = {{QDate(2028, 2, 10), QDate(2028, 2, 29)},
                 {QDate(2026, 2, 28), QDate(2026, 2, 28)},
                 {QDate(2026, 12, 1), QDate(2026, 12, 31)},
                 {QDate(2026, 4, 30), QDate(2026, 4, 30)}};
    for (const auto& c : cases) {
        PostSalesToLedger(program, true, sale(c.issued, "1", "0"));
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
        // The RS entry is looked up by source and booking date through the ixZrodlo index, which
        // gives one key for each month.
        cursor->setIndex(QStringLiteral("ixZrodlo"));
        EXPECT_TRUE(cursor->findKey({QStringLiteral("RS"), c.booked})) << c.issued.toString(Qt::ISODate).toStdString();
    }
    // The four sales fall in four different months, so four separate entries result.
    EXPECT_EQ(ledgerEntries().size(), 4u);
}

TEST_F(RegisterPostingTest, SalesRemovalWithoutAnEntryCreatesOneWithNegatedAmounts)
{
    // Taking out a sale when its month has no entry still creates one, with every amount negated:
    // −30, −12.5 and a paid amount of −(30 + 12.5) = −42.5. DoKol comes from the document, here 8.
    PostSalesToLedger(program, false, sale(QDate(2026, 6, 15), "30", "12.5", 8));
    const store::Record rs = onlyEntry();
    EXPECT_EQ(rs.date(QStringLiteral("DataKsieg")), QDate(2026, 6, 30));
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_WYR")), zl("-30"));
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_USL")), zl("-12.5"));
    EXPECT_EQ(rs.money(QStringLiteral("ZAPLAT_WAR")), zl("-42.5"));
    EXPECT_EQ(rs.integer(QStringLiteral("DoKol")), 8);
}

TEST_F(RegisterPostingTest, PurchaseEntryIsCreatedRewrittenAndRemoved)
{
    const store::Record doc = purchase();
    // The fourth argument becomes the entry's DoKol. The entry's number gets the prefix "RZ-", its
    // DataKsieg is the document's receipt date, its DataDok is the document's DataWyst, and its
    // paid amount is 80 + 20 = 100.
    PostPurchaseToLedger(program, true, doc, 10);
    store::Record rz = onlyEntry();
    EXPECT_EQ(rz.text(QStringLiteral("Zrodlo")), QStringLiteral("RZ"));
    EXPECT_EQ(rz.integer(QStringLiteral("ZrodloLP")), 17);
    EXPECT_EQ(rz.text(QStringLiteral("NUMER_DOK")), QStringLiteral("RZ-F/12"));
    EXPECT_EQ(rz.date(QStringLiteral("DataKsieg")), QDate(2026, 5, 5));
    EXPECT_EQ(rz.date(QStringLiteral("DataDok")), QDate(2026, 5, 2));
    EXPECT_EQ(rz.text(QStringLiteral("RODB")), QStringLiteral("123-456-78-90"));
    EXPECT_EQ(rz.text(QStringLiteral("SODB")), QStringLiteral("HURT"));
    EXPECT_EQ(rz.text(QStringLiteral("NAZWA")), QStringLiteral("Hurtownia"));
    EXPECT_EQ(rz.text(QStringLiteral("ADRES")), QStringLiteral("Łódź"));
    EXPECT_EQ(rz.text(QStringLiteral("KONTO")), QStringLiteral("TOW"));
    EXPECT_EQ(rz.text(QStringLiteral("TRESC")), QStringLiteral("Zakup towaru"));
    EXPECT_EQ(rz.text(QStringLiteral("UWAGI")), QStringLiteral("uwagi"));
    EXPECT_EQ(rz.text(QStringLiteral("ZAPLAT_SPO")), QStringLiteral("przelew"));
    EXPECT_EQ(rz.date(QStringLiteral("ZAPLAT_TER")), QDate(2026, 5, 19));
    EXPECT_EQ(rz.integer(QStringLiteral("DoKol")), 10);
    EXPECT_EQ(rz.money(QStringLiteral("TOWARY")), zl("80"));
    EXPECT_EQ(rz.money(QStringLiteral("KOSZTY")), zl("20"));
    EXPECT_EQ(rz.money(QStringLiteral("SPRZED_WYR")), Money());
    EXPECT_EQ(rz.money(QStringLiteral("ZAPLAT_WAR")), zl("100"));
    EXPECT_EQ(sum(5, "TOWARY"), Money()); // the register operations count the document
    EXPECT_EQ(counted(5), 0);
    // The entry's LP is kept so that it can be compared after the document is posted again.
    const int entryNumber = rz.integer(QStringLiteral("LP"));

    // Posting the changed document again rewrites the same entry.
    store::Record changed = purchase();
    changed.setText(QStringLiteral("NUMER_DOK"), QStringLiteral("F/12a"));
    changed.setMoney(QStringLiteral("TOWARY"), Money());
    changed.setMoney(QStringLiteral("PLACE"), zl("7.25"));
    // The same document LP 17 means the same entry is rewritten rather than a second one added.
    // The new DoKol is 13, and the paid amount is 0 + 20 + 7.25 = 27.25.
    PostPurchaseToLedger(program, true, changed, 13);
    rz = onlyEntry();
    EXPECT_EQ(rz.integer(QStringLiteral("LP")), entryNumber);
    EXPECT_EQ(rz.text(QStringLiteral("NUMER_DOK")), QStringLiteral("RZ-F/12a"));
    EXPECT_EQ(rz.integer(QStringLiteral("DoKol")), 13);
    EXPECT_EQ(rz.money(QStringLiteral("TOWARY")), Money());
    EXPECT_EQ(rz.money(QStringLiteral("PLACE")), zl("7.25"));
    EXPECT_EQ(rz.money(QStringLiteral("ZAPLAT_WAR")), zl("27.25"));

    // Amounts that cancel out over the columns still belong in the ledger.
    store::Record cancelling = purchase();
    cancelling.setMoney(QStringLiteral("KOSZTY"), zl("-80"));
    // TOWARY 80 and KOSZTY −80 add up to zero, but a column is still non-zero, so the entry is
    // kept with the −80.
    PostPurchaseToLedger(program, true, cancelling, 10);
    EXPECT_EQ(onlyEntry().money(QStringLiteral("KOSZTY")), zl("-80"));

    // A document whose columns all become zero loses its entry.
    store::Record zero = purchase();
    zero.setMoney(QStringLiteral("TOWARY"), Money());
    zero.setMoney(QStringLiteral("KOSZTY"), Money());
    // With every column at zero, the post deletes the entry instead of writing one.
    PostPurchaseToLedger(program, true, zero, 10);
    EXPECT_TRUE(ledgerEntries().empty());

    // Removing a document that has no entry changes nothing.
    PostPurchaseToLedger(program, false, doc, 10);
    EXPECT_TRUE(ledgerEntries().empty());

    // Removing one that has removes it, and only it.
    PostPurchaseToLedger(program, true, doc, 10);
    store::Record other = purchase();
    other.setInteger(QStringLiteral("LP"), 18);
    PostPurchaseToLedger(program, true, other, 10);
    PostPurchaseToLedger(program, false, doc, 10);
    EXPECT_EQ(onlyEntry().integer(QStringLiteral("ZrodloLP")), 18);
}

TEST_F(RegisterPostingTest, PurchaseMovedToAnotherReceiptDateMovesItsEntry)
{
    const store::Record stored = purchase();
    PostPurchaseToLedger(program, true, stored, 10);

    store::Record moved = purchase();
    moved.setDate(QStringLiteral("DataKsieg"), QDate(2026, 6, 6));
    // The browser's change: take out with the stored document, add with the new one.
    PostPurchaseToLedger(program, false, stored, 10);
    PostPurchaseToLedger(program, true, moved, 10);

    const store::Record rz = onlyEntry();
    EXPECT_EQ(rz.date(QStringLiteral("DataKsieg")), QDate(2026, 6, 6));
    EXPECT_EQ(rz.integer(QStringLiteral("ZrodloLP")), 17);
    EXPECT_EQ(rz.money(QStringLiteral("TOWARY")), zl("80"));

    // A removal under the old receipt date finds nothing and leaves the 6 June entry alone.
    PostPurchaseToLedger(program, false, stored, 10);
    EXPECT_EQ(onlyEntry().date(QStringLiteral("DataKsieg")), QDate(2026, 6, 6));
}

TEST_F(RegisterPostingTest, PostingInsideAUnitOfWorkThatFailsLeavesNothing)
{
    PostSalesToLedger(program, true, sale(QDate(2026, 3, 4), "100", "0"));
    PostPurchaseToLedger(program, true, purchase(), 10);

    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
    try {
        // The unit is never committed, because the exception leaves the block first. The checks
        // below expect that nothing from the three posts inside it remains: March stays at 100,
        // there is no July entry, and the entry of document 17 is still there.
        store::UnitOfWork unit(cursor->databasePtr());
        PostSalesToLedger(program, true, sale(QDate(2026, 3, 5), "40", "0"));
        PostSalesToLedger(program, true, sale(QDate(2026, 7, 5), "40", "0"));
        PostPurchaseToLedger(program, false, purchase(), 10);
        throw std::runtime_error("the document could not be written");
    } catch (const std::runtime_error&) {
    }

    const auto all = ledgerEntries();
    // Only the two entries posted before the unit are expected.
    ASSERT_EQ(all.size(), 2u);
    for (const store::Record& e : all) {
        if (e.text(QStringLiteral("Zrodlo")) == QStringLiteral("RS")) {
            EXPECT_EQ(e.date(QStringLiteral("DataKsieg")), QDate(2026, 3, 31));
            EXPECT_EQ(e.money(QStringLiteral("SPRZED_WYR")), zl("100"));
        } else {
            EXPECT_EQ(e.integer(QStringLiteral("ZrodloLP")), 17);
            EXPECT_EQ(e.money(QStringLiteral("TOWARY")), zl("80"));
        }
    }
}

TEST_F(RegisterPostingTest, DocumentWithoutItsMonthsDateIsNotPosted)
{
    // Without the date that picks the month or the entry, posting throws StoreError, both when
    // adding and when taking out, and writes nothing.
    store::Record undatedSale = sale(QDate(2026, 3, 4), "100", "0");
    undatedSale.setNull(QStringLiteral("DataWyst"));
    EXPECT_THROW(PostSalesToLedger(program, true, undatedSale), store::StoreError);

    store::Record unreceived = purchase();
    unreceived.setNull(QStringLiteral("DataKsieg"));
    EXPECT_THROW(PostPurchaseToLedger(program, true, unreceived, 10), store::StoreError);
    EXPECT_THROW(PostPurchaseToLedger(program, false, unreceived, 10), store::StoreError);

    EXPECT_TRUE(ledgerEntries().empty());
}
