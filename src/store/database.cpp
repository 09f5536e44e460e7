#include "store/database.h"

#include "store/collation.h"
#include "store/record.h"
#include "store/schema_upgrades.h"
#include "store/sql_value.h"
#include "store/store_error.h"
#include "store/table_locks.h"

#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

namespace store {

StatementScope::~StatementScope()
{
    // A cached statement is made ready for its next use and drops any lock a partly stepped read
    // holds; stale bindings cannot leak into the next caller.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

QString storeFailureText(int code)
{
    // Extended codes are reduced to their primary code, e.g. SQLITE_BUSY_SNAPSHOT 517 & 0xff = 5,
    // SQLITE_BUSY. The default message shows the full code.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("plik jest zajęty przez inny program");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("plik jest tylko do odczytu albo brak uprawnień do zapisu");
    case SQLITE_CANTOPEN:
        return QStringLiteral("nie można otworzyć pliku (brak pliku, folderu albo uprawnień)");
    case SQLITE_FULL:
        return QStringLiteral("brak miejsca na dysku");
    case SQLITE_IOERR:
        return QStringLiteral("błąd odczytu lub zapisu na dysku");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("plik jest uszkodzony albo nie jest plikiem danych programu");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("zapis narusza klucz tabeli");
    case SQLITE_NOMEM:
        return QStringLiteral("brak pamięci");
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return QStringLiteral("operacja została przerwana");
    case SQLITE_TOOBIG:
        return QStringLiteral("zapis jest za duży");
    default:
        return QStringLiteral("błąd wewnętrzny bazy danych (kod %1)").arg(code);
    }
}

std::shared_ptr<Database> Database::open(const QString& filePath, Mode mode)
{
    // Without the create flag SQLite would fail too; checking first gives a clearer message.
    if (mode == Mode::OpenExisting && !QFileInfo::exists(filePath))
        throw StoreError(QStringLiteral("Brak pliku danych %1.").arg(filePath));
    // Marked before the file is opened, so that a restore replacing it is waited for.
    TableLocks::notePresence(filePath);
    sqlite3* db = nullptr;
    // The program does its table work in one thread, so the connection needs no mutex of its own.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX
                      | (mode == Mode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(filePath).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still returns a handle that holds the detailed code and must be
        // closed; sqlite3_close accepts null. The presence noted above is dropped to keep the
        // count balanced.
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        TableLocks::dropPresence(filePath);
        throw StoreError(QStringLiteral("Nie można otworzyć pliku danych %1: %2.").arg(filePath, storeFailureText(code)));
    }
    std::shared_ptr<Database> result(new Database(filePath, db));
    // Extended codes let post recognise SQLITE_CONSTRAINT_UNIQUE; the message helpers mask them
    // back with 0xff.
    sqlite3_extended_result_codes(db, 1);
    // Another program writing the same file is waited for this long before a read or a write
    // gives up.
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    registerPolishCollation(db);
    // The rollback journal keeps every committed change inside the one file, so a company folder
    // can be copied as a whole once the program is done with it. Setting the mode writes nothing.
    result->exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // Each commit waits for the data to reach the disk.
    result->exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return result;
}

Database::Database(const QString& path, sqlite3* db) : path_(path), db_(db) {}

Database::~Database()
{
    // Every cached statement is finalized first, since sqlite3_close refuses to close a connection
    // with live statements. keyedStatements_ holds the same pointers, so it is not finalized
    // again.
    for (sqlite3_stmt* stmt : std::as_const(statements_))
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
    db_ = nullptr;
    TableLocks::dropPresence(path_);
}

void Database::fail(const QString& what) const
{
    // Uses the connection's most recent error code.
    failWith(what, sqlite3_extended_errcode(db_));
}

void Database::failWith(const QString& what, int code) const
{
    // Busy and locked outcomes get the message that names the wait that ran out.
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        throw StoreError(busyText());
    if ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN || (code & 0xff) == SQLITE_PERM)
        throw StoreError(QStringLiteral("%1: nie można zapisać pliku danych %2 (%3).")
                             .arg(what, path_, storeFailureText(code)));
    throw StoreError(QStringLiteral("%1: %2.").arg(what, storeFailureText(code)));
}

