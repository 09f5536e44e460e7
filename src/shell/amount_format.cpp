#include "shell/amount_format.h"

namespace shell {

QString groupedAmount(Money value)
{
    const Money rounded = value.roundedTo(100, Rounding::HalfToEven);
    const int64_t grosze = rounded.units() / 100;
    const bool negative = grosze < 0;
    const int64_t magnitude = negative ? -grosze : grosze;
    QString whole = QString::number(magnitude / 100);
    for (auto pos = whole.size() - 3; pos > 0; pos -= 3)
        whole.insert(pos, QLatin1Char(' '));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString entryRowAmount(Money value)
{
    if (value.roundedTo(100, Rounding::HalfToEven).isZero())
        return QString();
    return groupedAmount(value) + QLatin1Char(' ');
}

} // namespace shell
