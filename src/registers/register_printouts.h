#pragma once
// The printouts of the two VAT registers laid out by VAT rate: the sales register and the purchase
// register of a month, each document on two or three lines, with page sums, carried sums and
// running totals; the purchase register ends with the structure of the month's purchases by rate,
// in percent.

#include "registers/register_listing.h"
#include "report/page_model.h"
#include "report/report.h"
#include "store/money.h"

#include <array>

namespace shell {
class Program;
}

namespace registers {

inline const QString SalesRegisterTitle = QStringLiteral("Rejestr Sprzedaży VAT za okres");
inline const QString PurchaseRegisterTitle = QStringLiteral("Rejestr Zakupów VAT za okres");

// The register of the choice's month (1..12) of the working year, laid out. Throws
// std::invalid_argument for a month outside 1..12 and refuses (ledger::LedgerRefusal) while the
// working year is blank.
report::Document layoutSalesRegister(shell::Program& program, const RegisterPrintChoice& choice,
                                     const report::PageReady& pageReady = {});
report::Document layoutPurchaseRegister(shell::Program& program, const RegisterPrintChoice& choice,
                                        const report::PageReady& pageReady = {});

// A document's lines as each register prints it: the sales row with the 0% net under "na kraj" or
// "na eksport" by `EXPORT`; the purchase row with one 0% net and the cell beside it empty.
ListingRow salesListingRow(const store::Record& document);
ListingRow purchaseListingRow(const store::Record& document);

// The structure of purchases: each column's share of the total in percent, in the column order
// 22%, 7%, A, B, 0%, ZC, ZW, held in hundredths of a percent.
using PurchaseShares = std::array<int64_t, 7>;
struct PurchaseStructure {
    PurchaseShares net{};
    PurchaseShares gross{};
};
// From the column totals (net: the rows' nets; gross: net + VAT, the net alone for 0% and ZW) and
// the document total: the total ÷ 100 held in single precision as the base, each share rounded
// to 0.01 (RoundToStep), and, when the shares that are not all zero do not sum to 100.00, the
// difference added to the first share that is not zero.
PurchaseShares purchaseShares(const std::array<Money, 7>& columns, Money total);

// The rate of a program parameter as the register printouts write it: the shortest decimal text
// ("3", "3,5").
QString printedRate(Money rate);

// Refuses (ledger::LedgerRefusal) a blank working year; throws std::invalid_argument for a month
// outside `lowest`..12.
void checkPrintPeriod(shell::Program& program, int month, int lowest);

} // namespace registers
