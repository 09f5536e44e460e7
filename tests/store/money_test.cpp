#include "store/money.h"

#include <gtest/gtest.h>

TEST(Money, ParsesDecimalTextExactly)
{
    struct Case { const char* text; int64_t units; };
    const Case cases[] = {
        {"1234.5", 12345000}, {"1234,5", 12345000}, {"-0.01", -100}, {"0", 0}, {"12 345,67", 123456700},
        {".5", 5000}, {"1.23455", 12346}, {"-1.23455", -12346}, {"+7", 70000}, {"1.00004", 10000},
    };
    for (const Case& c : cases) {
        const auto m = Money::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->units(), c.units) << c.text;
    }
    for (const char* bad : {"", "abc", "1.2.3", "1e5", "--1", "12zł", "."})
        EXPECT_FALSE(Money::parse(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Money, PrintsFourDecimals)
{
    EXPECT_EQ(Money::fromUnits(12345000).toDecimalString(), QStringLiteral("1234.5000"));
    EXPECT_EQ(Money::fromUnits(-100).toDecimalString(), QStringLiteral("-0.0100"));
    EXPECT_EQ(Money().toDecimalString(), QStringLiteral("0.0000"));
    EXPECT_EQ(Money::fromUnits(INT64_MIN + 1).toDecimalString(), QStringLiteral("-922337203685477.5807"));
}

TEST(Money, RoundsAsNamed)
{
    struct Case { int64_t units; int64_t step; Rounding rounding; int64_t expected; };
    const Case cases[] = {
        {12350, 100, Rounding::HalfAwayFromZero, 12400},  {-12350, 100, Rounding::HalfAwayFromZero, -12400},
        {12350, 100, Rounding::HalfToEven, 12400},        {12250, 100, Rounding::HalfToEven, 12200},
        {-12250, 100, Rounding::HalfToEven, -12200},      {19999, 10000, Rounding::TowardZero, 10000},
        {-19999, 10000, Rounding::TowardZero, -10000},    {12349, 100, Rounding::HalfAwayFromZero, 12300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Money::fromUnits(c.units).roundedTo(c.step, c.rounding).units(), c.expected)
            << c.units << " step " << c.step;
}

TEST(Money, ScalesByRatesWithoutOverflow)
{
    // 10.05 at 7 % is 0.7035 exactly.
    EXPECT_EQ(Money::parse("10.05")->scaled(7, 100, Rounding::HalfAwayFromZero).units(), 7035);
    // 1/3 of 1.00 to the nearest ten-thousandth.
    EXPECT_EQ(Money::fromZloty(1).scaled(1, 3, Rounding::HalfAwayFromZero).units(), 3333);
    EXPECT_EQ(Money::fromZloty(-1).scaled(2, 3, Rounding::HalfAwayFromZero).units(), -6667);
    // A product beyond 64 bits before the division still comes out right.
    const Money big = Money::fromZloty(900'000'000'000);
    EXPECT_EQ(big.scaled(22, 122, Rounding::TowardZero).units(), big.units() / 122 * 22 + (big.units() % 122) * 22 / 122);
    EXPECT_EQ(Money::fromUnits(5).dividedBy(2, Rounding::HalfToEven).units(), 2);
    EXPECT_EQ(Money::fromUnits(7).dividedBy(2, Rounding::HalfToEven).units(), 4);
    EXPECT_EQ(Money::fromUnits(-5).dividedBy(2, Rounding::HalfAwayFromZero).units(), -3);
}
