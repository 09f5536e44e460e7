#pragma once
// One document of the VAT registers as the rest of the program sees it: the sales register
// (`rejs`) and the purchase register (`rejz`), their seven VAT rows, the totals computed from them,
// the part of a document that stays outside the ledger, and the rule that a document made
// elsewhere (an invoice) changes only where it was made.

#include "store/money.h"
#include "store/record.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace registers {

inline const QString SalesTable = QStringLiteral("rejs");
inline const QString PurchaseTable = QStringLiteral("rejz");

// Origin (`Zrodlo`) of a sales document made from an invoice; blank for one typed in a register.
inline const QString OriginInvoice = QStringLiteral("FA");

// The fields of one VAT row of a document, in the rows' order 22%, 7%, 0%, ZW, A, B, ZC. `vat` and
// `gross` are empty for the 0% and ZW rows, which carry no VAT; `exemptFlag` and `taxedFlag` are
// the purchase register's ZW and OP marks of the row, empty for those two rows as well.
struct VatRow {
    QString net;
    QString vat;
    QString gross; // calculated field, empty where there is no VAT
    QString exemptFlag;
    QString taxedFlag;
};
const std::vector<VatRow>& vatRows();

// A value put into an amount field of the register editors: two decimals, halves away from zero.
Money registerAmount(Money value);

// The VAT the editors propose for a row with a rate (22, 7 or an additional rate, in per cent):
// net × rate / 100, to two decimals, halves away from zero.
Money proposedVat(Money net, Money ratePercent);

// The sums over the rows of a stored document.
Money netTotal(const store::Record& document); // `Sum_Net`
Money vatTotal(const store::Record& document); // `Sum_VAT`

// What of a purchase document the ledger takes as its base: per row the net, except that a row
// with VAT marked as serving only exempt sales (ZW without OP) counts with its gross, since its VAT
// cannot be deducted and so is a cost.
Money purchaseLedgerBase(const store::Record& document);

// The ledger amounts of a document: `SPRZED_WYR` + `SPRZED_USL` for a sale, columns 10..16 for a
// purchase.
Money salesLedgerAmount(const store::Record& document);
Money purchaseLedgerAmount(const store::Record& document);

// Calculated fields of both registers: `Brut22`, `Brut07`, `Brut01`, `Brut02`, `BrutZC`,
// `Sum_Net`, `Sum_VAT`, `Sum_Brut` (Money), `DzienKsieg` (the day of `DataWyst` for a sale, of
// `DataKsieg` for a purchase; null without a date) and `NieKsieg` (Money, the part not booked to
// the ledger; zero for a sale made from an invoice that names a ledger column). Give them to a
// cursor with Cursor::setCalcFields.
void computeSalesFields(store::Record& document);
void computePurchaseFields(store::Record& document);
extern const QStringList RegisterCalculatedFields;

// Whether a document was typed in its register (its `Zrodlo`, trimmed, is blank).
bool isTypedDocument(const store::Record& document);
// Refuse (information) to change or delete a document made elsewhere, naming its origin.
void checkDocumentModifiable(const store::Record& document);
void checkDocumentDeletable(const store::Record& document);

} // namespace registers
