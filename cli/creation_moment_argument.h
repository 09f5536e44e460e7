#pragma once
// The KEY argument of the commands on routes, trips, vehicle costs and transfers: the moment a
// record was entered (`DataZal`, a transfer's `Chronol`) as the lists write it.

#include "commands.h"

#include <QDateTime>

namespace cli {

// Takes the positional KEY and expects nothing after it. Throws UsageError for a text that is no
// such moment.
QDateTime takeCreationMoment(CommandContext& context, const QString& field = QStringLiteral("DataZal"));

} // namespace cli
