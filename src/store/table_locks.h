#pragma once
// Who holds which table of a database file. Inside the program a table may be held by any number
// of ordinary cursors or by one exclusive (maintenance) cursor, never both. Between running
// programs the same rule is kept with advisory locks on a lock file beside the database: each
// table has one byte, read-locked while any cursor of the program has it open, write-locked
// while it is open exclusively.

#include <QString>

namespace store {

class TableLocks {
public:
    // Throws StoreError with a message for the user when the table cannot be taken.
    static void acquire(const QString& databasePath, const QString& table, bool exclusive);
    static void release(const QString& databasePath, const QString& table, bool exclusive);
    // How many cursors of this program hold the table (ordinary or exclusive).
    static int holders(const QString& databasePath, const QString& table);
};

} // namespace store
