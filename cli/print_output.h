#pragma once
// How every print command writes its printout: --pdf FILE or --text, exactly one of them. A
// relative file name is taken from the directory ksiega-cli was started in, not from the program
// folder it works in.

#include "commands.h"
#include "report/page_model.h"
#include "report/report.h"

#include <functional>
#include <optional>

namespace cli {

struct PrintTarget {
    std::optional<QString> pdf;
    bool text = false;
};

// Takes --pdf FILE or --text from the arguments; a usage error unless exactly one is given.
PrintTarget takePrintTarget(CommandContext& context);

// Writes the laid-out document as the target asks: its text form on standard output, or a PDF
// file (refused when the file cannot be written).
int writeDocument(CommandContext& context, const PrintTarget& target, const report::Document& document);

// The same for a printout that can be laid out page by page: `layout` runs it, handing each page
// to the sink it is given, or keeping every page when that sink is empty. The text form is then
// written holding no more than a page of the layout (report::TextFormWriter).
int writePrintout(CommandContext& context, const PrintTarget& target,
                  const std::function<report::Document(const report::PageSink& sink)>& layout);

} // namespace cli
