// The editor's rules that need no screen: the day within the month, the proposed paid amount, the
// column number and the stock-taking rule.

#include "ledger/ledger_columns.h"
#include "ledger/ledger_entry_input.h"
#include "ledger_fixture.h"

using namespace ledger;

// clampBookingDay keeps the day between 1 and the month's last day. 31 February gives 28 in 2026
// and 29 in the leap year 2028. 31 April gives 30, day 0 gives 1, and a valid day such as 12
// passes unchanged.
TEST(LedgerEditorRules, TheDayIsKeptWithinTheMonth)
{
    EXPECT_EQ(clampBookingDay(2026, 2, 31), 28);
    EXPECT_EQ(clampBookingDay(2028, 2, 31), 29);
    EXPECT_EQ(clampBookingDay(2026, 12, 31), 31);
    EXPECT_EQ(clampBookingDay(2026, 4, 31), 30);
    EXPECT_EQ(clampBookingDay(2026, 4, 12), 12);
    EXPECT_EQ(clampBookingDay(2026, 4, 0), 1);
}

// The proposal is the absolute value of the income less the other columns. 100 - 30 = 70; with
// PUSTA 30 also taken off, 40. For b, 20 - 50 = -30 gives 30. paidAmountDiffers is true while
// ZAPLAT_WAR differs from that proposal.
TEST(LedgerEditorRules, ProposedPaidAmountIsTheAbsoluteBalance)
{
    LedgerAmounts a;
    a.SPRZED_WYR = zl("100");
    a.TOWARY = zl("30");
    EXPECT_EQ(proposedPaidAmount(a), zl("70.00"));
    a.PUSTA = zl("30");
    EXPECT_EQ(proposedPaidAmount(a), zl("40.00"));

    LedgerAmounts b;
    b.SPRZED_WYR = zl("20");
    b.KOSZTY = zl("50");
    EXPECT_EQ(proposedPaidAmount(b), zl("30.00"));

    LedgerEntryInput stored;
    stored.amounts.SPRZED_WYR = zl("100");
    stored.ZAPLAT_WAR = Money();
    EXPECT_TRUE(paidAmountDiffers(stored));
    stored.ZAPLAT_WAR = proposedPaidAmount(stored.amounts);
    EXPECT_FALSE(paidAmountDiffers(stored));
}

TEST(LedgerEditorRules, ColumnTextsOtherThanTheListAreRefused)
{
    // Each listed column converts to its number, with surrounding spaces trimmed, as " 8" shows.
    for (const char* text : {"0", "7", " 8", "10", "11", "12", "13", "14", "16"})
        EXPECT_EQ(columnFromText(QString::fromLatin1(text)), QString::fromLatin1(text).trimmed().toInt()) << text;
    // Numbers outside the list are refused with one message and focus on DoKol. A text that is no
    // number gets a different message that quotes it.
    for (const char* text : {"9", "15", "17", "1", "-7"}) {
        try {
            columnFromText(QString::fromLatin1(text));
            ADD_FAILURE() << text << " accepted";
        } catch (const LedgerRefusal& refusal) {
            EXPECT_EQ(refusal.message(), QStringLiteral("Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej.")) << text;
            EXPECT_EQ(refusal.focusField(), QStringLiteral("DoKol"));
        }
    }
    try {
        columnFromText(QStringLiteral("x1"));
        ADD_FAILURE() << "a text that is no number was accepted";
    } catch (const LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("„x1” nie jest poprawną liczbą całkowitą"));
    }
}

// The lower-case code rem-k is recognised as stock taking, and with it any amount outside TOWARY
// is refused. The focus names the first column in column order that holds an amount, so {14, 11}
// names UBOCZNE and {7, 16} names SPRZED_WYR. The -1 cases show that a negative amount counts too.
TEST(LedgerEditorRules, StockTakingAllowsOnlyColumnTenAndNamesTheFirstOtherColumn)
{
    LedgerAmounts onlyTen;
    onlyTen.TOWARY = zl("1000");
    EXPECT_NO_THROW(checkStockTaking(QStringLiteral("rem-k"), onlyTen));

    const struct {
        int column;   // where the amount goes
        int second;   // a later column with an amount too (0: none)
        const char* focus;
    } cases[] = {{12, 0, "REKLAMA"}, {7, 16, "SPRZED_WYR"}, {16, 0, "PUSTA"}, {14, 11, "UBOCZNE"}};
    for (const auto& c : cases) {
        LedgerAmounts a = onlyTen;
        *a.column(c.column) = zl("5");
        if (c.second)
            *a.column(c.second) = zl("-1");
        try {
            checkStockTaking(QStringLiteral("rem-k"), a);
            ADD_FAILURE() << "column " << c.column << " accepted";
        } catch (const LedgerRefusal& refusal) {
            EXPECT_EQ(refusal.message(),
                      QStringLiteral("Przy wprowadzaniu remanentów można wpisać kwotę tylko do kolumny \n10"));
            EXPECT_EQ(refusal.focusField(), QString::fromLatin1(c.focus));
        }
        EXPECT_NO_THROW(checkStockTaking(QStringLiteral("REM"), a)); // an ordinary code carries anything
    }
}
