#pragma once
// Re-indexing ("Indeksowanie plików"): every index the schema catalogue lists for the tables of
// the program-wide databases or of the open company is built anew, table by table, each table
// held exclusively while it is done, and the database files are then compacted. A table that a
// window of this program or another running program holds stops the run with the store's message.

#include <QString>

#include <functional>

namespace shell {
class Program;
}

namespace backup {

enum class ReindexMode {
    ProgramTables, // the catalogues of the program folder and the backup archive
    CompanyTables, // the open company's tables
};

struct ReindexProgress {
    std::function<void(const QString&)> header{}; // the group's line, "*** Tabele ogólne ***"
    std::function<void(const QString&)> started{}; // a table's name, before it is processed
    std::function<void(const QString&)> done{}; // the same name, after
};

// The header line of each mode.
QString reindexHeader(ReindexMode mode);

// Runs the whole re-indexing of the mode. Throws store::StoreError naming the table that could
// not be done; the tables before it are done, the rest are not touched.
void reindex(shell::Program& program, ReindexMode mode, const ReindexProgress& progress = {});

} // namespace backup
