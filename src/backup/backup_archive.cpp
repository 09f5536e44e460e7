/*
 * Keeps each backup as one record of the `archiwum` table, whose `Kopia` blob holds the whole ZIP
 * archive. The constructor registers the table's password for the archive session and opens a
 * cursor; the destructor undoes both in reverse order. list reads only the metadata through its
 * own SQL, and find scans that list. create builds the ZIP in the archive folder, then, inside one
 * write unit, picks a unique time, appends the row, streams the file into its blob and commits.
 * remove and setComment position the cursor by time inside a unit, and writeArchive streams a blob
 * back out to a file.
 */
#include "backup/backup_archive.h"

#include "backup/backup_refusal.h"
#include "shell/program.h"
#include "store/blob_io.h"
#include "store/cursor.h"
#include "store/table_store.h"
#include "store/unit_of_work.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace backup {

namespace {

const QString TableName = QStringLiteral("archiwum");
// Keeps milliseconds so that text printed by timeText parses back, through Qt::ISODateWithMs, to
// the exact stored `Czas` that find compares.
const QString TimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

} // namespace

QString timeText(const QDateTime& time) { return time.toString(TimeFormat); }

std::optional<QDateTime> timeFromText(const QString& text)
{
    // Surrounding spaces are trimmed; unparseable text gives nullopt rather than an exception, so
    // each caller picks its own error.
    const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

BackupArchive::BackupArchive(shell::Program& program) : program_(program)
{
    store::TableStore& tables = program.tables();
    password_ = tables.requiredPassword(TableName);
    // The password is registered for the archive session before the table is opened, since opening
    // it needs the password.
    tables.addPassword(store::Session::Arch, password_);
    try {
        table_ = tables.open(store::Alias::BAZYARCH, TableName);
        table_->setPageSize(1); // a record carries a whole archive: never read more than one
    } catch (...) {
        tables.removePassword(store::Session::Arch, password_);
        throw;
    }
}

BackupArchive::~BackupArchive()
{
    // The cursor is closed first, so the table is never open while its password is unregistered.
    table_.reset();
    program_.tables().removePassword(store::Session::Arch, password_);
}

std::vector<BackupRecord> BackupArchive::list() const
{
    store::Database& db = table_->database();
    // length(Kopia) gives the archive's size without reading the blob, and the rowid tie-break
    // keeps copies with equal times in insertion order.
    sqlite3_stmt* stmt = db.statement(QStringLiteral(
        "SELECT rowid, Czas, Wersja, Typ, Komentarz, length(Kopia) FROM archiwum ORDER BY Czas, rowid"));
    store::StatementScope scope(stmt);
    auto text = [stmt](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        // A NULL column gives an empty QString, and the byte count lets the text hold any UTF-8
        // bytes.
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, column)) : QString();
    };
    std::vector<BackupRecord> records;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        BackupRecord record;
        record.rowId = sqlite3_column_int64(stmt, 0);
        record.Czas = QDateTime::fromString(text(1), Qt::ISODateWithMs);
        record.Wersja = text(2);
        record.Typ = text(3);
        record.Komentarz = text(4);
        record.RozmiarPliku = sqlite3_column_int64(stmt, 5);
        records.push_back(record);
    }
    // The loop stops on any code that is not a row; only SQLITE_DONE means the table was read to
    // its end.
    if (rc != SQLITE_DONE)
        db.fail(QStringLiteral("Nie można odczytać archiwum kopii"));
    return records;
}

BackupRecord BackupArchive::find(const QDateTime& time) const
{
    // Times must match to the millisecond; the whole list is read on every call.
    for (const BackupRecord& record : list())
        if (record.Czas == time)
            return record;
    throw BackupRefusal(QStringLiteral("W archiwum nie ma kopii z %1.").arg(timeText(time)));
}

BackupRecord BackupArchive::create(BackupType type, const QString& comment, const QDateTime& now,
                                   const StatusReport& status)
{
    if (status)
        status(QStringLiteral("Tworzenie kopii"));
    QDateTime when = now;
    when.setTime(QTime::fromMSecsSinceStartOfDay(now.time().msecsSinceStartOfDay()));

    const QString zipPath = QDir(program_.ArchiveFolder()).filePath(QStringLiteral("kopia.aks"));
    // The ZIP always has the fixed name `kopia.aks`, so a leftover from an earlier run is removed
    // first.
    QFile::remove(zipPath);
    // The destructor runs on every exit, exceptions included, so the snapshot copies and the ZIP
    // never outlive this call.
    struct Cleanup {
        QString snapshots, zip;
        ~Cleanup()
        {
            QDir(snapshots).removeRecursively();
            QFile::remove(zip);
        }
    } cleanup{snapshotFolder(program_), zipPath};

    const std::vector<ZipItem> items = gatherBackupFiles(program_, type);
    writeZip(zipPath, items, [&status](double done) {
        if (status)
            status(QStringLiteral("Tworzenie kopii: %1%").arg(qRound(done * 100)));
    });

    store::Database& db = table_->database();
    store::UnitOfWork unit(db);
    // The latest copy is read inside the unit, so two programs never store copies of one moment.
    const std::vector<BackupRecord> existing = list();
    // If the newest copy is at 10.120 s and now is 10.100 s, the new copy is stored at 10.121 s,
    // so times stay unique and ascending.
    if (!existing.empty() && existing.back().Czas >= when)
        when = existing.back().Czas.addMSecs(1);
    table_->append();
    store::Record& record = table_->buffer();
    record.setValue(QStringLiteral("Czas"), when);
    record.setText(QStringLiteral("Wersja"), program_.state().ProgramVersion);
    record.setText(QStringLiteral("Typ"), typeCode(type));
    record.setText(QStringLiteral("Komentarz"), comment);
    table_->post();
    // The blob is written after post, because it needs the rowid of the row that now exists.
    const int64_t rowId = table_->record().rowId();
    store::blobFromFile(db, table_->table(), QStringLiteral("Kopia"), rowId, zipPath);
    unit.commit();
    // Read back through find, so the result carries the rowid and the archive's size in bytes.
    return find(when);
}

void BackupArchive::positionOn(const QDateTime& time)
{
    // The lookup is by the table's key, `Czas`; a miss gives the same refusal as find.
    if (!table_->findKey({time}))
        throw BackupRefusal(QStringLiteral("W archiwum nie ma kopii z %1.").arg(timeText(time)));
}

void BackupArchive::remove(const QDateTime& time)
{
    store::UnitOfWork unit(table_->database());
    // Positioning happens inside the unit, so the record found is the one removed.
    positionOn(time);
    table_->remove();
    unit.commit();
}

void BackupArchive::setComment(const QDateTime& time, const QString& comment)
{
    store::UnitOfWork unit(table_->database());
    positionOn(time);
    table_->edit();
    // Only `Komentarz` is changed between edit and post; the other fields keep their stored
    // values.
    table_->buffer().setText(QStringLiteral("Komentarz"), comment);
    table_->post();
    unit.commit();
}

void BackupArchive::writeArchive(const QDateTime& time, const QString& path) const
{
    const BackupRecord record = find(time);
    // find supplies the rowid, so a missing time fails before any file is written.
    store::blobToFile(table_->database(), table_->table(), QStringLiteral("Kopia"), record.rowId, path);
}

} // namespace backup
