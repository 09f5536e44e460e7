/*
 * Implements the cursor's changes to its table and its blob transfers. append or edit fills a
 * private buffer and switches the cursor out of Browse. Fields are then changed through buffer(),
 * and post writes the buffer or cancel drops it. post and remove run only inside a unit of work.
 * Each successful write calls db_->changed() and then moves the cursor onto the written record, or
 * past the removed one.
 */
#include "store/cursor.h"

#include "store/sql_value.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <QFile>

#include <sqlite3.h>

namespace store {

// ---- changing --------------------------------------------------------------------------------

void Cursor::append()
{
    requireBrowse("append");
    buffer_ = Record(table_);
    // A new detail record starts with its master's key already in the order's leading fields, the
    // i-th master value going into the field of the i-th order column.
    if (master_ && master_->hasRecord()) {
        const QVariantList values = masterValues();
        for (int i = 0; i < values.size(); ++i)
            buffer_.setValue(query_.order()[static_cast<size_t>(i)].field, values[i]);
    }
    state_ = State::Insert;
}

void Cursor::edit()
{
    requireBrowse("edit");
    // Brought up to date first, so that a record another change has removed is not edited.
    ensureFresh();
    if (!hasCurrent_)
        throw StoreError(QStringLiteral("Tabela %1 nie ma zapisu do zmiany.").arg(table_->name));
    // The buffer is a copy: current_ stays as stored until post, which compares the two to find
    // the changed fields.
    buffer_ = current_;
    state_ = State::Edit;
}

Record& Cursor::buffer()
{
    // Fields can be changed only between append or edit and post or cancel.
    if (state_ == State::Browse)
        throw StoreError(QStringLiteral("Tabela %1: zapis nie jest zmieniany.").arg(table_->name));
    return buffer_;
}

void Cursor::post()
{
    // Posting while browsing does nothing.
    if (state_ == State::Browse)
        return;
    requireUnitOfWork(*db_, table_->name, "post");
    const QString sp = QStringLiteral("post");
    // At the outermost level this begins the write transaction; inside an open one it is a named
    // savepoint. Either way a throw below undoes every statement of this post.
    db_->savepoint(sp);
    // For an edit this is the stored record's rowid, used by the UPDATE's WHERE; for an insert it
    // is replaced after the step.
    int64_t rowId = buffer_.rowId();
    try {
        std::vector<int> fields;
        // A change rewrites only the fields that differ from the stored record, so the indexes of
        // fields left as they were are not touched.
        const bool changesOnly = state_ == State::Edit && hasCurrent_ && current_.rowId() == rowId;
        for (size_t f = 0; f < table_->fields.size(); ++f) {
            const FieldDef& def = table_->fields[f];
            if (def.type == FieldType::AutoInc) {
                // An insert takes the next number from _autoinc; an edit skips the field entirely,
                // so it never appears in an UPDATE.
                if (state_ == State::Insert)
                    buffer_.setValue(static_cast<int>(f), db_->nextAutoInc(*table_));
                else
                    continue; // assigned once, never changed
            }
            if (def.type == FieldType::String && def.width > 0) {
                const QString text = buffer_.value(static_cast<int>(f)).toString();
                // Text longer than the field's width is cut to it, e.g. width 10 keeps the first
                // 10 characters.
                if (text.size() > def.width)
                    buffer_.setValue(static_cast<int>(f), text.left(def.width));
            }
            // Nullness is compared as well, so a change between empty and a value that compares
            // equal to it is still written.
            if (changesOnly && buffer_.value(static_cast<int>(f)) == current_.value(static_cast<int>(f))
                && buffer_.value(static_cast<int>(f)).isNull() == current_.value(static_cast<int>(f)).isNull())
                continue;
            fields.push_back(static_cast<int>(f));
        }
        // The statement is found by the table and the fields written; its text is built only the
        // first time the connection meets them (a save writes many records of the same shape).
        QByteArray key = (state_ == State::Insert ? "INSERT|" : "UPDATE|") + table_->name.toUtf8() + '|';
        // Each field position adds two bytes, low then high: fields 2 and 300 give 02 00 2C 01.
        for (int f : fields)
            key.append(static_cast<char>(f & 0xff)).append(static_cast<char>(f >> 8));
        const auto text = [&] {
            QStringList names, marks;
            for (int f : fields) {
                names << CursorQuery::quoted(table_->fields[static_cast<size_t>(f)].name);
                // Marks are numbered ?1..?n in field order; an UPDATE binds the rowid to ?n+1,
                // e.g. ?4 after three fields.
                marks << QLatin1Char('?') + QString::number(marks.size() + 1);
            }
            if (state_ == State::Insert)
                return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(CursorQuery::quoted(table_->name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
            QStringList sets;
            for (int i = 0; i < names.size(); ++i)
                sets << names[i] + QLatin1String(" = ") + marks[i];
            return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                .arg(CursorQuery::quoted(table_->name), sets.join(QLatin1Char(',')))
                .arg(fields.size() + 1);
        };
        // An edit that changed nothing runs no statement, yet still commits the savepoint and
        // repositions the cursor.
        sqlite3_stmt* stmt = fields.empty() ? nullptr : db_->statement(key, text);
        if (stmt) {
            StatementScope scope(stmt);
            for (size_t i = 0; i < fields.size(); ++i)
                bindField(stmt, static_cast<int>(i) + 1, table_->fields[static_cast<size_t>(fields[i])].type,
                          buffer_.value(fields[i]));
            if (state_ == State::Edit)
                sqlite3_bind_int64(stmt, static_cast<int>(fields.size()) + 1, rowId);
            const int rc = sqlite3_step(stmt);
            // The connection reports extended codes, so a duplicate key is told apart from other
            // failures.
            if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
                throw StoreError(QStringLiteral("W tabeli %1 jest już zapis o takim kluczu.").arg(table_->name));
            if (rc != SQLITE_DONE)
                db_->fail(QStringLiteral("Nie można zapisać do tabeli %1").arg(table_->name));
        }
        if (state_ == State::Insert)
            rowId = sqlite3_last_insert_rowid(db_->handle());
        db_->release(sp);
    } catch (...) {
        // State stays Insert or Edit, so the buffer survives a failed post and can be corrected
        // and posted again.
        db_->rollbackTo(sp);
        throw;
    }
    db_->changed();
    state_ = State::Browse;
    // The cursor stands on the written record, even when it falls outside the range or filter.
    std::optional<Record> written = readRow(rowId, true);
    if (!written)
        written = readRow(rowId, false);
    reposition(written);
}

void Cursor::cancel()
{
    // Allowed in any state; in Browse it only clears an already empty buffer.
    state_ = State::Browse;
    buffer_ = Record();
}

void Cursor::remove()
{
    requireBrowse("remove");
    requireUnitOfWork(*db_, table_->name, "remove");
    ensureFresh();
    if (!hasCurrent_)
        throw StoreError(QStringLiteral("Tabela %1 nie ma zapisu do usunięcia.").arg(table_->name));
    // Taken before the delete, so the cursor can move to the record that followed the removed one.
    const QVariantList key = keyOf(current_);
    sqlite3_stmt* stmt = db_->statement("DELETE|" + table_->name.toUtf8(), [&] {
        return QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(CursorQuery::quoted(table_->name));
    });
    {
        StatementScope scope(stmt);
        sqlite3_bind_int64(stmt, 1, current_.rowId());
        if (sqlite3_step(stmt) != SQLITE_DONE)
            db_->fail(QStringLiteral("Nie można usunąć zapisu z tabeli %1").arg(table_->name));
    }
    db_->changed();
    positionAfter(key);
}

void Cursor::emptyTable()
{
    requireBrowse("emptyTable");
    requireUnitOfWork(*db_, table_->name, "emptyTable");
    if (access_ != Access::Exclusive)
        throw StoreError(QStringLiteral("Tabelę %1 można opróżnić tylko po otwarciu jej na wyłączność.").arg(table_->name));
    db_->exec(QStringLiteral("DELETE FROM %1").arg(CursorQuery::quoted(table_->name)));
    db_->changed();
    // Nothing is left to stand on.
    reposition(std::nullopt);
}

void Cursor::addIndex(const IndexDef& index)
{
    requireBrowse("addIndex");
    if (access_ != Access::Exclusive)
        throw StoreError(QStringLiteral("Indeks tabeli %1 można założyć tylko po otwarciu jej na wyłączność.").arg(table_->name));
    // Drops and recreates the index, so a changed definition takes effect.
    db_->rebuildIndex(*table_, index);
}

// ---- blobs -----------------------------------------------------------------------------------

void Cursor::loadBlobFromFile(const QString& field, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("Nie można odczytać pliku %1.").arg(path));
    // buffer() is reached only after the file is read, so while browsing the read is wasted and
    // this throws with nothing changed.
    buffer().setValue(field, file.readAll());
}

void Cursor::saveBlobToFile(const QString& field, const QString& path) const
{
    QFile file(path);
    const QByteArray bytes = record().blob(field);
    // A short write or a failed flush counts as failure like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw StoreError(QStringLiteral("Nie można zapisać pliku %1.").arg(path));
}

// The size of the blob as read from the current record, not the file.
qint64 Cursor::blobSize(const QString& field) const { return record().blob(field).size(); }

} // namespace store
