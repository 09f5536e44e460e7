#pragma once
// The archive of backups, table `archiwum`: each backup one record holding the whole ZIP archive
// as its blob, with its time, the program version that made it, what it holds and a comment.
// While an object of this class lives the table's password is registered and the table is open,
// as while the backup window is shown.

#include "backup/backup_contents.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace shell {
class Program;
}
namespace store {
class Cursor;
class Database;
}

namespace backup {

// What a long operation is doing now, for a status line.
using StatusReport = std::function<void(const QString&)>;

struct BackupRecord {
    int64_t rowId = 0;
    QDateTime Czas;
    QString Wersja, Typ, Komentarz;
    qint64 RozmiarPliku = 0; // the size of the archive in bytes
};

// `Czas` as the command line prints and takes it.
QString timeText(const QDateTime& time);
std::optional<QDateTime> timeFromText(const QString& text);

class BackupArchive {
public:
    explicit BackupArchive(shell::Program& program);
    ~BackupArchive();
    BackupArchive(const BackupArchive&) = delete;
    BackupArchive& operator=(const BackupArchive&) = delete;

    // Every backup, oldest first, without reading the archives themselves.
    std::vector<BackupRecord> list() const;
    // The backup made at that time; BackupRefusal when there is none.
    BackupRecord find(const QDateTime& time) const;

    // "Kopiuj": builds the archive from the chosen data in a file of this process's own in
    // ArchiveFolder and appends it as a new record made at `now` (a moment later than the newest
    // backup when the clock says otherwise), in one write unit. Returns the new record.
    BackupRecord create(BackupType type, const QString& comment, const QDateTime& now,
                        const StatusReport& status = {});
    // "Usuń kopię".
    void remove(const QDateTime& time);
    // "Zapamiętaj komentarz": the comment is cut to the field's 150 characters.
    void setComment(const QDateTime& time, const QString& comment);
    // Writes the backup's archive into a file (replacing it).
    void writeArchive(const QDateTime& time, const QString& path) const;

private:
    void positionOn(const QDateTime& time);

    shell::Program& program_;
    QString password_;
    std::unique_ptr<store::Cursor> table_;
};

} // namespace backup
