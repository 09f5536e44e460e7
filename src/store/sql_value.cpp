#include "store/sql_value.h"

#include "store/money.h"
#include "store/record.h"

#include <sqlite3.h>

namespace store {

namespace {

void bindText(sqlite3_stmt* stmt, int position, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, position, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

} // namespace

const char* sqlColumnType(FieldType type)
{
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
    case FieldType::Date:
        bindText(stmt, position, value.toDate().toString(Qt::ISODate));
        break;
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

QVariant readField(sqlite3_stmt* stmt, int column, FieldType type)
{
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return {};
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        return columnText(stmt, column);
    case FieldType::Date:
        return QDate::fromString(columnText(stmt, column), Qt::ISODate);
    case FieldType::DateTime:
        return QDateTime::fromString(columnText(stmt, column), Qt::ISODateWithMs);
    case FieldType::Time:
        return QTime::fromString(columnText(stmt, column), Qt::ISODateWithMs);
    case FieldType::Money:
        return QVariant::fromValue(Money::fromUnits(sqlite3_column_int64(stmt, column)));
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return static_cast<int>(sqlite3_column_int64(stmt, column));
    case FieldType::Boolean:
        return sqlite3_column_int(stmt, column) != 0;
    case FieldType::Float:
        return sqlite3_column_double(stmt, column);
    case FieldType::Blob: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return QByteArray(data, sqlite3_column_bytes(stmt, column));
    }
    }
    return {};
}

} // namespace store
