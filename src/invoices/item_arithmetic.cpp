/*
 * Item arithmetic with no shared state: price-mode codes, a rate read from its text, one unit
 * price computed from the other and rounded to the grosz, exact quantities in ten-thousandths with
 * their parsing and display, input checks on quantities and prices, and an item's net, VAT and
 * gross values. Each refusal is thrown as an exception that carries a message for the user.
 */
#include "invoices/item_arithmetic.h"

#include "shell/input_rules.h"
#include "store/store_error.h"

#include <QRegularExpression>

#include <cmath>

namespace invoices {

namespace {

// Money::scaled leaves its result in the units of the money type; with a denominator a hundred
// times larger the same call gives whole grosze, rounded once.
Money roundedToGrosze(Money amount, int64_t numerator, int64_t denominator)
{
    return Money::fromGrosze(amount.scaled(numerator, denominator * 100, Rounding::HalfAwayFromZero).units());
}

} // namespace

QString priceModeCode(PriceMode mode)
{
    return mode == PriceMode::GrossFromNet ? QStringLiteral("B") : QStringLiteral("N");
}

std::optional<PriceMode> priceModeFromCode(const QString& code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("B"))
        return PriceMode::GrossFromNet;
    if (c == QLatin1String("N"))
        return PriceMode::NetFromGross;
    return std::nullopt;
}

int rateFromText(const QString& rateText)
{
    // Nine digits at most keep toInt within int range. " 23 " gives 23 and "-5" gives -5, while
    // "8,5" fails the match and gives 0.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString text = rateText.trimmed();
    return whole.match(text).hasMatch() ? text.toInt() : 0;
}

Money grossPriceFromNet(Money netPrice, int rate)
{
    // This multiplies by (100 + rate) / 100, so a net of 10.00 at rate 23 gives 10.00 × 123 / 100
    // = 12.30.
    return roundedToGrosze(netPrice, 100 + rate, 100);
}

Money netPriceFromGross(Money grossPrice, int rate)
{
    if (rate == -100)
        throw store::StoreError(QStringLiteral("Przy stawce VAT -100 nie da się wyliczyć ceny netto z ceny brutto."));
    return roundedToGrosze(grossPrice, 100, 100 + rate);
}

Quantity Quantity::fromStored(double value)
{
    // llround takes the nearest whole ten-thousandth, so a stored 1.49999999 becomes 15000 (1.5)
    // instead of being truncated to 14999.
    return Quantity(static_cast<int64_t>(std::llround(value * UnitsPerOne)));
}

Quantity Quantity::parse(const QString& text, const QString& field, const QString& belowLowestMessage)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]{1,12})(?:[.,]([0-9]*))?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch())
        throw shell::InputRefusal(field, QStringLiteral("Pole %1: „%2” nie jest liczbą.").arg(field, text));
    const QString decimals = m.captured(3);
    const bool negative = m.captured(1) == QLatin1String("-");
    // The first four decimals decide whether the quantity is below 0.01; more decimals than four
    // are refused once that is known.
    int64_t units = m.captured(2).toLongLong() * UnitsPerOne + decimals.left(4).leftJustified(4, QLatin1Char('0')).toLongLong();
    if (negative)
        units = -units;
    // "0,005" gives 50 units and "-3" gives -30000, and both fall below Lowest. "0,00001" reads as
    // 0 from its first four decimals, so it takes this message rather than the decimals one.
    if (units < Lowest)
        throw shell::InputRefusal(field, belowLowestMessage);
    if (decimals.size() > 4)
        throw shell::InputRefusal(field, QStringLiteral("Pole %1 przyjmuje najwyżej cztery miejsca po przecinku, podano „%2”.")
                                             .arg(field, text));
    if (units > Highest)
        throw shell::InputRefusal(field, QStringLiteral("Pole %1 przyjmuje liczbę od 0,01 do 9 999 999, podano „%2”.")
                                             .arg(field, text));
    return Quantity(units);
}

QString Quantity::toDecimalString() const
{
    // Integer division truncates toward zero. So -15000 gives "-1" with a fraction of 5000, shown
    // as "-1.5", and 125 gives "0" with digits "0125", shown as "0.0125".
    QString text = QString::number(units_ / UnitsPerOne);
    const int64_t fraction = std::abs(units_ % UnitsPerOne);
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        // Between -1 and 0 the whole part prints as "0" with no sign, so without this -5000 would
        // read "0.5".
        if (units_ < 0 && units_ > -UnitsPerOne)
            text = QStringLiteral("-0");
        text += QLatin1Char('.') + digits;
    }
    return text;
}

void checkItemQuantity(Quantity quantity)
{
    if (quantity.units() < Quantity::Lowest)
        throw shell::InputRefusal(QStringLiteral("BIL"), QuantityTooSmallMessage);
}

Money priceInput(Money price, const QString& field)
{
    price.checkInputLimit(field);
    if (price.units() % 100 != 0)
        throw shell::InputRefusal(field, QStringLiteral("Cena w polu %1 może mieć najwyżej dwa miejsca po przecinku.").arg(field));
    return price;
}

ItemValues itemValues(Money netPrice, Quantity quantity, int rate)
{
    ItemValues v;
    // Quantity units are ten-thousandths, so the price is scaled by units / 10000. A quantity of
    // 1.5 (15000) multiplies the price by 15000 / 10000.
    v.net = netPrice.scaled(quantity.units(), Quantity::UnitsPerOne, Rounding::HalfToEven);
    v.vat = v.net.scaled(rate, 100, Rounding::HalfToEven);
    // Gross is the sum of the two rounded values, so net + VAT equals it exactly, with no third
    // rounding.
    v.gross = v.net + v.vat;
    return v;
}

} // namespace invoices
