/*
 * Each test gets a fresh temporary folder whose dane.db is created and completed to the company
 * schema in the constructor, before the test body runs. open() builds a cursor on that same shared
 * connection, with shared access by default. Because db is declared after folder, it is destroyed
 * first, so the connection is released before the folder goes away.
 */
#pragma once
// A fresh company database in a temporary folder, made from the schema catalogue.

#include "store/cursor.h"
#include "store/database.h"
#include "support/test_folder.h"

#include <memory>

class StoreFixture {
public:
    StoreFixture()
    {
        db = store::Database::open(folder.file(QStringLiteral("dane.db")), store::Database::Mode::CreateIfMissing);
        db->ensureSchema(store::Scope::Company);
    }

    std::unique_ptr<store::Cursor> open(const QString& table,
                                        store::Cursor::Access access = store::Cursor::Access::Shared)
    {
        return std::make_unique<store::Cursor>(db, table, access);
    }

    TestFolder folder;
    std::shared_ptr<store::Database> db;
};
