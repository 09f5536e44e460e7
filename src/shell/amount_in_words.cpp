/*
 * Spells an amount in Polish words. AmountInWords rounds to grosze, handles zero and the sign,
 * lays the amount out in a fixed 18-character field and reads it in three-character groups from
 * bilions down to złoty. GroupInWords gives each group's number words and ending picks the stem's
 * ending from the same three characters, blanks included.
 */
#include "shell/amount_in_words.h"

#include <QStringList>

namespace shell {

namespace {

const QStringList Hundreds = {"", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset", "siedemset",
                              "osiemset", "dziewięćset"};
const QStringList Tens = {"", "dziesięć", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt",
                          "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
const QStringList Teens = {"", "jedenaście", "dwanaście", "trzynaście", "czternaście", "piętnaście",
                           "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
const QStringList Units = {"", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};

enum class Stem { Large, Thousand, Zloty, Grosz };

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
int digitOf(QChar c) { return isDigit(c) ? c.unicode() - '0' : 0; }

// The ending of a stem after a group. Where a group ends in 1 but is more than one (" 21",
// "101", "431", grosze "21"), the plural follows Polish grammar: "dwadzieścia jeden tysięcy",
// "dwadzieścia jeden groszy".
QString ending(Stem stem, const QString& group)
{
    // Expects exactly three characters; a tens digit of 1 means 11 to 19, which always take the
    // many-form, so "012" thousands give "tysięcy".
    const QChar t = group[1], u = group[2];
    const bool teen = t == QLatin1Char('1');
    const int units = digitOf(u);
    if (units >= 2 && units <= 4 && !teen) {
        switch (stem) {
        case Stem::Large: return QStringLiteral("y");
        case Stem::Thousand: return QStringLiteral("iące");
        case Stem::Zloty:
        case Stem::Grosz: return QStringLiteral("e");
        }
    }
    const bool one = units == 1 && !teen;
    if (!one) {
        switch (stem) {
        case Stem::Large: return QStringLiteral("ów");
        case Stem::Thousand: return QStringLiteral("ięcy");
        case Stem::Zloty: return QStringLiteral("ych");
        case Stem::Grosz: return QStringLiteral("y");
        }
    }
    // Reached only when the units digit is 1 outside the teens: "  1" gives "tysiąc" and "grosz",
    // while " 21" or "101" gives "tysięcy" and "groszy".
    const bool valueIsOne = group.trimmed().toInt() == 1;
    switch (stem) {
    case Stem::Large: return valueIsOne ? QString() : QStringLiteral("ów");
    case Stem::Thousand: return valueIsOne ? QStringLiteral("iąc") : QStringLiteral("ięcy");
    // A blank tens digit means the złoty value is just 1, giving "złoty"; a zero tens, as in "001"
    // after a thousands group, gives "złotych".
    case Stem::Zloty: return t == QLatin1Char(' ') ? QStringLiteral("y") : QStringLiteral("ych");
    case Stem::Grosz: return valueIsOne ? QString() : QStringLiteral("y");
    }
    return {};
}

} // namespace

QString GroupInWords(const QString& group)
{
    const QString g = group.rightJustified(3, QLatin1Char(' '), true);
    const QChar h = g[0], t = g[1], u = g[2];
    QString words;
    if (g.trimmed().toInt() != 0 && isDigit(h) && h != QLatin1Char('0'))
        words += Hundreds[digitOf(h)] + QLatin1Char(' ');
    // Trace "215": hundreds give "dwieście ", tens 1 with units 5 give "piętnaście ", and the
    // units step below is skipped; "010" gives "dziesięć ".
    if (isDigit(t) && t != QLatin1Char('0')) {
        if (t != QLatin1Char('1'))
            words += Tens[digitOf(t)] + QLatin1Char(' ');
        else if (u != QLatin1Char('0'))
            words += Teens[digitOf(u)] + QLatin1Char(' ');
        else
            words += Tens[1] + QLatin1Char(' ');
    }
    if (isDigit(u) && u != QLatin1Char('0') && t != QLatin1Char('1'))
        words += Units[digitOf(u)] + QLatin1Char(' ');
    return words;
}

QString AmountInWords(bool groszeInWords, Money amount)
{
    const Money rounded = amount.roundedTo(100, Rounding::HalfAwayFromZero);
    // Zero returns only "zero", with no złoty or grosze words and no trailing space.
    if (rounded.isZero())
        return QStringLiteral("zero");
    if (rounded < Money())
        return QStringLiteral("minus ") + AmountInWords(groszeInWords, -rounded);

    // The amount with two decimals, right-aligned in a field of 18: bilions, milliards,
    // millions, thousands, złoty, the separator and the grosze.
    const int64_t grosze = rounded.units() / 100;
    // Trace 1 234,56: eleven blanks then "1234,56", so the thousands group at 9 is "  1", złoty at
    // 12 is "234", the comma at 15, grosze at 16 and 17.
    const QString field = QStringLiteral("%1,%2")
                              .arg(grosze / 100)
                              .arg(grosze % 100, 2, 10, QLatin1Char('0'))
                              .rightJustified(18, QLatin1Char(' '));
    struct Group {
        int at;
        QString stem;
        Stem kind;
    };
    const Group groups[] = {{0, QStringLiteral("bilion"), Stem::Large},
                            {3, QStringLiteral("miliard"), Stem::Large},
                            {6, QStringLiteral("milion"), Stem::Large},
                            {9, QStringLiteral("tys"), Stem::Thousand},
                            {12, QStringLiteral("złot"), Stem::Zloty}};
    QString words;
    for (const Group& group : groups) {
        const QString digits = field.mid(group.at, 3);
        // Blank groups lie left of the first digit; an all-zero group is dropped except złoty, so
        // 1 000 000 reads "jeden milion złotych".
        if (digits == QStringLiteral("   "))
            continue;
        if (digits == QStringLiteral("000") && group.kind != Stem::Zloty)
            continue;
        // Below one złoty the złoty group is "  0": no number words and the stem "złotych", as in
        // "złotych pięć groszy ".
        words += GroupInWords(digits) + group.stem + ending(group.kind, digits) + QLatin1Char(' ');
    }
    // A leading zero makes the two grosze digits a three-character group: 21 grosze become "021",
    // read as "dwadzieścia jeden groszy".
    const QString groszeGroup = QLatin1Char('0') + field.right(2);
    if (!groszeInWords)
        words += QStringLiteral("groszy jak wyżej ");
    else if (groszeGroup == QStringLiteral("000"))
        words += QStringLiteral("zero groszy ");
    else
        words += GroupInWords(groszeGroup) + QStringLiteral("grosz") + ending(Stem::Grosz, groszeGroup) +
                 QLatin1Char(' ');
    return words;
}

} // namespace shell
