#pragma once
// Small date and value helpers used across the program.

#include <QDate>

namespace shell {

inline int YearOf(const QDate& date) { return date.year(); }
inline int MonthOf(const QDate& date) { return date.month(); }
inline int DayOf(const QDate& date) { return date.day(); }

// The last day of the date's month (31 December for December).
QDate LastDayOfMonth(const QDate& date);

// `first` when the flag is set, otherwise `second`.
template <typename T>
T ChooseValue(bool flag, const T& first, const T& second)
{
    return flag ? first : second;
}

} // namespace shell
