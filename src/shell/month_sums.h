#pragma once
// The company's monthly sums (`suma_mc`): twelve rows of month totals of the ledger columns, kept
// up to date as ledger entries are added, changed and deleted, and the month the company's
// documents suggest as the current one.

#include "store/money.h"

namespace store {
class TableStore;
}

namespace shell {

class Program;

// The amounts of one ledger entry in the columns the monthly sums keep.
struct LedgerColumnAmounts {
    Money SPRZED_WYR, SPRZED_TOW, SPRZED_USL, TOWARY, UBOCZNE, REKLAMA, PLACE, KOSZTY, PUSTA;
};

// Adds the amounts of a ledger entry booked in `month` (1..12) to that month's row, or subtracts
// them when `add` is false, and counts the entry in or out. A month without a row is left alone.
// A step of the caller's operation: it runs inside the caller's unit of work. Afterwards the program's
// `monthSumsChanged` is told, so the screen follows.
void UpdateMonthSums(Program& program, int month, bool add, const LedgerColumnAmounts& amounts);

// The latest month of `workingYear` in which the ledger (by booking date), the sales register (by
// issue date) or the purchase register (by booking date) of the open company holds a document;
// January when none does, or when the working year is blank (0).
int AktujMiescur(store::TableStore& tables, int workingYear);

} // namespace shell
