/*
 * Turns a pause into a target time of day and sleeps until the clock reaches it.
 */
#include "shell/pause.h"

#include <chrono>
#include <thread>

namespace shell {

QTime pauseTarget(const QTime& now, int seconds, int milliseconds)
{
    // For example, 23:59:59.500 plus 800 ms gives 86,400,300 ms, at least one day's 86,400,000, so
    // no pause happens.
    const qint64 target = qint64(now.msecsSinceStartOfDay()) + qint64(seconds) * 1000 + milliseconds;
    if (target >= 24LL * 3600 * 1000)
        return {};
    return QTime::fromMSecsSinceStartOfDay(int(target));
}

void PauseFor(int seconds, int milliseconds)
{
    const QTime start = QTime::currentTime();
    const QTime target = pauseTarget(start, seconds, milliseconds);
    if (!target.isValid())
        return;
    for (;;) {
        const QTime now = QTime::currentTime();
        const int left = now.msecsTo(target);
        // A current time earlier than start means the clock has wrapped past midnight.
        if (left <= 0 || now < start) // reached, or midnight has passed while sleeping
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
    }
}

} // namespace shell
