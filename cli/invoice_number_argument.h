#pragma once
// The SERIES NUMBER arguments that name an invoice on the command line.

#include "invoices/invoice_records.h"
#include "options.h"

#include <optional>

namespace cli {

// Takes the positional SERIES (put into capitals; the empty series is given as an empty
// argument, "") and NUMBER. Throws UsageError for a missing argument and for a NUMBER that is no
// whole number or lies below `lowest` when one is given; then refuses (shell::InputRefusal on
// "BID") a series longer than an invoice's.
invoices::InvoiceNumber takeInvoiceNumber(CommandArguments& args, std::optional<int> lowest = std::nullopt);

} // namespace cli
