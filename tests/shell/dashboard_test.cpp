// The dashboard figures read from the monthly sums, and the VAT-registration status they give.

#include "shell/dashboard.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"
#include "support/in_unit.h"

#include <gtest/gtest.h>

using shell::Program;

namespace {

// Parses a decimal literal into Money and unwraps it, so every literal in this file must parse.
// Amounts carry four decimals, as 0.0001 shows.
Money zl(const char* text)
{
    return Money::parse(QString::fromLatin1(text)).value();
}

class DashboardTest : public ::testing::Test {
protected:
    TestFolder folder;
    Program program{folder.path()};

    void SetUp() override
    {
        shell::CompanyCatalogue catalogue(program);
        const QString folderName = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folderName);
    }

    // Overwrites the listed columns of an existing month row in suma_mc and posts it inside a
    // unit. A month without a row fails the test, and columns not listed keep their values.
    void setMonth(int month, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        ASSERT_TRUE(sums->findKey({month}));
        sums->edit();
        for (const auto& [field, amount] : values)
            sums->buffer().setMoney(QString::fromLatin1(field), zl(amount));
        inUnit(*sums, [&] { sums->post(); });
    }
};

} // namespace

// January trace: revenue is SPRZED_WYR 1000 plus SPRZED_USL 200 = 1200. Purchases are TOWARY 300
// plus UBOCZNE 50 = 350. Costs are REKLAMA 10 + PLACE 20 + KOSZTY 30 = 60. Outgoings are 350 + 60
// = 410, and the balance is 1200 − 410 = 790. SPRZED_TOW and PUSTA are set to 999 yet enter none
// of the expected figures.
TEST_F(DashboardTest, CategoriesSumTheirColumnsAndRunFromJanuary)
{
    setMonth(1, {{"SPRZED_WYR", "1000"}, {"SPRZED_USL", "200"}, {"SPRZED_TOW", "999"}, {"TOWARY", "300"},
                 {"UBOCZNE", "50"}, {"REKLAMA", "10"}, {"PLACE", "20"}, {"KOSZTY", "30"}, {"PUSTA", "999"}});
    setMonth(3, {{"SPRZED_WYR", "0.0001"}, {"KOSZTY", "500"}});

    const shell::DashboardFigures f = shell::AktujTabela(program.tables());
    using namespace shell;
    const std::pair<Category, const char*> january[] = {
        {Sprzedaz, "1000"}, {InnePrzychody, "200"}, {Przychody, "1200"},   {ZakupyTowaru, "300"},
        {KosztyUboczne, "50"}, {Zakupy, "350"},     {Reklama, "10"},       {Wynagrodzenia, "20"},
        {Pozostale, "30"},  {Koszty, "60"},         {Rozchody, "410"},     {Saldo, "790"},
    };
    // Index 0 of each monthly array is January; the streamed category shows which one failed.
    for (const auto& [category, amount] : january)
        EXPECT_EQ(f.MonthlyValues[category][0], zl(amount)) << category;

    EXPECT_EQ(f.MonthlyValues[Saldo][1], Money()) << "an empty month";
    // March: 0.0001 of revenue minus 500 of costs gives -499.9999.
    EXPECT_EQ(f.MonthlyValues[Saldo][2], zl("-499.9999"));
    EXPECT_EQ(f.CumulativeValues[Saldo][1], zl("790"));
    // The cumulative balance runs 790, 790, then 790 − 499.9999 = 290.0001.
    EXPECT_EQ(f.CumulativeValues[Saldo][2], zl("290.0001"));
    EXPECT_EQ(f.CumulativeValues[Przychody][11], zl("1200.0001")) << "the year";
    // The average at index 2 divides the cumulative outgoings, 410 + 0 + 500, by the month number
    // 3 and keeps four decimals.
    EXPECT_EQ(f.AverageValues[Rozchody][2], zl("303.3333")) << "910 / 3";
}

// Each average is the cumulative figure divided by the month number, with the fourth decimal
// rounded half to even. The December check is 7000 / 12 = 583.3333.
TEST_F(DashboardTest, AveragesDivideByTheMonthNumberWithTiesToEven)
{
    setMonth(7, {{"SPRZED_WYR", "7000"}});
    setMonth(2, {{"REKLAMA", "0.0001"}});  // 0.00005 in February: a tie, to the even 0
    setMonth(6, {{"REKLAMA", "0.0002"}});  // 0.0003 / 6 = 0.00005 again in June
    setMonth(4, {{"PLACE", "0.0006"}});    // 0.0006 / 4 = 0.00015: a tie, to the even 0.0002
    {   // a month without a row counts as zero
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        ASSERT_TRUE(sums->findKey({1}));
        // Deleting January's row checks that a missing month is treated as zero instead of failing
        // the calculation.
        inUnit(*sums, [&] { sums->remove(); });
    }
    const shell::DashboardFigures f = shell::AktujTabela(program.tables());
    EXPECT_EQ(f.AverageValues[shell::Sprzedaz][6], zl("1000")) << "July alone, divided by seven";
    EXPECT_EQ(f.AverageValues[shell::Sprzedaz][11], zl("583.3333"));
    EXPECT_EQ(f.AverageValues[shell::Reklama][1], Money());
    EXPECT_EQ(f.AverageValues[shell::Reklama][5], Money());
    EXPECT_EQ(f.AverageValues[shell::Wynagrodzenia][3], zl("0.0002"));
    // With January's row gone, the cumulative revenue at January is zero.
    EXPECT_EQ(f.CumulativeValues[shell::Przychody][0], Money());
}

