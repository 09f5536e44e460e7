#pragma once
// Waiting a short while without using the processor.

#include <QTime>

namespace shell {

// Returns once the time of day has reached now + seconds + milliseconds. A target past midnight
// counts as already reached, so such a pause ends at once. The thread sleeps meanwhile.
void PauseFor(int seconds, int milliseconds);

// The time of day the pause waits for, or an invalid time when it falls after midnight.
QTime pauseTarget(const QTime& now, int seconds, int milliseconds);

} // namespace shell
