#pragma once
// Deleting a year's turnover ("Kasowanie obrotów roku"): the open company's documents of the year
// go (invoices, ledger, registers, vehicle expenses and trips), the month tables start again
// empty, and the monthly statistics kept in the catalogues are set to zero, while the catalogues
// themselves stay. The whole run is one unit of work: when any table cannot be done, nothing of
// it stays.

#include "store/money.h"

#include <QString>

#include <functional>
#include <optional>

namespace shell {
class Program;
}

namespace backup {

// The question asked before the run; only the answer "no" (do not withdraw) goes on.
QString yearTurnoverQuestion();

struct YearTurnoverProgress {
    std::function<void(const QString&)> header{}; // "*** Tabele firmy ***"
    std::function<void(const QString&)> started{}; // a table's name, before it is processed
    std::function<void(const QString&)> done{}; // the same name, after
};

// Runs the deletion on the open company. With `ownersTaxAmount` ("Wpisz wszystkim właścicielom
// poniższą kwotę") every owner's `Kwota_Wolna` becomes that amount and their January..November
// shares their December share; without it the owners stay as they are. Throws store::StoreError
// (a table held by a window or another program, an amount over the limit); nothing is changed then.
void deleteYearTurnover(shell::Program& program, std::optional<Money> ownersTaxAmount,
                        const YearTurnoverProgress& progress = {});

} // namespace backup
