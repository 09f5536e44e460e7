#pragma once
// Storing and deleting an invoice with everything that follows from it: the header (`fadok`), its
// items (`fapoz`) and payment terms (`fapla`), the product statistics of its items, and its
// document in the sales register (origin "FA") with that document's place in the month's "RS"
// ledger entry, its event's statistics and the month's sums. Each save and each delete is one
// unit of work on the company database: all of it is written, or none of it.

#include "invoices/invoice_draft.h"
#include "invoices/invoice_records.h"
#include "invoices/invoicing_parameters.h"
#include "store/record.h"

#include <QString>

namespace shell {
class Program;
}

namespace invoices {

inline const QString DeleteInvoiceQuestion = QStringLiteral("Usunąć wybraną fakturę ?");

// "Nie ma faktury …" naming the series and number.
QString noInvoiceMessage(const InvoiceNumber& number);

// What a new invoice takes from where it is issued, besides the editor: the issuing person (the
// list's "Wystawia:" text), and the footer and place of issue of the invoicing parameters. A
// stored invoice keeps the ones it was first saved with.
struct IssueDetails {
    QString issuer; // `BKTOWYSTAWIA`
    QString footer; // `BSTOPKA`
    QString place;  // `BMIEJSCEWYST`
};
IssueDetails issueDetails(const InvoicingParameters& parameters, const QString& issuer);

// Stores the invoice an editor closed with OK and everything that follows from it, as one unit of
// work. The editor's checks are made again on what is stored now (another program may have
// written meanwhile): a new invoice's number must be free and positive, a stored invoice must
// still exist with the same series, number and issue date, and the terms must add up to the gross
// total; a refusal (shell::CatalogueRefusal, the editor's caption and message; store::StoreError
// for an invoice that is gone) writes nothing.
//
// Insert: the header, the items, the product statistics of the items, the terms, a new register
// document, and that document counted into the "RS" entry, its event and the month's sums.
// Modify: the stored items are first taken out of the product statistics and the register
// document (found by origin, issue date and `BLP`) out of the "RS" entry, its event and the sums;
// then the header, items and terms are rewritten and the document refilled (made anew when it
// was missing) and counted in. Returns the stored header with its calculated fields.
store::Record saveInvoice(shell::Program& program, const InvoiceDraft& draft, EditorMode mode,
                          const IssueDetails& issue = {});

// Removes a stored invoice and reverses everything its saves did, as one unit of work: its items
// leave the product statistics, its items and terms are deleted, its register document (when
// there is one) leaves the "RS" entry, its event and the sums and is deleted, then the header.
// An invoice that is not there is refused (store::StoreError) and nothing changes.
void deleteInvoice(shell::Program& program, const InvoiceNumber& number);

} // namespace invoices
