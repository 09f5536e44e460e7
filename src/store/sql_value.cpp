/*
 * Converts field values between the store's field types and SQLite. It picks a column type for
 * each field type, binds a QVariant to a statement parameter, and reads a result row into a
 * record's raw form, which valueFromRaw later turns back into QVariants. Dates are written as
 * YYYY-MM-DD text, times and date-times as ISO text with milliseconds, money as its integer units
 * and booleans as 0 or 1. readRawRow copies the row's text and blob bytes into one array while the
 * statement still holds the row, so cells can be converted afterwards from that copy.
 */
#include "store/sql_value.h"

#include "store/money.h"
#include "store/record.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace store {

namespace {

void bindText(sqlite3_stmt* stmt, int position, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this function returns.
    sqlite3_bind_text(stmt, position, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}


// "YYYY-MM-DD" read without the general date parser: dates are read on every row of a grid.
QDate isoDate(const char* text, int length)
{
    // Reading the text as unsigned bytes keeps the digit comparisons correct for bytes above 127.
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    // The fast path accepts only exactly ten characters with dashes at offsets 4 and 7. Any other
    // text goes to Qt's ISO parser at the end.
    if (length == 10 && t[4] == '-' && t[7] == '-') {
        auto digits = [t](int from, int count) {
            int value = 0;
            for (int i = from; i < from + count; ++i) {
                // A non-digit makes the lambda return -1, which the check below treats as a
                // failure, so the text falls through to the general parser.
                if (t[i] < '0' || t[i] > '9')
                    return -1;
                value = value * 10 + (t[i] - '0');
            }
            return value;
        };
        // Digits that form an impossible date, such as month 13, still return here as an invalid
        // QDate and are not retried by the parser.
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(QString::fromUtf8(text, length), Qt::ISODate);
}


} // namespace

const char* sqlColumnType(FieldType type)
{
    // Money, the integer types and booleans share INTEGER. Every type not listed, including
    // String, Memo and the date and time types, becomes TEXT.
    switch (type) {
    case FieldType::Money:
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
    case FieldType::Boolean:
        return "INTEGER";
    case FieldType::Float:
        return "REAL";
    case FieldType::Blob:
        return "BLOB";
    default:
        return "TEXT";
    }
}

void bindField(sqlite3_stmt* stmt, int position, FieldType type, const QVariant& value)
{
    // Both a null and an invalid QVariant count as empty.
    if (value.isNull() || !value.isValid()) {
        // Empty text is stored as '' so that keys of text never hold NULL: two empty keys are
        // equal for a unique index and for searching, as blanks are in the ledger.
        if (type == FieldType::String || type == FieldType::Memo)
            sqlite3_bind_text(stmt, position, "", 0, SQLITE_STATIC);
        else
            sqlite3_bind_null(stmt, position);
        return;
    }
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        bindText(stmt, position, value.toString());
        break;
    case FieldType::Date: {
        const QDate d = value.toDate();
        char text[16];
        // snprintf returns the number of characters written, 10 for a four-digit year. That count
        // is passed as the length, so the terminating nul is not bound.
        const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
        sqlite3_bind_text(stmt, position, text, n, SQLITE_TRANSIENT);
        break;
    }
    case FieldType::DateTime:
        bindText(stmt, position, value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
        break;
    case FieldType::Time:
        bindText(stmt, position, value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")));
        break;
    case FieldType::Money:
        sqlite3_bind_int64(stmt, position, value.value<Money>().units());
        break;
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        sqlite3_bind_int64(stmt, position, value.toLongLong());
        break;
    case FieldType::Boolean:
        sqlite3_bind_int(stmt, position, value.toBool() ? 1 : 0);
        break;
    case FieldType::Float:
        sqlite3_bind_double(stmt, position, value.toDouble());
        break;
    case FieldType::Blob: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob64(stmt, position, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                            SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace store

namespace store {

void readRawRow(sqlite3_stmt* stmt, int firstColumn, Record& record)
{
    const size_t count = record.table().fields.size();
    Record::RawRow raw;
    raw.cells.resize(count);
    // First the numbers and the lengths of the texts, then the texts into one buffer at once.
    qint64 total = 0;
    // The pointers are only used within this call, before the statement moves on. Keeping the
    // vector per thread lets later rows reuse its storage.
    static thread_local std::vector<const void*> data;
    data.assign(count, nullptr);
    for (size_t f = 0; f < count; ++f) {
        const int column = firstColumn + static_cast<int>(f);
        Record::RawCell& cell = raw.cells[f];
        // Field f is read from column firstColumn + f, so the row must hold the table's fields in
        // order from that column.
        switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_NULL:
            cell.kind = Record::RawCell::Null;
            break;
        case SQLITE_INTEGER:
            cell.kind = Record::RawCell::Integer;
            cell.integer = sqlite3_column_int64(stmt, column);
            break;
        case SQLITE_FLOAT:
            cell.kind = Record::RawCell::Real;
            cell.real = sqlite3_column_double(stmt, column);
            break;
        case SQLITE_TEXT:
            cell.kind = Record::RawCell::Text;
            // The text is fetched before its byte count, the order SQLite needs for the count to
            // describe the UTF-8 form.
            data[f] = sqlite3_column_text(stmt, column);
            cell.length = sqlite3_column_bytes(stmt, column);
            // For text and blob cells, integer holds the offset into the shared buffer. For
            // example, cells of 3 and 5 bytes get offsets 0 and 3, giving a total of 8.
            cell.integer = total;
            total += cell.length;
            break;
        default:
            cell.kind = Record::RawCell::Bytes;
            data[f] = sqlite3_column_blob(stmt, column);
            cell.length = sqlite3_column_bytes(stmt, column);
            cell.integer = total;
            total += cell.length;
            break;
        }
    }
    // If no cell has any bytes, raw.bytes stays empty.
    if (total > 0) {
        // The buffer may stay uninitialized because the offsets tile it exactly: each byte is
        // written by one copy.
        raw.bytes = QByteArray(total, Qt::Uninitialized);
        char* out = raw.bytes.data();
        for (size_t f = 0; f < count; ++f) {
            const Record::RawCell& cell = raw.cells[f];
            // Zero-length cells are skipped, since their pointer may be null.
            if (cell.length > 0)
                memcpy(out + cell.integer, data[f], static_cast<size_t>(cell.length));
        }
    }
    record.adoptRaw(std::move(raw));
}

QVariant valueFromRaw(FieldType type, const Record::RawCell& cell, const QByteArray& bytes)
{
    using Cell = Record::RawCell;
    if (cell.kind == Cell::Null)
        return {};
    // Only text and blob cells carry an offset; for other kinds, data points at the start of the
    // buffer.
    const char* data = bytes.constData() + (cell.kind == Cell::Text || cell.kind == Cell::Bytes ? cell.integer : 0);
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        // A non-text cell in a text field yields an empty string; the number is not converted to
        // text.
        return cell.kind == Cell::Text ? QString::fromUtf8(data, cell.length) : QString();
    case FieldType::Date:
        return cell.kind == Cell::Text ? QVariant(isoDate(data, cell.length)) : QVariant();
    case FieldType::DateTime:
        return QDateTime::fromString(QString::fromUtf8(data, cell.length), Qt::ISODateWithMs);
    case FieldType::Time:
        return QTime::fromString(QString::fromUtf8(data, cell.length), Qt::ISODateWithMs);
    case FieldType::Money:
        // A REAL cell is truncated toward zero, so 12.9 becomes 12 units.
        return QVariant::fromValue(Money::fromUnits(cell.kind == Cell::Real ? static_cast<int64_t>(cell.real) : cell.integer));
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return static_cast<int>(cell.kind == Cell::Real ? static_cast<qint64>(cell.real) : cell.integer);
    case FieldType::Boolean:
        return cell.integer != 0;
    case FieldType::Float:
        // An integer cell in a Float field is widened to double.
        return cell.kind == Cell::Real ? cell.real : static_cast<double>(cell.integer);
    case FieldType::Blob:
        return QByteArray(data, cell.length);
    }
    return {};
}

} // namespace store
