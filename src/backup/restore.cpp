#include "backup/restore.h"

#include "backup/backup_contents.h"
#include "backup/backup_refusal.h"
#include "backup/restore_files.h"
#include "backup/restore_journal.h"
#include "backup/zip_archive.h"
#include "shell/program.h"
#include "shell/program_parameters.h"
#include "store/database.h"
#include "store/database_copy.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/table_locks.h"
#include "store/table_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace backup {

namespace {

bool isDatabaseFile(const QString& path) { return path.endsWith(QLatin1String(".db"), Qt::CaseInsensitive); }

// Whether the path below the program folder is reached without a link and ends at a plain file
// (a folder, for a folder entry) or at nothing yet.
bool reachableWithoutLinks(const QString& programFolder, const QString& relative, bool folder)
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
        if (last && !folder ? !info.isFile() : !info.isDir())
            return false;
    }
    return true;
}

// Whether the program keeps a file at that place: directly in the program folder or directly in
// a company folder; a database only under the name the program gives it there.
bool restorablePlace(const QString& name)
{
    const qsizetype depth = name.count(QLatin1Char('/'));
    if (depth > 1)
        return false;
    if (!isDatabaseFile(name))
        return true;
    const QString fileName = QFileInfo(name).fileName();
    return depth == 0 ? fileName == store::databaseFileName(store::Alias::RORODIRO)
                      : fileName == store::databaseFileName(store::Alias::RORODIROFIRMA);
}

// Sizes no file of this program reaches: a database of a small business stays far below the
// first, the parameter and settings files below the second. A ratio above the third is the mark
// of an archive built to fill the disk, not of a database.
constexpr qint64 MaxDatabaseSize = qint64(4) << 30;
constexpr qint64 MaxOtherFileSize = qint64(64) << 20;
constexpr qint64 RatioCheckedFrom = qint64(8) << 20;
constexpr qint64 MaxCompressionRatio = 200;
constexpr qint64 FreeSpaceMargin = qint64(64) << 20;

QString sizeText(qint64 bytes) { return QStringLiteral("%1 MB").arg((bytes + (1 << 20) - 1) >> 20); }

// Refuses, before anything is written, an archive whose entries are larger than this program's
// files can be, or more than the program folder's disk can take.
void checkSizes(const QString& programFolder, const QString& archivePath, const std::map<QString, ZipEntry>& files)
{
    qint64 total = 0;
    for (const auto& [name, entry] : files) {
        const qint64 limit = isDatabaseFile(name) ? MaxDatabaseSize : MaxOtherFileSize;
        const bool ratioTooHigh = entry.size >= RatioCheckedFrom
                                  && entry.size > MaxCompressionRatio * std::max<qint64>(entry.compressedSize, 1);
        if (entry.size > limit || ratioTooHigh)
            throw BackupRefusal(QStringLiteral("Plik %1 w archiwum %2 ma po rozpakowaniu %3 (z %4 w archiwum): tak "
                                               "dużego pliku albo tak silnie spakowanego program nie tworzy. Archiwum "
                                               "nie jest kopią danych programu. Nic nie zostało przywrócone.")
                                    .arg(name, archivePath, sizeText(entry.size), sizeText(entry.compressedSize)));
        total += entry.size;
    }
    // The new files and, for databases other programs have open, a copy of the former contents.
    const qint64 needed = 2 * total + FreeSpaceMargin;
    const qint64 free = freeSpaceOf(programFolder);
    if (free >= 0 && free < needed)
        throw BackupRefusal(QStringLiteral("Na dysku folderu programu %1 jest %2 wolnego miejsca, a przywrócenie kopii "
                                           "%3 potrzebuje około %4. Zwolnij miejsce na dysku. Nic nie zostało "
                                           "przywrócone.")
                                .arg(programFolder, sizeText(free), archivePath, sizeText(needed)));
}

