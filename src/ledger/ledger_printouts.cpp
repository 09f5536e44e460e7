/*
 * Offers the five ledger printouts as captions for a choice and as keys for the command line, and
 * routes a layout request to the matching printout. layoutLedgerPrintout first checks the month,
 * the open company and the working year, then calls the printout's own layout function with the
 * same page callbacks.
 */
#include "ledger/ledger_printouts.h"

#include "ledger/ledger_book_printouts.h"
#include "ledger/ledger_month_sums_printout.h"
#include "ledger/ledger_operations.h"
#include "ledger/ledger_short_printout.h"
#include "shell/program.h"

#include <stdexcept>

namespace ledger {

const QStringList& ledgerPrintoutCaptions()
{
    static const QStringList captions{
        QStringLiteral("Księga tradycyjna (strony lewe)"), QStringLiteral("Księga tradycyjna (strony prawe)"),
        QStringLiteral("Księga dwuwierszowa"),             QStringLiteral("Księga w postaci skróconej"),
        QStringLiteral("Sumy miesięczne z księgi"),
    };
    return captions;
}

// Keys match exactly and case-sensitively; any other text gives no printout.
std::optional<LedgerPrintout> ledgerPrintoutFromKey(const QString& key)
{
    static const std::pair<const char*, LedgerPrintout> keys[] = {
        {"lewe", LedgerPrintout::LeftPages}, {"prawe", LedgerPrintout::RightPages},
        {"dwuwierszowa", LedgerPrintout::TwoLine}, {"skrocona", LedgerPrintout::Short},
        {"sumy", LedgerPrintout::MonthSums},
    };
    for (const auto& [word, which] : keys)
        if (key == QLatin1String(word))
            return which;
    return std::nullopt;
}

report::Document layoutLedgerPrintout(shell::Program& program, LedgerPrintout which, int month,
                                      const report::PageReady& pageReady, const report::PageSink& sink)
{
    // A month or company outside these rules is a calling error and throws a standard exception.
    if (month < 1 || month > 12)
        throw std::invalid_argument("the month of a ledger printout lies in 1..12");
    if (!program.state().CompanyOpen)
        throw std::logic_error("a ledger printout needs an open company");
    // A missing working year is a user-facing refusal, shown with the same message the operations
    // use.
    if (program.state().WorkingYear <= 0)
        throw LedgerRefusal(LedgerRefusal::Kind::Error, ErrorCaption, NoWorkingYearMessage);
    switch (which) {
    case LedgerPrintout::LeftPages: return layoutLeftPages(program, month, pageReady, sink);
    case LedgerPrintout::RightPages: return layoutRightPages(program, month, pageReady, sink);
    case LedgerPrintout::TwoLine: return layoutTwoLineLedger(program, month, pageReady, sink);
    case LedgerPrintout::Short: return layoutShortLedger(program, month, pageReady, sink);
    case LedgerPrintout::MonthSums: return layoutMonthSums(program, month, pageReady, sink);
    }
    // Reached only for a value that matches none of the enumerators, such as one produced by a
    // cast.
    throw std::invalid_argument("unknown ledger printout");
}

} // namespace ledger
