// The open company's monthly sums `suma_mc`.

#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "shell/program.h"

namespace cli {

namespace {

// The twelve month rows in month order, as a JSON array.
int sums(CommandContext& context)
{
    context.args.expectEnd();
    std::vector<store::Record> rows;
    auto cursor = context.program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
    for (cursor->first(); !cursor->eof(); cursor->next())
        rows.push_back(cursor->record());
    writeJson(context.out, recordsToJson(rows));
    return ExitSuccess;
}

} // namespace

CommandTable monthSumsCommands()
{
    return {
        Command{.words = {QStringLiteral("sums")},
                .summary = QStringLiteral("sumy miesięczne firmy (tabela suma_mc) jako tablica JSON"),
                .needsCompany = true,
                .run = sums},
    };
}

} // namespace cli
