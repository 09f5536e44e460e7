#pragma once
// Posting of the VAT registers into the ledger (`oper`). The sales of a month are booked together
// in one entry of origin "RS" dated on the month's last day; each purchase document with ledger
// amounts has its own entry of origin "RZ". The register browsers and invoicing call these right
// after saving a document (add) or before removing or rewriting it (take out): a change is a
// take-out with the stored document and then an add with the new one.
//
// Each call runs inside the caller's unit of work (it opens a nested one, so a call on its own is
// written whole as well). Neither the monthly sums nor the event statistics are touched here: the
// register operations count each document itself in its month's sums (so a month's sums count
// sales documents, not the one "RS" entry) and in its event.

#include "store/money.h"
#include "store/record.h"

#include <QString>

#include <optional>

namespace shell {
class Program;
}

namespace registers {

inline const QString SalesSummaryDocument = QStringLiteral("RS");
inline const QString SalesSummaryDescription = QStringLiteral("Suma z rejestru sprzedaży");
inline const QString SalesSummaryPayment = QStringLiteral("info w RS");
inline const QString PurchaseEntryPrefix = QStringLiteral("RZ-");

// A document without the date that places it in a month cannot be posted (store::StoreError);
// the editors never save one.
inline const QString NoIssueDateMessage = QStringLiteral("Dokument sprzedaży nie ma daty wystawienia.");
inline const QString NoReceiptDateMessage = QStringLiteral("Dokument zakupu nie ma daty wpływu.");

// Adds a sales document (`rejs` record) to the "RS" entry of the month of its `DataWyst`, or takes
// it out when `add` is false: `SPRZED_WYR` and `SPRZED_USL` move by the document's columns 7 and
// 8, `ZAPLAT_WAR` by their sum. When the month has no "RS" entry yet one is created, dated on the
// month's last day, with the document's `DoKol`; a take-out that finds none creates it with the
// amounts negated. The entry is never deleted, also when its amounts return to zero.
void PostSalesToLedger(shell::Program& program, bool add, const store::Record& salesDocument);

// Writes the "RZ" entry of a purchase document (`rejz` record), found by its receipt date
// `DataKsieg` and its `LP`. With `add` the entry is created or rewritten from the document: number
// "RZ-" + `NUMER_DOK`, the contractor, event, remarks and payment texts of the document, `DataDok`
// = `DataWyst`, columns 10..16, `ZAPLAT_WAR` = their sum, and `DoKol` = `ledgerColumn` (the column
// chosen in the editor, which the register does not keep). A document with no amount in columns
// 10..16 (hasLedgerAmounts: amounts that cancel out over the columns still count) has no entry: adding it removes the one it had. Without `add` the entry is removed; a
// document that has none changes nothing.
void PostPurchaseToLedger(shell::Program& program, bool add, const store::Record& purchaseDocument,
                          int ledgerColumn);

// The column chosen for a stored purchase document: the `DoKol` of its "RZ" entry; nothing for a
// document without an entry.
std::optional<int> purchaseEntryColumn(shell::Program& program, const store::Record& purchaseDocument);

} // namespace registers
