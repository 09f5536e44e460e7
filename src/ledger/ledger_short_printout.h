#pragma once
// The short auxiliary listing of a month's ledger: one income and one expense amount per entry,
// each with a mark of the column it comes from, and the month's sums from the ledger itself and
// from the purchase register.

#include "ledger/ledger_entry.h"
#include "report/page_model.h"
#include "report/report.h"

namespace shell {
class Program;
}

namespace ledger {

inline const QString ShortLedgerTitle = QStringLiteral("Zestawienie pomocnicze (skrócona księga) za okres");

// The income mark: "s" when column 7 is not zero, "i" when column 8 is not zero (which wins);
// empty when neither is.
QString incomeMark(const LedgerAmounts& amounts);
// The expense mark of the last non-zero column in the order 10 "z", 11 "u", 12 "r", 13 "w",
// 14 "k", 16 "p"; empty when all are zero.
QString expenseMark(const LedgerAmounts& amounts);

report::Document layoutShortLedger(shell::Program& program, int month, const report::PageReady& pageReady,
                              const report::PageSink& sink);

} // namespace ledger
