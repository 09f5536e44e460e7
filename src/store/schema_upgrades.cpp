#include "store/schema_upgrades.h"

#include "store/database.h"
#include "store/schema.h"

#include <vector>

namespace store {

namespace {

constexpr int CurrentSchemaVersion = 1;

struct Upgrade {
    int toVersion;
    Scope scope;
    void (*run)(Database&);
};

// Version 1 is the first schema. Later steps are appended here, each with the version it brings.
const std::vector<Upgrade> upgrades = {};

} // namespace

int schemaVersion() { return CurrentSchemaVersion; }

void runSchemaUpgrades(Database& db, Scope scope, int fromVersion)
{
    for (const Upgrade& step : upgrades)
        if (step.toVersion > fromVersion && step.scope == scope)
            step.run(db);
}

} // namespace store
