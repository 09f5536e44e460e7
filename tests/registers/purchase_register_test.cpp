// The purchase register's insert, modify and delete: the document, its own "RZ" ledger entry, the
// event statistics (where a purchase counts negative) and the monthly sums.

#include "ledger/ledger_columns.h"
#include "register_fixture.h"
#include "registers/purchase_register.h"
#include "registers/register_document.h"
#include "store/store_error.h"

namespace {

using namespace registers;

// Drives PurchaseRegister through insert, modify and remove, then reads back four things: the
// stored document, the ledger entries whose Zrodlo is RZ, the event's monthly value and count, and
// the month's sums row. The helpers purchase and f12 build input the way the editor does, calling
// recomputePurchase after every amount so the derived column and not-booked amounts match. Each
// test checks that the side records follow the document through every change. It also checks that
// refused input throws LedgerRefusal and leaves the register, ledger and statistics untouched.
const QString invalidColumnText =
    QStringLiteral("Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej.");

class PurchaseRegisterTest : public RegisterTest {
protected:
    // Built on the fixture's program, so each call writes to the same company that the reader
    // helpers query.
    PurchaseRegister purchases{program};

    // A purchase of `net` at 0% booked whole to `column`, as the editor computes it.
    static PurchaseDocumentInput purchase(const char* net, int column = 14, int day = 5)
    {
        PurchaseDocumentInput in;
        in.day = day;
        in.NUMER_DOK = QStringLiteral("zk/1");
        in.KONTO = QStringLiteral("TOW");
        // DoKol names the one ledger column that takes the whole net. Column 0, as in
        // purchase("0", 0) or purchase("100", 0), leaves the document without ledger amounts, so
        // the net ends up in NieKsieg.
        in.DoKol = column;
        in.amounts.net[Row00] = zl(net);
        // Runs last so that the columns and the not-booked part follow from DoKol and the net just
        // set.
        recomputePurchase(in, true);
        return in;
    }

    // Document F/12 received on `day` May: 80.00 into column 10 and 20.00 into column 14.
    static PurchaseDocumentInput f12(int day = 5)
    {
        PurchaseDocumentInput in = purchase("100", 14, day);
        in.NUMER_DOK = QStringLiteral("F/12");
        in.DataWyst = QDate(2026, 5, 2);
        in.NAZWA = QStringLiteral("Hurtownia");
        // Worked numbers: the net is 100, Kol10 takes 80, and the test expects the remaining 20 in
        // column 14 (TOWARY 80, KOSZTY 20).
        in.columns.Kol10 = zl("80");
        // Recomputed again after Kol10 changes, so the amount in column 14 follows the new split.
        recomputePurchase(in, true);
        return in;
    }

    // Keeps only the entries the purchase register made for its own documents, which all carry
    // origin RZ.
    std::vector<store::Record> rzEntries()
    {
        std::vector<store::Record> rz;
        for (const store::Record& e : ledgerEntries())
            if (e.text(QStringLiteral("Zrodlo")) == QStringLiteral("RZ"))
                rz.push_back(e);
        return rz;
    }
};

} // namespace