// With the first argument false, the text depends on the revenue against the limit, and reaching
// the limit exactly already counts. With the first argument true, the text is "VAT" whatever the
// revenue.
TEST(VatStatus, TheThresholdIsReachedAtExactlyItsAmount)
{
    const Money limit = zl("200000");
    EXPECT_EQ(shell::vatStatusText(false, limit, zl("199999.99")), QStringLiteral("nie VAT"));
    EXPECT_EQ(shell::vatStatusText(false, limit, zl("200000")), QStringLiteral("płać VAT"));
    EXPECT_EQ(shell::vatStatusText(false, limit, zl("250000")), QStringLiteral("płać VAT"));
    EXPECT_EQ(shell::vatStatusText(true, limit, zl("250000")), QStringLiteral("VAT"));
}

// ParamVAT serves as the limit. The figures are computed once and only CurrentMonth changes
// between the two calls, so the month comes from the program state. Through April the revenue is
// 600, below 1000; through May it is 600 + 400 = 1000, which reaches the limit.
TEST_F(DashboardTest, TheStatusComparesTheRevenueUpToTheCurrentMonth)
{
    program.parameters().ParamVAT = zl("1000");
    setMonth(2, {{"SPRZED_WYR", "600"}});
    setMonth(5, {{"SPRZED_USL", "400"}});
    const shell::DashboardFigures f = shell::AktujTabela(program.tables());
    program.state().CurrentMonth = 4;
    shell::fillCompanyStatusTexts(program, f);
    EXPECT_EQ(program.state().VatStatusText, QStringLiteral("nie VAT"));
    // A freshly opened company yields these ledger, owner and activity texts.
    EXPECT_EQ(program.state().LedgerKindText, QStringLiteral("Księga"));
    EXPECT_EQ(program.state().OwnerKindText, QStringLiteral("os.fiz"));
    EXPECT_EQ(program.state().ActivityKindText, QStringLiteral("działalność gospodarcza"));
    program.state().CurrentMonth = 5;
    shell::fillCompanyStatusTexts(program, f);
    EXPECT_EQ(program.state().VatStatusText, QStringLiteral("płać VAT"));
}

// Amounts get two decimals, a comma separator and thousands grouped by spaces. Halves round up, so
// 999.995 becomes 1 000,00 and 0.005 becomes 0,01, while 1234567.891 drops to ,89.
TEST(DashboardAmount, GroupsThousandsWithTwoDecimals)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0,00"},           {"5.5", "5,50"},          {"1234567.891", "1 234 567,89"},
        {"-1000", "-1 000,00"},  {"999.995", "1 000,00"},  {"0.005", "0,01"},
        {"100000", "100 000,00"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(shell::dashboardAmount(zl(amount)), QString::fromUtf8(text)) << amount;
}

TEST(ChartAxis, RoundStepsThatTakeInZeroAndEveryValue)
{
    struct Case {
        const char* low;
        const char* high;
        int64_t scaleLow, scaleHigh, step;
    };
    const Case cases[] = {
        {"0", "0", 0, 1, 1},                        // nothing booked yet
        {"0", "300", 0, 300, 50},
        {"0", "7", 0, 7, 1},
        {"0", "1234567.89", 0, 1400000, 200000},
        {"100", "200", 0, 200, 20},                 // zero stays on the axis
        {"-300", "-100", -300, 0, 50},
        {"-1500.5", "20000", -5000, 20000, 5000},
        {"-0.01", "0.01", -1, 1, 1},
        {"0", "10000000", 0, 10000000, 1000000},
    };
    for (const Case& c : cases) {
        const shell::ChartAxisScale s = shell::chartAxisScale(zl(c.low), zl(c.high));
        EXPECT_EQ(s.low, c.scaleLow) << c.low << " .. " << c.high;
        EXPECT_EQ(s.high, c.scaleHigh) << c.low << " .. " << c.high;
        EXPECT_EQ(s.step, c.step) << c.low << " .. " << c.high;
        // Every case also keeps the axis to at most 11 steps; for example, 0..1400000 by 200000 is
        // 7.
        EXPECT_LE((s.high - s.low) / s.step, 11) << c.low << " .. " << c.high;
    }
}
