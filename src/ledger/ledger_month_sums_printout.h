#pragma once
// The monthly sums of the ledger's columns from January to a month, as the company's monthly
// sums table holds them, with their totals for the year so far.

#include "report/page_model.h"
#include "report/report.h"

namespace shell {
class Program;
}

namespace ledger {

inline const QString MonthSumsTitle = QStringLiteral("Zestawienie sum miesięcznych do miesiąca");

report::Document layoutMonthSums(shell::Program& program, int month, const report::PageReady& pageReady,
                              const report::PageSink& sink);

} // namespace ledger
