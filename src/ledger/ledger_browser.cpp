/*
 * Supplies the ledger browser's sort list and its view of the ledger, a MonthView that filters on
 * `DataKsieg` and fills each record through computeLedgerFields.
 */
#include "ledger/ledger_browser.h"

#include "ledger/ledger_entry.h"

namespace ledger {

const std::vector<LedgerSortChoice>& ledgerSortChoices()
{
    using S = LedgerSearchField;
    // Built once on first call; sortChoicesAround assembles the whole list around these two date
    // orders.
    static const std::vector<LedgerSortChoice> choices = sortChoicesAround({
        {QStringLiteral("Dzień księgowania"), QString(), QStringLiteral("DataKsieg"), S::Date},
        {QStringLiteral("Data dokumentu"), QStringLiteral("ixDataDok"), QStringLiteral("DataDok"), S::Date},
    });
    return choices;
}

LedgerView::LedgerView(shell::Program& program, int month)
    : MonthView(program, LedgerTable, computeLedgerFields, QStringLiteral("DataKsieg"), ledgerSortChoices(), month)
{
}

} // namespace ledger
