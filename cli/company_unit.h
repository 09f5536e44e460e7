#pragma once
// A command that reads a stored record, types the given fields over it and writes it back runs
// as one unit of work on the open company: another program's change of the same record cannot
// fall between the reading and the writing, so neither is lost. What it returns is shown only
// once the unit is committed.

#include "commands.h"
#include "shell/program.h"
#include "store/table_store.h"
#include "store/unit_of_work.h"

namespace cli {

template <typename Work>
auto inCompanyUnit(CommandContext& context, Work work)
{
    store::UnitOfWork unit(context.program.tables().database(store::Alias::RORODIROFIRMA));
    auto result = work();
    unit.commit();
    return result;
}

} // namespace cli
