#pragma once
// Reading one stored invoice: its header with the calculated fields, its items in the order they
// were first added (`BTIME`) and its payment terms by due date, method and moment.

#include "invoices/invoice_draft.h"
#include "invoices/invoice_records.h"
#include "store/record.h"

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace invoices {

std::optional<store::Record> readInvoiceHeader(shell::Program& program, const InvoiceNumber& number);
std::vector<store::Record> readInvoiceItems(shell::Program& program, const InvoiceNumber& number);
std::vector<store::Record> readPaymentTerms(shell::Program& program, const InvoiceNumber& number);

// The editor's invoice for a change of a stored invoice; nothing when there is no such invoice.
std::optional<InvoiceDraft> storedInvoiceDraft(shell::Program& program, const InvoiceNumber& number,
                                               const InvoicingParameters& parameters);

} // namespace invoices
