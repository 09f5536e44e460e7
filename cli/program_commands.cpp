// Commands on the program folder as a whole.

#include "commands.h"
#include "errors.h"
#include "shell/program.h"

namespace cli {

namespace {

// "init": creates or completes the program folder's databases and the template ("Param.par" is
// made when the program starts on the folder); the one command that makes anew a database the
// folder has lost.
int init(CommandContext& context)
{
    context.args.expectEnd();
    context.program.prepareProgramFolder(true);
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