QString Database::busyText() const
{
    // The timeout is shown in seconds, e.g. 2500 ms gives "2.5".
    return QStringLiteral("Inny program zapisuje właśnie dane w pliku %1 i nie skończył w ciągu %2 s. "
                          "Nic nie zostało zapisane; spróbuj ponownie za chwilę.")
        .arg(path_)
        .arg(QString::number(busyTimeoutMs_ / 1000.0));
}

void Database::setBusyTimeout(int milliseconds)
{
    // Kept so busyText reports the wait actually in force.
    busyTimeoutMs_ = milliseconds;
    sqlite3_busy_timeout(db_, milliseconds);
}

sqlite3_stmt* Database::statement(const QString& sql)
{
    // The same text always returns the same statement. If preparing fails, fail throws and nothing
    // is cached.
    auto it = statements_.constFind(sql);
    if (it != statements_.constEnd())
        return it.value();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(db_, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, nullptr)
        != SQLITE_OK)
        fail(QStringLiteral("Błąd zapytania do pliku danych %1").arg(path_));
    statements_.insert(sql, stmt);
    return stmt;
}

sqlite3_stmt* Database::statement(const QByteArray& key, const std::function<QString()>& text)
{
    // A reference into the map: the first lookup of a key creates a null entry that is filled
    // here. If building or preparing throws, the entry stays null and the next call tries again.
    sqlite3_stmt*& stmt = keyedStatements_[key];
    if (!stmt)
        stmt = statement(text());
    return stmt;
}

void Database::exec(const QString& sql)
{
    // sqlite3_exec runs every statement in the text, one after another.
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failWith(QStringLiteral("Błąd pliku danych %1").arg(path_), sqlite3_extended_errcode(db_));
}

void Database::savepoint(const QString& name)
{
    // A read transaction opened by beginRead cannot become a write here; a read begun inside a
    // write only counts its depth, so this check does not reach that case.
    if (depth_ == 0 && readTransaction_)
        throw StoreError(QStringLiteral("Nie można rozpocząć zapisu do pliku danych %1 w trakcie odczytu, "
                                        "który ma widzieć jeden stan pliku.")
                             .arg(path_));
    if (depth_ == 0) {
        // The outermost level takes the write lock at once: two programs that change the same
        // file queue here (each waiting up to the busy timeout) instead of both reading, both
        // computing and one of them failing or overwriting the other.
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            failWith(QStringLiteral("Nie można rozpocząć zapisu do pliku danych %1").arg(path_),
                     sqlite3_extended_errcode(db_));
        // What another program committed since this connection last looked is read anew.
        noteChangesByOthers();
    } else {
        // Inner levels nest as savepoints, so only their own statements are undone by rollbackTo.
        exec(QStringLiteral("SAVEPOINT \"%1\"").arg(name));
    }
    ++depth_;
}

void Database::release(const QString& name)
{
    if (depth_ == 1) {
        // Only the outermost level commits to the file.
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const int code = sqlite3_extended_errcode(db_);
            // A commit that could not finish leaves nothing behind.
            if (!sqlite3_get_autocommit(db_))
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            depth_ = 0;
            changed();
            failWith(QStringLiteral("Nie można zapisać zmian w pliku danych %1").arg(path_), code);
        }
        // The version after this commit becomes the baseline for the next check for other
        // programs' changes.
        seenDataVersion_ = dataVersion();
    } else {
        exec(QStringLiteral("RELEASE \"%1\"").arg(name));
    }
    --depth_;
}

