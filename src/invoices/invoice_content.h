#pragma once
// What the invoice editor holds in memory while an invoice is written: its items, the totals per
// VAT rate and its payment terms, with the arithmetic that keeps them in step. Rows stay in the
// order they were added.

#include "invoices/item_arithmetic.h"
#include "store/money.h"
#include "store/record.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace invoices {

// One item (a row of `MemFaPoz`).
struct InvoiceItem {
    QDate BDATAP;   // the day the item was last entered or changed
    QString BGRUPA; // carried from a stored item, never written back
    QString BIDENT; // product symbol; empty for an item typed without the catalogue
    QString BNAZ;
    QString BJM;
    Money BCES;     // net unit price, whole grosze
    Quantity BIL;
    Money BWARTP;   // net value
    Money BWARTPVAT;
    Money BWARTPBRUT;
    QString BSWW;
    PriceMode BWYLICZ = PriceMode::GrossFromNet;
    Money BCDE;     // gross unit price, whole grosze
    QString BPODATEK; // the rate text as the rate list shows it
    QDateTime BTIME;  // the moment the item was first added; orders the items

    bool operator==(const InvoiceItem&) const = default;
};

// Computes the price the item's mode derives (the gross price in mode "B", the net price in
// mode "N"), then the net, VAT and gross values from the net price, the quantity and the rate.
void ComputeItemValues(InvoiceItem& item);

// One row of the totals per rate (`MemFaPozStawki`).
struct RateTotal {
    QString Bstaw; // a rate text, or "RAZEM"
    Money Bnetto;
    Money Bvat;
    Money Bbrutto;
};
inline const QString TotalRowCaption = QStringLiteral("RAZEM");
inline constexpr int RateRows = 6;

// Seven rows: one per entry of the invoice rate list (its six entries, trimmed, in order), then
// "RAZEM". Each item adds to the first row whose rate equals its trimmed rate text; an item whose
// rate is in none of them is left out of every row, "RAZEM" included.
std::vector<RateTotal> RecalculateRateTotals(const std::vector<InvoiceItem>& items, const QStringList& rateList);

// Puts the seven rows into the header's per-rate columns: rows 1, 2, 5, 6 to `Bnet22`/`Bvat22`,
// `Bnet7`/`Bvat7`, `BnetA`/`BvatA`, `BnetB`/`BvatB`; rows 3 and 4 (their VAT is not kept) to
// `Bnet0` and `BnetZW`; the total row to `BWARTnet`, `BWARTvat`, `BWARTbrut`.
void applyRateTotals(store::Record& header, const std::vector<RateTotal>& totals);

// One payment term (a row of `MemFaPla`).
struct PaymentTerm {
    QDate DatPlat;   // due date
    QString Zaplat;  // payment method
    int DniPlat = 0; // term in days
    Money WarPlat;
    QDateTime BTime; // the moment the term was first added

    bool operator==(const PaymentTerm&) const = default;
};

inline constexpr int LongestTermDays = 999;

// The sum of the terms, and what of the gross total no term covers.
Money sumOfPaymentTerms(const std::vector<PaymentTerm>& terms);
Money UnassignedAmount(Money grossTotal, Money sumOfTerms);
// Whether the terms add up to the gross total: both written with the format "0000000.00" (to the
// grosz, halves away from zero) must give the same text, so a difference below half a grosz passes.
bool paymentTermsMatch(Money grossTotal, Money sumOfTerms);
// The amount written with "0000000.00".
QString paymentCheckText(Money amount);

inline const QString PaymentsDifferMessage = QStringLiteral(
    "Wartość brutto faktury nie jest równa kwocie rozpisanej w sposobach zapłaty. Suma sposobów/terminów "
    "zapłaty musi być równa wartości faktury !!!");

// A moment for a new row: `now`, or just after the latest moment the rows already hold, so that
// two rows never share a moment (the moment is part of the stored key of items and terms).
QDateTime nextRowMoment(const QDateTime& now, const QDateTime& latest);

} // namespace invoices
