#pragma once
// An invoice typed as JSON, taken as the invoice editor takes what is typed into it: a new
// invoice's opening values for what the object leaves out, the header's input rules, each item
// through the item editor and each term through the payment-term editor.

#include "invoices/invoice_draft.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>

namespace shell {
class Program;
}

namespace cli {

// {header fields…, "items": [fapoz fields…], "payments": [fapla fields…]}. Throws UsageError
// for a malformed object and the editors' refusals for values they do not take.
// Types an invoice object over a draft as the editor takes what is typed into it: the header
// fields the object names (for a stored invoice the series, number and issue date must stay as
// they are), then `items` and `payments`, each replacing the whole list when given.
void typeInvoiceJson(shell::Program& program, const QJsonObject& object, invoices::InvoiceDraft& draft,
                     const QDate& today, const QDateTime& now);

// A new invoice with what the object names typed over the editor's opening values.
invoices::InvoiceDraft invoiceDraftFromJson(shell::Program& program, const QJsonObject& object, const QDate& today,
                                            const QDateTime& now);

} // namespace cli