void Database::rollbackTo(const QString& name)
{
    // At the outermost level everything is rolled back. depth_ is reset even when no transaction
    // remains open.
    if (depth_ <= 1) {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        depth_ = 0;
    } else {
        // The savepoint is rolled back and then released, so it no longer stays on the stack.
        const QByteArray sql = QStringLiteral("ROLLBACK TO \"%1\"; RELEASE \"%1\"").arg(name).toUtf8();
        if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
            --depth_;
        } else {
            // If the savepoint cannot be undone, the whole transaction is rolled back so nothing
            // partial stays.
            if (!sqlite3_get_autocommit(db_))
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            depth_ = 0;
        }
    }
    // Called on every path: data the cursors read may have been undone.
    changed();
}

void Database::beginRead()
{
    // A nested read, a read inside a write or one inside another open transaction is only counted.
    // readTransaction_ stays as it was, so the matching endRead commits nothing of its own.
    if (readDepth_ > 0 || depth_ > 0 || !sqlite3_get_autocommit(db_)) {
        ++readDepth_;
        return;
    }
    // Prepared once: a computation begins and ends its reads every time it runs.
    sqlite3_stmt* begin = statement(QStringLiteral("BEGIN DEFERRED"));
    {
        StatementScope scope(begin);
        if (sqlite3_step(begin) != SQLITE_DONE)
            failWith(QStringLiteral("Nie można odczytać pliku danych %1").arg(path_), sqlite3_extended_errcode(db_));
    }
    readDepth_ = 1;
    readTransaction_ = true;
    // The shared lock is taken by the first read, here the check for another program's commits,
    // which every cursor then sees at once.
    try {
        noteChangesByOthers();
    } catch (...) {
        endRead();
        throw;
    }
}

