#pragma once
// The sales register's document of an invoice: every stored invoice has one record in `rejs` of
// origin "FA", found by its issue date and the invoice's `BLP`. It takes the payer, not the
// buyer, as its contractor, and the invoice's net total to the ledger column the invoice names.

#include "store/record.h"

namespace invoices {

// The ledger column an invoice names (`BDOKOL`, "0", "7" or "8"), as a number.
int invoiceLedgerColumn(const store::Record& header);

// Sets the fields of a `rejs` record from a stored invoice header (with its `BLP`): the issue and
// sale dates, register symbol = series, number "FV/series/number/workingYear", origin "FA" with
// `ZrodloLp` = `BLP`, the payer's NIP, symbol, name and address, "Firma", "Eksport", the event,
// the column; the per-rate amounts only when the invoice is booked to the register
// (`BKSIEGVAT`), otherwise 0; the net total in `SPRZED_WYR` for column 7 or in `SPRZED_USL` for
// column 8 (neither for 0); no correction; `ZAPLAT_WAR` = the amount paid. `UWAGI`,
// `ZAPLAT_SPO`, `ZAPLAT_TER` and `SPRZED_TOW` are left as they are.
void FillSalesRecordFromInvoice(const store::Record& header, int workingYear, store::Record& salesDocument);

} // namespace invoices
