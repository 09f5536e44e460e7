// Overwriting a month's column totals by hand: the typed figures are stored exactly, the totals
// the correction does not show stay, and a month without a row is refused.

#include "shell/month_sum_correction.h"
#include "shell/month_sums.h"
#include "ledger/ledger_fixture.h"
#include "support/in_unit.h"

namespace {

using shell::MonthSumCorrection;

class MonthSumCorrectionTest : public CompanyTest {
protected:
    // Entries of March and April counted into the sums the way the ledger counts them.
    void SetUp() override
    {
        CompanyTest::SetUp();
        shell::LedgerColumnAmounts march;
        march.SPRZED_WYR = zl("1000");
        march.SPRZED_TOW = zl("40");
        march.TOWARY = zl("250.50");
        march.PUSTA = zl("7");
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, true, march); });
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, true, march); });
        shell::LedgerColumnAmounts april;
        april.KOSZTY = zl("99");
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 4, true, april); });
    }
};

TEST_F(MonthSumCorrectionTest, ReadsTheMonthAndStoresTheTypedTotalsExactlyLeavingTheRestOfTheRow)
{
    const std::optional<MonthSumCorrection> read = shell::readMonthSumCorrection(program.tables(), 3);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->SPRZED_WYR, zl("2000"));
    EXPECT_EQ(read->TOWARY, zl("501"));
    EXPECT_EQ(read->KOSZTY, Money());

    const MonthSumCorrection typed{zl("1.0001"), zl("-2.5"), zl("1500"), zl("3.33"), zl("4"), zl("5.0050"), zl("123456789.12")};
    ASSERT_TRUE(shell::writeMonthSumCorrection(program.tables(), 3, typed));

    EXPECT_EQ(shell::readMonthSumCorrection(program.tables(), 3), typed);
    const store::Record march = sumsRow(3);
    EXPECT_EQ(march.money("SPRZED_WYR"), zl("1.0001"));
    EXPECT_EQ(march.money("SPRZED_USL"), zl("-2.5"));
    EXPECT_EQ(march.money("TOWARY"), zl("1500"));
    EXPECT_EQ(march.money("PLACE"), zl("5.005"));
    EXPECT_EQ(march.money("KOSZTY"), zl("123456789.12"));
    // What the correction does not show stays as the ledger left it.
    EXPECT_EQ(march.money("SPRZED_TOW"), zl("80"));
    EXPECT_EQ(march.money("PUSTA"), zl("14"));
    EXPECT_EQ(march.integer("POZYCJE"), 2);
    // Other months are not touched.
    EXPECT_EQ(sumsRow(4).money("KOSZTY"), zl("99"));
    EXPECT_EQ(sumsRow(4).money("TOWARY"), Money());
    EXPECT_EQ(sumsRow(2).money("TOWARY"), Money());
}

TEST_F(MonthSumCorrectionTest, AMonthWithoutARowIsRefusedAndNoRowIsMade)
{
    {
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        ASSERT_TRUE(sums->findKey({3}));
        inUnit(*sums, [&] { sums->remove(); });
    }
    EXPECT_FALSE(shell::readMonthSumCorrection(program.tables(), 3).has_value());
    EXPECT_FALSE(shell::writeMonthSumCorrection(program.tables(), 3, {zl("1"), {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(count(QStringLiteral("suma_mc")), 11);
    EXPECT_FALSE(shell::readMonthSumCorrection(program.tables(), 13).has_value());
    EXPECT_EQ(shell::monthSumsMissingMessage(3), QStringLiteral("Nie znaleziono danych miesiąca 3"));
}

} // namespace
