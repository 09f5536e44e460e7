#pragma once
// The month a command works on: --month M.

#include "commands.h"

namespace cli {

// --month M, required, a month from `lowest` (1, or 0 where the whole year may be chosen) to 12;
// a usage error otherwise.
int takeMonth(CommandContext& context, int lowest = 1);

// --month M when given, a month 1..12 (a usage error otherwise); 0 when it is left out.
int takeOptionalMonth(CommandContext& context);

} // namespace cli
