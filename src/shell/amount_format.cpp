/*
 * Writes Money amounts as grouped text: each function rounds half away from zero, splits off the
 * sign and hands the non-negative whole part to groupedDigits.
 */
#include "shell/amount_format.h"

namespace shell {

namespace {

// Whole złoty grouped by three with blanks.
QString groupedDigits(int64_t magnitude)
{
    QString whole = QString::number(magnitude);
    // Blanks go in from the right: 1234567 gets one at position 4, then at 1, giving "1 234 567";
    // under 1000 gets none.
    for (auto pos = whole.size() - 3; pos > 0; pos -= 3)
        whole.insert(pos, QLatin1Char(' '));
    return whole;
}

} // namespace

QString groupedAmount(Money value)
{
    const Money rounded = value.roundedTo(100, Rounding::HalfAwayFromZero);
    const int64_t grosze = rounded.units() / 100;
    const bool negative = grosze < 0;
    const int64_t magnitude = negative ? -grosze : grosze;
    return (negative ? QStringLiteral("-") : QString()) + groupedDigits(magnitude / 100) + QLatin1Char(',') +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString wholeZlotyAmount(Money value)
{
    const int64_t zloty = value.roundedTo(Money::UnitsPerZloty, Rounding::HalfAwayFromZero).units() / Money::UnitsPerZloty;
    return (zloty < 0 ? QStringLiteral("-") : QString()) + groupedDigits(zloty < 0 ? -zloty : zloty);
}

QString entryRowAmount(Money value)
{
    // An amount smaller than half a grosz rounds to zero and prints an empty cell.
    if (value.roundedTo(100, Rounding::HalfAwayFromZero).isZero())
        return QString();
    return groupedAmount(value) + QLatin1Char(' ');
}

} // namespace shell
