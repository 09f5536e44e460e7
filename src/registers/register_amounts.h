#pragma once
// The VAT figures a register editor holds for one document, and what the editor computes from
// them on every change: the gross of each row and the document's three totals.

#include "store/money.h"
#include "store/record.h"

#include <array>
#include <optional>

namespace registers {

// The seven VAT rows in the order of vatRows(): 22%, 7%, 0%, ZW, additional rate A, additional
// rate B and the waived part ZC.
enum VatRowIndex { Row22 = 0, Row07, Row00, RowZW, RowA, RowB, RowZC };
inline constexpr int VatRowCount = 7;

// Net and VAT per row. The 0% and ZW rows carry no VAT: their `vat` is ignored and never stored.
struct VatAmounts {
    std::array<Money, VatRowCount> net{};
    std::array<Money, VatRowCount> vat{};

    // The row's gross: net + VAT, or the net alone for the 0% and ZW rows.
    Money gross(int row) const;
    bool operator==(const VatAmounts&) const = default;
};

// Whether a row carries VAT (all but 0% and ZW).
bool rowHasVat(int row);

// The rate in per cent the editors propose a row's VAT with (net × rate / 100, proposedVat): 22
// and 7 for their rows, the program's additional rates `rateA` and `rateB` (`ParamVAT1`,
// `ParamVAT2`) for rows A and B; none for 0%, ZW and ZC, whose VAT (if any) is typed.
std::optional<Money> rowVatRate(int row, Money rateA, Money rateB);

struct DocumentTotals {
    Money net;   // `Sum_Net`
    Money vat;   // `Sum_VAT`
    Money gross; // `Sum_Brut`
};
DocumentTotals documentTotals(const VatAmounts& amounts);

// The nets and VAT amounts of a stored document, and writing them into a record.
VatAmounts vatAmountsOf(const store::Record& document);
// Amounts are written to the grosz, halves away from zero, as the editors show them.
void writeVatAmounts(const VatAmounts& amounts, store::Record& document);
// Refuses (store::StoreError naming the field) a net or VAT beyond what may be typed.
void checkVatAmountLimits(const VatAmounts& amounts);

} // namespace registers
