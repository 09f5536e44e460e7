/*
 * Holds the run's single TransferRecords in a function-local static.
 */
#include "transfers/transfer_records.h"

namespace transfers {

TransferRecords& programTransfers()
{
    static TransferRecords records;
    return records;
}

} // namespace transfers
