/*
 * Implements the rounding, scaling, parsing and text output of Money, a count of ten-thousandths
 * of a złoty in an int64_t. divideRounded supplies the rounding for dividedBy and roundedTo.
 * scaled does the same rounding in 128-bit arithmetic, so that an amount times a rate cannot wrap
 * before it is divided back, and refuses a result beyond int64_t through amountOutOfRange, which
 * throws StoreError. parse and writeDecimal convert from and to decimal text with four decimals.
 */
#include "store/money.h"

#include "store/store_error.h"

#include <cstdlib>

namespace {
// Products of an amount and a rate need more than 64 bits before they are divided back.
__extension__ typedef __int128 Wide;
} // namespace

int64_t divideRounded(int64_t a, int64_t b, Rounding rounding)
{
    // Flipping both signs keeps the quotient and makes b positive, so the remainder can be
    // compared with b below.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    int64_t q = a / b; // toward zero
    const int64_t r = a % b;
    if (r == 0 || rounding == Rounding::TowardZero)
        return q;
    // Comparing 2|r| with b tells beyond, below or exactly half without fractions: 7 / 2 gives q
    // 3, r 1, twice 2 = b, an exact half.
    const int64_t twice = 2 * (r < 0 ? -r : r);
    const int64_t away = a < 0 ? -1 : 1;
    if (twice > b)
        return q + away;
    if (twice < b)
        return q;
    if (rounding == Rounding::HalfAwayFromZero)
        return q + away;
    // Half to even keeps an even quotient: 7 / 2 gives 4 (3 is odd) and -5 / 2 gives -2 (q -2 is
    // even), while HalfAwayFromZero gives 4 and -3.
    return (q % 2 == 0) ? q : q + away; // half to even
}

void Money::amountOutOfRange()
{
    throw store::StoreError(QStringLiteral("Kwota wykracza poza zakres, który program może zapisać "
                                           "(wynik działania przekracza 922 337 203 685 477,58 zł). "
                                           "Nic nie zostało zapisane."));
}

QString Money::inputLimitMessage(const QString& field)
{
    return QStringLiteral("Kwota w polu %1 nie może przekraczać 9 999 999 999,99 zł.").arg(field);
}

void Money::checkInputLimit(const QString& field) const
{
    if (!withinInputLimit())
        throw store::StoreError(inputLimitMessage(field));
}

Money Money::dividedBy(int64_t divisor, Rounding rounding) const
{
    return Money(divideRounded(units_, divisor, rounding));
}

Money Money::scaled(int64_t numerator, int64_t denominator, Rounding rounding) const
{
    // Example: 100 zł (1 000 000 units) times 23/100 makes 23 000 000, divided back to 230 000
    // units, 23 zł.
    const Wide product = static_cast<Wide>(units_) * numerator;
    Wide q = product / denominator;
    const Wide r = product % denominator;
    if (r != 0 && rounding != Rounding::TowardZero) {
        const Wide absR = r < 0 ? -r : r;
        // The denominator may be negative here, so the direction away from zero comes from the
        // signs of both the product and the denominator, and half is judged against |denominator|.
        const Wide absD = denominator < 0 ? -static_cast<Wide>(denominator) : denominator;
        const bool negative = (product < 0) != (denominator < 0);
        const Wide away = negative ? -1 : 1;
        if (2 * absR > absD)
            q += away;
        else if (2 * absR == absD) {
            if (rounding == Rounding::HalfAwayFromZero || q % 2 != 0)
                q += away;
        }
    }
    // A result beyond 64 bits is refused instead of being narrowed.
    if (q > INT64_MAX || q < INT64_MIN)
        amountOutOfRange();
    return Money(static_cast<int64_t>(q));
}

Money Money::roundedTo(int64_t stepUnits, Rounding rounding) const
{
    // Example: 12 345 units (1.2345 zł) to step 100, half away from zero: 123 remainder 45, twice
    // 90 < 100, so 123 × 100 = 12 300 units, 1.23 zł.
    return Money(divideRounded(units_, stepUnits, rounding)) * stepUnits;
}

std::optional<Money> Money::parse(const QString& input)
{
    // Spaces are removed anywhere, not only between digit groups: "1 234,56" becomes "1234,56".
    QString text = input.trimmed();
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x00A0)); // no-break space used as a thousands separator
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    int pos = 0;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        negative = text[0] == QLatin1Char('-');
        pos = 1;
    }
    Wide whole = 0;
    int wholeDigits = 0;
    // Only ASCII digits are taken (isDigit alone would accept digits of other scripts); beyond
    // 2^62 whole złoty the amount cannot fit once multiplied by 10 000, so the parse stops early.
    while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128) {
        whole = whole * 10 + (text[pos].unicode() - '0');
        if (whole > (static_cast<Wide>(1) << 62))
            return std::nullopt;
        ++pos;
        ++wholeDigits;
    }
    int64_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (pos < text.size() && (text[pos] == QLatin1Char('.') || text[pos] == QLatin1Char(','))) {
        ++pos;
        while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128) {
            const int digit = text[pos].unicode() - '0';
            // The first four decimals are kept and the fifth rounds the magnitude, the sign
            // applying afterwards: "-0.00015" becomes 1 + 1 = 2 units, negated to -2. Further
            // digits are only checked to be digits.
            if (fractionDigits < 4)
                fraction = fraction * 10 + digit;
            else if (fractionDigits == 4)
                roundUp = digit >= 5;
            ++fractionDigits;
            ++pos;
        }
    }
    // Refuses trailing text and a lone sign or separator; "5." and ",5" both pass.
    if (pos != text.size() || (wholeDigits == 0 && fractionDigits == 0))
        return std::nullopt;
    // Pads to four decimals: "1,5" gives a fraction of 5, then 5000.
    for (int i = fractionDigits; i < 4; ++i)
        fraction *= 10;
    // Example: "12,34" gives 12 × 10 000 + 3 400 = 123 400 units.
    Wide units = whole * UnitsPerZloty + fraction + (roundUp ? 1 : 0);
    if (units > INT64_MAX)
        return std::nullopt;
    return Money(negative ? -static_cast<int64_t>(units) : static_cast<int64_t>(units));
}

int Money::writeDecimal(char (&out)[DecimalChars]) const
{
    const bool negative = units_ < 0;
    // The magnitude is taken in unsigned arithmetic, where the magnitude of INT64_MIN still fits.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units_) : static_cast<uint64_t>(units_);
    // Digits from the right: four decimals, the dot, then the whole złoty (at least one digit).
    char reversed[DecimalChars];
    int n = 0;
    for (int i = 0; i < 4; ++i, magnitude /= 10)
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
    reversed[n++] = '.';
    // At least one whole digit is written, so -100 units becomes "-0.0100"; the longest text, for
    // INT64_MIN, is 21 characters, within DecimalChars.
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        reversed[n++] = '-';
    for (int i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    return n;
}

QString Money::toDecimalString() const
{
    char text[DecimalChars];
    // The buffer is not terminated; the returned length bounds the text.
    return QString::fromLatin1(text, writeDecimal(text));
}