// Why a database from an archive cannot take the place of the program's file of that name: it is
// damaged, it is not one of this program's databases, or it was written by a newer program.
QString restoredDatabaseProblem(const QString& name, const QString& path)
{
    const QString damage = store::databaseFileProblem(path);
    if (!damage.isEmpty())
        return damage;
    const store::Scope scope = name.contains(QLatin1Char('/')) ? store::Scope::Company : store::Scope::Program;
    try {
        const std::shared_ptr<store::Database> db = store::Database::open(path, store::Database::Mode::OpenExisting);
        const int version = db->storedSchemaVersion();
        if (version > store::schemaVersion())
            return QStringLiteral("plik zapisała nowsza wersja programu");
        int present = 0;
        QStringList missing;
        for (const store::TableDef* table : store::tablesOf(scope)) {
            if (db->hasTable(table->name))
                ++present;
            else
                missing << table->name;
        }
        // A database of an older program lacks the tables added since; its upgrade adds them.
        if (version < 1 || present == 0 || (version == store::schemaVersion() && !missing.isEmpty()))
            return QStringLiteral("plik nie zawiera tabel programu%1")
                .arg(missing.isEmpty() || present == 0 ? QString() : QStringLiteral(" (brak: %1)").arg(missing.join(QStringLiteral(", "))));
    } catch (const store::StoreError& e) {
        return e.message();
    }
    return {};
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
    QStringList refused, unknown;
    std::map<QString, ZipEntry> files; // by relative path; a name given twice: the later entry
    QStringList folders;
    for (const ZipEntry& entry : reader.entries()) {
        const std::optional<QString> name = entry.unreadableName ? std::nullopt : confinedEntryName(entry.name);
        if (!name || entry.link || !reachableWithoutLinks(programFolder, *name, entry.directory)) {
            refused << entry.name;
            continue;
        }
        if (entry.encrypted)
            throw BackupRefusal(damagedArchiveText(archivePath));
        if (isWorkingFile(QFileInfo(*name).fileName()))
            continue; // locks, journals and passing files of a running program are no data
        if (entry.directory) {
            if (name->count(QLatin1Char('/')) > 0)
                unknown << entry.name;
            else
                folders << *name;
        } else if (!restorablePlace(*name)) {
            unknown << entry.name;
        } else {
            files[*name] = entry;
        }
    }
    if (!refused.isEmpty())
        throw BackupRefusal(QStringLiteral("Archiwum %1 zawiera pliki, których program nie przywraca (ścieżka "
                                           "poza folderem programu, dowiązanie albo nazwa ze znakiem sterującym "
                                           "lub nie w UTF-8): %2. Nic nie zostało przywrócone.")
                                .arg(archivePath, refused.join(QStringLiteral(", "))));
    if (!unknown.isEmpty())
        throw BackupRefusal(QStringLiteral("Archiwum %1 zawiera pliki, których program nie przechowuje w swoim "
                                           "folderze (baza danych pod inną nazwą albo plik w podfolderze): %2. "
                                           "Nic nie zostało przywrócone.")
                                .arg(archivePath, unknown.join(QStringLiteral(", "))));
    if (files.empty())
        throw BackupRefusal(QStringLiteral("Archiwum %1 nie zawiera danych programu do przywrócenia. Nic nie zostało "
                                           "przywrócone.")
                                .arg(archivePath));
    checkSizes(programFolder, archivePath, files);

    // The work folder carries this process's number; a restore stopped by force leaves it to the
    // next start, which settles the restore and removes it.
    struct WorkFolder {
        QString path;
        bool keep = false;
        ~WorkFolder()
        {
            if (!keep)
                QDir(path).removeRecursively();
        }
    } work{QDir(programFolder).filePath(restoreWorkFolderName())};
    QDir(work.path).removeRecursively();
    if (!QDir().mkpath(work.path))
        throw BackupRefusal(QStringLiteral("Nie można utworzyć folderu roboczego %1.").arg(work.path));
    RestoreJournal journal{restoreWorkFolderName(), {}};

    qsizetype done = 0;
    for (const auto& [name, entry] : files) {
        if (status)
            status(QStringLiteral("Odczyt kopii: %1 (%2 z %3)").arg(name).arg(++done).arg(files.size()));
        const QString fresh = journal.fresh(programFolder, JournalEntry{name});
        if (!QDir().mkpath(QFileInfo(fresh).absolutePath()))
            throw BackupRefusal(QStringLiteral("Nie można utworzyć folderu %1.").arg(QFileInfo(fresh).absolutePath()));
        reader.extract(entry, fresh);
        if (isDatabaseFile(name)) {
            const QString problem = restoredDatabaseProblem(name, fresh);
            if (!problem.isEmpty())
                throw BackupRefusal(QStringLiteral("Kopia w pliku %1 nie nadaje się do przywrócenia (%2: %3). Dane "
                                                   "pozostały bez zmian.")
                                        .arg(archivePath, name, problem));
        }
    }
    syncFolder(work.path);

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

    // A database that no connection anywhere has open is taken (none can open it meanwhile) and
    // replaced as a file; one open somewhere gets the new contents as one write under its write
    // lock, its former contents kept first while a later file could still fail.
    TakenDatabases taken;
    std::vector<bool> takenFlags;
    for (size_t i = 0; i < order.size(); ++i) {
        const QString& name = order[i].first;
        const QString& target = targets[static_cast<qsizetype>(i)];
        JournalEntry entry{name, QFileInfo::exists(target), false};
        const bool free = isDatabaseFile(name) && entry.hadOld && taken.take(target);
        entry.inPlace = isDatabaseFile(name) && entry.hadOld && !free;
        if (entry.inPlace && i + 1 < order.size()) {
            const QString old = journal.old(programFolder, entry);
            QDir().mkpath(QFileInfo(old).absolutePath());
            try {
                store::snapshotDatabase(target, old);
            } catch (const store::StoreError& e) {
                throw BackupRefusal(e.message() + QStringLiteral(" Przywracanie przerwano; dane pozostały bez zmian."));
            }
        }
        journal.entries.push_back(entry);
        takenFlags.push_back(free);
    }

    JournalHold hold(programFolder, journal);
    size_t reached = 0;
    try {
        for (const QString& folder : folders)
            QDir().mkpath(QDir(programFolder).filePath(folder));
        for (size_t i = 0; i < journal.entries.size(); ++i) {
            reached = i + 1;
            placeNewFile(programFolder, journal, journal.entries[i], takenFlags[i]);
        }
    } catch (const store::StoreError& e) {
        // A database given its contents as one write that failed is unchanged; a file being
        // renamed may be half-way (moved aside), and is put back with those before it.
        const size_t changed = reached > 0 && journal.entries[reached - 1].inPlace ? reached - 1 : reached;
        try {
            rollBackEntries(programFolder, journal, changed);
            hold.remove();
        } catch (const store::StoreError& back) {
            work.keep = true;
            throw BackupRefusal(e.message() + QStringLiteral(" Przywracanie przerwano, a dawnych plików nie udało się "
                                                             "przywrócić (%1); program dokończy przywracanie przy "
                                                             "następnym uruchomieniu.")
                                                  .arg(back.message()));
        }
        throw BackupRefusal(e.message() + QStringLiteral(" Przywracanie przerwano; dane pozostały bez zmian."));
    }
    hold.remove();

    QStringList restored;
    for (const auto& [name, entry] : files)
        restored << name;
    // The running program follows the restored parameters (the working year among them).
    const QString parameters = shell::parametersFilePath(programFolder);
    if (restored.contains(QFileInfo(parameters).fileName()))
        program.setParameters(shell::readProgramParameters(parameters).parameters);
    return restored;
}

} // namespace backup
