#pragma once
// The invoice printout "Faktura VAT" (`TQRFaktVAT`): A4 portrait, the page header on every page
// (place and date of issue, the "oryginał/kopia" imprint, the title, the dates and the page
// number), the seller, payer and buyer on the first page, the items with their column header on
// every page, the totals per rate, the amount in words, what is still due with the seller's bank
// when anything is, the payment terms beside the invoice's phrase, the signatures and "Koniec
// faktury", and the footer text at the foot of every page. Each copy is its own run of pages.

#include "invoices/invoice_print_settings.h"
#include "invoices/invoice_records.h"
#include "report/page_model.h"
#include "store/record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace invoices {

inline const QString ImprintBothText = QStringLiteral("Oryginał / Kopia");
inline const QString ImprintOriginalText = QStringLiteral("Oryginał");
inline const QString ImprintCopyText = QStringLiteral("Kopia");

// The imprint of each copy, in the order they print: "Oryginał / Kopia" on every copy of
// "NadRaz", an empty text (no imprint) on every copy of "NadBez", and for "NadOdz" "Oryginał" on
// each original followed by "Kopia" on each copy.
QStringList copyImprints(const ImprintChoice& imprint);

// Everything the printout reads of one invoice and the company.
struct InvoicePrintData {
    store::Record header; // with the calculated fields
    std::vector<store::Record> items; // in the order they were first added
    std::vector<store::Record> terms; // by due date, method and moment
    std::optional<QString> phrase;    // the text of the invoice's phrase, when the catalogue has it
    store::Record company;            // `firma`
    std::optional<store::Record> payer; // the catalogue's contractor of `BPLA`, when there is one
    std::optional<store::Record> buyer; // the catalogue's contractor of `BODB`, when there is one
    QStringList rateList;             // labels of the six rate rows
};

// Reads the stored invoice and what it prints with; refused (store::StoreError) when the invoice
// does not exist.
InvoicePrintData readInvoicePrintData(shell::Program& program, const InvoiceNumber& number);

// Lays out every copy the imprint asks for, one run of pages after the other, each run numbered
// from page 1. `receiver` is printed after "Odebrał: ".
report::Document layoutInvoice(const InvoicePrintData& data, const InvoicePrintValues& values, const QString& receiver);
report::Document layoutInvoice(shell::Program& program, const InvoiceNumber& number, const InvoicePrintValues& values,
                               const QString& receiver);

// Whether the seller's bank lines print: the amount still due, written "0000000.00", differs from
// zero written the same way.
bool somethingDue(Money due);

} // namespace invoices
