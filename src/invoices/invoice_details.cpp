/*
 * Reads one stored invoice from the company's tables. openInvoiceRecords narrows a cursor on any
 * of the three invoice tables to one invoice's key, and readAll copies every record it passes.
 * storedInvoiceDraft then joins the header, items and terms into an InvoiceDraft for the editor. A
 * missing header ends the read before any item or term is read.
 */
#include "invoices/invoice_details.h"

#include "shell/program.h"
#include "store/cursor.h"

namespace invoices {

namespace {

// Copies each record before the cursor is released at the end of the call; an invoice with no rows
// gives an empty vector.
std::vector<store::Record> readAll(shell::Program& program, const QString& table, const InvoiceNumber& number)
{
    auto cursor = openInvoiceRecords(program, table, number);
    std::vector<store::Record> records;
    for (cursor->first(); !cursor->eof(); cursor->next())
        records.push_back(cursor->record());
    return records;
}

} // namespace

std::unique_ptr<store::Cursor> openInvoiceRecords(shell::Program& program, const QString& table,
                                                  const InvoiceNumber& number)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, table);
    // The two reserved key fields are pinned to 0 and an empty text, so only rows stored with them
    // unset match alongside the series and number.
    cursor->restrictEqual(QStringLiteral("BROK"), 0);
    cursor->restrictEqual(QStringLiteral("BRACH"), QString());
    cursor->restrictEqual(QStringLiteral("BID"), number.series);
    cursor->restrictEqual(QStringLiteral("BNRFAK"), number.number);
    return cursor;
}

std::optional<store::Record> readInvoiceHeader(shell::Program& program, const InvoiceNumber& number)
{
    auto cursor = openInvoiceRecords(program, InvoiceTable, number);
    // Set before first(), so the record returned already carries the calculated fields.
    cursor->setCalcFields(computeInvoiceFields);
    cursor->first();
    if (!cursor->hasRecord())
        return std::nullopt;
    return cursor->record();
}

std::vector<store::Record> readInvoiceItems(shell::Program& program, const InvoiceNumber& number)
{
    return readAll(program, InvoiceItemTable, number);
}

std::vector<store::Record> readPaymentTerms(shell::Program& program, const InvoiceNumber& number)
{
    return readAll(program, PaymentTermTable, number);
}

std::optional<InvoiceDraft> storedInvoiceDraft(shell::Program& program, const InvoiceNumber& number,
                                               const InvoicingParameters& parameters)
{
    const std::optional<store::Record> header = readInvoiceHeader(program, number);
    if (!header)
        return std::nullopt;
    return InvoiceDraft::storedInvoice(*header, readInvoiceItems(program, number), readPaymentTerms(program, number),
                                       parameters, program.lists().InvoiceVatRateList);
}

} // namespace invoices
