#pragma once
// The column list of a register editor ("Do kolum."): which numbers it holds is the register's
// own; refusing any other number and reading the list's text are the same for both registers.

#include <QString>

namespace registers {

// Whether a number is one of a register's column list.
using ColumnListed = bool (*)(int column);

// Refuses a number the list does not hold with the warning "Podałeś nieistniejący numer kolumny.
// Dopuszczalne numery są na liście rozwijalnej." (ledger::LedgerRefusal focusing `DoKol`).
void checkListedColumn(int column, ColumnListed listed);
// The list's text as a number: not a whole number is an error, a number the list does not hold
// the warning above.
int listedColumnFromText(const QString& text, ColumnListed listed);

} // namespace registers
