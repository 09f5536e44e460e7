// The sales register's insert, modify and delete: the document, the month's "RS" ledger entry, the
// event statistics and the monthly sums, each as one unit of work.

#include "ledger/ledger_columns.h"
#include "register_fixture.h"
#include "registers/register_document.h"
#include "registers/sales_register.h"
#include "store/store_error.h"
#include "support/in_unit.h"

namespace {

using namespace registers;

// The exact refusal text for a column outside the allowed list. The "column 9" and "column 10"
// cases both compare against it, so one edit keeps them in step.
const QString invalidColumnText =
    QStringLiteral("Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej.");

// Gives each test a fresh SalesRegister, plus helpers that build an editor-style input and read
// back the month's RS entry.
class SalesRegisterTest : public RegisterTest {
protected:
    // Built from the base fixture's program, which the base class initialises first. Every insert,
    // modify and remove below goes through this one register.
    SalesRegister sales{program};

    // A sale of `net` at 22% booked whole to `column` (0: not booked), as the editor computes it.
    static SalesDocumentInput sale(const char* net, int column = 7, int day = 10)
    {
        SalesDocumentInput in;
        in.day = day;
        // Typed in lower case. The first test expects it stored as "FV/1", so insert upper-cases
        // the number.
        in.NUMER_DOK = QStringLiteral("fv/1");
        in.KONTO = QStringLiteral("SPR");
        in.TRESC = QStringLiteral("Sprzedaż towarów");
        in.DoKol = column;
        in.amounts.net[Row22] = zl(net);
        // VAT is proposed from the net at 22%, e.g. 100 gives 22. That is why the first test
        // expects the document's ZAPLAT_WAR to be 122.
        in.amounts.vat[Row22] = proposedVat(zl(net), zl("22"));
        // Derives the stored totals from the amounts just set, so it must come after them.
        recomputeSales(in, true);
        return in;
    }

    store::Record rsEntry(const QDate& end)
    {
        // Looks up the RS entry dated the given day. A missing entry records a failure but returns
        // an empty record, so the test goes on and its later checks fail on zeros instead of
        // crashing.
        const std::optional<store::Record> e = ledgerEntry(QStringLiteral("RS"), end);
        EXPECT_TRUE(e) << "no RS entry on " << end.toString(Qt::ISODate).toStdString();
        return e ? *e : store::Record();
    }
};

} // namespace