TEST_F(PurchaseRegisterTest, DocumentWithLedgerAmountsGetsItsOwnEntryAndMovesWithItsReceiptDay)
{
    // These sixteen documents have no ledger column and make no entry. F/12 still gets LP 17, so
    // LP counts register documents, not ledger entries.
    for (int i = 1; i <= 16; ++i) // documents 1..16 carry no ledger amounts
        purchases.insert(5, purchase("0", 0));
    EXPECT_TRUE(ledgerEntries().empty());

    const store::Record doc = purchases.insert(5, f12());
    ASSERT_EQ(doc.integer(QStringLiteral("LP")), 17);
    EXPECT_EQ(doc.money(QStringLiteral("TOWARY")), zl("80"));
    EXPECT_EQ(doc.money(QStringLiteral("KOSZTY")), zl("20"));
    // With two columns filled, the stored document's DoKol is null. Its RZ entry below still
    // carries 14 and the 80/20 split.
    EXPECT_TRUE(doc.isNull(QStringLiteral("DoKol")));
    ASSERT_EQ(rzEntries().size(), 1u);
    store::Record rz = rzEntries().front();
    // The entry's number is the document number prefixed with RZ-, and ZrodloLP points back to LP
    // 17. DataKsieg is the receipt day (5 May) and DataDok is the issue date (2 May).
    EXPECT_EQ(rz.text(QStringLiteral("NUMER_DOK")), QStringLiteral("RZ-F/12"));
    EXPECT_EQ(rz.integer(QStringLiteral("ZrodloLP")), 17);
    EXPECT_EQ(rz.date(QStringLiteral("DataKsieg")), QDate(2026, 5, 5));
    EXPECT_EQ(rz.date(QStringLiteral("DataDok")), QDate(2026, 5, 2));
    EXPECT_EQ(rz.integer(QStringLiteral("DoKol")), 14);
    EXPECT_EQ(rz.money(QStringLiteral("TOWARY")), zl("80"));
    EXPECT_EQ(rz.money(QStringLiteral("KOSZTY")), zl("20"));
    // ZAPLAT_WAR is the whole 100 at 0% VAT: 80 in one column plus 20 in the other.
    EXPECT_EQ(rz.money(QStringLiteral("ZAPLAT_WAR")), zl("100"));
    EXPECT_EQ(sum(5, "TOWARY"), zl("80"));
    EXPECT_EQ(sum(5, "KOSZTY"), zl("20"));
    EXPECT_EQ(counted(5), 1);
    // A purchase counts negative, so TOW holds -100. The count is 17 because every document counts
    // in its event, whether or not it has ledger amounts.
    EXPECT_EQ(eventValue("TOW", 5), zl("-100"));
    EXPECT_EQ(eventCount("TOW", 5), 17);

    PurchaseDocumentInput moved = purchaseInputOf(doc, 14);
    moved.day = 6;
    // Moving the receipt day from 5 to 6 keeps exactly one RZ entry with the same ZrodloLP and
    // only changes its booking date. The month's sums, count and event stay as they were because
    // the month did not change.
    purchases.modify(17, moved);
    ASSERT_EQ(rzEntries().size(), 1u);
    rz = rzEntries().front();
    EXPECT_EQ(rz.date(QStringLiteral("DataKsieg")), QDate(2026, 5, 6));
    EXPECT_EQ(rz.integer(QStringLiteral("ZrodloLP")), 17);
    EXPECT_EQ(rz.money(QStringLiteral("TOWARY")), zl("80"));
    EXPECT_EQ(sum(5, "TOWARY"), zl("80"));
    EXPECT_EQ(counted(5), 1);
    EXPECT_EQ(eventValue("TOW", 5), zl("-100"));
    EXPECT_EQ(eventCount("TOW", 5), 17);
    // Only document 17 sits on day 6, so it must follow the sixteen on day 5.
    EXPECT_EQ(purchases.list(5).size(), 17u);
    EXPECT_EQ(purchases.list(5).back().integer(QStringLiteral("LP")), 17); // the latest receipt day last
}

