// The browser's insert, modify and delete: the entry, its event statistics and the monthly sums,
// each as one unit of work.

#include "ledger/business_events.h"
#include "ledger/ledger_operations.h"
#include "ledger_fixture.h"
#include "store/store_error.h"
#include "support/in_unit.h"

namespace {

using namespace ledger;

// Confirmation callback that answers yes to any question remove asks.
const auto Yes = [](const QString&) { return true; };

class LedgerOperationsTest : public CompanyTest {
protected:
    BusinessEvents events{program};
    LedgerOperations ledgerOps{program};

    // Opens the company first, then adds SPR in column 7, KOSZT in column 14 and the two
    // stock-taking codes in column 10, for the entries to name in KONTO.
    void SetUp() override
    {
        CompanyTest::SetUp();
        events.add({QStringLiteral("SPR"), QStringLiteral("Sprzedaż"), 7});
        events.add({QStringLiteral("KOSZT"), QStringLiteral("Koszty"), 14});
        events.add({QStringLiteral("REM-P"), QStringLiteral("Remanent początkowy"), 10});
        events.add({QStringLiteral("REM-K"), QStringLiteral("Remanent końcowy"), 10});
    }

    // Dereferences find, so the code must be one of those added in SetUp.
    store::Record event(const QString& code) { return *events.find(code); }

    // An SPR entry in column 7 whose SPRZED_WYR and paid amount are both the given amount. The
    // number is typed in lower case, and insert stores it in capitals.
    static LedgerEntryInput sale(const char* amount, int day = 10)
    {
        LedgerEntryInput in;
        in.day = day;
        in.NUMER_DOK = QStringLiteral("fv/1");
        in.KONTO = QStringLiteral("SPR");
        in.DoKol = 7;
        in.amounts.SPRZED_WYR = zl(amount);
        in.ZAPLAT_WAR = zl(amount);
        return in;
    }

    // An entry of another origin, written as the registers' posting writes it.
    int registerEntry(const char* origin, const char* koszty)
    {
        // Writes the entry straight through an oper cursor rather than through LedgerOperations.
        // It uses FillLedgerEntry's REJZ target so Zrodlo and ZrodloLP are set, with DataKsieg 31
        // May, and reads LP back after the post.
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("oper"));
        cursor->append();
        LedgerEntryValues v;
        v.DataKsieg = QDate(2026, 5, 31);
        v.amounts.KOSZTY = zl(koszty);
        v.Zrodlo = QString::fromLatin1(origin);
        v.ZrodloLP = 7;
        FillLedgerEntry(QStringLiteral("REJZ"), QStringLiteral("RZ-7"), QString(), v, cursor->buffer());
        inUnit(*cursor, [&] { cursor->post(); });
        return cursor->record().integer(QStringLiteral("LP"));
    }
};

} // namespace

