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
invoices::InvoiceDraft invoiceDraftFromJson(shell::Program& program, const QJsonObject& object, const QDate& today,
                                            const QDateTime& now);

} // namespace cli
