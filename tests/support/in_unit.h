#pragma once
// A test's own writes run inside a unit of work, as an operation's do: the tests refuse a write
// made outside any.

#include "shell/program.h"
#include "store/cursor.h"
#include "store/database.h"
#include "store/table_store.h"
#include "store/unit_of_work.h"

#include <type_traits>

template <typename Work>
auto inUnit(store::Database& db, Work work)
{
    store::UnitOfWork unit(db);
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        unit.commit();
    } else {
        auto result = work();
        unit.commit();
        return result;
    }
}

// On the database of the cursor that writes.
template <typename Work>
auto inUnit(store::Cursor& cursor, Work work)
{
    return inUnit(cursor.database(), work);
}

// On the open company's database: for the steps of an operation a test runs on their own (the
// counting into the month's sums or an event's statistics), which write inside their caller's unit.
template <typename Work>
auto inCompanyUnit(shell::Program& program, Work work)
{
    return inUnit(*program.tables().database(store::Alias::RORODIROFIRMA), work);
}
