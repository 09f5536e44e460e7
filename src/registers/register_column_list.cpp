/*
 * Checks a column number against a register's list predicate and refuses any number it rejects
 * with a warning focused on DoKol. listedColumnFromText parses the text with
 * ledger::columnFromText first, so text that is not a number fails there before the list is asked.
 */
#include "registers/register_column_list.h"

#include "ledger/ledger_columns.h"
#include "ledger/ledger_entry_input.h"
#include "ledger/ledger_refusal.h"

namespace registers {

void checkListedColumn(int column, ColumnListed listed)
{
    if (!listed(column))
        throw ledger::LedgerRefusal(shell::CatalogueRefusal::Kind::Warning, ledger::WarningCaption,
                                    ledger::InvalidColumnMessage, QStringLiteral("DoKol"));
}

int listedColumnFromText(const QString& text, ColumnListed listed)
{
    const int column = ledger::columnFromText(text);
    checkListedColumn(column, listed);
    return column;
}

} // namespace registers
