// Commands on the program folder as a whole.

#include "commands.h"
#include "errors.h"

namespace cli {

namespace {

// "init": starting the program on the folder creates or completes its databases and the template;
// the dispatcher has done that before the handler runs.
int init(CommandContext& context)
{
    context.args.expectEnd();
    return ExitSuccess;
}

} // namespace

CommandTable programCommands()
{
    return {
        Command{.words = {QStringLiteral("init")},
                .summary = QStringLiteral("tworzy lub uzupełnia folder programu"),
                .createsProgramFolder = true,
                .run = init},
    };
}

} // namespace cli
