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
    static constexpr Money fromGrosze(int64_t grosze) { return Money(grosze * 100); }
    static constexpr Money fromZloty(int64_t zloty) { return Money(zloty * UnitsPerZloty); }

    // Exact parse of a decimal text: optional sign, digits, optional "." or "," and digits.
    // More than four decimals are rounded half away from zero. Spaces between digit groups
    // are allowed. Empty text or anything else gives nullopt.
    static std::optional<Money> parse(const QString& text);

    constexpr int64_t units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }

    // Plain decimal text with a dot and exactly four decimals: "1234.5000", "-0.0100".
    QString toDecimalString() const;

    constexpr Money operator-() const { return Money(-units_); }
    constexpr Money operator+(Money o) const { return Money(units_ + o.units_); }
    constexpr Money operator-(Money o) const { return Money(units_ - o.units_); }
    constexpr Money& operator+=(Money o) { units_ += o.units_; return *this; }
    constexpr Money& operator-=(Money o) { units_ -= o.units_; return *this; }
    constexpr Money operator*(int64_t factor) const { return Money(units_ * factor); }
    constexpr auto operator<=>(const Money&) const = default;

    // This amount divided by an integer, rounded as named.
    Money dividedBy(int64_t divisor, Rounding rounding) const;
    // This amount times numerator/denominator (a rate or a share), rounded as named.
    Money scaled(int64_t numerator, int64_t denominator, Rounding rounding) const;
    // Rounded to a multiple of `step` (in ten-thousandths): 100 = grosze, 10000 = whole złoty.
    Money roundedTo(int64_t stepUnits, Rounding rounding) const;

private:
    constexpr explicit Money(int64_t units) : units_(units) {}
    int64_t units_ = 0;
};

// Integer division of a by b (b > 0 or < 0) rounded as named.
int64_t divideRounded(int64_t a, int64_t b, Rounding rounding);
