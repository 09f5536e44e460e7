#include "cli.h"

#include "backup/restore_journal.h"
#include "company_lookup.h"
#include "errors.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/store_error.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace cli {

namespace {

// The program takes its folder as the current directory (files named without a folder lie
// there); the caller's directory comes back when the command ends.
class CurrentDirectory {
public:
    CurrentDirectory() : saved_(QDir::currentPath()) {}
    ~CurrentDirectory() { QDir::setCurrent(saved_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString saved_;
};

QString unknownCommandMessage(const CommandTable& table, const QStringList& words)
{
    if (words.isEmpty())
        return QStringLiteral("Nie podano polecenia.");
    QStringList group;
    for (const Command& command : table)
        if (command.words.size() > 1 && command.words.first() == words.first())
            group << command.words.join(QLatin1Char(' '));
    if (!group.isEmpty()) {
        group.removeDuplicates();
        const QString known = group.join(QStringLiteral(", "));
        if (words.size() == 1)
            return QStringLiteral("Niepełne polecenie %1; możliwe: %2.").arg(words.first(), known);
        return QStringLiteral("Nieznane polecenie: %1. Możliwe: %2.")
            .arg(words.mid(0, 2).join(QLatin1Char(' ')), known);
    }
    return QStringLiteral("Nieznane polecenie: %1.").arg(words.first());
}

// The program on its folder, with the company of --company open as choosing it in the catalogue
// opens it.
std::unique_ptr<shell::Program> startProgram(const GlobalOptions& options, const Command& command)
{
    const QString folder = QDir(options.programFolder.isEmpty() ? QDir::currentPath() : options.programFolder)
                               .absolutePath();
    if (command.createsProgramFolder) {
        if (!QDir().mkpath(folder))
            throw Refusal(QStringLiteral("Nie można założyć folderu programu %1.").arg(folder));
    } else if (!QFileInfo(folder).isDir()) {
        throw Refusal(QStringLiteral("Folder programu %1 nie istnieje (zakłada go polecenie init).").arg(folder));
    }
    if (!QDir::setCurrent(folder))
        throw Refusal(QStringLiteral("Nieudana próba zmiany bieżącego folderu"));
    // A restore stopped by force is finished or undone, and working files of programs that no
    // longer run are removed, before anything may open (or make) a database of the folder.
    backup::settleProgramFolder(folder);

    auto program = std::make_unique<shell::Program>(folder);
    if (options.company) {
        shell::CompanyCatalogue catalogue(*program);
        catalogue.choose(companyBySymbol(catalogue, *options.company).integer(QStringLiteral("NumFir")));
    } else if (command.needsCompany) {
        throw UsageError(QStringLiteral("Polecenie %1 działa na otwartej firmie: podaj --company SYMBOL.")
                          .arg(command.words.join(QLatin1Char(' '))));
    }
    return program;
}

int fail(QTextStream& out, QTextStream& err, int code, const QString& message)
{
    out.flush();
    err << message << '\n';
    if (code == ExitUsage)
        err << QStringLiteral("Opis wywołania: ksiega-cli --help") << '\n';
    err.flush();
    return code;
}

} // namespace

int runCli(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err)
{
    return runCli(args, in, out, err, allCommands());
}

int runCli(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err,
           const CommandTable& commands)
{
    CurrentDirectory keepCurrent;
    try {
        GlobalOptions options = parseGlobalOptions(args);
        options.callerDirectory = QDir::currentPath();
        if (options.help || options.command == QStringList{QStringLiteral("help")}) {
            out << usageText(commands);
            out.flush();
            return ExitSuccess;
        }
        qsizetype used = 0;
        const Command* command = findCommand(commands, options.command, &used);
        if (!command)
            throw UsageError(unknownCommandMessage(commands, options.command));

        std::unique_ptr<shell::Program> program = startProgram(options, *command);
        // A damaged parameters file is reported; the command goes on with the defaults.
        if (!program->parametersProblem().isEmpty())
            err << program->parametersProblem() << '\n';
        CommandContext context{*program, options, CommandArguments(options.command.mid(used)), in, out, err};
        const int code = command->run(context);
        out.flush();
        err.flush();
        return code;
    } catch (const UsageError& e) {
        return fail(out, err, ExitUsage, e.message());
    } catch (const base::Refusal& e) { // the program's own refusals and the command line's
        return fail(out, err, ExitRefused, e.message());
    } catch (const std::exception& e) {
        return fail(out, err, ExitRefused, QString::fromUtf8(e.what()));
    }
}

} // namespace cli
