/*
 * Checks and reshapes typed values. Codes are trimmed or put in capitals, postal codes must fit
 * the 99-999 mask, and lengths and numeric ranges are enforced. A failed check throws InputRefusal
 * with a Polish message naming the field instead of returning a flag.
 */
#include "shell/input_rules.h"

namespace shell {

QString trimmedCode(const QString& text)
{
    return text.trimmed();
}

QString capitalCode(const QString& text)
{
    return text.trimmed().toUpper();
}

bool fitsPostalMask(const QString& text)
{
    // Exactly six characters with the dash at index 2, each other position a digit or a blank. So
    // both "  -   " and "9 -001" pass.
    if (text.size() != 6 || text.at(2) != QLatin1Char('-'))
        return false;
    for (int i : {0, 1, 3, 4, 5}) {
        const QChar c = text.at(i);
        if (c != QLatin1Char(' ') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    return true;
}

QString postalCodeInput(const QString& text, const QString& field)
{
    const QString trimmed = text.trimmed();
    // Empty text, the lone dash and the empty mask "  -   " (which trims to "-") all give an empty
    // code.
    if (trimmed.isEmpty() || trimmed == QLatin1String("-"))
        return QString();
    // The text is tried as typed first, so " 1-234" keeps the leading blank that fills a mask
    // position. Surrounding blanks are dropped only when that fails, as for " 90-001 ".
    if (fitsPostalMask(text))
        return text;
    if (fitsPostalMask(trimmed))
        return trimmed;
    throw InputRefusal(field, QStringLiteral("Pole %1: kod pocztowy wpisuje się w postaci 99-999, podano „%2”.")
                                  .arg(field, text));
}

void checkTypedLength(const QString& text, int maxLength, const QString& field)
{
    // Length is counted in UTF-16 code units, as QString::size reports it.
    if (text.size() > maxLength)
        throw InputRefusal(field, QStringLiteral("Pole %1 przyjmuje najwyżej %2 znaków, podano %3.")
                                      .arg(field)
                                      .arg(maxLength)
                                      .arg(text.size()));
}

void checkTypedLength(const QString& text, const store::FieldRef& field)
{
    checkTypedLength(text, field.width, field.qname());
}

void checkRange(qint64 value, qint64 lowest, qint64 highest, const QString& field)
{
    if (value < lowest || value > highest)
        throw InputRefusal(field, QStringLiteral("Pole %1 przyjmuje liczbę od %2 do %3, podano %4.")
                                      .arg(field)
                                      .arg(lowest)
                                      .arg(highest)
                                      .arg(value));
}

} // namespace shell
