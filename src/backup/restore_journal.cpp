/*
 * Writes, reads and acts on the restore journal, a JSON file in the program folder that lists each
 * file a restore replaces. A restore creates a JournalHold, which writes the journal under a
 * per-process name, syncs it, renames it into place, and keeps an exclusive flock on it until the
 * descriptor closes. placeNewFile then moves each new file from the work folder's nowe/ into place
 * and sets the former one aside in dawne/; rollBackEntries undoes that, last entry first. At
 * start, settleProgramFolder runs recoverInterruptedRestore, which takes the same lock on a
 * journal left behind and finishes or rolls back depending on which new files remain; then
 * removeLeftovers clears working files of processes that have ended.
 */
#include "backup/restore_journal.h"

#include "backup/backup_refusal.h"
#include "backup/restore_files.h"
#include "store/database_copy.h"
#include "store/store_error.h"
#include "store/table_locks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backup {

namespace {

const QString JournalName = QStringLiteral(".odtwarzanie.dziennik");
const QString WorkPrefix = QStringLiteral(".odtwarzanie-");
const QString DatabaseJournalSuffix = QStringLiteral("-journal");

// The match ignores case, so "DANE.DB" also counts as a database.
bool isDatabaseFile(const QString& path) { return path.endsWith(QLatin1String(".db"), Qt::CaseInsensitive); }

bool exists(const QString& path)
{
    struct stat info;
    // lstat does not follow links, so a dangling symlink still counts as existing.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

void makeFolderFor(const QString& path)
{
    // mkpath also succeeds when the folder already exists, so repeating a step after an
    // interruption does not fail here.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw BackupRefusal(QStringLiteral("Nie można utworzyć folderu %1.").arg(folder));
}

// Moves a file away, with the journal of a database beside it (a journal left by a program that
// stopped while writing belongs to the file it was written for).
void moveAside(const QString& from, const QString& to)
{
    makeFolderFor(to);
    renameFile(from, to);
    // For example, "a.db-journal" travels with "a.db" to the same new place, keeping the pair
    // together.
    if (exists(from + DatabaseJournalSuffix))
        renameFile(from + DatabaseJournalSuffix, to + DatabaseJournalSuffix);
}

QByteArray journalText(const RestoreJournal& journal)
{
    // The keys written here must match the ones parseJournal reads; renaming one on only one side
    // makes every stored journal unreadable.
    QJsonArray entries;
    for (const JournalEntry& entry : journal.entries)
        entries.append(QJsonObject{{QStringLiteral("plik"), entry.name},
                                   {QStringLiteral("byl"), entry.hadOld},
                                   {QStringLiteral("wMiejscu"), entry.inPlace}});
    return QJsonDocument(QJsonObject{{QStringLiteral("folder"), journal.workFolder},
                                     {QStringLiteral("pliki"), entries}})
        .toJson();
}

// The journal as written, or nothing when the text is no journal (a journal is written whole
// before it gets its name, so this means a damaged disk).
std::optional<RestoreJournal> parseJournal(const QByteArray& text)
{
    // Text that is not valid JSON yields an empty object, so the folder name comes out empty and
    // the prefix check below rejects it.
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    RestoreJournal journal;
    journal.workFolder = root.value(QStringLiteral("folder")).toString();
    // The work folder must be a single name starting with the prefix, so removeFolder can never
    // reach outside the program folder.
    if (!journal.workFolder.startsWith(WorkPrefix) || journal.workFolder.contains(QLatin1Char('/')))
        return std::nullopt;
    for (const QJsonValue& value : root.value(QStringLiteral("pliki")).toArray()) {
        const QJsonObject object = value.toObject();
        JournalEntry entry{object.value(QStringLiteral("plik")).toString(), object.value(QStringLiteral("byl")).toBool(),
                           object.value(QStringLiteral("wMiejscu")).toBool()};
        // Rejects empty names, absolute names and names with a ".." component, such as "../x" or
        // "a/../../b", so every target stays inside the program folder. A missing "byl" or
        // "wMiejscu" reads as false.
        if (entry.name.isEmpty() || entry.name.startsWith(QLatin1Char('/')) || entry.name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return std::nullopt;
        journal.entries.push_back(entry);
    }
    return journal;
}

void writeAll(int fd, const QByteArray& bytes, const QString& path)
{
    qsizetype done = 0;
    // write may store fewer bytes than asked, so the loop continues from the offset reached; EINTR
    // is retried instead of failing.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw BackupRefusal(QStringLiteral("Nie można zapisać pliku %1: %2.").arg(path, systemErrorText(errno)));
        }
        done += written;
    }
}

// Puts the former file back (a restore being undone).
void putOldBack(const QString& programFolder, const RestoreJournal& journal, const JournalEntry& entry)
{
    const QString target = QDir(programFolder).filePath(entry.name);
    const QString fresh = journal.fresh(programFolder, entry);
    const QString old = journal.old(programFolder, entry);
    // An in-place entry was never renamed, only overwritten, so undoing it writes the saved former
    // contents back. Without a saved copy there is nothing to undo.
    if (entry.inPlace) {
        if (exists(old))
            store::replaceDatabaseContents(target, old);
        return;
    }
    if (entry.hadOld && exists(old)) {
        // This stale journal is removed first, so it cannot be taken for a journal of the restored
        // file.
        if (exists(target + DatabaseJournalSuffix)) // the new file's, which no program wrote yet
            removeFile(target + DatabaseJournalSuffix);
        renameFile(old, target);
        if (exists(old + DatabaseJournalSuffix))
            renameFile(old + DatabaseJournalSuffix, target + DatabaseJournalSuffix);
    } else if (!entry.hadOld && !exists(fresh) && exists(target)) {
        removeFile(target);
    }
}

void removeFolder(const QString& path)
{
    // A symlink is removed as a link, so a link pointing to a folder never has that folder's
    // contents deleted.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// The process number a leftover's name carries after its prefix; 0 when it carries none.
qint64 pidInName(const QString& rest)
{
    qsizetype digits = 0;
    // Reads leading digits only, for example "1234abc" gives 1234; with no digits, left(0) is
    // empty and toLongLong gives 0.
    while (digits < rest.size() && rest[digits].isDigit())
        ++digits;
    return rest.left(digits).toLongLong();
}

} // namespace

QString RestoreJournal::fresh(const QString& programFolder, const JournalEntry& entry) const
{
    // For example, work folder ".odtwarzanie-1234" and entry "dane/a.db" give
    // <programFolder>/.odtwarzanie-1234/nowe/dane/a.db.
    return QDir(programFolder).filePath(workFolder + QStringLiteral("/nowe/") + entry.name);
}

QString RestoreJournal::old(const QString& programFolder, const JournalEntry& entry) const
{
    return QDir(programFolder).filePath(workFolder + QStringLiteral("/dawne/") + entry.name);
}

QString journalPath(const QString& programFolder) { return QDir(programFolder).filePath(JournalName); }

// The process number in the name lets removeLeftovers tell whether the owner still runs.
QString restoreWorkFolderName() { return WorkPrefix + QString::number(QCoreApplication::applicationPid()); }

QString ownArchiveFile(const QString& archiveFolder)
{
    // removeLeftovers matches these three name shapes and removes each one whose number names no
    // running process.
    return QDir(archiveFolder).filePath(QStringLiteral("kopia-%1.aks").arg(QCoreApplication::applicationPid()));
}

QString ownSnapshotFolder(const QString& archiveFolder)
{
    return QDir(archiveFolder).filePath(QStringLiteral("kopia-%1.tmp").arg(QCoreApplication::applicationPid()));
}

QString ownRestoreArchive(const QString& archiveFolder)
{
    return QDir(archiveFolder).filePath(QStringLiteral("odtw-%1.aks").arg(QCoreApplication::applicationPid()));
}

JournalHold::JournalHold(const QString& programFolder, const RestoreJournal& journal)
    : path_(journalPath(programFolder))
{
    // Written whole under a name of this process, locked, synced, and only then given its name.
    const QString written = QDir(programFolder).filePath(restoreWorkFolderName() + QStringLiteral(".dziennik"));
    // O_TRUNC reuses a file left by an earlier process that had the same number.
    fd_ = ::open(QFile::encodeName(written).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw BackupRefusal(QStringLiteral("Nie można utworzyć pliku %1: %2.").arg(written, systemErrorText(errno)));
    try {
        // The lock belongs to the open descriptor and survives the rename, so the journal is
        // already locked when it first appears under its final name. LOCK_NB makes this fail at
        // once instead of waiting.
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
            throw BackupRefusal(QStringLiteral("Nie można zablokować pliku %1: %2.").arg(written, systemErrorText(errno)));
        writeAll(fd_, journalText(journal), written);
        if (::fsync(fd_) != 0)
            throw BackupRefusal(QStringLiteral("Nie można zapisać pliku %1 na dysku: %2.").arg(written, systemErrorText(errno)));
        // The rename is atomic, so a reader sees either no journal or a complete one.
        renameFile(written, path_);
        // Syncing the folder makes the rename itself durable before any program file is replaced.
        syncFolder(programFolder);
    } catch (...) {
        ::close(fd_);
        QFile::remove(written);
        throw;
    }
}

JournalHold::~JournalHold()
{
    // Closing releases the flock. If remove() was never called, the journal stays unlocked and the
    // next start treats it as an interrupted restore.
    if (fd_ >= 0)
        ::close(fd_);
}

void JournalHold::remove()
{
    removeFile(path_);
    syncFolder(QFileInfo(path_).absolutePath());
}

void placeNewFile(const QString& programFolder, const RestoreJournal& journal, const JournalEntry& entry, bool taken)
{
    const QString target = QDir(programFolder).filePath(entry.name);
    const QString fresh = journal.fresh(programFolder, entry);
    // An existing database that the caller could not take is overwritten through
    // replaceDatabaseContents instead of being renamed over.
    if (entry.inPlace || (isDatabaseFile(target) && !taken && exists(target))) {
        restoreStep(QStringLiteral("write %1").arg(target));
        store::replaceDatabaseContents(target, fresh);
        return;
    }
    const QString old = journal.old(programFolder, entry);
    // When dawne/ already holds the former file, as on a repeated call after an interruption, that
    // copy must not be overwritten, so the target is only replaced.
    if (exists(target) && entry.hadOld && !exists(old)) {
        moveAside(target, old);
    } else {
        makeFolderFor(target);
        if (exists(target + DatabaseJournalSuffix)) // a journal beside a file that is not there belongs to no database
            removeFile(target + DatabaseJournalSuffix);
    }
    // The rename replaces any file at the target in one step.
    renameFile(fresh, target);
}

void rollBackEntries(const QString& programFolder, const RestoreJournal& journal, size_t count)
{
    // The "i-- > 0" form counts down without unsigned underflow. For example, count 3 visits
    // entries 2, 1 and 0; count 0 visits none.
    for (size_t i = count; i-- > 0;)
        putOldBack(programFolder, journal, journal.entries[i]);
}

Recovery recoverInterruptedRestore(const QString& programFolder)
{
    const QString path = journalPath(programFolder);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    // The journal is opened without O_CREAT, so a missing journal means no restore was
    // interrupted.
    if (fd < 0)
        return Recovery::Nothing;
    // Closer closes the descriptor on every return and throw, including the recursive return
    // below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        throw BackupRefusal(QStringLiteral("Inny program przywraca właśnie dane z kopii do folderu %1. Spróbuj ponownie, "
                                           "gdy skończy.")
                                .arg(programFolder));
    // Another start may have settled it meanwhile: the journal is then gone, or a new one.
    struct stat held, named;
    // If the journal was removed or replaced between open and lock, the inodes differ and the
    // whole check restarts on the current file. It ends with Nothing once the file is gone.
    if (::fstat(fd, &held) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0 || held.st_ino != named.st_ino)
        return recoverInterruptedRestore(programFolder);
    QFile file;
    // By default QFile does not close a handle it was given, so closing the QFile leaves the
    // descriptor and its lock to Closer.
    if (!file.open(fd, QIODevice::ReadOnly))
        throw BackupRefusal(QStringLiteral("Nie można odczytać pliku %1.").arg(path));
    const std::optional<RestoreJournal> journal = parseJournal(file.readAll());
    file.close();
    if (!journal)
        throw BackupRefusal(QStringLiteral("Plik %1, dziennik przerwanego przywracania kopii, jest uszkodzony. Sprawdź dane "
                                           "(dawne pliki są w folderze %2) i usuń ten plik.")
                                .arg(path, QDir(programFolder).filePath(WorkPrefix + QStringLiteral("…"))));

