#include "backup/reindexing.h"

#include "shell/program.h"
#include "store/cursor.h"
#include "store/store_error.h"
#include "store/table_store.h"
#include "store/unit_of_work.h"

#include <memory>
#include <vector>

namespace backup {

namespace {

struct AliasTables {
    store::Alias alias;
    store::Scope scope;
};

std::vector<AliasTables> aliasesOf(ReindexMode mode)
{
    if (mode == ReindexMode::ProgramTables)
        return {{store::Alias::RORODIRO, store::Scope::Program}, {store::Alias::BAZYARCH, store::Scope::Archive}};
    return {{store::Alias::RORODIROFIRMA, store::Scope::Company}};
}

// The password of a protected table, registered for as long as the table is being done.
class TablePassword {
public:
    TablePassword(store::TableStore& tables, store::Alias alias, const QString& table)
        : tables_(tables), session_(store::sessionOf(alias)), password_(tables.requiredPassword(table))
    {
        if (!password_.isEmpty())
            tables_.addPassword(session_, password_);
    }
    ~TablePassword()
    {
        if (!password_.isEmpty())
            tables_.removePassword(session_, password_);
    }
    TablePassword(const TablePassword&) = delete;
    TablePassword& operator=(const TablePassword&) = delete;

private:
    store::TableStore& tables_;
    store::Session session_;
    QString password_;
};

} // namespace

QString reindexHeader(ReindexMode mode)
{
    return mode == ReindexMode::ProgramTables ? QStringLiteral("*** Tabele ogólne ***")
                                              : QStringLiteral("*** Tabele firmy ***");
}

void reindex(shell::Program& program, ReindexMode mode, const ReindexProgress& progress)
{
    if (mode == ReindexMode::CompanyTables && !program.state().CompanyOpen)
        throw store::StoreError(QStringLiteral("Żadna firma nie jest otwarta."));
    if (progress.header)
        progress.header(reindexHeader(mode));
    store::TableStore& tables = program.tables();
    for (const AliasTables& group : aliasesOf(mode)) {
        std::shared_ptr<store::Database> db = tables.database(group.alias);
        // Every table of the file stays held until the file has been compacted.
        std::vector<std::unique_ptr<store::Cursor>> held;
        for (const store::TableDef* table : store::tablesOf(group.scope)) {
            if (table->indexes.empty())
                continue; // a table without indexes of its own (the company record, the user table)
            const QString name = table->name.toUpper();
            if (progress.started)
                progress.started(name);
            TablePassword password(tables, group.alias, table->name);
            held.push_back(tables.open(group.alias, name, store::Cursor::Access::Exclusive));
            {
                // An index that cannot be built again (a unique index over duplicates) leaves
                // the one there was.
                store::UnitOfWork unit(*db);
                for (const store::IndexDef& index : table->indexes)
                    held.back()->addIndex(index);
                for (const store::IndexDef& index : store::lookupIndexes(*table))
                    db->rebuildIndex(*table, index);
                unit.commit();
            }
            if (progress.done)
                progress.done(name);
        }
        // The file is rewritten without the space of deleted records.
        db->exec(QStringLiteral("VACUUM"));
        db->changed();
    }
}

} // namespace backup
