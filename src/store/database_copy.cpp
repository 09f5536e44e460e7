/*
 * Copies whole SQLite databases through the SQLite online backup API and tells whether a file is a
 * sound database. copyPages drives one backup to its end, retrying a busy or locked step until the
 * busy timeout has passed, and refuse turns the code it ends with into a StoreError for the user.
 * snapshotDatabase copies into a freshly created target and deletes it again on failure.
 * replaceDatabaseContents copies into the existing target in place. databaseFileProblem opens the
 * file and runs SQLite's quick check, turning every failure into text.
 */
#include "store/database_copy.h"

#include "store/database.h"
#include "store/store_error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sqlite3.h>

namespace store {

namespace {

// Runs a whole backup step by step; a lock held by another program is waited for up to the busy
// timeout. Returns the SQLite code that ended it (SQLITE_DONE when complete).
int copyPages(sqlite3* destination, sqlite3* source)
{
    // "main" names each connection's main database; a null result means the destination connection
    // refused the backup, so its own error code is returned.
    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
    if (!backup)
        return sqlite3_extended_errcode(destination);
    QElapsedTimer waited;
    waited.start();
    int rc;
    while (true) {
        // A page count of -1 copies every remaining page in one step.
        rc = sqlite3_backup_step(backup, -1);
        if (rc == SQLITE_DONE)
            break;
        if (rc == SQLITE_OK)
            continue;
        // The wait is measured from the start of the whole copy, not from each retry: with 20 ms
        // pauses that is roughly 250 tries within 5000 ms. Any other code ends the loop at once.
        if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited.elapsed() < Database::BusyTimeoutMs) {
            QThread::msleep(20);
            continue;
        }
        break;
    }
    // finish releases the backup object on every path; after a complete copy, a failure it reports
    // replaces SQLITE_DONE.
    const int finish = sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE)
        return finish == SQLITE_OK ? SQLITE_DONE : finish;
    return rc;
}

[[noreturn]] void refuse(const QString& what, int code)
{
    // The low 8 bits are the primary code, so extended busy and locked codes also get the busy
    // message, which states the timeout in whole seconds (5000 / 1000 = 5).
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        throw StoreError(QStringLiteral("%1: inny program zapisuje właśnie ten plik i nie skończył w ciągu %2 s. "
                                        "Spróbuj ponownie za chwilę.")
                             .arg(what)
                             .arg(Database::BusyTimeoutMs / 1000));
    throw StoreError(QStringLiteral("%1: %2.").arg(what, storeFailureText(code)));
}

} // namespace

void snapshotDatabase(const QString& source, const QString& target)
{
    const QString what = QStringLiteral("Nie można skopiować pliku danych %1").arg(source);
    std::shared_ptr<Database> from = Database::open(source, Database::Mode::OpenExisting);
    // Any earlier target is deleted so that the copy lands in a newly created file.
    QFile::remove(target);
    std::shared_ptr<Database> to = Database::open(target, Database::Mode::CreateIfMissing);
    const int rc = copyPages(to->handle(), from->handle());
    if (rc != SQLITE_DONE) {
        // The target's connection is closed before its file is deleted, so a partly written copy
        // is not left behind.
        to.reset();
        QFile::remove(target);
        refuse(what, rc);
    }
}

void replaceDatabaseContents(const QString& target, const QString& source)
{
    const QString what = QStringLiteral("Nie można zastąpić pliku danych %1").arg(target);
    std::shared_ptr<Database> from = Database::open(source, Database::Mode::OpenExisting);
    std::shared_ptr<Database> to = Database::open(target, Database::Mode::CreateIfMissing);
    // The copy is one write transaction of the target: it commits whole or leaves it as it was.
    const int rc = copyPages(to->handle(), from->handle());
    // The target is not deleted here: the failed copy leaves it as it was.
    if (rc != SQLITE_DONE)
        refuse(what, rc);
}

QString databaseFileProblem(const QString& path)
{
    // A missing path or a directory is reported without opening anything.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("brak pliku %1").arg(path);
    try {
        std::shared_ptr<Database> db = Database::open(path, Database::Mode::OpenExisting);
        sqlite3_stmt* stmt = db->statement(QStringLiteral("PRAGMA quick_check"));
        StatementScope scope(stmt);
        // quick_check answers with rows, the first being "ok" for a sound file; a file that is not
        // a database fails the step, and the connection's error code gives the reason.
        if (sqlite3_step(stmt) != SQLITE_ROW)
            return QStringLiteral("plik %1 nie jest plikiem danych programu: %2")
                .arg(path, storeFailureText(sqlite3_extended_errcode(db->handle())));
        const QString verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        if (verdict != QLatin1String("ok"))
            return QStringLiteral("plik %1 jest uszkodzony").arg(path);
    } catch (const StoreError& e) {
        // A failure to open arrives as StoreError; its message becomes the problem text.
        return e.message();
    }
    return {};
}

} // namespace store
