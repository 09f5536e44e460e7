// Backups of the program folder: made into the archive table, listed, deleted, written out as
// one file or as parts for small media, and restored from the archive, a file or a set of parts.

#include "backup/backup_archive.h"
#include "backup/backup_refusal.h"
#include "backup/diskette_parts.h"
#include "backup/restore.h"
#include "backup/restore_journal.h"
#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "shell/program.h"
#include "store/table_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>
#include <unistd.h>

namespace cli {

namespace {

// Folder and Firma are always written as empty strings. The file size is stored as a double
// because JSON numbers are doubles, which is exact up to 2^53 bytes.
QJsonObject backupToJson(const backup::BackupRecord& record)
{
    return QJsonObject{
        {QStringLiteral("Czas"), backup::timeText(record.Czas)},
        {QStringLiteral("Wersja"), record.Wersja},
        {QStringLiteral("Typ"), record.Typ},
        {QStringLiteral("Folder"), QString()},
        {QStringLiteral("Firma"), QString()},
        {QStringLiteral("Komentarz"), record.Komentarz},
        {QStringLiteral("RozmiarPliku"), static_cast<double>(record.RozmiarPliku)},
    };
}

// What a long operation is doing, on standard error when it is a terminal.
backup::StatusReport progressOn(CommandContext& context)
{
    if (!isatty(STDERR_FILENO))
        return {};
    return [&context](const QString& text) {
        // Each report returns to the start of the line and pads to 72 columns, so a shorter text
        // fully covers a longer one before it.
        context.err << '\r' << text.leftJustified(72) << Qt::flush;
    };
}

// Blanks the same 72 columns and returns to the start of the line. Like progressOn, it does this
// only on a terminal, so a redirected standard error stays untouched.
void endProgress(CommandContext& context)
{
    if (isatty(STDERR_FILENO))
        context.err << '\r' << QString(72, QLatin1Char(' ')) << '\r' << Qt::flush;
}

// Takes the next positional argument and parses it in the form backup list prints. Text that does
// not parse raises a UsageError that quotes it.
QDateTime backupTime(CommandContext& context)
{
    const QString text = context.args.takePositional(QStringLiteral("CZAS kopii (jak w backup list)"));
    const std::optional<QDateTime> time = backup::timeFromText(text);
    if (!time)
        throw UsageError(QStringLiteral("Niepoprawny czas kopii \"%1\"; podaj Czas tak, jak wypisuje go backup list.")
                             .arg(text));
    return *time;
}

// A relative path is resolved against the caller's folder when one was given, and otherwise
// against the process's current folder; an absolute path comes back unchanged.
QString callerPath(const CommandContext& context, const QString& path)
{
    return QDir(context.options.callerDirectory.isEmpty() ? QDir::currentPath() : context.options.callerDirectory)
        .absoluteFilePath(path);
}

void writePaths(CommandContext& context, const QStringList& paths)
{
    QJsonArray array;
    for (const QString& path : paths)
        array.append(path);
    writeJson(context.out, array);
}

// Options are taken before expectEnd so that any leftover argument is reported. A missing or
// unknown --type raises the same UsageError. The backup is stamped with the current local time.
int create(CommandContext& context)
{
    const std::optional<QString> typeText = context.args.takeOption(QStringLiteral("--type"));
    const QString comment = context.args.takeOption(QStringLiteral("--comment")).value_or(QString());
    context.args.expectEnd();
    const std::optional<backup::BackupType> type = typeText ? backup::typeFromCode(*typeText) : std::nullopt;
    if (!type)
        throw UsageError(QStringLiteral("Podaj --type F+O, F albo O: co kopiować do archiwum."));
    backup::BackupArchive archive(context.program);
    const backup::BackupRecord record =
        archive.create(*type, comment, QDateTime::currentDateTime(), progressOn(context));
    // Clears the progress line before the record is written.
    endProgress(context);
    writeJson(context.out, backupToJson(record));
    return ExitSuccess;
}

int list(CommandContext& context)
{
    context.args.expectEnd();
    backup::BackupArchive archive(context.program);
    // Each record is written as it is listed; finish closes the JSON array.
    JsonArrayWriter writer(context.out);
    for (const backup::BackupRecord& record : archive.list())
        writer.add(backupToJson(record));
    writer.finish();
    return ExitSuccess;
}

int remove(CommandContext& context)
{
    const QDateTime time = backupTime(context);
    context.args.expectEnd();
    backup::BackupArchive(context.program).remove(time);
    return ExitSuccess;
}

// Exactly one of --file and --parts must be given: both or neither raise a UsageError. The target
// folder is created with its parents, and a folder that already exists is accepted.
int exportBackup(CommandContext& context)
{
    const std::optional<QString> file = context.args.takeOption(QStringLiteral("--file"));
    const std::optional<QString> parts = context.args.takeOption(QStringLiteral("--parts"));
    const QDateTime time = backupTime(context);
    context.args.expectEnd();
    if (file.has_value() == parts.has_value())
        throw UsageError(QStringLiteral("Podaj --file FOLDER albo --parts FOLDER: dokąd zapisać kopię."));
    backup::BackupArchive archive(context.program);
    const QString folder = callerPath(context, file ? *file : *parts);
    if (!QDir().mkpath(folder))
        throw Refusal(QStringLiteral("Nie można utworzyć folderu %1.").arg(folder));
    if (file) {
        // The file name comes from today's date, not from the backup's time.
        const QString path = QDir(folder).filePath(backup::backupFileName(QDate::currentDate()));
        archive.writeArchive(time, path);
        writePaths(context, {path});
    } else {
        // After the parts are written, the output lists the paths of the files that partFiles
        // finds in the folder.
        backup::writeBackupParts(archive, time, folder);
        QStringList paths;
        for (const QString& name : backup::partFiles(folder))
            paths << QDir(folder).filePath(name);
        writePaths(context, paths);
    }
    return ExitSuccess;
}

int restore(CommandContext& context)
{
    const std::optional<QString> fromArchive = context.args.takeOption(QStringLiteral("--archive"));
    const std::optional<QString> fromFile = context.args.takeOption(QStringLiteral("--file"));
    const std::optional<QString> fromParts = context.args.takeOption(QStringLiteral("--parts"));
    context.args.expectEnd();
    // Counts the sources given: for example, --file with --parts sums to 2 and is refused.
    if (int(fromArchive.has_value()) + int(fromFile.has_value()) + int(fromParts.has_value()) != 1)
        throw UsageError(QStringLiteral("Podaj jedno z: --archive CZAS, --file PLIK, --parts FOLDER."));
    shell::Program& program = context.program;
    // Refuses before anything is read or written, when the program folder is not set up.
    if (!program.isProgramFolder())
        throw Refusal(QStringLiteral("Folder %1 nie jest folderem programu; przygotuj go najpierw poleceniem init.")
                          .arg(program.ProgramFolder()));
    const backup::StatusReport status = progressOn(context);
    QStringList restored;
    if (fromArchive) {
        const std::optional<QDateTime> time = backup::timeFromText(*fromArchive);
        if (!time)
            throw UsageError(QStringLiteral("Niepoprawny czas kopii \"%1\"; podaj Czas tak, jak wypisuje go backup list.")
                                 .arg(*fromArchive));
        // An archive backup is first written out to a file from ownRestoreArchive in the archive
        // folder. That file is removed after the restore, whether it succeeds or throws.
        const QString path = backup::ownRestoreArchive(program.ArchiveFolder());
        {
            backup::BackupArchive archive(program);
            archive.writeArchive(*time, path);
        }
        try {
            restored = backup::restoreArchive(program, path, status);
        } catch (...) {
            QFile::remove(path);
            throw;
        }
        QFile::remove(path);
    } else if (fromFile) {
        const QString path = callerPath(context, *fromFile);
        // Paths with wildcard characters are refused, as are paths that are not an existing
        // regular file; all of them get the same message.
        if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')) || !QFileInfo(path).isFile())
            throw Refusal(QStringLiteral("Wskazany plik nie istnieje."));
        restored = backup::restoreArchive(program, path, status);
    } else {
        const QString folder = callerPath(context, *fromParts);
        // The parts found in the folder are joined into one file at the ownRestoreArchive path,
        // restored from, and that file is then removed on success and on failure.
        const QString joined = backup::joinPartSet(folder, backup::ownRestoreArchive(program.ArchiveFolder()));
        try {
            restored = backup::restoreArchive(program, joined, status);
        } catch (...) {
            QFile::remove(joined);
            throw;
        }
        QFile::remove(joined);
    }
    endProgress(context);
    // Prints the paths that restoreArchive reports as restored, as a JSON array.
    writePaths(context, restored);
    return ExitSuccess;
}

} // namespace

// All five commands share the leading word "backup"; "delete" runs remove, and "export" runs
// exportBackup.
CommandTable backupCommands()
{
    const QString backupWord = QStringLiteral("backup");
    return {
        Command{.words = {backupWord, QStringLiteral("create")},
                .arguments = QStringLiteral("--type F+O|F|O [--comment TEKST]"),
                .summary = QStringLiteral("tworzy kopię w archiwum i wypisuje jej rekord"),
                .run = create},
        Command{.words = {backupWord, QStringLiteral("list")},
                .summary = QStringLiteral("rekordy archiwum kopii (bez samych kopii)"),
                .run = list},
        Command{.words = {backupWord, QStringLiteral("delete")},
                .arguments = QStringLiteral("CZAS"),
                .summary = QStringLiteral("usuwa kopię z archiwum"),
                .run = remove},
        Command{.words = {backupWord, QStringLiteral("export")},
                .arguments = QStringLiteral("CZAS (--file FOLDER | --parts FOLDER)"),
                .summary = QStringLiteral("zapisuje kopię jako plik albo jako części po 1 440 000 bajtów"),
                .run = exportBackup},
        Command{.words = {backupWord, QStringLiteral("restore")},
                .arguments = QStringLiteral("(--archive CZAS | --file PLIK | --parts FOLDER)"),
                .summary = QStringLiteral("przywraca dane z kopii do folderu programu"),
                .run = restore},
    };
}

} // namespace cli
