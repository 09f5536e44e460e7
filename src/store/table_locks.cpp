#include "store/table_locks.h"

#include "store/store_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fcntl.h>
#include <unistd.h>

#include <map>

namespace store {

struct TableLocks::Hold {
    const int* fd;  // the lock file's descriptor
    off_t byte;
    QString table;  // as first named, for messages
    int shared = 0;
    bool exclusive = false;
};

namespace {

struct LockFile {
    int fd = -1;
    // By lower-case table name; a node map, so that a hold found once stays where it is.
    std::map<QString, TableLocks::Hold> tables;
    int connections = 0; // this program's connections to the database
    bool replacing = false;
};

// The byte marking the connections' presence, beyond every table's byte.
constexpr off_t PresenceByte = off_t(1) << 21;

// By the database's absolute path; a node map, so that the holds inside stay where they are.
std::map<QString, LockFile>& lockFiles()
{
    static std::map<QString, LockFile> files;
    return files;
}

// A stable byte position per table name, the same in every program version.
off_t lockByteOf(const QString& table)
{
    uint32_t hash = 2166136261u;
    for (char c : table.toLower().toUtf8()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<off_t>(hash % (1u << 20));
}

bool setLock(int fd, short type, off_t byte)
{
    if (fd < 0)
        return true;
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return fcntl(fd, F_SETLK, &lock) == 0;
}

// The key of a database's lock file: its absolute path, worked out once for each absolute path
// given (every cursor opened and closed asks); a relative one depends on the current folder.
QString lockKey(const QString& databasePath)
{
    if (QDir::isRelativePath(databasePath))
        return QFileInfo(databasePath).absoluteFilePath();
    static QHash<QString, QString> keys;
    QString& key = keys[databasePath];
    if (key.isEmpty())
        key = QFileInfo(databasePath).absoluteFilePath();
    return key;
}

LockFile& lockFileFor(const QString& databasePath)
{
    const QString key = lockKey(databasePath);
    LockFile& file = lockFiles()[key];
    if (file.fd < 0) {
        // Without a lock file (a read-only folder) only this program's own holds are kept.
        file.fd = ::open(QFile::encodeName(key + QStringLiteral(".lck")).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    return file;
}

// A file nothing of this program holds any more is closed (closing it gives up no lock then), so
// that the program does not keep a descriptor for every database it ever opened.
void forgetIfUnused(const QString& key)
{
    auto it = lockFiles().find(key);
    if (it == lockFiles().end() || it->second.connections > 0 || it->second.replacing)
        return;
    for (const auto& [name, hold] : it->second.tables)
        if (hold.shared > 0 || hold.exclusive)
            return;
    if (it->second.fd >= 0)
        ::close(it->second.fd);
    lockFiles().erase(it);
}

} // namespace

TableLocks::Hold& TableLocks::hold(const QString& databasePath, const QString& table)
{
    LockFile& file = lockFileFor(databasePath);
    const QString name = table.toLower();
    auto it = file.tables.find(name);
    if (it == file.tables.end())
        it = file.tables.emplace(name, Hold{&file.fd, lockByteOf(table), table}).first;
    return it->second;
}

void TableLocks::acquire(const QString& databasePath, const QString& table, bool exclusive)
{
    acquire(hold(databasePath, table), exclusive);
}

void TableLocks::release(const QString& databasePath, const QString& table, bool exclusive)
{
    release(hold(databasePath, table), exclusive);
}

void TableLocks::acquire(Hold& hold, bool exclusive)
{
    const QString& table = hold.table;
    if (hold.exclusive)
        throw StoreError(QStringLiteral("Tabela %1 jest zajęta przez porządkowanie zbiorów.").arg(table));
    if (exclusive) {
        if (hold.shared > 0)
            throw StoreError(QStringLiteral("Tabela %1 jest otwarta w innym oknie programu. "
                                            "Zamknij to okno i spróbuj ponownie.")
                                 .arg(table));
        if (!setLock(*hold.fd, F_WRLCK, hold.byte))
            throw StoreError(QStringLiteral("Tabela %1 jest używana przez inny uruchomiony program "
                                            "Kalvox-Księga. Zakończ go i spróbuj ponownie.")
                                 .arg(table));
        hold.exclusive = true;
        return;
    }
    if (hold.shared == 0 && !setLock(*hold.fd, F_RDLCK, hold.byte))
        throw StoreError(QStringLiteral("Tabela %1 jest zajęta przez porządkowanie zbiorów w innym "
                                        "uruchomionym programie Kalvox-Księga.")
                             .arg(table));
    ++hold.shared;
}

void TableLocks::release(Hold& hold, bool exclusive)
{
    if (exclusive)
        hold.exclusive = false;
    else if (hold.shared > 0)
        --hold.shared;
    if (!hold.exclusive && hold.shared == 0)
        setLock(*hold.fd, F_UNLCK, hold.byte);
}

void TableLocks::notePresence(const QString& databasePath)
{
    // A file being built under a name of its own (a template made aside) is nobody's database yet.
    if (!databasePath.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        return;
    LockFile& file = lockFileFor(databasePath);
    if (file.connections++ > 0 || file.fd < 0)
        return;
    // A restore holds the byte only while it puts the file in place.
    for (int waited = 0; !setLock(file.fd, F_RDLCK, PresenceByte) && waited < 5000; waited += 10)
        usleep(10 * 1000);
}

void TableLocks::dropPresence(const QString& databasePath)
{
    if (!databasePath.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        return;
    LockFile& file = lockFileFor(databasePath);
    if (file.connections > 0 && --file.connections == 0 && !file.replacing)
        setLock(file.fd, F_UNLCK, PresenceByte);
    forgetIfUnused(lockKey(databasePath));
}

bool TableLocks::takeForReplacing(const QString& databasePath)
{
    LockFile& file = lockFileFor(databasePath);
    if (file.fd < 0 || file.connections > 0 || file.replacing)
        return false;
    if (!setLock(file.fd, F_WRLCK, PresenceByte))
        return false;
    file.replacing = true;
    return true;
}

void TableLocks::releaseReplacing(const QString& databasePath)
{
    LockFile& file = lockFileFor(databasePath);
    if (!file.replacing)
        return;
    file.replacing = false;
    setLock(file.fd, file.connections > 0 ? F_RDLCK : F_UNLCK, PresenceByte);
    forgetIfUnused(lockKey(databasePath));
}

int TableLocks::holders(const QString& databasePath, const QString& table)
{
    const Hold& h = hold(databasePath, table);
    return h.shared + (h.exclusive ? 1 : 0);
}

} // namespace store
