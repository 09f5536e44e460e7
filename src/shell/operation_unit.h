#pragma once
// Runs one user operation (a browser's insert, modify or delete) as one unit of work on the
// company database. When it fails nothing of it stays, and whoever follows the monthly sums is
// told again, since it may have been told of sums that were then rolled back.

#include "shell/program.h"
#include "store/database.h"
#include "store/unit_of_work.h"

#include <memory>

namespace shell {

template <typename Work>
auto runAsOneUnit(Program& program, store::Database& database, Work work)
{
    try {
        store::UnitOfWork unit(database);
        auto result = work();
        unit.commit();
        return result;
    } catch (...) {
        if (program.monthSumsChanged)
            program.monthSumsChanged();
        throw;
    }
}

} // namespace shell
