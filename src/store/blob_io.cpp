/*
 * Streams a table field's BLOB between an SQLite row and a file in pieces of 1 MiB, using SQLite's
 * incremental blob API. blobToFile reads the field's length, opens the blob read-only and writes
 * each piece into a QSaveFile that is committed only at the end. blobFromFile first sizes the
 * field with zeroblob, then opens it for writing, copies the file in and reports progress after
 * each piece. SQLite errors go to Database::fail, and file errors throw StoreError.
 */
#include "store/blob_io.h"

#include "store/store_error.h"

#include <QFile>
#include <QSaveFile>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace store {

namespace {

// 1 << 20 is 1,048,576 bytes for each read or write.
constexpr qint64 PieceSize = 1 << 20;

struct BlobCloser {
    // The handle closes through this deleter on every way out of a function, an exception
    // included. unique_ptr does not call the deleter for a null handle.
    void operator()(sqlite3_blob* blob) const { sqlite3_blob_close(blob); }
};
using BlobHandle = std::unique_ptr<sqlite3_blob, BlobCloser>;

BlobHandle openBlob(Database& db, const TableDef& table, const FieldDef& field, int64_t rowId, bool write)
{
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db.handle(), "main", table.name.toUtf8().constData(), field.name.toUtf8().constData(),
                          rowId, write ? 1 : 0, &blob)
        != SQLITE_OK) {
        sqlite3_blob_close(blob);
        db.fail(QStringLiteral("Nie można odczytać pola %1 tabeli %2").arg(field.name, table.name));
    }
    return BlobHandle(blob);
}

} // namespace

qint64 blobLength(Database& db, const TableDef& table, const QString& field, int64_t rowId)
{
    const FieldDef& def = table.field(field);
    sqlite3_stmt* stmt = db.statement(
        QStringLiteral("SELECT length(\"%1\") FROM \"%2\" WHERE rowid = ?1").arg(def.name, table.name));
    StatementScope scope(stmt);
    sqlite3_bind_int64(stmt, 1, rowId);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return sqlite3_column_int64(stmt, 0);
    if (rc != SQLITE_DONE)
        db.fail(QStringLiteral("Nie można odczytać tabeli %1").arg(table.name));
    return 0;
}

void blobToFile(Database& db, const TableDef& table, const QString& field, int64_t rowId, const QString& path)
{
    const FieldDef& def = table.field(field);
    QSaveFile out(path);
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed copy
    // leaves any existing file untouched.
    if (!out.open(QIODevice::WriteOnly))
        throw StoreError(QStringLiteral("Nie można utworzyć pliku %1: %2.").arg(path, out.errorString()));
    // An empty or NULL field is never opened as a blob and produces an empty file.
    if (blobLength(db, table, field, rowId) > 0) {
        BlobHandle blob = openBlob(db, table, def, rowId, false);
        const qint64 size = sqlite3_blob_bytes(blob.get());
        QByteArray piece;
        for (qint64 at = 0; at < size; at += PieceSize) {
            // A blob of 2,500,000 bytes is read as 1,048,576, then 1,048,576, then 402,848 bytes.
            const qint64 length = std::min(PieceSize, size - at);
            piece.resize(length);
            if (sqlite3_blob_read(blob.get(), piece.data(), static_cast<int>(length), static_cast<int>(at)) != SQLITE_OK)
                db.fail(QStringLiteral("Nie można odczytać pola %1 tabeli %2").arg(def.name, table.name));
            if (out.write(piece) != length)
                throw StoreError(QStringLiteral("Nie można zapisać pliku %1: %2.").arg(path, out.errorString()));
        }
    }
    if (!out.commit())
        throw StoreError(QStringLiteral("Nie można zapisać pliku %1: %2.").arg(path, out.errorString()));
}

void blobFromFile(Database& db, const TableDef& table, const QString& field, int64_t rowId, const QString& path,
                  const std::function<void(qint64, qint64)>& progress)
{
    const FieldDef& def = table.field(field);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("Nie można odczytać pliku %1: %2.").arg(path, in.errorString()));
    const qint64 size = in.size();
    // SQLite's blob API takes sizes and offsets as int, so a larger file is refused before the row
    // changes.
    if (size > std::numeric_limits<int>::max())
        throw StoreError(QStringLiteral("Plik %1 jest za duży, by go zapisać w tabeli %2.").arg(path, table.name));
    sqlite3_stmt* stmt = db.statement(
        QStringLiteral("UPDATE \"%1\" SET \"%2\" = zeroblob(?1) WHERE rowid = ?2").arg(table.name, def.name));
    {
        // The inner block ends this statement's scope before the blob is opened on the same row.
        StatementScope scope(stmt);
        sqlite3_bind_int64(stmt, 1, size);
        sqlite3_bind_int64(stmt, 2, rowId);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            db.fail(QStringLiteral("Nie można zapisać tabeli %1").arg(table.name));
    }
    if (size > 0) {
        BlobHandle blob = openBlob(db, table, def, rowId, true);
        for (qint64 at = 0; at < size;) {
            const QByteArray piece = in.read(std::min(PieceSize, size - at));
            // An empty read before `size` bytes means a read error or a file that has shrunk.
            // Throwing here also keeps the loop from running forever.
            if (piece.isEmpty())
                throw StoreError(QStringLiteral("Nie można odczytać pliku %1: %2.").arg(path, in.errorString()));
            if (sqlite3_blob_write(blob.get(), piece.constData(), static_cast<int>(piece.size()), static_cast<int>(at))
                != SQLITE_OK)
                db.fail(QStringLiteral("Nie można zapisać tabeli %1").arg(table.name));
            at += piece.size();
            // The callback gets the bytes written so far and the total, for example (1048576,
            // 3000000) after the first piece.
            if (progress)
                progress(at, size);
        }
    }
    db.changed();
}

} // namespace store
