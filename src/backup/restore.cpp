#include "backup/restore.h"

#include "backup/backup_refusal.h"
#include "backup/zip_archive.h"
#include "shell/program.h"
#include "shell/program_parameters.h"
#include "store/database_copy.h"
#include "store/store_error.h"
#include "store/table_locks.h"
#include "store/table_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace backup {

namespace {

bool isDatabaseFile(const QString& path) { return path.endsWith(QLatin1String(".db"), Qt::CaseInsensitive); }

// Whether the path below the program folder is reached without a link and ends at a plain file
// (or nothing yet).
bool reachableWithoutLinks(const QString& programFolder, const QString& relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    QString path = programFolder;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts[i];
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        if (!info.exists())
            return true;
        const bool last = i == parts.size() - 1;
        if (last ? !info.isFile() : !info.isDir())
            return false;
    }
    return true;
}

// One file put in place, and how to take it back.
struct Placed {
    QString target;
    QString old; // the former contents kept in the working folder; empty when there was no file
    bool rewritten = false; // a database given new contents in place (not replaced by another file)
};

const QString JournalSuffix = QStringLiteral("-journal");

// Moves a file away, with the journal of a database beside it (a journal left by a program that
// stopped while writing belongs to the file it was written for).
bool moveAside(const QString& from, const QString& to)
{
    if (!QFile::rename(from, to))
        return false;
    if (QFileInfo::exists(from + JournalSuffix))
        QFile::rename(from + JournalSuffix, to + JournalSuffix);
    return true;
}

void takeBack(const Placed& placed)
{
    try {
        if (placed.old.isEmpty()) {
            QFile::remove(placed.target);
        } else if (placed.rewritten) {
            store::replaceDatabaseContents(placed.target, placed.old);
        } else {
            QFile::remove(placed.target);
            moveAside(placed.old, placed.target);
        }
    } catch (const store::StoreError&) {
    }
}

// Puts one file in place. A database that no connection anywhere has open (`taken`: held so
// that none can open it meanwhile) is replaced by the new file like any other file. One that is
// open somewhere is given the new contents as one write under its write lock; its former contents
// are then kept only when `keepOld` (when a later file could still fail).
Placed putInPlace(const QString& fresh, const QString& target, const QString& keepAs, bool keepOld, bool taken)
{
    Placed placed{target, QString(), false};
    QDir().mkpath(QFileInfo(keepAs).absolutePath());
    if (QFileInfo::exists(target)) {
        if (isDatabaseFile(target) && !taken) {
            if (keepOld) {
                store::snapshotDatabase(target, keepAs);
                placed.old = keepAs;
            }
            placed.rewritten = true;
            store::replaceDatabaseContents(target, fresh);
            return placed;
        }
        if (!moveAside(target, keepAs))
            throw BackupRefusal(QStringLiteral("Nie można zastąpić pliku %1.").arg(target));
        placed.old = keepAs;
    } else {
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            throw BackupRefusal(QStringLiteral("Nie można utworzyć folderu %1.").arg(QFileInfo(target).absolutePath()));
        if (isDatabaseFile(target)) // a journal left beside a missing database belongs to no database now
            QFile::remove(target + JournalSuffix);
    }
    if (!QFile::rename(fresh, target)) {
        if (!placed.old.isEmpty())
            moveAside(placed.old, target);
        throw BackupRefusal(QStringLiteral("Nie można zapisać pliku %1.").arg(target));
    }
    return placed;
}

// The databases taken for replacing, given back when the restore ends however it ends.
class TakenDatabases {
public:
    bool take(const QString& path)
    {
        if (!store::TableLocks::takeForReplacing(path))
            return false;
        paths_ << path;
        return true;
    }
    ~TakenDatabases()
    {
        for (const QString& path : std::as_const(paths_))
            store::TableLocks::releaseReplacing(path);
    }

private:
    QStringList paths_;
};

// This program's own connections to the databases about to be restored are closed (the aliases
// connect again when next used), so that only other programs, or windows still holding a
// table, keep a database from being replaced as a file.
void closeOwnConnections(shell::Program& program, const QStringList& targets)
{
    store::TableStore& tables = program.tables();
    for (store::Alias alias : {store::Alias::RORODIRO, store::Alias::RORODIROFIRMA, store::Alias::RORODIROPUSTE,
                               store::Alias::BAZYTAB, store::Alias::BAZYARCH}) {
        const QString path = tables.databasePath(alias);
        if (!path.isEmpty() && targets.contains(QFileInfo(path).absoluteFilePath()))
            tables.disconnect(alias);
    }
}

} // namespace

