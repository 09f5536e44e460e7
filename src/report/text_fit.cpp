#include "report/text_fit.h"

namespace report {

namespace {

// What painting leaves free at each side of a text's rectangle.
constexpr double CellPaddingMm = 0.5;

// The advance of a character in ems, rounded up from DejaVu Sans's own widths.
double emWidth(QChar c)
{
    if (c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char(':') ||
        c == QLatin1Char(';') || c == QLatin1Char('\'') || c == QLatin1Char('|') || c == QLatin1Char('!'))
        return 0.33;
    if (c == QLatin1Char('i') || c == QLatin1Char('l') || c == QLatin1Char('j') || c == QLatin1Char('I') ||
        c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('-') || c == QLatin1Char('/') ||
        c == QLatin1Char('f') || c == QLatin1Char('t') || c == QLatin1Char('r') || c == QChar(0x0142)) // ł
        return 0.42;
    if (c.isDigit())
        return 0.64;
    const QChar base = c.decompositionTag() == QChar::NoDecomposition ? c : c.decomposition().at(0);
    if (base == QLatin1Char('W') || base == QLatin1Char('M') || base == QLatin1Char('m') ||
        base == QLatin1Char('w') || c == QLatin1Char('@') || c == QLatin1Char('%'))
        return 1.0;
    if (base.isUpper() || c == QChar(0x0141)) // Ł has no decomposition
        return 0.79;
    return 0.64;
}

} // namespace

double estimatedTextWidthMm(const QString& text, const TextStyle& style)
{
    const double emMm = style.pointSize * 25.4 / 72.0 * (style.bold ? 1.1 : 1.0);
    double width = 0;
    for (QChar c : text)
        width += emWidth(c) * emMm;
    return width;
}

QString cutToWidth(const QString& text, double cellWidthMm, const TextStyle& style)
{
    const double room = cellWidthMm - 2 * CellPaddingMm;
    const double emMm = style.pointSize * 25.4 / 72.0 * (style.bold ? 1.1 : 1.0);
    double width = 0;
    qsizetype fits = 0;
    for (; fits < text.size(); ++fits) {
        width += emWidth(text[fits]) * emMm;
        if (width > room)
            break;
    }
    QString cut = text.left(fits);
    while (cut.endsWith(QLatin1Char(' ')))
        cut.chop(1);
    return cut;
}

} // namespace report
