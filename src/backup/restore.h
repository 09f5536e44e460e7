#pragma once
// Restoring a backup archive into the program folder. Nothing is replaced until the whole archive
// has been read and checked: every entry is extracted into this process's work folder inside the
// program folder, every database among them is checked (sound, holding this program's tables at a
// schema version it can read), the restore journal is written, and only then is each file put in
// place; when putting one in place fails, the files already replaced get their old contents back.
// A restore stopped by force is finished by the next start (restore_journal.h).
//
// Refused whole, before anything is written: an archive holding nothing to restore, a database
// under a name the program does not give one, a file below a company folder's subfolder, a size
// or compression ratio no file of this program has, more than the disk can take, a name that is
// no UTF-8 or holds a control character. Locks, journals and passing files of a running program
// in an archive are passed over. A folder entry makes the folder when it lies directly in the
// program folder and is not a link.
//
// An archive with any entry that would land outside the program folder (an absolute path, "..",
// a drive letter), that is a link, or whose place in the program folder is reached through a link
// is refused whole. A database file that no connection anywhere has open is replaced by the
// restored file (held meanwhile so that none can open it); one that another program (or a window
// of this one) has open is given its new contents as one write under its write lock, so that
// program goes on with the restored data instead of writing into a file that has been replaced.

#include "backup/backup_archive.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {
class Program;
}

namespace backup {

// The entry's path relative to the program folder, folders separated by "/" (a "\" counts as a
// separator), or nothing when the entry may not be restored.
std::optional<QString> confinedEntryName(const QString& storedName);

// Restores every entry of the archive under the program folder, replacing existing files.
// Returns the relative paths restored. Throws BackupRefusal with a message for the user; the
// program folder is then as it was.
QStringList restoreArchive(shell::Program& program, const QString& archivePath, const StatusReport& status = {});

} // namespace backup
