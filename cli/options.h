#pragma once
// The command line: the global options before the command, and a reader for each command's own
// arguments.

#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

struct GlobalOptions {
    QString programFolder;         // empty: the current directory
    std::optional<QString> company; // --company SYMBOL
    bool help = false;             // --help / -h
    QStringList command;           // the command words and their arguments
    QString callerDirectory;       // where ksiega-cli was started: relative file names are taken from it
};

// Reads `[--program-folder DIR] [--company SYMBOL] [--help] COMMAND [ARGS]`; options are also
// accepted as --name=VALUE. Throws UsageError.
GlobalOptions parseGlobalOptions(const QStringList& args);

// The arguments after the command words. Take options first, then positionals, then call
// expectEnd(). Every method throws UsageError with a message naming what is wrong.
class CommandArguments {
public:
    explicit CommandArguments(QStringList args) : args_(std::move(args)) {}

    // "--name VALUE" or "--name=VALUE" anywhere in the arguments; removed when found.
    std::optional<QString> takeOption(const QString& name);
    // "--name" anywhere in the arguments; removed when found.
    bool takeFlag(const QString& name);
    // The next positional argument; `what` names it in the error when it is missing.
    QString takePositional(const QString& what);
    std::optional<QString> takeOptionalPositional();
    // Refuses whatever is left over.
    void expectEnd() const;

    const QStringList& remaining() const { return args_; }

private:
    QStringList args_;
};

} // namespace cli
