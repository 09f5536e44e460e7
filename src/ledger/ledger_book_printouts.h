#pragma once
// The ledger itself for one month: across one page width with each entry in two lines, or as the
// traditional ledger in two halves, the left pages (document and contractor) and the right pages
// (the amount columns). The two halves have the same bands, so that their pages hold the same
// entries with the same numbers.

#include "report/page_model.h"
#include "report/report.h"

namespace shell {
class Program;
}

namespace ledger {

report::Document layoutTwoLineLedger(shell::Program& program, int month, const report::PageReady& pageReady,
                              const report::PageSink& sink);
report::Document layoutLeftPages(shell::Program& program, int month, const report::PageReady& pageReady,
                              const report::PageSink& sink);
report::Document layoutRightPages(shell::Program& program, int month, const report::PageReady& pageReady,
                              const report::PageSink& sink);

} // namespace ledger
