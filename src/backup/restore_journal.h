#pragma once
// The restore journal: before a restore replaces the first file of the program folder it writes,
// into the program folder, the list of every file it is about to replace, where the file's former
// contents go and where its new contents wait (both in the restore's work folder). The restore
// holds a lock on the journal while it runs and removes it once the last file is in place. A
// journal found at start with no lock on it belongs to a restore that was stopped: the start
// finishes it (every new file is put in place) or, when a new file is missing, puts every former
// file back, so the program folder holds either the data before the restore or the data after it.
//
// Working files of the backups carry the number of the process that made them; those whose
// process no longer runs are removed at start.

#include <QString>

#include <vector>

namespace backup {

// One file the restore replaces, by its path relative to the program folder. Its new contents
// wait in <work>/nowe/<name>, its former contents go to <work>/dawne/<name>.
struct JournalEntry {
    QString name;
    bool hadOld = false;  // the file existed before the restore
    bool inPlace = false; // a database open elsewhere, given the new contents as one write
};

struct RestoreJournal {
    QString workFolder; // the work folder's name inside the program folder
    std::vector<JournalEntry> entries;

    QString fresh(const QString& programFolder, const JournalEntry& entry) const;
    QString old(const QString& programFolder, const JournalEntry& entry) const;
};

QString journalPath(const QString& programFolder);
// The name of this process's restore work folder inside the program folder.
QString restoreWorkFolderName();
// This process's temporary files in the archive folder: the backup being built, its database
// copies, a backup taken out of the archive table for restoring.
QString ownArchiveFile(const QString& archiveFolder);
QString ownSnapshotFolder(const QString& archiveFolder);
QString ownRestoreArchive(const QString& archiveFolder);

// The journal of a restore in progress, written to the disk and locked while the object lives.
class JournalHold {
public:
    // Writes the journal (through to the disk) and locks it. Throws BackupRefusal.
    JournalHold(const QString& programFolder, const RestoreJournal& journal);
    ~JournalHold();
    JournalHold(const JournalHold&) = delete;
    JournalHold& operator=(const JournalHold&) = delete;

    // Removes the journal: the restore is complete, or undone.
    void remove();

private:
    QString path_;
    int fd_ = -1;
};

// Puts one entry's new file in place (renaming it over the target, or writing it into a database
// another program has open). `taken`: the database is held so that no connection can open it.
void placeNewFile(const QString& programFolder, const RestoreJournal& journal, const JournalEntry& entry, bool taken);
// Puts back the former files of the journal's first `count` entries, the last one first.
void rollBackEntries(const QString& programFolder, const RestoreJournal& journal, size_t count);

enum class Recovery { Nothing, Finished, RolledBack };

// Finishes or rolls back a restore that was stopped. Throws BackupRefusal when a restore is
// running in another program right now, or when the stopped one cannot be settled (the journal
// then stays for the next try).
Recovery recoverInterruptedRestore(const QString& programFolder);

// Removes the work folders and temporary archive files left by processes that no longer run.
void removeLeftovers(const QString& programFolder, const QString& archiveFolder);

// What every start does on the program folder before anything else: recovery, then leftovers.
// The archive folder is ProgramFolder/archiwum.
Recovery settleProgramFolder(const QString& programFolder);

} // namespace backup
