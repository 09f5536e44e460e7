#pragma once
// A company of the catalogue named by its symbol on the command line.

#include "store/record.h"

#include <QString>

namespace shell {
class CompanyCatalogue;
}

namespace cli {

// The first catalogue record with the symbol; a Refusal when there is none.
store::Record companyBySymbol(const shell::CompanyCatalogue& catalogue, const QString& symbol);

} // namespace cli
