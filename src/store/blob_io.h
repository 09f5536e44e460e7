#pragma once
// Blob fields moved between a record and a file in pieces, so that a large blob (a whole backup
// archive) is never held in memory at once, and the size of a blob read without reading it.

#include "store/database.h"

#include <QString>
#include <functional>

namespace store {

// The size in bytes of a record's blob (0 when empty), without reading it.
qint64 blobLength(Database& db, const TableDef& table, const QString& field, int64_t rowId);

// Writes a record's blob into the file, replacing it. Throws StoreError naming the file.
void blobToFile(Database& db, const TableDef& table, const QString& field, int64_t rowId, const QString& path);

// Fills a record's blob with the contents of the file. Call it inside a unit of work. `progress`,
// when given, is told the bytes written so far and the whole size. Throws StoreError.
void blobFromFile(Database& db, const TableDef& table, const QString& field, int64_t rowId, const QString& path,
                  const std::function<void(qint64, qint64)>& progress = {});

} // namespace store
