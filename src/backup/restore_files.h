#pragma once
// The file operations of a restore and of the backup's working files: each reports a failure in
// Polish, naming the file and the cause, and each passes a step hook first, where a test can stop
// the process as if it had been killed at that point.

#include <QString>

#include <functional>

namespace backup {

// The cause of a failed system call, in Polish ("brak miejsca na dysku", "brak uprawnień", …).
QString systemErrorText(int error);

// Told before every file operation of a restore that changes the program folder, with a short
// description of the step. Empty by default.
using RestoreStepHook = std::function<void(const QString& step)>;
void setRestoreStepHook(RestoreStepHook hook);
void restoreStep(const QString& step);

// Renames `from` to `to` (replacing `to` in one step). Throws BackupRefusal naming both files.
void renameFile(const QString& from, const QString& to);
// Writes the file's contents (or a folder's entries) through to the disk.
void syncFile(const QString& path);
void syncFolder(const QString& path);
// Removes a file; a file that is not there counts as removed. Throws BackupRefusal.
void removeFile(const QString& path);

// The bytes free on the disk that holds a folder (-1 when the system cannot tell), as a restore
// checks them before it writes anything. A test may put a probe of its own in place; an empty one
// gives the system's answer again.
using FreeSpaceProbe = std::function<qint64(const QString& folder)>;
void setFreeSpaceProbe(FreeSpaceProbe probe);
qint64 freeSpaceOf(const QString& folder);

// Whether the process with this number still runs.
bool processRuns(qint64 pid);

} // namespace backup
