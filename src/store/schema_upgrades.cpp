#include "store/schema_upgrades.h"

#include "store/database.h"
#include "store/schema.h"

#include <vector>

namespace store {

namespace {

constexpr int CurrentSchemaVersion = 2;

struct Upgrade {
    int toVersion;
    Scope scope;
    void (*run)(Database&);
};

void createLookupIndexes(Database& db, Scope scope)
{
    for (const TableDef* table : tablesOf(scope))
        if (db.hasTable(table->name))
            for (const IndexDef& index : lookupIndexes(*table))
                db.createIndex(*table, index);
}

// Version 1 is the first schema. Later steps are appended here, each with the version it brings.
const std::vector<Upgrade> upgrades = {
    // 2: the record numbers are indexed.
    {2, Scope::Program, [](Database& db) { createLookupIndexes(db, Scope::Program); }},
    {2, Scope::Company, [](Database& db) { createLookupIndexes(db, Scope::Company); }},
    {2, Scope::Tab, [](Database& db) { createLookupIndexes(db, Scope::Tab); }},
    {2, Scope::Archive, [](Database& db) { createLookupIndexes(db, Scope::Archive); }},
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
