#pragma once
// One SQLite database file: the tables of one alias folder. Every connection the program opens
// knows the Polish order, writes through (a commit is on disk before it returns) and counts its
// changes, so that every cursor on it sees them at once.

#include "store/schema.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

class Database {
public:
    enum class Mode { OpenExisting, CreateIfMissing };

    // Throws StoreError when the file cannot be opened (or, for OpenExisting, does not exist).
    static std::shared_ptr<Database> open(const QString& filePath, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& filePath() const { return path_; }
    sqlite3* handle() const { return db_; }

    // A prepared statement, cached by its text; reset with its bindings cleared.
    sqlite3_stmt* statement(const QString& sql);
    void exec(const QString& sql);
    [[noreturn]] void fail(const QString& what) const;

    // Changes made through this connection so far; a cursor whose records are older reads again.
    uint64_t generation() const { return generation_; }
    void changed() { ++generation_; }
    // Differs from an earlier stamp when the data has changed since: through this connection, or
    // committed by another one (a second program writing the same file).
    struct ChangeStamp {
        uint64_t own = 0;
        int64_t others = -1;
        bool operator==(const ChangeStamp&) const = default;
    };
    ChangeStamp changeStamp();

    // Nested savepoints; releasing the outermost one commits durably.
    void savepoint(const QString& name);
    void release(const QString& name);
    void rollbackTo(const QString& name); // never throws

    int transactionDepth() const { return depth_; }

    bool hasTable(const QString& name);
    int storedSchemaVersion();

    // Creates what the catalogue lists for this scope and the file lacks: tables (with their
    // starting rows), fields, indexes; then runs the numbered upgrades. Never removes anything.
    // Refuses a file written by a newer program.
    void ensureSchema(Scope scope);

    // The next number of the table's auto-increment field; numbers are never given twice.
    int nextAutoInc(const TableDef& table);

    // Index and SQL helpers shared by the cursor and maintenance.
    static QString sqlIndexName(const TableDef& table, const IndexDef& index);
    static QString indexColumnSql(const TableDef& table, const IndexDef& index);
    void createIndex(const TableDef& table, const IndexDef& index);
    // Builds an index anew, replacing one of the same name (repair after a damaged index).
    void rebuildIndex(const TableDef& table, const IndexDef& index);

    // Packs a table: its indexes are rebuilt and the file is rewritten without the space of
    // deleted records. The table must not be open anywhere (this program or another); the file
    // must have no unit of work open. Throws StoreError otherwise.
    void pack(const TableDef& table);

private:
    explicit Database(const QString& path, sqlite3* db);
    void createTable(const TableDef& table);
    void seedTable(const TableDef& table);

    QString path_;
    sqlite3* db_ = nullptr;
    QHash<QString, sqlite3_stmt*> statements_;
    uint64_t generation_ = 0;
    int depth_ = 0;
};

// Scoped statement use: resets the statement when the scope ends.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementScope();
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* stmt_;
};

} // namespace store