TEST_F(SalesRegisterTest, DocumentsOfAMonthGoIntoOneRsEntryAndEachCountsInTheSums)
{
    // Month 3, day 10 and the fixture's working year give an issue date of 10 March 2026.
    const store::Record first = sales.insert(3, sale("100"));
    EXPECT_EQ(first.date(QStringLiteral("DataWyst")), QDate(2026, 3, 10));
    EXPECT_EQ(first.text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/1"));
    EXPECT_EQ(first.money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(first.money(QStringLiteral("ZAPLAT_WAR")), zl("122"));
    EXPECT_EQ(first.integer(QStringLiteral("DoKol")), 7);
    EXPECT_TRUE(first.text(QStringLiteral("Zrodlo")).isEmpty());

    // The RS entry is dated on the month's last day, not on the document's day.
    store::Record rs = rsEntry(QDate(2026, 3, 31));
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_WYR")), zl("100"));
    // The entry's ZAPLAT_WAR is 100, the net, while the document's own is 122 with VAT.
    EXPECT_EQ(rs.money(QStringLiteral("ZAPLAT_WAR")), zl("100"));
    EXPECT_EQ(rs.integer(QStringLiteral("DoKol")), 7);
    EXPECT_EQ(rs.text(QStringLiteral("TRESC")), QStringLiteral("Suma z rejestru sprzedaży"));

    // Day 20, column 8 and event "usl" in lower case. The checks below count it under USL, so the
    // event code is matched regardless of case.
    SalesDocumentInput other = sale("50", 8, 20);
    other.KONTO = QStringLiteral("usl");
    sales.insert(3, other);
    rs = rsEntry(QDate(2026, 3, 31));
    // The second insert updates the month's single RS entry instead of adding one. Its ZAPLAT_WAR
    // grows to 100 + 50 = 150.
    EXPECT_EQ(ledgerEntries().size(), 1u);
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(rs.money(QStringLiteral("SPRZED_USL")), zl("50"));
    EXPECT_EQ(rs.money(QStringLiteral("ZAPLAT_WAR")), zl("150"));

    // Each document counts in the sums, although the ledger has one entry.
    EXPECT_EQ(sum(3, "SPRZED_WYR"), zl("100"));
    EXPECT_EQ(sum(3, "SPRZED_USL"), zl("50"));
    // counted is the number of documents in the month (2 here), not the number of ledger entries.
    EXPECT_EQ(counted(3), 2);
    EXPECT_EQ(eventValue("SPR", 3), zl("100"));
    EXPECT_EQ(eventCount("SPR", 3), 1);
    EXPECT_EQ(eventValue("USL", 3), zl("50"));
    EXPECT_EQ(eventCount("USL", 3), 1);

    // Month 0 lists every month, so both March documents appear; April has none.
    EXPECT_EQ(sales.list(3).size(), 2u);
    EXPECT_TRUE(sales.list(4).empty());
    EXPECT_EQ(sales.list(0).size(), 2u);
}

TEST_F(SalesRegisterTest, AFebruaryDocumentOfALeapYearBooksOnThe29th)
{
    // 2028 is a leap year, so February's RS entry falls on the 29th. Day 29 is accepted and day 30
    // is refused with LedgerRefusal.
    program.state().WorkingYear = 2028;
    sales.insert(2, sale("10", 7, 3));
    EXPECT_EQ(rsEntry(QDate(2028, 2, 29)).money(QStringLiteral("SPRZED_WYR")), zl("10"));
    EXPECT_EQ(sales.insert(2, sale("1", 7, 29)).date(QStringLiteral("DataWyst")), QDate(2028, 2, 29));
    EXPECT_THROW(sales.insert(2, sale("1", 7, 30)), ledger::LedgerRefusal);
}

TEST_F(SalesRegisterTest, ANotBookedDocumentAddsZeroToTheRsEntryButCountsEverywhere)
{
    // DoKol 0 sends the whole net of 1000 to NieKsieg. The RS amounts stay zero, yet the document
    // count and the SPR statistic include it.
    const store::Record doc = sales.insert(5, sale("1000", 0));
    EXPECT_EQ(doc.money(QStringLiteral("NieKsieg")), zl("1000"));
    const store::Record rs = rsEntry(QDate(2026, 5, 31));
    EXPECT_EQ(ledger::ledgerAmountsOf(rs), ledger::LedgerAmounts{});
    EXPECT_EQ(rs.integer(QStringLiteral("DoKol")), 0);
    EXPECT_EQ(counted(5), 1);
    EXPECT_EQ(eventValue("SPR", 5), zl("1000"));
    EXPECT_EQ(eventCount("SPR", 5), 1);
}

TEST_F(SalesRegisterTest, DeletingAllDocumentsOfAMonthLeavesAZeroRsEntry)
{
    const int a = sales.insert(6, sale("100")).integer(QStringLiteral("LP"));
    const int b = sales.insert(6, sale("40", 8)).integer(QStringLiteral("LP"));
    // A question callback that answers false cancels the removal. remove returns false and both
    // rows stay in rejs.
    EXPECT_FALSE(sales.remove(a, [](const QString& question) {
        EXPECT_EQ(question, QStringLiteral("Usunąć wybrany zapis"));
        return false;
    }));
    EXPECT_EQ(count(QStringLiteral("rejs")), 2);

    EXPECT_TRUE(sales.remove(a, Yes));
    EXPECT_TRUE(sales.remove(b, Yes));
    // Removing a row that is already gone returns false rather than throwing.
    EXPECT_FALSE(sales.remove(b, Yes));
    EXPECT_EQ(count(QStringLiteral("rejs")), 0);
    // Deleting every document keeps the month's RS entry, with zero amounts.
    const store::Record rs = rsEntry(QDate(2026, 6, 30));
    EXPECT_EQ(ledger::ledgerAmountsOf(rs), ledger::LedgerAmounts{});
    EXPECT_EQ(rs.money(QStringLiteral("ZAPLAT_WAR")), Money());
    EXPECT_EQ(sum(6, "SPRZED_WYR"), Money());
    EXPECT_EQ(sum(6, "SPRZED_USL"), Money());
    EXPECT_EQ(counted(6), 0);
    EXPECT_EQ(eventValue("SPR", 6), Money());
    EXPECT_EQ(eventCount("SPR", 6), 0);
}

TEST_F(SalesRegisterTest, AddChangeDeleteLeavesLedgerSumsAndStatisticsWhereTheyBegan)
{
    // The base that the before-snapshots are taken against.
    sales.insert(4, sale("300")); // stays throughout
    const store::Record rsBefore = rsEntry(QDate(2026, 4, 30));
    const QStringList sumsBefore = sumsOf(4);

    // 300 + 100, so the goods sum becomes 400.
    const int lp = sales.insert(4, sale("100")).integer(QStringLiteral("LP"));
    EXPECT_EQ(sum(4, "SPRZED_WYR"), zl("400"));

    // Rebuilds the editor input from the stored row. KolNie is zero because the document was
    // booked to column 7.
    SalesDocumentInput changed = salesInputOf(*sales.find(lp));
    EXPECT_EQ(changed.KolNie, Money());
    changed.day = 28;
    changed.KONTO = QStringLiteral("USL");
    changed.DoKol = 8;
    // Adds a 7% row of 50 net (3.5 VAT) next to the 22% row of 100, and puts 20 by hand into
    // column 7.
    changed.amounts.net[Row07] = zl("50");
    changed.amounts.vat[Row07] = zl("3.5");
    changed.Kol7 = zl("20");
    // With false the hand-set Kol7 is kept, and Kol8 takes the rest of the net: (100 + 50) − 20 =
    // 130.
    recomputeSales(changed, false);
    EXPECT_EQ(changed.Kol8, zl("130"));
    // The month's sums split by column: goods 300 + 20 = 320 and services 130. The USL statistic
    // takes the document's whole net of 150, and SPR keeps only the first document's 300.
    const store::Record stored = sales.modify(lp, changed);
    EXPECT_EQ(stored.date(QStringLiteral("DataWyst")), QDate(2026, 4, 28));
    EXPECT_EQ(stored.money(QStringLiteral("ZAPLAT_WAR")), zl("122")); // modify keeps the paid amount
    EXPECT_EQ(sum(4, "SPRZED_WYR"), zl("320"));
    EXPECT_EQ(sum(4, "SPRZED_USL"), zl("130"));
    EXPECT_EQ(counted(4), 2);
    EXPECT_EQ(eventValue("SPR", 4), zl("300"));
    EXPECT_EQ(eventValue("USL", 4), zl("150"));
    EXPECT_EQ(eventCount("USL", 4), 1);
    EXPECT_EQ(rsEntry(QDate(2026, 4, 30)).money(QStringLiteral("SPRZED_USL")), zl("130"));

    EXPECT_TRUE(sales.remove(lp, Yes));
    const store::Record rsAfter = rsEntry(QDate(2026, 4, 30));
    // After removal the RS amounts and every monthly sum match the snapshots exactly, so modify
    // left no residue.
    EXPECT_EQ(ledger::ledgerAmountsOf(rsAfter), ledger::ledgerAmountsOf(rsBefore));
    EXPECT_EQ(rsAfter.money(QStringLiteral("ZAPLAT_WAR")), rsBefore.money(QStringLiteral("ZAPLAT_WAR")));
    EXPECT_EQ(sumsOf(4), sumsBefore);
    EXPECT_EQ(eventValue("SPR", 4), zl("300"));
    EXPECT_EQ(eventCount("SPR", 4), 1);
    EXPECT_EQ(eventValue("USL", 4), Money());
    EXPECT_EQ(eventCount("USL", 4), 0);
}

TEST_F(SalesRegisterTest, TheEditorsChecksRefuseBeforeAnythingIsWritten)
{
    // Each case has a label for failure output, a month, an input and the exact refusal text.
    const struct {
        const char* what;
        int month;
        SalesDocumentInput input;
        QString message;
    } cases[] = {
        {"no month", 0, sale("1"), QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać dowód księgowy")},
        {"31 April", 4, sale("1", 7, 31), QStringLiteral("Dzień wystawienia musi leżeć między 1 a 30")},
        {"column 9", 4, [] { auto in = sale("1"); in.DoKol = 9; return in; }(), invalidColumnText},
        {"column 10", 4, [] { auto in = sale("1"); in.DoKol = 10; return in; }(), invalidColumnText},
        {"stock-taking", 4, [] { auto in = sale("1"); in.KONTO = QStringLiteral("rem-k"); return in; }(),
         QStringLiteral("Remanent powinien być wprowadzony bezpośrednio do księgi")},
        {"a cost event", 4, [] { auto in = sale("1"); in.KONTO = QStringLiteral("KOSZT"); return in; }(),
         QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru sprzedaży")},
    };
    // Every case must throw LedgerRefusal; any other exception escapes the test. ADD_FAILURE, not
    // FAIL, lets the remaining cases still run.
    for (const auto& c : cases) {
        try {
            sales.insert(c.month, c.input);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ledger::LedgerRefusal& refusal) {
            EXPECT_EQ(refusal.message(), c.message) << c.what;
        }
    }
    // No row, ledger entry or count after all refusals: each check happens before anything is
    // written.
    EXPECT_EQ(count(QStringLiteral("rejs")), 0);
    EXPECT_TRUE(ledgerEntries().empty());
    EXPECT_EQ(counted(4), 0);

    // Events of column 16 or none, and codes the catalogue does not know, are accepted.
    SalesDocumentInput free = sale("1");
    free.KONTO = QStringLiteral("PUSTA");
    // Both inserts succeed, so April now holds two documents.
    EXPECT_NO_THROW(sales.insert(4, free));
    free.KONTO = QStringLiteral("NIEZNANY");
    EXPECT_NO_THROW(sales.insert(4, free));
}

TEST_F(SalesRegisterTest, DocumentsMadeFromInvoicesAreChangedAndDeletedOnlyThere)
{
    const int lp = sales.insert(3, sale("100")).integer(QStringLiteral("LP"));
    {
        // Marks the stored document's source as FA directly in the table, inside a unit of work.
        // The block ends the cursor's life before the register opens the table again.
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, SalesTable);
        cursor->setIndexFields(QStringLiteral("LP"));
        // ASSERT stops the test if the row is missing, rather than editing whichever row the
        // cursor is on.
        ASSERT_TRUE(cursor->findKey({lp}));
        cursor->edit();
        cursor->buffer().setText(QStringLiteral("Zrodlo"), QStringLiteral("FA"));
        inUnit(*cursor, [&] { cursor->post(); });
    }
    try {
        sales.modify(lp, sale("5"));
        FAIL() << "an invoice's document was modified";
    } catch (const ledger::LedgerRefusal& refusal) {
        // The message ends with the source in parentheses after a line break, taken from the
        // Zrodlo value.
        EXPECT_EQ(refusal.message(), QStringLiteral("Ten dokument może być modyfikowany tylko tam gdzie powstał \n(źródło=FA)"));
    }
    try {
        sales.remove(lp, Yes);
        FAIL() << "an invoice's document was deleted";
    } catch (const ledger::LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Ten dokument może być usunięty tylko tam gdzie powstał \n(źródło=FA)"));
    }
    // Neither refused call touched the document or the month's sums.
    EXPECT_EQ(sales.find(lp)->money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(sum(3, "SPRZED_WYR"), zl("100"));
}

TEST_F(SalesRegisterTest, AFailureLeavesNothingAndTheScreenIsToldAgain)
{
    const int lp = sales.insert(3, sale("100")).integer(QStringLiteral("LP"));
    int told = 0;
    // Counts each notification that the monthly sums changed.
    program.monthSumsChanged = [&] { ++told; };
    {
        // Maintenance holding the monthly sums: the sums cannot be written.
        auto held = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"),
                                          store::Cursor::Access::Exclusive);
        // With the sums table held exclusively, each of the three operations fails with StoreError
        // rather than a refusal.
        EXPECT_THROW(sales.insert(3, sale("50")), store::StoreError);
        EXPECT_THROW(sales.modify(lp, sale("70")), store::StoreError);
        EXPECT_THROW(sales.remove(lp, Yes), store::StoreError);
    }
    // One notification per failed operation, so the screen is told to refresh even when the unit
    // of work fails.
    EXPECT_EQ(told, 3);
    // Everything is rolled back to the state after the first insert: one document, the RS entry,
    // the statistics and the sums.
    EXPECT_EQ(count(QStringLiteral("rejs")), 1);
    EXPECT_EQ(sales.find(lp)->money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(rsEntry(QDate(2026, 3, 31)).money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(eventValue("SPR", 3), zl("100"));
    EXPECT_EQ(eventCount("SPR", 3), 1);
    EXPECT_EQ(sum(3, "SPRZED_WYR"), zl("100"));
    EXPECT_EQ(counted(3), 1);
}
