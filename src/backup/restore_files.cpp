/*
 * Wraps the POSIX calls a restore uses (rename, fsync, unlink, kill) so that each failure becomes
 * a BackupRefusal naming the file, with a Polish cause from systemErrorText. Two process-wide
 * std::function slots, the step hook and the free-space probe, live in function-local statics.
 * restoreStep and freeSpaceOf consult them, and when a slot is empty they fall back to doing
 * nothing or to asking QStorageInfo. renameFile and removeFile call restoreStep before they touch
 * the disk, so a hook that stops the process there leaves that operation undone.
 */
#include "backup/restore_files.h"

#include "backup/backup_refusal.h"

#include <QFile>
#include <QStorageInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace backup {

namespace {

// A function-local static is built on first use, so it is ready whatever order the statics of
// other files are initialised in.
RestoreStepHook& stepHook()
{
    static RestoreStepHook hook;
    return hook;
}

} // namespace

QString systemErrorText(int error)
{
    // Codes not listed here, and EIO itself, fall to the generic read/write message, so every
    // errno yields some text.
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("brak miejsca na dysku");
    case EACCES:
    case EPERM: return QStringLiteral("brak uprawnień do pliku albo folderu");
    case EROFS: return QStringLiteral("dysk jest tylko do odczytu");
    case ENAMETOOLONG: return QStringLiteral("nazwa pliku jest za długa");
    case ENOENT: return QStringLiteral("plik albo folder nie istnieje");
    case ENOTDIR: return QStringLiteral("część ścieżki nie jest folderem");
    case EISDIR: return QStringLiteral("w tym miejscu jest folder");
    case EEXIST:
    case ENOTEMPTY: return QStringLiteral("w tym miejscu jest już inny plik albo niepusty folder");
    case EXDEV: return QStringLiteral("plik leży na innym dysku");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("plik jest zajęty przez inny program");
    case EMFILE:
    case ENFILE: return QStringLiteral("otwarto zbyt wiele plików");
    case ENOMEM: return QStringLiteral("brak pamięci");
    case EFBIG: return QStringLiteral("plik jest za duży");
    case ELOOP: return QStringLiteral("ścieżka prowadzi przez zbyt wiele dowiązań");
    case EIO:
    default: return QStringLiteral("błąd odczytu lub zapisu na dysku");
    }
}

// Setting an empty function switches the hook off again, because restoreStep checks for emptiness
// before calling it.
void setRestoreStepHook(RestoreStepHook hook) { stepHook() = std::move(hook); }

namespace {

FreeSpaceProbe& freeSpaceProbe()
{
    static FreeSpaceProbe probe;
    return probe;
}

} // namespace

void setFreeSpaceProbe(FreeSpaceProbe probe) { freeSpaceProbe() = std::move(probe); }

qint64 freeSpaceOf(const QString& folder)
{
    if (freeSpaceProbe())
        return freeSpaceProbe()(folder);
    const QStorageInfo disk(folder);
    // A path QStorageInfo cannot resolve gives -1, so callers must read any negative value as
    // unknown rather than as a full disk.
    return disk.isValid() ? disk.bytesAvailable() : -1;
}

void restoreStep(const QString& step)
{
    if (stepHook())
        stepHook()(step);
}

void renameFile(const QString& from, const QString& to)
{
    // The hook runs before the rename, so a test that stops the process here finds both names
    // still untouched.
    restoreStep(QStringLiteral("rename %1 %2").arg(from, to));
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw BackupRefusal(QStringLiteral("Nie można przenieść pliku %1 do %2: %3.").arg(from, to, systemErrorText(errno)));
}

void syncFile(const QString& path)
{
    // The file is opened read-only so that the same call also works on a folder, which syncFolder
    // relies on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw BackupRefusal(QStringLiteral("Nie można otworzyć pliku %1: %2.").arg(path, systemErrorText(errno)));
    const int result = ::fsync(fd);
    // errno is saved before close, which could overwrite it.
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL) // a file system that cannot sync a folder keeps its order anyway
        throw BackupRefusal(QStringLiteral("Nie można zapisać pliku %1 na dysku: %2.").arg(path, systemErrorText(error)));
}

// An fsync on a folder's descriptor makes its entries durable, for example a rename just done
// inside it.
void syncFolder(const QString& path) { syncFile(path); }

void removeFile(const QString& path)
{
    restoreStep(QStringLiteral("remove %1").arg(path));
    // ENOENT is not a failure, so removing the same file twice is harmless.
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw BackupRefusal(QStringLiteral("Nie można usunąć pliku %1: %2.").arg(path, systemErrorText(errno)));
}

bool processRuns(qint64 pid)
{
    // With kill, 0 and negative numbers address process groups, so they are rejected here;
    // pidInName gives 0 for a name without a number.
    if (pid <= 0)
        return false;
    // Signal 0 only checks that the process exists. EPERM means it exists but belongs to another
    // user, so it still counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace backup