TEST_F(PurchaseRegisterTest, ADocumentWithoutLedgerAmountsCountsOnlyInItsEvent)
{
    // Column 0 sends the whole 100 to NieKsieg. There is no RZ entry and nothing in the sums, yet
    // the TOW event still records -100 and one document.
    const store::Record doc = purchases.insert(5, purchase("100", 0));
    EXPECT_EQ(doc.money(QStringLiteral("NieKsieg")), zl("100"));
    EXPECT_TRUE(ledgerEntries().empty());
    EXPECT_EQ(sum(5, "TOWARY"), Money());
    EXPECT_EQ(counted(5), 0);
    EXPECT_EQ(eventValue("TOW", 5), zl("-100"));
    EXPECT_EQ(eventCount("TOW", 5), 1);

    // Given 50.00 in column 10 it gets its entry and counts in the sums ...
    PurchaseDocumentInput booked = purchaseInputOf(doc, 0);
    EXPECT_EQ(booked.KolNie, zl("100"));
    booked.columns.Kol10 = zl("50");
    recomputePurchase(booked, false);
    // Worked numbers: 100 net less 50 in Kol10 leaves 50 outside the ledger.
    EXPECT_EQ(booked.KolNie, zl("50"));
    const int lp = doc.integer(QStringLiteral("LP"));
    // Gaining ledger amounts creates the entry and raises the month's count. The event is
    // unchanged because the document's value is still 100.
    purchases.modify(lp, booked);
    ASSERT_EQ(rzEntries().size(), 1u);
    EXPECT_EQ(rzEntries().front().money(QStringLiteral("TOWARY")), zl("50"));
    EXPECT_EQ(sum(5, "TOWARY"), zl("50"));
    EXPECT_EQ(counted(5), 1);
    EXPECT_EQ(eventValue("TOW", 5), zl("-100"));
    EXPECT_EQ(eventCount("TOW", 5), 1);

    // ... and back at zero loses both.
    booked.columns.Kol10 = Money();
    purchases.modify(lp, booked);
    EXPECT_TRUE(ledgerEntries().empty());
    EXPECT_EQ(sum(5, "TOWARY"), Money());
    EXPECT_EQ(counted(5), 0);

    // Amounts that cancel out over the columns are ledger amounts all the same.
    booked.columns.Kol10 = zl("30");
    booked.columns.Kol16 = zl("-30");
    // 30 and -30 total zero but still produce an entry and a count, so having ledger amounts does
    // not depend on the total alone.
    purchases.modify(lp, booked);
    EXPECT_EQ(rzEntries().size(), 1u);
    EXPECT_EQ(counted(5), 1);
}

TEST_F(PurchaseRegisterTest, ARowServingOnlyExemptSalesCostsItsGross)
{
    PurchaseDocumentInput in = purchase("0");
    // Row22 is marked ZW and not OP, so it serves only exempt sales. Its cost is the gross 100 +
    // 22 = 122, booked in the default column 14 (KOSZTY), with nothing left in NieKsieg.
    in.amounts.net[Row22] = zl("100");
    in.amounts.vat[Row22] = zl("22");
    in.OP[Row22] = false;
    in.ZW[Row22] = true;
    recomputePurchase(in, true);
    const store::Record doc = purchases.insert(7, in);
    EXPECT_EQ(doc.money(QStringLiteral("KOSZTY")), zl("122"));
    EXPECT_EQ(doc.money(QStringLiteral("NieKsieg")), Money());
    EXPECT_FALSE(doc.boolean(QStringLiteral("OP22")));
    EXPECT_TRUE(doc.boolean(QStringLiteral("ZW22")));
    // Rows the test did not touch keep their OP mark set.
    EXPECT_TRUE(doc.boolean(QStringLiteral("OP07")));
    EXPECT_EQ(sum(7, "KOSZTY"), zl("122"));
    EXPECT_EQ(eventValue("TOW", 7), zl("-122"));
}

