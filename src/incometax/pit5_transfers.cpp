/*
 * Fills the owner's and the company's transfers for the PIT-5 payment: both pay the owner's
 * office's income-tax account, each with its own payer. Amount and title are computed once and
 * copied to the company's transfer, which is left current.
 */
#include "incometax/pit5_transfers.h"

#include "incometax/compute_pit5.h"

namespace incometax {

void preparePit5Transfers(transfers::TransferRecords& records, const Pit5Figures& figures, const store::Record& owner,
                          const std::optional<store::Record>& office, const store::Record& company)
{
    transfers::TPrzelew& own = records.OwnerTransfer;
    transfers::TPrzelew& firm = records.CompanyTransfer;
    // An empty urzedy record stands in for the payee when the owner has no office.
    const store::Record noOffice(store::findTable(QStringLiteral("urzedy")));
    for (transfers::TPrzelew* t : {&own, &firm})
        transfers::fillPayeeFromTaxOffice(*t, office ? *office : noOffice, transfers::TaxAccount::IncomeTax);
    transfers::fillPayerFromOwner(own, owner);
    transfers::setTaxAmount(own, figures.payment, true);
    transfers::fillPayerFromCompany(firm, company);
    own.Title = pit5TransferTitle(figures);
    // The texts are copied rather than recomputed, so both transfers show the same amount.
    firm.AmountText = own.AmountText;
    firm.AmountWords = own.AmountWords;
    firm.Title = own.Title;
    records.CurrentTransfer = &firm;
}

} // namespace incometax