void Database::endRead()
{
    // Unbalanced calls are ignored. Only the call that brings the count to zero ends the
    // transaction, and only one that beginRead opened.
    if (readDepth_ == 0 || --readDepth_ > 0 || !readTransaction_)
        return;
    readTransaction_ = false;
    // Ending a transaction that has written nothing only lets the shared lock go.
    sqlite3_stmt* end = statements_.value(QStringLiteral("COMMIT"));
    if (!end && sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &end, nullptr) == SQLITE_OK)
        statements_.insert(QStringLiteral("COMMIT"), end);
    const bool ended = end && sqlite3_step(end) == SQLITE_DONE;
    if (end)
        sqlite3_reset(end);
    if (!ended && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int64_t Database::dataVersion()
{
    sqlite3_stmt* stmt = statement(QStringLiteral("PRAGMA data_version"));
    StatementScope scope(stmt);
    // The value is read before the scope resets the statement; 0 if no row comes back.
    return sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
}

bool Database::noteChangesByOthers()
{
    // The version changes only when another connection commits to the file. When it differs, the
    // new value is stored and cursors are told to reread.
    const int64_t version = dataVersion();
    if (version == seenDataVersion_)
        return false;
    seenDataVersion_ = version;
    changed();
    return true;
}

TableLocks::Hold& Database::tableLock(const TableDef& table)
{
    // Each table's hold is looked up in TableLocks once and then kept by the definition's address.
    TableLocks::Hold*& hold = tableLocks_[&table];
    if (!hold)
        hold = &TableLocks::hold(path_, table.name);
    return *hold;
}

bool Database::hasTable(const QString& name)
{
    // The connection's copy of the file's schema answers without a read of the file (cursors are
    // opened often); the program never removes a table, so only a table the copy lacks, which
    // another program may have just created, is looked up in the file.
    if (sqlite3_table_column_metadata(db_, "main", name.toUtf8().constData(), nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr)
        == SQLITE_OK)
        return true;
    // Names are compared without regard to case, matching how SQLite resolves table names.
    sqlite3_stmt* stmt = statement(QStringLiteral(
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    StatementScope scope(stmt);
    bindField(stmt, 1, FieldType::String, name);
    return sqlite3_step(stmt) == SQLITE_ROW;
}

int Database::storedSchemaVersion()
{
    sqlite3_stmt* stmt = statement(QStringLiteral("PRAGMA user_version"));
    StatementScope scope(stmt);
    // Files that never set the version report 0.
    return sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
}

QString Database::sqlIndexName(const TableDef& table, const IndexDef& index)
{
    // The primary index is named <table>_pk and others <table>_<index>, e.g. table "A", index "B"
    // gives "A_B".
    return table.name + QLatin1Char('_') + (index.isPrimary() ? QStringLiteral("pk") : index.name);
}

QString Database::indexColumnSql(const TableDef& table, const IndexDef& index)
{
    QStringList columns;
    for (const QString& name : index.fieldList()) {
        const FieldDef& field = table.field(name);
        QString column = QLatin1Char('"') + field.name + QLatin1Char('"');
        // Text columns carry the Polish collation, in the case-insensitive variant for such
        // indexes. A query ordered the same way can then be served by the index.
        if (field.type == FieldType::String || field.type == FieldType::Memo)
            column += QLatin1String(" COLLATE ") + QLatin1String(polishCollationFor(index.isCaseInsensitive()));
        columns << column;
    }
    return columns.join(QStringLiteral(", "));
}

void Database::createIndex(const TableDef& table, const IndexDef& index)
{
    // IF NOT EXISTS leaves an index of the same name as it is, even if its columns differ;
    // rebuildIndex drops it first.
    exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS \"%2\" ON \"%3\" (%4)")
             .arg(index.isUnique() ? QStringLiteral("UNIQUE ") : QString(), sqlIndexName(table, index),
                  table.name, indexColumnSql(table, index)));
}

void Database::rebuildIndex(const TableDef& table, const IndexDef& index)
{
    exec(QStringLiteral("DROP INDEX IF EXISTS \"%1\"").arg(sqlIndexName(table, index)));
    createIndex(table, index);
    changed();
}

void Database::pack(const TableDef& table)
{
    // VACUUM cannot run inside a transaction, so packing is refused while a write is open.
    if (depth_ > 0)
        throw StoreError(QStringLiteral("Tabeli %1 nie można spakować w trakcie zapisu.").arg(table.name));
    // Taken exclusively and released on both paths, the failing one before rethrowing.
    TableLocks::acquire(path_, table.name, true);
    try {
        exec(QStringLiteral("REINDEX \"%1\"").arg(table.name));
        exec(QStringLiteral("VACUUM"));
    } catch (...) {
        TableLocks::release(path_, table.name, true);
        throw;
    }
    TableLocks::release(path_, table.name, true);
    changed();
}

void Database::createTable(const TableDef& table)
{
    QStringList columns;
    for (const FieldDef& field : table.fields)
        columns << QStringLiteral("\"%1\" %2").arg(field.name, QLatin1String(sqlColumnType(field.type)));
    exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table.name, columns.join(QStringLiteral(", "))));
    seedTable(table);
}