TEST_F(PurchaseRegisterTest, AddChangeDeleteLeavesLedgerSumsAndStatisticsWhereTheyBegan)
{
    purchases.insert(8, purchase("40", 10, 1)); // stays throughout
    // Both snapshots are taken after the kept 40 is in, so the final checks compare against a
    // state that already includes it.
    const std::vector<store::Record> ledgerBefore = ledgerEntries();
    const QStringList sumsBefore = sumsOf(8);

    const int lp = purchases.insert(8, f12(9)).integer(QStringLiteral("LP"));
    PurchaseDocumentInput changed = purchaseInputOf(*purchases.find(lp), 12);
    changed.KONTO = QStringLiteral("KOSZT");
    changed.day = 20;
    changed.amounts.net[Row00] = zl("150");
    recomputePurchase(changed, false);
    // Raising the net from 100 to 150 with column 12 chosen leaves 50 in Kol12.
    EXPECT_EQ(changed.columns.Kol12, zl("50"));
    purchases.modify(lp, changed);
    // Column 12's month total is kept under REKLAMA. After the change the document counts under
    // KOSZT (-150), and TOW is left with only the kept document.
    EXPECT_EQ(sum(8, "REKLAMA"), zl("50"));
    EXPECT_EQ(eventValue("KOSZT", 8), zl("-150"));
    EXPECT_EQ(eventCount("TOW", 8), 1);

    // Yes answers every question the removal asks with true.
    EXPECT_TRUE(purchases.remove(lp, Yes));
    EXPECT_EQ(sumsOf(8), sumsBefore);
    const std::vector<store::Record> ledgerAfter = ledgerEntries();
    ASSERT_EQ(ledgerAfter.size(), ledgerBefore.size());
    // Only the ledger amounts of the remaining entry are compared, not the whole record.
    EXPECT_EQ(ledger::ledgerAmountsOf(ledgerAfter.front()), ledger::ledgerAmountsOf(ledgerBefore.front()));
    EXPECT_EQ(eventValue("TOW", 8), zl("-40"));
    EXPECT_EQ(eventCount("TOW", 8), 1);
    EXPECT_EQ(eventValue("KOSZT", 8), Money());
    // Removal takes the changed document out of KOSZT, the event it belonged to last, and restores
    // TOW to -40.
    EXPECT_EQ(eventCount("KOSZT", 8), 0);
    EXPECT_EQ(count(QStringLiteral("rejz")), 1);
}

TEST_F(PurchaseRegisterTest, TheEditorsChecksRefuseBeforeAnythingIsWritten)
{
    // Starts from an accepted 10-net purchase and applies one change, so each case fails on a
    // single field.
    const auto with = [](auto change) {
        PurchaseDocumentInput in = purchase("10");
        change(in);
        return in;
    };
    // Each case pairs an input with the exact refusal text. Columns 7 and 15 share
    // invalidColumnText. REM-K is refused with its own message even though its column is 10.
    const struct {
        const char* what;
        int month;
        PurchaseDocumentInput input;
        QString message;
    } cases[] = {
        {"no month", 0, purchase("1"), QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać dowód księgowy")},
        {"31 June", 6, purchase("1", 14, 31), QStringLiteral("Dzień księgowania musi leżeć między 1 a 30")},
        {"column 7", 6, with([](PurchaseDocumentInput& in) { in.DoKol = 7; }), invalidColumnText},
        {"column 15", 6, with([](PurchaseDocumentInput& in) { in.DoKol = 15; }), invalidColumnText},
        {"stock-taking", 6, with([](PurchaseDocumentInput& in) { in.KONTO = QStringLiteral("REM-K"); }),
         QStringLiteral("Remanent powinien być wprowadzony bezpośrednio do księgi")},
        {"a sales event", 6, with([](PurchaseDocumentInput& in) { in.KONTO = QStringLiteral("spr"); }),
         QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru zakupów")},
    };
    for (const auto& c : cases) {
        // Anything other than LedgerRefusal escapes the try block and fails the test.
        try {
            purchases.insert(c.month, c.input);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ledger::LedgerRefusal& refusal) {
            EXPECT_EQ(refusal.message(), c.message) << c.what;
        }
    }
    // None of the six refused inserts left a row in rejz, a ledger entry, or an SPR count.
    EXPECT_EQ(count(QStringLiteral("rejz")), 0);
    EXPECT_TRUE(ledgerEntries().empty());
    EXPECT_EQ(eventCount("SPR", 6), 0);

    // A refused change leaves the document as it was.
    const int lp = purchases.insert(6, purchase("10")).integer(QStringLiteral("LP"));
    PurchaseDocumentInput toSales = purchaseInputOf(*purchases.find(lp), 14);
    toSales.KONTO = QStringLiteral("USL");
    // USL is one of the fixture's sales events (column 8), so the change is refused. The document
    // keeps TOW and its 10 stays in the sums.
    EXPECT_THROW(purchases.modify(lp, toSales), ledger::LedgerRefusal);
    EXPECT_EQ(purchases.find(lp)->text(QStringLiteral("KONTO")), QStringLiteral("TOW"));
    EXPECT_EQ(sum(6, "KOSZTY"), zl("10"));
}
