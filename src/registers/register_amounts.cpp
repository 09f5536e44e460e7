/*
 * Works with the seven VAT rows of a document, indexed by VatRowIndex and named through vatRows().
 * rowHasVat excludes the 0% and ZW rows, and every loop here skips their vat entry. A value left
 * in VatAmounts::vat for those two rows therefore never reaches the gross, the totals, the record
 * or the limit check.
 */
#include "registers/register_amounts.h"

#include "registers/register_document.h"

namespace registers {

bool rowHasVat(int row)
{
    return row != Row00 && row != RowZW;
}

Money VatAmounts::gross(int row) const
{
    // For Row00 with net 100, the gross is 100 whatever vat[Row00] holds.
    return rowHasVat(row) ? net[row] + vat[row] : net[row];
}

std::optional<Money> rowVatRate(int row, Money rateA, Money rateB)
{
    switch (row) {
    case Row22: return Money::fromZloty(22);
    case Row07: return Money::fromZloty(7);
    case RowA: return rateA;
    case RowB: return rateB;
    default: return std::nullopt;
    }
}

DocumentTotals documentTotals(const VatAmounts& amounts)
{
    DocumentTotals totals;
    for (int row = 0; row < VatRowCount; ++row) {
        totals.net += amounts.net[row];
        if (rowHasVat(row))
            totals.vat += amounts.vat[row];
    }
    // The gross is taken from the summed net and VAT, which matches adding the row grosses because
    // both skip the same rows.
    totals.gross = totals.net + totals.vat;
    return totals;
}

VatAmounts vatAmountsOf(const store::Record& document)
{
    VatAmounts amounts;
    const std::vector<VatRow>& rows = vatRows();
    for (int row = 0; row < VatRowCount; ++row) {
        amounts.net[row] = document.money(rows[row].net);
        if (rowHasVat(row))
            amounts.vat[row] = document.money(rows[row].vat);
    }
    return amounts;
}

void writeVatAmounts(const VatAmounts& amounts, store::Record& document)
{
    const std::vector<VatRow>& rows = vatRows();
    for (int row = 0; row < VatRowCount; ++row) {
        // Each amount is rounded to the grosz by registerAmount before it is stored, so the record
        // may differ from the exact in-memory figure.
        document.setMoney(rows[row].net, registerAmount(amounts.net[row]));
        if (rowHasVat(row))
            document.setMoney(rows[row].vat, registerAmount(amounts.vat[row]));
    }
}

void checkVatAmountLimits(const VatAmounts& amounts)
{
    const std::vector<VatRow>& rows = vatRows();
    for (int row = 0; row < VatRowCount; ++row) {
        amounts.net[row].checkInputLimit(rows[row].net);
        if (rowHasVat(row))
            amounts.vat[row].checkInputLimit(rows[row].vat);
    }
}

} // namespace registers
