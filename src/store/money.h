#pragma once
// An amount of złoty held exactly as a signed count of ten-thousandths. There is no conversion
// from a floating-point number; every division names its rounding.

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

enum class Rounding {
    HalfAwayFromZero, // 2.5 → 3, -2.5 → -3
    HalfToEven,       // 2.5 → 2, 3.5 → 4
    TowardZero,       // 2.9 → 2, -2.9 → -2
};

class Money {
public:
    static constexpr int64_t UnitsPerZloty = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(int64_t tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromGrosze(int64_t grosze) { return Money(grosze) * 100; }
    static constexpr Money fromZloty(int64_t zloty) { return Money(zloty) * UnitsPerZloty; }

    // Exact parse of a decimal text: optional sign, digits, optional "." or "," and digits.
    // More than four decimals are rounded half away from zero. Spaces between digit groups
    // are allowed. Empty text or anything else gives nullopt.
    static std::optional<Money> parse(const QString& text);

    constexpr int64_t units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }

    // Plain decimal text with a dot and exactly four decimals: "1234.5000", "-0.0100".
    QString toDecimalString() const;
    // The same text written into `out` (room for any amount), for writers that build text
    // without strings; returns its length.
    static constexpr int DecimalChars = 24;
    int writeDecimal(char (&out)[DecimalChars]) const;

    // Arithmetic is checked: a result that does not fit throws store::StoreError with a message
    // for the user (the operation that needed it is refused), never a wrapped amount.
    constexpr Money operator-() const { return Money(0) - *this; }
    constexpr Money operator+(Money o) const
    {
        int64_t r = 0;
        if (__builtin_add_overflow(units_, o.units_, &r))
            amountOutOfRange();
        return Money(r);
    }
    constexpr Money operator-(Money o) const
    {
        int64_t r = 0;
        if (__builtin_sub_overflow(units_, o.units_, &r))
            amountOutOfRange();
        return Money(r);
    }
    constexpr Money& operator+=(Money o) { return *this = *this + o; }
    constexpr Money& operator-=(Money o) { return *this = *this - o; }
    constexpr Money operator*(int64_t factor) const
    {
        int64_t r = 0;
        if (__builtin_mul_overflow(units_, factor, &r))
            amountOutOfRange();
        return Money(r);
    }
    constexpr auto operator<=>(const Money&) const = default;

    // The largest amount a user may type or a record bring in (9 999 999 999.99 zł): ninety
    // thousand documents of that size still sum without leaving the range.
    static constexpr int64_t InputLimitUnits = 99'999'999'999'900;
    constexpr bool withinInputLimit() const { return units_ <= InputLimitUnits && units_ >= -InputLimitUnits; }
    // "Kwota w polu <field> przekracza …": refuses an amount beyond the input limit.
    static QString inputLimitMessage(const QString& field);
    void checkInputLimit(const QString& field) const;

    // This amount divided by an integer, rounded as named.
    Money dividedBy(int64_t divisor, Rounding rounding) const;
    // This amount times numerator/denominator (a rate or a share), rounded as named.
    Money scaled(int64_t numerator, int64_t denominator, Rounding rounding) const;
    // Rounded to a multiple of `step` (in ten-thousandths): 100 = grosze, 10000 = whole złoty.
    Money roundedTo(int64_t stepUnits, Rounding rounding) const;

private:
    constexpr explicit Money(int64_t units) : units_(units) {}
    [[noreturn]] static void amountOutOfRange();
    int64_t units_ = 0;
};

// Integer division of a by b (b > 0 or < 0) rounded as named.
int64_t divideRounded(int64_t a, int64_t b, Rounding rounding);
