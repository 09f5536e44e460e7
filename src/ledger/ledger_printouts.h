#pragma once
// The five printouts of the ledger for one month of the working year: the traditional ledger's
// left and right pages, the two-line ledger, the short auxiliary listing and the monthly sums.
// Each is laid out by the report engine into a Document that the preview, a PDF file or the text
// form take.

#include "report/page_model.h"
#include "report/report.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {
class Program;
}

namespace ledger {

enum class LedgerPrintout { LeftPages, RightPages, TwoLine, Short, MonthSums };

// The dialog's radio captions, in the order of LedgerPrintout: "Księga tradycyjna (strony lewe)",
// "Księga tradycyjna (strony prawe)", "Księga dwuwierszowa", "Księga w postaci skróconej",
// "Sumy miesięczne z księgi".
const QStringList& ledgerPrintoutCaptions();

// ksiega-cli's --layout words: lewe, prawe, dwuwierszowa, skrocona, sumy; nothing for any other.
std::optional<LedgerPrintout> ledgerPrintoutFromKey(const QString& key);

// The chosen printout of `month` (1..12) of the working year of the open company, laid out.
// Throws std::invalid_argument for a month outside 1..12 and refuses (LedgerRefusal, "Rok
// ewidencyjny nie jest ustawiony w parametrach programu") while the working year is blank; the
// company must be open.
// With a sink, each page goes to it as it is completed and none is kept (Report::layoutPages).
report::Document layoutLedgerPrintout(shell::Program& program, LedgerPrintout which, int month,
                                      const report::PageReady& pageReady = {}, const report::PageSink& sink = {});

} // namespace ledger
