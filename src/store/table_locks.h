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
    // One table of one database file: its byte and how this program holds it.
    struct Hold;
    // Finds a table's hold once, for a connection that opens cursors on it often. It stays valid
    // while any connection to the file is open.
    static Hold& hold(const QString& databasePath, const QString& table);
    // Throws StoreError with a message for the user when the table cannot be taken.
    static void acquire(Hold& hold, bool exclusive);
    static void release(Hold& hold, bool exclusive);
    static void acquire(const QString& databasePath, const QString& table, bool exclusive);
    static void release(const QString& databasePath, const QString& table, bool exclusive);
    // How many cursors of this program hold the table (ordinary or exclusive).
    static int holders(const QString& databasePath, const QString& table);

    // Every connection to a database marks its presence, so that a restore can tell whether a
    // database file is open anywhere: a read lock on one byte of the lock file beyond the tables'
    // bytes, held while any connection of this program has the file open. Noting it waits up to
    // the busy timeout for a restore that is replacing the file.
    static void notePresence(const QString& databasePath);
    static void dropPresence(const QString& databasePath);
    // Takes the database file for being replaced by another file: only when no connection of
    // this program or of another one has it open; while it is taken no connection can open it.
    // Returns whether it was taken.
    static bool takeForReplacing(const QString& databasePath);
    static void releaseReplacing(const QString& databasePath);
};

} // namespace store