TEST_F(LedgerOperationsTest, InsertModifyDeleteMoveStatisticsAndSumsAndBackAgain)
{
    // Inserting into month 3 with day 10 dates the entry 10 March of the working year, leaves the
    // origin empty and fills ZAPLAT_SPO with gotówka. SPR gains 100 and one count in Wart03 and
    // Il03. Sums row 3 gets 100 in SPRZED_WYR and POZYCJE 1.
    const store::Record added = ledgerOps.insert(3, sale("100"));
    EXPECT_EQ(added.date(QStringLiteral("DataKsieg")), QDate(2026, 3, 10));
    EXPECT_EQ(added.text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/1"));
    EXPECT_TRUE(added.text(QStringLiteral("Zrodlo")).isEmpty());
    EXPECT_TRUE(added.isNull(QStringLiteral("ZrodloLP")));
    EXPECT_EQ(added.text(QStringLiteral("ZAPLAT_SPO")), QStringLiteral("gotówka"));
    EXPECT_EQ(event(QStringLiteral("SPR")).money(QStringLiteral("Wart03")), zl("100"));
    EXPECT_EQ(event(QStringLiteral("SPR")).integer(QStringLiteral("Il03")), 1);
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(sumsRow(3).integer(QStringLiteral("POZYCJE")), 1);

    // Modify to another event and another column: the old event and amounts go, the new come.
    LedgerEntryInput changed = sale("0", 25); // the day of a change is not used
    changed.KONTO = QStringLiteral("koszt");
    changed.DoKol = 14;
    changed.amounts.KOSZTY = zl("40");
    const int lp = added.integer(QStringLiteral("LP"));
    // The date stays 10 March although changed.day is 25, and koszt is stored as KOSZT. SPR loses
    // its 100 and its count, and KOSZT gains -40 and one count in month 3. The sums swap 100 in
    // SPRZED_WYR for 40 in KOSZTY, while POZYCJE stays 1 because one entry replaced another.
    const store::Record modified = ledgerOps.modify(lp, changed);
    EXPECT_EQ(modified.date(QStringLiteral("DataKsieg")), QDate(2026, 3, 10));
    EXPECT_EQ(modified.text(QStringLiteral("KONTO")), QStringLiteral("KOSZT"));
    EXPECT_TRUE(modified.text(QStringLiteral("Zrodlo")).isEmpty());
    EXPECT_TRUE(modified.isNull(QStringLiteral("ZrodloLP")));
    EXPECT_EQ(event(QStringLiteral("SPR")).money(QStringLiteral("Wart03")), Money());
    EXPECT_EQ(event(QStringLiteral("SPR")).integer(QStringLiteral("Il03")), 0);
    EXPECT_EQ(event(QStringLiteral("KOSZT")).money(QStringLiteral("Wart03")), zl("-40"));
    EXPECT_EQ(event(QStringLiteral("KOSZT")).integer(QStringLiteral("Il03")), 1);
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), Money());
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("KOSZTY")), zl("40"));
    EXPECT_EQ(sumsRow(3).integer(QStringLiteral("POZYCJE")), 1);

    // Declining the question deletes nothing; yes brings everything back to where it started.
    EXPECT_FALSE(ledgerOps.remove(lp, [](const QString& q) {
        EXPECT_EQ(q, QStringLiteral("Usunąć wybrany zapis"));
        return false;
    }));
    EXPECT_EQ(count(QStringLiteral("oper")), 1);
    // Yes deletes the entry and reverses its KOSZT statistics and its sums. A second remove of the
    // same LP returns false.
    EXPECT_TRUE(ledgerOps.remove(lp, Yes));
    EXPECT_EQ(count(QStringLiteral("oper")), 0);
    EXPECT_EQ(event(QStringLiteral("KOSZT")).money(QStringLiteral("Wart03")), Money());
    EXPECT_EQ(event(QStringLiteral("KOSZT")).integer(QStringLiteral("IlRok")), 0);
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("KOSZTY")), Money());
    EXPECT_EQ(sumsRow(3).integer(QStringLiteral("POZYCJE")), 0);
    EXPECT_FALSE(ledgerOps.remove(lp, Yes));
}

TEST_F(LedgerOperationsTest, StockTakingMovesStatisticsButNotTheMonthlySums)
{
    LedgerEntryInput stock;
    stock.day = 31;
    stock.KONTO = QStringLiteral("rem-k"); // typed in lower case, stored in capitals
    stock.amounts.TOWARY = zl("1000");
    // A REM-K entry moves the event's statistics (-1000 and one count in month 12) but adds
    // nothing to sums row 12, neither TOWARY nor POZYCJE.
    const store::Record added = ledgerOps.insert(12, stock);
    EXPECT_EQ(added.text(QStringLiteral("KONTO")), QStringLiteral("REM-K"));
    EXPECT_EQ(event(QStringLiteral("REM-K")).integer(QStringLiteral("Il12")), 1);
    EXPECT_EQ(event(QStringLiteral("REM-K")).money(QStringLiteral("Wart12")), zl("-1000"));
    EXPECT_EQ(sumsRow(12).money(QStringLiteral("TOWARY")), Money());
    EXPECT_EQ(sumsRow(12).integer(QStringLiteral("POZYCJE")), 0);

    // From "REM-P" to an ordinary code: nothing to take out of the sums, the new amounts go in.
    stock.KONTO = QStringLiteral("REM-P");
    // The REM-P entry in January puts nothing in sums row 1. Modifying it to KOSZT, keeping TOWARY
    // 1000 and adding KOSZTY 20, writes both amounts and one position there. It also clears
    // REM-P's January figures and gives KOSZT -1020, the negative of 1000 + 20.
    const int lp = ledgerOps.insert(1, stock).integer(QStringLiteral("LP"));
    LedgerEntryInput ordinary = stock;
    ordinary.KONTO = QStringLiteral("KOSZT");
    ordinary.amounts.KOSZTY = zl("20");
    ledgerOps.modify(lp, ordinary);
    EXPECT_EQ(sumsRow(1).money(QStringLiteral("TOWARY")), zl("1000"));
    EXPECT_EQ(sumsRow(1).money(QStringLiteral("KOSZTY")), zl("20"));
    EXPECT_EQ(sumsRow(1).integer(QStringLiteral("POZYCJE")), 1);
    EXPECT_EQ(event(QStringLiteral("REM-P")).integer(QStringLiteral("Il01")), 0);
    EXPECT_EQ(event(QStringLiteral("REM-P")).money(QStringLiteral("Wart01")), Money());
    EXPECT_EQ(event(QStringLiteral("KOSZT")).money(QStringLiteral("Wart01")), zl("-1020"));
}

