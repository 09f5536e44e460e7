/*
 * Fixes the range of dates the program takes, shows dates as dd.MM.yyyy and reads a date field's
 * text back. The text is tested in turn for blank, then for the dotted or the eight-digit form,
 * then for a date that exists and then for the range. Every failure gives the same format refusal
 * except the range check, which gives its own text.
 */
#include "shell/typed_date.h"

#include <QRegularExpression>

namespace shell {

QDate EarliestDate()
{
    return QDate(1900, 1, 1);
}

QDate LatestDate()
{
    return QDate(2099, 12, 31);
}

QString DateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString DateRangeRefusal(const QDate& date)
{
    if (date >= EarliestDate() && date <= LatestDate())
        return {};
    return QStringLiteral("Data %1 leży poza zakresem od %2 do %3.")
        .arg(DateText(date), DateText(EarliestDate()), DateText(LatestDate()));
}

TypedDate ReadTypedDate(const QString& text)
{
    TypedDate typed;
    QString cleaned = text;
    cleaned.replace(QLatin1Char('_'), QLatin1Char(' '));
    // Underscores become spaces and dots are dropped before the blank test, so a field showing
    // only its mask, such as "__.__.____", counts as blank.
    if (cleaned.remove(QLatin1Char('.')).trimmed().isEmpty()) {
        typed.blank = true;
        return typed;
    }
    const QString refusal = QStringLiteral("\"%1\" nie jest poprawną datą (dzień.miesiąc.rok, np. 20.05.2026).")
                                .arg(text.trimmed());
    // Either three groups parted by dots, or eight digits in a row.
    static const QRegularExpression dotted(QStringLiteral("^\\s*(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\s*\\.\\s*(\\d{4})\\s*$"));
    static const QRegularExpression packed(QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{4})\\s*$"));
    // The patterns are matched on a copy that still has its dots, since the dotted form needs
    // them.
    QString spaced = text;
    spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
    QRegularExpressionMatch match = dotted.match(spaced);
    if (!match.hasMatch())
        match = packed.match(spaced);
    if (!match.hasMatch()) {
        typed.refusal = refusal;
        return typed;
    }
    // QDate refuses days that do not exist, such as 31.02.2026, so these get the format refusal
    // and not the range refusal.
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid()) {
        typed.refusal = refusal;
        return typed;
    }
    typed.refusal = DateRangeRefusal(date);
    // A date outside the range leaves `date` invalid, so the caller has only the refusal to go on.
    if (typed.refusal.isEmpty())
        typed.date = date;
    return typed;
}

} // namespace shell
