#pragma once
// The three transfer records of the run: one the transfer list fills, one for a payment the
// company makes and one for a payment an owner makes (the tax screens fill the last two), and
// which of them the printout reads now.

#include "transfers/transfer_record.h"

namespace transfers {

struct TransferRecords {
    TPrzelew ListTransfer;
    TPrzelew CompanyTransfer;
    TPrzelew OwnerTransfer;
    TPrzelew* CurrentTransfer = &CompanyTransfer;
};

// The records of this run, created on first use and kept until the program ends.
TransferRecords& programTransfers();

} // namespace transfers
