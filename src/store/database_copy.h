#pragma once
// Whole database files copied page by page through SQLite itself, never as live files: a copy
// taken while another program writes is the file as it stood at one commit, and contents put
// into a file that other programs have open reach them as one commit of their own file.

#include <QString>

namespace store {

// Writes `target` as a copy of the database `source` at one moment, under a read lock of the
// source (a writer in progress is waited for up to the busy timeout). `target` is replaced.
// Throws StoreError with a message naming the file.
void snapshotDatabase(const QString& source, const QString& target);

// Makes the database file `target` hold exactly what the database `source` holds, as one write
// under the write lock of `target`: another program that has `target` open keeps working on the
// same file and reads the new contents with its next read, and nothing it writes afterwards goes
// to a file that has been replaced. Waits for another writer up to the busy timeout, then refuses.
// Throws StoreError; `target` is then unchanged.
void replaceDatabaseContents(const QString& target, const QString& source);

// Why the file is no sound database (cannot be opened, is not a database, fails its integrity
// check); empty when it is sound.
QString databaseFileProblem(const QString& path);

} // namespace store