void Database::seedTable(const TableDef& table)
{
    if (table.seed.rows.empty())
        return;
    QStringList names, marks;
    std::vector<const FieldDef*> fields;
    for (const QString& name : table.seed.fields) {
        fields.push_back(&table.field(name));
        names << QLatin1Char('"') + fields.back()->name + QLatin1Char('"');
        // Plain positional marks, bound 1..n in the order of the seed's field list.
        marks << QStringLiteral("?");
    }
    sqlite3_stmt* stmt = statement(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                       .arg(table.name, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QStringList& row : table.seed.rows) {
        StatementScope scope(stmt);
        for (size_t i = 0; i < fields.size(); ++i)
            bindField(stmt, static_cast<int>(i) + 1, fields[i]->type,
                      Record::convert(*fields[i], row.value(static_cast<int>(i))));
        if (sqlite3_step(stmt) != SQLITE_DONE)
            fail(QStringLiteral("Nie można wypełnić tabeli %1").arg(table.name));
    }
}

bool Database::schemaIsCurrent(Scope scope)
{
    // Any mismatch means the schema must be built or upgraded. Names are compared in lower case
    // because SQLite matches them without regard to case.
    if (storedSchemaVersion() != schemaVersion())
        return false;
    QSet<QString> present;
    sqlite3_stmt* stmt = statement(QStringLiteral("SELECT lower(name) FROM sqlite_schema WHERE type IN ('table', 'index')"));
    {
        StatementScope listScope(stmt);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            present.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
        if (rc != SQLITE_DONE)
            fail(QStringLiteral("Błąd odczytu pliku danych %1").arg(path_));
    }
    if (!present.contains(QStringLiteral("_autoinc")))
        return false;
    for (const TableDef* table : tablesOf(scope)) {
        if (!present.contains(table->name.toLower()))
            return false;
        for (const IndexDef& index : table->indexes)
            if (!present.contains(sqlIndexName(*table, index).toLower()))
                return false;
    }
    return true;
}

void Database::ensureSchema(Scope scope)
{
    const int stored = storedSchemaVersion();
    // A file from a newer schema is refused before anything is written to it.
    if (stored > schemaVersion())
        throw StoreError(QStringLiteral("Plik danych %1 został zapisany nowszą wersją programu. "
                                        "Zainstaluj nowszą wersję programu Kalvox-Księga.")
                             .arg(path_));
    // A file that is already complete is left untouched: starting the program, or a second one
    // beside it, writes nothing and needs no write lock (so a read-only folder can be read).
    if (schemaIsCurrent(scope))
        return;
    const QString sp = QStringLiteral("schema");
    savepoint(sp);
    try {
        // One counter row per table, matched without regard to case like table names.
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS _autoinc (tbl TEXT PRIMARY KEY COLLATE NOCASE, "
                            "last INTEGER NOT NULL)"));
        for (const TableDef* table : tablesOf(scope)) {
            if (!hasTable(table->name)) {
                createTable(*table);
            } else {
                // Fields a newer program added are appended to the stored table.
                QStringList present;
                sqlite3_stmt* info = statement(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
                {
                    StatementScope infoScope(info);
                    bindField(info, 1, FieldType::String, table->name);
                    while (sqlite3_step(info) == SQLITE_ROW)
                        present << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0))).toLower();
                }
                // Columns are compared case-insensitively; missing ones are added with their type
                // only.
                for (const FieldDef& field : table->fields)
                    if (!present.contains(field.name.toLower()))
                        exec(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3")
                                 .arg(table->name, field.name, QLatin1String(sqlColumnType(field.type))));
            }
            for (const IndexDef& index : table->indexes)
                createIndex(*table, index);
            const int autoInc = table->autoIncField();
            if (autoInc >= 0)
                exec(QStringLiteral("INSERT OR IGNORE INTO _autoinc (tbl, last) "
                                    "SELECT '%1', COALESCE(MAX(\"%2\"), 0) FROM \"%1\"")
                         .arg(table->name, table->fields[static_cast<size_t>(autoInc)].name));
        }
        // Upgrades run in the same transaction and learn the version the file had before it.
        runSchemaUpgrades(*this, scope, stored);
        if (stored != schemaVersion())
            exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion()));
        release(sp);
    } catch (...) {
        rollbackTo(sp);
        throw;
    }
    // Reached only when something was written; the early return above leaves cursors as they are.
    changed();
}

int Database::nextAutoInc(const TableDef& table)
{
    // The increment and the read of the new value happen in one statement, e.g. last 41 becomes
    // and returns 42. It needs the table's row from ensureSchema and an open write transaction, as
    // in post.
    sqlite3_stmt* stmt = statement(QStringLiteral(
        "UPDATE _autoinc SET last = last + 1 WHERE tbl = ?1 RETURNING last"));
    StatementScope scope(stmt);
    bindField(stmt, 1, FieldType::String, table.name);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        fail(QStringLiteral("Nie można nadać kolejnego numeru w tabeli %1").arg(table.name));
    // Read before the scope resets the statement.
    return sqlite3_column_int(stmt, 0);
}

} // namespace store
