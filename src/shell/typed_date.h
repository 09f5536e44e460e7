#pragma once
// Dates as a user sees and types them: "dd.mm.rrrr" on every screen, the text of a date field read
// back into a date, and the range of dates the program takes at all (a year typed with a slip of
// the finger, 2112 for 2012, is refused rather than stored).

#include <QDate>
#include <QString>

namespace shell {

// The earliest and the latest date any field takes.
QDate EarliestDate();
QDate LatestDate();

// "20.05.2026"; empty for no date.
QString DateText(const QDate& date);

// What the text of a date field holds: nothing, a date, or a refusal to show when the field is
// left. The text is day, month and year with or without dots ("20052026", "20.05.2026",
// "20.5.2026"); blanks and "_" stand for characters not typed.
struct TypedDate {
    bool blank = false; // nothing was typed
    QDate date;         // the date typed, valid only when `refusal` is empty and not blank
    QString refusal;    // why the text is no date the program takes
};
TypedDate ReadTypedDate(const QString& text);

// Empty when the date lies between EarliestDate() and LatestDate(); otherwise the refusal.
QString DateRangeRefusal(const QDate& date);

} // namespace shell