std::optional<QString> confinedEntryName(const QString& storedName)
{
    QString name = storedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return std::nullopt;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(name).hasMatch())
        return std::nullopt;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
        for (QChar c : part)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return std::nullopt;
    }
    return name;
}

QStringList restoreArchive(shell::Program& program, const QString& archivePath, const StatusReport& status)
{
    const QString programFolder = QDir(program.ProgramFolder()).absolutePath();
    if (status)
        status(QStringLiteral("Sprawdzanie kopii"));
    ZipReader reader(archivePath);

    // Every entry is checked before anything is written.
    QStringList refused;
    std::map<QString, ZipEntry> files; // by relative path; a name given twice: the later entry
    QStringList folders;
    for (const ZipEntry& entry : reader.entries()) {
        const std::optional<QString> name = confinedEntryName(entry.name);
        if (!name || entry.link || !reachableWithoutLinks(programFolder, *name)) {
            refused << entry.name;
            continue;
        }
        if (entry.encrypted)
            throw BackupRefusal(damagedArchiveText(archivePath));
        if (entry.directory)
            folders << *name;
        else
            files[*name] = entry;
    }
    if (!refused.isEmpty())
        throw BackupRefusal(QStringLiteral("Archiwum %1 zawiera pliki, których program nie przywraca (ścieżka "
                                           "poza folderem programu albo dowiązanie): %2. Nic nie zostało przywrócone.")
                                .arg(archivePath, refused.join(QStringLiteral(", "))));

    QTemporaryDir work(QDir(programFolder).filePath(QStringLiteral(".odtwarzanie-XXXXXX")));
    if (!work.isValid())
        throw BackupRefusal(QStringLiteral("Nie można utworzyć folderu roboczego w folderze %1.").arg(programFolder));
    const QString freshFolder = QDir(work.path()).filePath(QStringLiteral("nowe"));
    const QString oldFolder = QDir(work.path()).filePath(QStringLiteral("dawne"));

    qsizetype done = 0;
    for (const auto& [name, entry] : files) {
        if (status)
            status(QStringLiteral("Odczyt kopii: %1 (%2 z %3)").arg(name).arg(++done).arg(files.size()));
        const QString fresh = QDir(freshFolder).filePath(name);
        if (!QDir().mkpath(QFileInfo(fresh).absolutePath()))
            throw BackupRefusal(QStringLiteral("Nie można utworzyć folderu %1.").arg(QFileInfo(fresh).absolutePath()));
        reader.extract(entry, fresh);
        if (isDatabaseFile(name)) {
            const QString problem = store::databaseFileProblem(fresh);
            if (!problem.isEmpty())
                throw BackupRefusal(QStringLiteral("Kopia w pliku %1 jest uszkodzona (%2: %3). Dane pozostały bez zmian.")
                                        .arg(archivePath, name, problem));
        }
    }

    if (status)
        status(QStringLiteral("Przywracanie danych"));
    // Plain files first, then the databases from the smallest to the largest, so that the largest
    // (a busy company's), placed last, needs no copy of its former contents.
    std::vector<std::pair<QString, qint64>> order;
    for (const auto& [name, entry] : files)
        order.emplace_back(name, isDatabaseFile(name) ? entry.size : -1);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    QStringList targets;
    for (const auto& [name, size] : order)
        targets << QFileInfo(QDir(programFolder).filePath(name)).absoluteFilePath();
    closeOwnConnections(program, targets);
    TakenDatabases taken;
    std::vector<Placed> placed;
    QStringList restored;
    try {
        for (const QString& folder : folders)
            QDir().mkpath(QDir(programFolder).filePath(folder));
        for (size_t i = 0; i < order.size(); ++i) {
            const QString& name = order[i].first;
            const QString& target = targets[static_cast<qsizetype>(i)];
            const bool free = isDatabaseFile(name) && QFileInfo::exists(target) && taken.take(target);
            placed.push_back(putInPlace(QDir(freshFolder).filePath(name), target, QDir(oldFolder).filePath(name),
                                        i + 1 < order.size(), free));
            restored << name;
        }
    } catch (const store::StoreError& e) {
        for (auto it = placed.rbegin(); it != placed.rend(); ++it)
            takeBack(*it);
        throw BackupRefusal(e.message() + QStringLiteral(" Przywracanie przerwano; dane pozostały bez zmian."));
    }
    restored.sort();
    // The running program follows the restored parameters (the working year among them).
    const QString parameters = shell::parametersFilePath(programFolder);
    if (restored.contains(QFileInfo(parameters).fileName()))
        program.setParameters(shell::readProgramParameters(parameters).parameters);
    return restored;
}

} // namespace backup
