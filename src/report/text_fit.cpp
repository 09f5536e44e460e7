#include "report/text_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace report {

namespace {

// The advance of a character in ems, in the regular and the bold face: DejaVu Sans's own widths,
// rounded up to the widest letter of each class and a little more, for the whole pixels painting
// sets the font's size in.
double classWidth(QChar c, bool bold)
{
    struct Class {
        const char16_t* letters;
        double regular, bold;
    };
    static const Class classes[] = {
        {u"iljIJ\u0142'", 0.30, 0.38}, // ł
        {u" .,:;|/\\", 0.345, 0.41},
        {u"ftr()[]-!", 0.42, 0.50},
        {u"0123456789", 0.645, 0.705},
        {u"csz\u0107\u015b\u017a\u017c", 0.56, 0.605}, // ć ś ź ż
        {u"kvxy", 0.60, 0.675},
        {u"aeo\u0105\u0119\u00f3", 0.625, 0.695}, // ą ę ó
        {u"+=<>#&", 0.85, 0.885},
        {u"mW@%\u2026", 1.01, 1.12}, // …
        {u"M", 0.875, 1.01},
        {u"w", 0.83, 0.935},
    };
    for (const Class& k : classes)
        if (std::u16string_view(k.letters).find(c.unicode()) != std::u16string_view::npos)
            return bold ? k.bold : k.regular;
    if (c.isUpper())
        return bold ? 0.86 : 0.80;
    return bold ? 0.725 : 0.645;
}

// The same, looked up in a table for the Latin letters, Polish ones among them, that make up
// nearly every printed text.
double emWidth(QChar c, bool bold)
{
    constexpr char16_t TableSize = 0x180;
    static const auto table = [] {
        std::array<std::array<double, 2>, TableSize> t{};
        for (char16_t u = 0; u < TableSize; ++u)
            t[u] = {classWidth(QChar(u), false), classWidth(QChar(u), true)};
        return t;
    }();
    return c.unicode() < TableSize ? table[c.unicode()][bold ? 1 : 0] : classWidth(c, bold);
}

double emMm(const TextStyle& style) { return style.pointSize * 25.4 / 72.0; }

double widthInEms(QStringView text, bool bold)
{
    double ems = 0;
    for (QChar c : text)
        ems += emWidth(c, bold);
    return ems;
}

QString trimmedRight(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end).toString();
}

// A line may end after one of these, keeping it.
bool breaksAfter(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char(',') || c == QLatin1Char(';');
}

// Breaks one paragraph into lines no wider than `roomEms`: greedily, at the last place a line may
// break, inside a word only when the word alone is too wide.
QStringList wrapParagraph(const QString& text, double roomEms, bool bold)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        while (pos < n && text[pos] == QLatin1Char(' '))
            ++pos;
        if (pos == n)
            break;
        // The longest run from pos that fits, at least one character.
        qsizetype end = pos;
        double ems = 0;
        while (end < n) {
            const double next = ems + emWidth(text[end], bold);
            if (next > roomEms && end > pos && text[end] != QLatin1Char(' '))
                break;
            ems = next;
            ++end;
        }
        if (end == n) {
            lines << trimmedRight(QStringView(text).mid(pos));
            break;
        }
        qsizetype cut = end;
        for (qsizetype b = end; b > pos; --b) {
            if (text[b] == QLatin1Char(' ') || breaksAfter(text[b - 1])) {
                cut = b;
                break;
            }
        }
        lines << trimmedRight(QStringView(text).mid(pos, cut - pos));
        pos = cut;
    }
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

QStringList wrapAll(const QStringList& paragraphs, double roomEms, bool bold)
{
    QStringList lines;
    for (const QString& p : paragraphs)
        lines << wrapParagraph(p, roomEms, bold);
    return lines;
}

} // namespace

double estimatedTextWidthMm(const QString& text, const TextStyle& style)
{
    return widthInEms(text, style.bold) * emMm(style);
}

FittedText fitText(const QString& text, double cellWidthMm, const TextStyle& style, Fit fit)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    const double room = std::max(cellWidthMm - 2 * CellPaddingMm, 0.1);
    double widestEms = 0;
    for (const QString& p : paragraphs)
        widestEms = std::max(widestEms, widthInEms(p, style.bold));
    if (widestEms * emMm(style) <= room)
        return {style, paragraphs};

    // The size at which the widest line just fits, a little under so that rounding cannot push
    // it over.
    TextStyle smaller = style;
    smaller.pointSize = std::floor(style.pointSize * room / (widestEms * emMm(style)) * 100) / 100;
    const double minimum = std::min(style.pointSize, MinimumLegiblePoints);
    if (fit == Fit::Shrink || smaller.pointSize >= minimum)
        return {smaller, paragraphs};

    // Broken into lines at the minimum size; then set as large as it can be without more lines.
    TextStyle at = style;
    at.pointSize = minimum;
    QStringList lines = wrapAll(paragraphs, room / emMm(at), style.bold);
    const qsizetype count = lines.size();
    for (double size = style.pointSize - 0.25; size > minimum; size -= 0.25) {
        TextStyle larger = style;
        larger.pointSize = size;
        QStringList tried = wrapAll(paragraphs, room / emMm(larger), style.bold);
        if (tried.size() == count) {
            return {larger, tried};
        }
    }
    return {at, lines};
}

} // namespace report
