#pragma once
// How every print command writes its printout: --pdf FILE or --text, exactly one of them. A
// relative file name is taken from the directory ksiega-cli was started in, not from the program
// folder it works in.

#include "commands.h"
#include "report/page_model.h"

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

} // namespace cli
