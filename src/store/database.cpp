#include "store/database.h"

#include "store/collation.h"
#include "store/record.h"
#include "store/schema_upgrades.h"
#include "store/sql_value.h"
#include "store/store_error.h"
#include "store/table_locks.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace store {

StatementScope::~StatementScope()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::shared_ptr<Database> Database::open(const QString& filePath, Mode mode)
{
    if (mode == Mode::OpenExisting && !QFileInfo::exists(filePath))
        throw StoreError(QStringLiteral("Brak pliku danych %1.").arg(filePath));
    sqlite3* db = nullptr;
    // The program does its table work in one thread, so the connection needs no mutex of its own.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX
                      | (mode == Mode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(QFile::encodeName(filePath).constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        throw StoreError(QStringLiteral("Nie można otworzyć pliku danych %1: %2").arg(filePath, message));
    }
    std::shared_ptr<Database> result(new Database(filePath, db));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    registerPolishCollation(db);
    // The rollback journal keeps every committed change inside the one file, so a company folder
    // can be copied as a whole once the program is done with it.
    result->exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    result->exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return result;
}

Database::Database(const QString& path, sqlite3* db) : path_(path), db_(db) {}

Database::~Database()
{
    for (sqlite3_stmt* stmt : std::as_const(statements_))
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

void Database::fail(const QString& what) const
{
    throw StoreError(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db_))));
}

sqlite3_stmt* Database::statement(const QString& sql)
{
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

void Database::exec(const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        throw StoreError(QStringLiteral("Błąd pliku danych %1: %2").arg(path_, message));
    }
}

void Database::savepoint(const QString& name)
{
    exec(QStringLiteral("SAVEPOINT \"%1\"").arg(name));
    ++depth_;
}

void Database::release(const QString& name)
{
    exec(QStringLiteral("RELEASE \"%1\"").arg(name));
    --depth_;
}

void Database::rollbackTo(const QString& name)
{
    const QByteArray sql = QStringLiteral("ROLLBACK TO \"%1\"; RELEASE \"%1\"").arg(name).toUtf8();
    if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        --depth_;
    } else {
        // A failed commit may already have ended the transaction; make sure none is left open.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        depth_ = 0;
    }
    changed();
}

bool Database::hasTable(const QString& name)
{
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
    return sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
}

QString Database::sqlIndexName(const TableDef& table, const IndexDef& index)
{
    return table.name + QLatin1Char('_') + (index.isPrimary() ? QStringLiteral("pk") : index.name);
}

QString Database::indexColumnSql(const TableDef& table, const IndexDef& index)
{
    QStringList columns;
    for (const QString& name : index.fieldList()) {
        const FieldDef& field = table.field(name);
        QString column = QLatin1Char('"') + field.name + QLatin1Char('"');
        if (field.type == FieldType::String || field.type == FieldType::Memo)
            column += QLatin1String(" COLLATE ") + QLatin1String(polishCollationFor(index.isCaseInsensitive()));
        columns << column;
    }
    return columns.join(QStringLiteral(", "));
}

void Database::createIndex(const TableDef& table, const IndexDef& index)
{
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
    if (depth_ > 0)
        throw StoreError(QStringLiteral("Tabeli %1 nie można spakować w trakcie zapisu.").arg(table.name));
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

void Database::ensureSchema(Scope scope)
{
    const int stored = storedSchemaVersion();
    if (stored > schemaVersion())
        throw StoreError(QStringLiteral("Plik danych %1 został zapisany nowszą wersją programu. "
                                        "Zainstaluj nowszą wersję programu Kalvox-Księga.")
                             .arg(path_));
    const QString sp = QStringLiteral("schema");
    savepoint(sp);
    try {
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
        runSchemaUpgrades(*this, scope, stored);
        if (stored != schemaVersion())
            exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion()));
        release(sp);
    } catch (...) {
        rollbackTo(sp);
        throw;
    }
    changed();
}

int Database::nextAutoInc(const TableDef& table)
{
    sqlite3_stmt* stmt = statement(QStringLiteral(
        "UPDATE _autoinc SET last = last + 1 WHERE tbl = ?1 RETURNING last"));
    StatementScope scope(stmt);
    bindField(stmt, 1, FieldType::String, table.name);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        fail(QStringLiteral("Nie można nadać kolejnego numeru w tabeli %1").arg(table.name));
    return sqlite3_column_int(stmt, 0);
}

} // namespace store
