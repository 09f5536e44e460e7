/*
 * Holds the database's read unit open from construction to destruction.
 */
#include "store/read_unit.h"

#include "store/database.h"

namespace store {

ReadUnit::ReadUnit(Database& db) : db_(db) { db_.beginRead(); }

ReadUnit::~ReadUnit() { db_.endRead(); }

} // namespace store
