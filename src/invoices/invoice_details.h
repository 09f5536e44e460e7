#pragma once
// Reading one stored invoice: its header with the calculated fields, its items in the order they
// were first added (`BTIME`) and its payment terms by due date, method and moment.

#include "invoices/invoice_draft.h"
#include "invoices/invoice_records.h"
#include "store/cursor.h"
#include "store/record.h"

#include <memory>
#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace invoices {

// The records of one invoice in `table` (`fadok`, `fapoz` or `fapla`) in the table's primary
// order: the key's four fields restricted in SQL, so that a record of another invoice, or one
// with a reserved key field given, is never read.
std::unique_ptr<store::Cursor> openInvoiceRecords(shell::Program& program, const QString& table,
                                                  const InvoiceNumber& number);

std::optional<store::Record> readInvoiceHeader(shell::Program& program, const InvoiceNumber& number);
std::vector<store::Record> readInvoiceItems(shell::Program& program, const InvoiceNumber& number);
std::vector<store::Record> readPaymentTerms(shell::Program& program, const InvoiceNumber& number);

// The editor's invoice for a change of a stored invoice; nothing when there is no such invoice.
std::optional<InvoiceDraft> storedInvoiceDraft(shell::Program& program, const InvoiceNumber& number,
                                               const InvoicingParameters& parameters);

} // namespace invoices
