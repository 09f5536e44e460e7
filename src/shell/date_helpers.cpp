/*
 * Finds a month's last day as the day before next month's first. December is handled directly,
 * since month 13 is no valid date.
 */
#include "shell/date_helpers.h"

namespace shell {

QDate LastDayOfMonth(const QDate& date)
{
    if (date.month() == 12)
        return QDate(date.year(), 12, 31);
    return QDate(date.year(), date.month() + 1, 1).addDays(-1);
}

} // namespace shell