    // The restore is complete only if each entry's new file is either still in nowe/ or, for an
    // entry that was not in place, already at its target. For example, one renamed entry with no
    // file in nowe/ and none at the target makes the journal roll back every entry.
    bool complete = true;
    for (const JournalEntry& entry : journal->entries) {
        const bool placed = !entry.inPlace && exists(QDir(programFolder).filePath(entry.name));
        if (!exists(journal->fresh(programFolder, entry)) && !placed)
            complete = false;
    }
    try {
        if (complete) {
            for (const JournalEntry& entry : journal->entries) {
                if (!exists(journal->fresh(programFolder, entry)))
                    continue;
                const QString target = QDir(programFolder).filePath(entry.name);
                // A database is held only when its file exists. When holding fails, placeNewFile
                // writes the contents in place instead of renaming.
                const bool taken = isDatabaseFile(target) && exists(target) && store::TableLocks::takeForReplacing(target);
                try {
                    placeNewFile(programFolder, *journal, entry, taken);
                } catch (...) {
                    // The hold is released on failure too, so a thrown error never leaves the
                    // database held.
                    if (taken)
                        store::TableLocks::releaseReplacing(target);
                    throw;
                }
                if (taken)
                    store::TableLocks::releaseReplacing(target);
            }
        } else {
            rollBackEntries(programFolder, *journal, journal->entries.size());
        }
    } catch (const store::StoreError& e) {
        throw BackupRefusal(QStringLiteral("Nie można dokończyć przerwanego przywracania kopii w folderze %1: %2 "
                                           "Program spróbuje ponownie przy następnym uruchomieniu.")
                                .arg(programFolder, e.message()));
    }
    // The journal is removed and the folder synced before the work folder goes, so a stop in
    // between leaves only a leftover folder, never a journal pointing at missing files.
    removeFile(path);
    syncFolder(programFolder);
    removeFolder(QDir(programFolder).filePath(journal->workFolder));
    return complete ? Recovery::Finished : Recovery::RolledBack;
}

