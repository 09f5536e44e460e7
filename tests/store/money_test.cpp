/*
 * Tests the fixed-point Money type, which stores ten-thousandths of the unit as a 64-bit integer.
 * They check decimal parsing and printing, each named rounding mode, scaling by a ratio and
 * division, and refusal of any sum that leaves the 64-bit range. They also check the input limit,
 * which keeps ninety thousand maximal entries summable.
 */
#include "store/money.h"
#include "store/store_error.h"

#include <gtest/gtest.h>

TEST(Money, ParsesDecimalTextExactly)
{
    // Units are ten-thousandths, so 1234.5 is 12345000, and either a dot or a comma is taken as
    // the decimal mark.
    struct Case { const char* text; int64_t units; };
    // A fifth decimal is rounded half away from zero: 1.23455 gives 12346 and -1.23455 gives
    // -12346, while 1.00004 gives 10000. Spaces between digit groups are accepted.
    const Case cases[] = {
        {"1234.5", 12345000}, {"1234,5", 12345000}, {"-0.01", -100}, {"0", 0}, {"12 345,67", 123456700},
        {".5", 5000}, {"1.23455", 12346}, {"-1.23455", -12346}, {"+7", 70000}, {"1.00004", 10000},
    };
    for (const Case& c : cases) {
        const auto m = Money::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->units(), c.units) << c.text;
    }
    // Empty text, a bare dot, exponents, a second sign or decimal mark, and trailing letters are
    // all refused.
    for (const char* bad : {"", "abc", "1.2.3", "1e5", "--1", "12zł", "."})
        EXPECT_FALSE(Money::parse(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Money, PrintsFourDecimals)
{
    EXPECT_EQ(Money::fromUnits(12345000).toDecimalString(), QStringLiteral("1234.5000"));
    EXPECT_EQ(Money::fromUnits(-100).toDecimalString(), QStringLiteral("-0.0100"));
    EXPECT_EQ(Money().toDecimalString(), QStringLiteral("0.0000"));
    // INT64_MIN has no positive counterpart, so printing it checks that the magnitude is not found
    // by negating.
    EXPECT_EQ(Money::fromUnits(INT64_MIN + 1).toDecimalString(), QStringLiteral("-922337203685477.5807"));
    EXPECT_EQ(Money::fromUnits(INT64_MIN).toDecimalString(), QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(Money::fromUnits(INT64_MAX).toDecimalString(), QStringLiteral("922337203685477.5807"));
    EXPECT_EQ(Money::fromUnits(7).toDecimalString(), QStringLiteral("0.0007"));
    EXPECT_EQ(Money::fromUnits(-10000).toDecimalString(), QStringLiteral("-1.0000"));
}

TEST(Money, RoundsAsNamed)
{
    // The value is rounded to a multiple of step, with step given in units.
    struct Case { int64_t units; int64_t step; Rounding rounding; int64_t expected; };
    const Case cases[] = {
        {12350, 100, Rounding::HalfAwayFromZero, 12400},  {-12350, 100, Rounding::HalfAwayFromZero, -12400},
        {12350, 100, Rounding::HalfToEven, 12400},        {12250, 100, Rounding::HalfToEven, 12200},
        {-12250, 100, Rounding::HalfToEven, -12200},      {19999, 10000, Rounding::TowardZero, 10000},
        {-19999, 10000, Rounding::TowardZero, -10000},    {12349, 100, Rounding::HalfAwayFromZero, 12300},
    };
    // For example, 12250 with step 100 is exactly halfway, so HalfToEven picks 12200, whose
    // hundreds digit 122 is even.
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
    // The exact result, -0.66666..., rounds half away from zero to -6667.
    EXPECT_EQ(Money::fromZloty(-1).scaled(2, 3, Rounding::HalfAwayFromZero).units(), -6667);
    // A product beyond 64 bits before the division still comes out right.
    const Money big = Money::fromZloty(900'000'000'000);
    // The expected value is split into quotient and remainder: with units = 122q + r, the
    // truncated result is 22q + 22r/122, which avoids multiplying the whole amount.
    EXPECT_EQ(big.scaled(22, 122, Rounding::TowardZero).units(), big.units() / 122 * 22 + (big.units() % 122) * 22 / 122);
    // 5/2 = 2.5 goes to the even 2, and 7/2 = 3.5 goes to the even 4.
    EXPECT_EQ(Money::fromUnits(5).dividedBy(2, Rounding::HalfToEven).units(), 2);
    EXPECT_EQ(Money::fromUnits(7).dividedBy(2, Rounding::HalfToEven).units(), 4);
    EXPECT_EQ(Money::fromUnits(-5).dividedBy(2, Rounding::HalfAwayFromZero).units(), -3);
}

TEST(Money, ArithmeticThatDoesNotFitIsRefusedNeverWrapped)
{
    const Money top = Money::fromUnits(INT64_MAX);
    const Money bottom = Money::fromUnits(INT64_MIN);
    // 5e14 zloty is 5e18 units, so twice or three times it passes INT64_MAX, which is about
    // 9.22e18.
    const Money half = Money::fromZloty(500'000'000'000'000);
    EXPECT_THROW(half + half, store::StoreError);
    EXPECT_THROW(top + Money::fromUnits(1), store::StoreError);
    EXPECT_THROW(bottom - Money::fromUnits(1), store::StoreError);
    // Negating INT64_MIN cannot be represented.
    EXPECT_THROW(-bottom, store::StoreError);
    EXPECT_THROW(half * 3, store::StoreError);
    EXPECT_THROW(top.scaled(3, 2, Rounding::TowardZero), store::StoreError);
    Money sum = half;
    EXPECT_THROW(sum += half, store::StoreError);
    // A failed += leaves the left operand unchanged.
    EXPECT_EQ(sum, half); // left as it was
    try {
        (void)(half + half);
    } catch (const store::StoreError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Kwota wykracza poza zakres"))) << e.message().toStdString();
    }
    // The edges themselves still work.
    EXPECT_EQ((top - top).units(), 0);
    // The extremes differ by one in magnitude, so their sum is -1.
    EXPECT_EQ((bottom + top).units(), -1);
}

TEST(Money, InputLimitKeepsAYearOfSumsInRange)
{
    // The limit is 99999999999900 units, about 1e14.
    const Money limit = *Money::parse("9999999999.99");
    EXPECT_TRUE(limit.withinInputLimit());
    EXPECT_TRUE((-limit).withinInputLimit());
    EXPECT_FALSE((limit + Money::fromGrosze(1)).withinInputLimit());
    EXPECT_NO_THROW(limit.checkInputLimit(QStringLiteral("WART22")));
    try {
        (limit + Money::fromGrosze(1)).checkInputLimit(QStringLiteral("WART22"));
        FAIL() << "an amount above the limit was taken";
    } catch (const store::StoreError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Kwota w polu WART22 nie może przekraczać 9 999 999 999,99 zł."));
    }
    // Ninety thousand entries at the limit still sum without leaving the range.
    EXPECT_NO_THROW(limit * 90'000);
}
