/*
 * Finds a catalogue company by its symbol for a command, turning a missing one into a cli Refusal,
 * which exits 1.
 */
#include "company_lookup.h"

#include "errors.h"
#include "shell/company_catalogue.h"

namespace cli {

store::Record companyBySymbol(const shell::CompanyCatalogue& catalogue, const QString& symbol)
{
    std::optional<store::Record> record = catalogue.findBySymbol(symbol);
    if (!record)
        throw Refusal(QStringLiteral("W katalogu firm nie ma firmy o symbolu \"%1\".").arg(symbol));
    return *record;
}

} // namespace cli
