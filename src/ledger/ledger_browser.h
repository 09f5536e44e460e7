#pragma once
// What the ledger browser shows: its eleven sort choices and a view of `oper` with the calculated
// fields, filtered on the booking date.

#include "ledger/month_view.h"

#include <QString>

#include <vector>

namespace shell {
class Program;
}

namespace ledger {

inline const QString LedgerBrowserCaption = QStringLiteral("Dokumenty zaksięgowane w księdze - przeglądanie");

// The eleven sort choices, item 0 ("Dzień księgowania", primary order) first.
const std::vector<LedgerSortChoice>& ledgerSortChoices();

// A view of the ledger as the browser has it. A month shows the entries booked in that month of the
// working year; the whole table also shows entries dated outside it.
class LedgerView : public MonthView {
public:
    LedgerView(shell::Program& program, int month);

    // Every entry the view shows, in its order.
    std::vector<store::Record> entries() { return records(); }
};

} // namespace ledger
