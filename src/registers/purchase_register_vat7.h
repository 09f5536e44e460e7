#pragma once
// The purchase register in the layout of the VAT-7 declaration: each document's amounts split
// into the declaration's groups (taxed purchases serving taxed sales, serving mixed sales, and
// purchases giving no deduction; each for other purchases and for fixed assets), with page sums,
// carried sums and running totals. One of the two layouts of the purchase register printout.

#include "registers/register_listing.h"
#include "report/page_model.h"
#include "report/report.h"
#include "store/money.h"
#include "store/record.h"

namespace shell {
class Program;
}

namespace registers {

// A document's twelve group amounts, net and VAT, exact.
struct PurchaseGroups {
    Money OPN, OPV; // taxed, serving taxed sales: other purchases
    Money MPN, MPV; // taxed, serving mixed sales: other purchases
    Money ZPN, ZPV; // no deduction: other purchases
    Money OSN, OSV; // the same three for fixed assets
    Money MSN, MSV;
    Money ZSN, ZSV;
    bool operator==(const PurchaseGroups&) const = default;
};

// Each VAT row by its fixed-asset (ST), taxed-sales (OP) and exempt-sales (ZW) flags; a row with
// neither OP nor ZW goes nowhere. The 0% net goes to OSN or OPN and the exempt net to ZSN or ZPN by
// the row's fixed-asset flag.
PurchaseGroups purchaseGroupsOf(const store::Record& document);

// The purchase register of the choice's month (0: the whole working year) in this layout. Throws
// std::invalid_argument for a month outside 0..12 and refuses (ledger::LedgerRefusal) while the
// working year is blank.
report::Document layoutPurchaseRegisterVat7(shell::Program& program, const RegisterPrintChoice& choice,
                                            const report::PageReady& pageReady = {});

} // namespace registers
