#pragma once
// One SQLite database file: the tables of one alias folder. Every connection the program opens
// knows the Polish order, writes through (a commit is on disk before it returns) and counts its
// changes, so that every cursor on it sees them at once.

#include "store/schema.h"
#include "store/table_locks.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// The reason of an SQLite failure in words for the user.
QString storeFailureText(int sqliteCode);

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
    // A prepared statement found by a short key that stands for its text (a cursor's table, order
    // and query shape; a write's table and fields), so that a query asked for often is not looked up by its whole text; the
    // text is built only the first time the key is met on this connection.
    sqlite3_stmt* statement(const QByteArray& key, const std::function<QString()>& text);
    void exec(const QString& sql);
    // Throws StoreError: `what` with the reason of the last failure, in words for the user.
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void failWith(const QString& what, int sqliteCode) const;
    // How long a read or a write waits for another program that is writing the same file.
    static constexpr int BusyTimeoutMs = 5000;
    void setBusyTimeout(int milliseconds);

    // Changes made through this connection so far; a cursor whose records are older reads again.
    uint64_t generation() const { return generation_; }
    void changed() { ++generation_; }

    // Another program's commits to this file since this connection last looked (at the start of
    // each of its own write transactions, or when asked here) count as changes: cursors read
    // again. Returns whether there were any.
    bool noteChangesByOthers();

    // Nested levels of a write transaction. The outermost begins by taking the file's write lock
    // (waiting for another writer up to the busy timeout, then refusing with a message); releasing
    // it commits durably; the inner ones are savepoints.
    void savepoint(const QString& name);
    void release(const QString& name);
    void rollbackTo(const QString& name); // never throws

    int transactionDepth() const { return depth_; }
    // A read unit (see store/read_unit.h): from the outermost begin to its end the connection holds
    // the file's shared lock, so the reads between see one state of the file and take the lock
    // once instead of once a statement. Inside a write transaction it adds nothing. A write
    // transaction cannot begin inside a read unit.
    void beginRead();
    void endRead(); // never throws
    int readDepth() const { return readDepth_; }

    bool hasTable(const QString& name);
    // The table's lock among this program's holds on the file, found once for the connection:
    // every cursor opened on the table takes it and gives it back.
    TableLocks::Hold& tableLock(const TableDef& table);
    int storedSchemaVersion();

    // Creates what the catalogue lists for this scope and the file lacks: tables (with their
    // starting rows), fields, indexes; then runs the numbered upgrades. Never removes anything.
    // Refuses a file written by a newer program.
    void ensureSchema(Scope scope);
    // Whether the file holds this program's schema version and every table and index of the
    // catalogue for this scope (read only).
    bool schemaIsCurrent(Scope scope);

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
    int64_t dataVersion();
    QString busyText() const;

    QString path_;
    sqlite3* db_ = nullptr;
    QHash<QString, sqlite3_stmt*> statements_;
    QHash<QByteArray, sqlite3_stmt*> keyedStatements_; // the same statements, by a key of their text
    QHash<const TableDef*, TableLocks::Hold*> tableLocks_;
    uint64_t generation_ = 0;
    int64_t seenDataVersion_ = -1;
    int busyTimeoutMs_ = BusyTimeoutMs;
    int depth_ = 0;
    int readDepth_ = 0;
    bool readTransaction_ = false; // the outermost read unit began a transaction of its own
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
