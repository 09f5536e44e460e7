#include "store/schema_upgrades.h"

#include "store/database.h"
#include "store/schema.h"

#include <vector>

namespace store {

namespace {

constexpr int CurrentSchemaVersion = 3;

struct Upgrade {
    int toVersion;
    Scope scope;
    void (*run)(Database&);
};

bool hasTextField(const TableDef& table, const IndexDef& index)
{
    for (const QString& name : index.fieldList()) {
        const FieldType type = table.field(name).type;
        if (type == FieldType::String || type == FieldType::Memo)
            return true;
    }
    return false;
}

// Version 2: indexes on text that are not case-insensitive (primary keys among them) order in
// Polish instead of by the bytes of the text. Their keys stay as exact as before, so rebuilding
// them cannot fail on a duplicate.
template <Scope S>
void polishOrderOfExactTextIndexes(Database& db)
{
    for (const TableDef* table : tablesOf(S))
        for (const IndexDef& index : table->indexes)
            if (!index.isCaseInsensitive() && hasTextField(*table, index))
                db.rebuildIndex(*table, index);
}

void createLookupIndexes(Database& db, Scope scope)
{
    for (const TableDef* table : tablesOf(scope))
        if (db.hasTable(table->name))
            for (const IndexDef& index : lookupIndexes(*table))
                db.createIndex(*table, index);
}

// Version 1 is the first schema. Later steps are appended here, each with the version it brings.
const std::vector<Upgrade> upgrades = {
    {2, Scope::Program, polishOrderOfExactTextIndexes<Scope::Program>},
    {2, Scope::Company, polishOrderOfExactTextIndexes<Scope::Company>},
    {2, Scope::Tab, polishOrderOfExactTextIndexes<Scope::Tab>},
    {2, Scope::Archive, polishOrderOfExactTextIndexes<Scope::Archive>},
    // 3: the record numbers are indexed.
    {3, Scope::Program, [](Database& db) { createLookupIndexes(db, Scope::Program); }},
    {3, Scope::Company, [](Database& db) { createLookupIndexes(db, Scope::Company); }},
    {3, Scope::Tab, [](Database& db) { createLookupIndexes(db, Scope::Tab); }},
    {3, Scope::Archive, [](Database& db) { createLookupIndexes(db, Scope::Archive); }},
};

} // namespace

int schemaVersion() { return CurrentSchemaVersion; }

void runSchemaUpgrades(Database& db, Scope scope, int fromVersion)
{
    for (const Upgrade& step : upgrades)
        if (step.toVersion > fromVersion && step.scope == scope)
            step.run(db);
}

} // namespace store
