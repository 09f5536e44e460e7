#pragma once
// The income-tax payment: the company's and the owner's transfer records filled from a PIT-5
// computation, the owner's tax office as the payee, ready for the payment-form window.

#include "incometax/pit5_figures.h"
#include "store/record.h"
#include "transfers/transfer_records.h"

#include <optional>

namespace incometax {

// Payee (the office's income-tax account) of both records; payer, amount and words of the
// owner's; the payer of the company's; then the title of the owner's ("Podatek z PIT-5 …"),
// and the amount, words and title copied to the company's. The company's record becomes the
// current one.
void preparePit5Transfers(transfers::TransferRecords& records, const Pit5Figures& figures, const store::Record& owner,
                          const std::optional<store::Record>& office, const store::Record& company);

} // namespace incometax