TEST_F(LedgerOperationsTest, TheEditorsChecksRefuseBeforeAnythingIsWritten)
{
    LedgerEntryInput stock;
    stock.KONTO = QStringLiteral("rem-k");
    stock.amounts.TOWARY = zl("10");
    stock.amounts.REKLAMA = zl("5");
    // Column 12 beside TOWARY in a stock-taking entry is refused, with the focus on REKLAMA.
    try {
        ledgerOps.insert(4, stock);
        FAIL() << "a stock-taking entry with column 12 was accepted";
    } catch (const LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Przy wprowadzaniu remanentów można wpisać kwotę tylko do kolumny \n10"));
        EXPECT_EQ(refusal.focusField(), QStringLiteral("REKLAMA"));
    }
    // Columns off the list, month 0 (refused as Information) and 29 February 2026 are each
    // refused. Insert does not move day 29 back to 28 the way clampBookingDay does.
    for (int column : {9, 15, 17}) {
        LedgerEntryInput bad = sale("1");
        bad.DoKol = column;
        EXPECT_THROW(ledgerOps.insert(4, bad), LedgerRefusal) << column;
    }
    try {
        ledgerOps.insert(0, sale("1"));
        FAIL() << "insert without a month was accepted";
    } catch (const LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać dowód księgowy"));
        EXPECT_EQ(refusal.kind(), shell::CatalogueRefusal::Kind::Information);
    }
    EXPECT_THROW(ledgerOps.insert(2, sale("1", 29)), LedgerRefusal); // 2026 is no leap year
    // After all the refusals, oper is empty, REM-K has no count and sums row 4 has no position, so
    // each check runs before any write.
    EXPECT_EQ(count(QStringLiteral("oper")), 0);
    EXPECT_EQ(event(QStringLiteral("REM-K")).integer(QStringLiteral("IlRok")), 0);
    EXPECT_EQ(sumsRow(4).integer(QStringLiteral("POZYCJE")), 0);

    EXPECT_EQ(ledgerOps.insert(2, sale("1", 28)).date(QStringLiteral("DataKsieg")), QDate(2026, 2, 28));
    // checkBookingDateInYear refuses a date in another year and accepts the working year's last
    // day.
    EXPECT_THROW(checkBookingDateInYear(QDate(2025, 3, 1), 2026), LedgerRefusal);
    EXPECT_NO_THROW(checkBookingDateInYear(QDate(2026, 12, 31), 2026));
}

TEST_F(LedgerOperationsTest, EntriesOfTheRegistersAreNotChangedAndDeletedOnlyWithoutAmounts)
{
    // Three register entries: RZ with KOSZTY 10, RZ with 0, and RS with 0.004.
    const int withAmount = registerEntry("RZ", "10");
    const int zero = registerEntry("RZ", "0");
    const int rs = registerEntry("RS", "0.004");

    // A register entry is refused for modify even with zero amounts, and the message names its
    // origin. Delete is refused only while the entry has an amount.
    try {
        ledgerOps.modify(zero, sale("1"));
        FAIL() << "an RZ entry was modified";
    } catch (const LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Ten dokument może być modyfikowany tylko tam gdzie powstał \n(źródło=RZ)"));
    }
    try {
        ledgerOps.remove(withAmount, Yes);
        FAIL() << "an RZ entry with 10.00 was deleted";
    } catch (const LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Ten dokument może być usunięty tylko tam gdzie powstał \n(źródło=RZ)"));
    }
    EXPECT_TRUE(ledgerOps.remove(zero, Yes));
    EXPECT_TRUE(ledgerOps.remove(rs, Yes)) << "amounts that round to zero count as none";
    // Only the entry with 10 is left, and it is still found by LP.
    EXPECT_EQ(count(QStringLiteral("oper")), 1);
    EXPECT_TRUE(ledgerOps.find(withAmount));

    // Amounts that cancel out in a total still belong to the register.
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("oper"));
    cursor->append();
    LedgerEntryValues v;
    v.DataKsieg = QDate(2026, 5, 2);
    v.amounts.TOWARY = zl("10");
    v.amounts.UBOCZNE = zl("-10");
    v.Zrodlo = QStringLiteral("RZ");
    FillLedgerEntry(QStringLiteral("REJZ"), QStringLiteral("RZ-8"), QString(), v, cursor->buffer());
    inUnit(*cursor, [&] { cursor->post(); });
    // TOWARY 10 and UBOCZNE -10 sum to 0 in SUMA_ZAK, yet delete is refused.
    EXPECT_THROW(ledgerOps.remove(cursor->record().integer(QStringLiteral("LP")), Yes), LedgerRefusal);
}

