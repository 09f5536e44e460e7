#pragma once
// The options of the income-tax commands: the owner (--owner LP, one the company has) and the
// month (--month 1..12).

#include "commands.h"
#include "month_option.h"
#include "store/record.h"

namespace cli {

// The owner of that number; refuses (exit 1) an owner the company does not have.
store::Record requireOwner(shell::Program& program, int lp);
// --owner LP, required, naming an owner of the company.
int takeOwner(CommandContext& context);

} // namespace cli
