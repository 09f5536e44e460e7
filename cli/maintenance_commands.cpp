// Maintenance of the tables: re-indexing the program-wide or the open company's tables, and
// deleting the open company's turnover of the year to start a new one.

#include "backup/backup_archive.h"
#include "backup/reindexing.h"
#include "backup/year_turnover.h"
#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "shell/program.h"

#include <QJsonArray>
#include <QJsonObject>

namespace cli {

namespace {

// One positional word picks the set of tables. The name of each table the reindex reports done is
// appended in order, and all the names are written as one JSON array.
int reindex(CommandContext& context)
{
    const QString which = context.args.takePositional(QStringLiteral("program albo company"));
    context.args.expectEnd();
    backup::ReindexMode mode;
    if (which == QLatin1String("program"))
        mode = backup::ReindexMode::ProgramTables;
    else if (which == QLatin1String("company"))
        mode = backup::ReindexMode::CompanyTables;
    else
        throw UsageError(QStringLiteral("Podaj program (tabele ogólne) albo company (tabele firmy z --company)."));
    // Checked here because the command table does not mark reindex as needing a company, so
    // program mode runs without one.
    if (mode == backup::ReindexMode::CompanyTables && !context.options.company)
        throw UsageError(QStringLiteral("Indeksowanie tabel firmy wymaga --company SYMBOL."));
    QJsonArray done;
    backup::reindex(context.program, mode, {.done = [&done](const QString& table) { done.append(table); }});
    writeJson(context.out, done);
    return ExitSuccess;
}

// Options are taken before expectEnd so that any leftover argument is rejected; an amount
// Money::parse cannot read stops the command before any backup or deletion.
int deleteYearTurnover(CommandContext& context)
{
    const std::optional<QString> amountText = context.args.takeOption(QStringLiteral("--amount"));
    const bool backupFirst = context.args.takeFlag(QStringLiteral("--backup"));
    context.args.expectEnd();
    std::optional<Money> amount;
    if (amountText) {
        amount = Money::parse(*amountText);
        if (!amount)
            throw UsageError(QStringLiteral("Niepoprawna kwota podatku \"%1\".").arg(*amountText));
    }
    // Kopia stays null unless --backup is given. The backup is made before anything is deleted, so
    // if it throws, the turnover is left as it was.
    QJsonObject result{{QStringLiteral("Kopia"), QJsonValue::Null}};
    if (backupFirst) {
        backup::BackupArchive archive(context.program);
        const backup::BackupRecord made = archive.create(backup::BackupType::Companies,
                                                         QStringLiteral("przed kasowaniem obrotów roku"),
                                                         QDateTime::currentDateTime());
        result[QStringLiteral("Kopia")] = backup::timeText(made.Czas);
    }
    QJsonArray done;
    // Tabele lists, in order, each table the deletion reports done.
    backup::deleteYearTurnover(context.program, amount, {.done = [&done](const QString& table) { done.append(table); }});
    result[QStringLiteral("Tabele")] = done;
    writeJson(context.out, result);
    return ExitSuccess;
}

} // namespace

CommandTable maintenanceCommands()
{
    return {
        Command{.words = {QStringLiteral("reindex")},
                .arguments = QStringLiteral("program|company"),
                .summary = QStringLiteral("buduje na nowo indeksy tabel ogólnych albo tabel firmy i porządkuje pliki"),
                .run = reindex},
        Command{.words = {QStringLiteral("year-turnover-delete")},
                .arguments = QStringLiteral("[--amount KWOTA] [--backup]"),
                .summary = QStringLiteral("kasuje obroty roku firmy (pytanie uznane za odpowiedziane: kasuj); "
                                          "--backup najpierw tworzy kopię firm"),
                .needsCompany = true,
                .run = deleteYearTurnover},
    };
}

} // namespace cli
