#pragma once
// The KEY argument of the commands on routes, trips and vehicle costs: the moment a record was
// entered (`DataZal`) as the lists write it.

#include "commands.h"

#include <QDateTime>

namespace cli {

// Takes the positional KEY and expects nothing after it. Throws UsageError for a text that is no
// such moment.
QDateTime takeCreationMoment(CommandContext& context);

} // namespace cli