void removeLeftovers(const QString& programFolder, const QString& archiveFolder)
{
    const QDir program(programFolder);
    for (const QString& name : program.entryList({WorkPrefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System)) {
        const qint64 pid = pidInName(name.mid(WorkPrefix.size()));
        // Work folders stay while any journal exists, since a journal's folder still holds the
        // files it needs; a folder whose process still runs also stays.
        if (!processRuns(pid) && !exists(journalPath(programFolder)))
            removeFolder(program.filePath(name));
    }
    // Matches names such as "kopia-1234.aks", "odtw-7.aks" or "kopia-1234.tmp.x". A name without a
    // number gives captured(3) empty, so pid 0, which processRuns reports as not running, and the
    // file is removed.
    static const QRegularExpression temporary(QStringLiteral("^(kopia|odtw)(-(\\d+))?\\.(aks|tmp)(\\..*)?$"));
    const QDir archive(archiveFolder);
    for (const QString& name : archive.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = temporary.match(name);
        if (match.hasMatch() && !processRuns(match.captured(3).toLongLong()))
            removeFolder(archive.filePath(name));
    }
}

Recovery settleProgramFolder(const QString& programFolder)
{
    // A missing program folder yields Nothing and leaves the disk untouched.
    if (!QFileInfo(programFolder).isDir())
        return Recovery::Nothing;
    // Recovery runs first. If it throws, leftovers are not cleared on this start.
    const Recovery recovery = recoverInterruptedRestore(programFolder);
    removeLeftovers(programFolder, QDir(programFolder).filePath(QStringLiteral("archiwum")));
    return recovery;
}

} // namespace backup
