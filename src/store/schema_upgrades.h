#pragma once
// Numbered steps that bring a database written by an older program to the current schema,
// beyond what completion does by itself (adding missing tables, fields and indexes).

namespace store {

class Database;
enum class Scope;

// Runs every step after `fromVersion` up to the current schema version, inside the caller's
// transaction.
void runSchemaUpgrades(Database& db, Scope scope, int fromVersion);

} // namespace store