TEST_F(LedgerOperationsTest, AFailureInTheSumsLeavesNothingOfTheOperation)
{
    // While suma_mc is held exclusively, each of insert, modify and remove fails with StoreError.
    // Afterwards the entry, SPR's statistics and sums row 3 read as after the first insert, so
    // each operation is undone whole. The block closes the held cursor before the store is used
    // again.
    const int lp = ledgerOps.insert(3, sale("100")).integer(QStringLiteral("LP"));
    {
        // Maintenance holding the monthly sums: the sums cannot be written.
        auto held = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"),
                                          store::Cursor::Access::Exclusive);
        EXPECT_THROW(ledgerOps.insert(3, sale("50")), store::StoreError);
        EXPECT_THROW(ledgerOps.modify(lp, sale("70")), store::StoreError);
        EXPECT_THROW(ledgerOps.remove(lp, Yes), store::StoreError);
    }
    EXPECT_EQ(count(QStringLiteral("oper")), 1);
    EXPECT_EQ(ledgerOps.find(lp)->money(QStringLiteral("SPRZED_WYR")), zl("100"));
    EXPECT_EQ(event(QStringLiteral("SPR")).money(QStringLiteral("Wart03")), zl("100"));
    EXPECT_EQ(event(QStringLiteral("SPR")).integer(QStringLiteral("Il03")), 1);
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("100"));

    // And the store works on afterwards.
    EXPECT_TRUE(ledgerOps.remove(lp, Yes));
    EXPECT_EQ(sumsRow(3).integer(QStringLiteral("POZYCJE")), 0);
}

TEST_F(LedgerOperationsTest, TheScreenFollowingTheSumsIsToldAgainWhenTheOperationFails)
{
    // The dashboard reads the sums each time it is told; the first time the refresh itself fails,
    // after the sums were written, so the whole insert is undone.
    std::vector<Money> seen;
    // The callback reads sums row 3 each time it runs and throws on its first run, after the
    // insert wrote 100. seen then holds 100 and the empty Money, so the callback runs again once
    // the insert is undone. Neither oper nor SPR's count keeps anything.
    program.monthSumsChanged = [&] {
        seen.push_back(sumsRow(3).money(QStringLiteral("SPRZED_WYR")));
        if (seen.size() == 1)
            throw store::StoreError(QStringLiteral("odświeżenie nieudane"));
    };
    EXPECT_THROW(ledgerOps.insert(3, sale("100")), store::StoreError);
    EXPECT_EQ(seen, (std::vector<Money>{zl("100"), Money()}));
    EXPECT_EQ(count(QStringLiteral("oper")), 0);
    EXPECT_EQ(event(QStringLiteral("SPR")).integer(QStringLiteral("Il03")), 0);
}

TEST_F(LedgerOperationsTest, TextsLongerThanTheirFieldsAreStoredCut)
{
    // ADRES is longer than 40 characters and is stored as its first 40.
    LedgerEntryInput in = sale("1");
    in.ADRES = QStringLiteral("00-950 Łódź, Bardzo Długa Ulica Imienia Kogoś 123/45");
    ASSERT_GT(in.ADRES.size(), 40);
    const store::Record stored = ledgerOps.insert(3, in);
    EXPECT_EQ(stored.text(QStringLiteral("ADRES")), in.ADRES.left(40));
}

TEST_F(LedgerOperationsTest, TwoEntriesOfOneDayKeepTheOrderTheyWereEnteredIn)
{
    // Both entries share a month and day; the second insert gets the larger LP. A freshly opened
    // oper cursor rests on the first, so entries of one day keep the order they were entered in.
    const int first = ledgerOps.insert(6, sale("1", 5)).integer(QStringLiteral("LP"));
    const int second = ledgerOps.insert(6, sale("2", 5)).integer(QStringLiteral("LP"));
    EXPECT_LT(first, second);
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("oper"));
    EXPECT_EQ(cursor->record().integer(QStringLiteral("LP")), first);
}
