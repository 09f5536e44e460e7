#pragma once
// How a field's value is kept in SQLite: money as integer ten-thousandths, dates and times as
// ISO text, booleans as 0/1; an empty value is NULL, except empty text, which is kept as ''.

#include "store/record.h"
#include "store/schema.h"

#include <QVariant>

struct sqlite3_stmt;

namespace store {

void bindField(sqlite3_stmt* stmt, int position, FieldType type, const QVariant& value);

// Reads the columns from `firstColumn` on into a record's raw row, one column per field.
void readRawRow(sqlite3_stmt* stmt, int firstColumn, Record& record);
// The value of one raw cell as the field type keeps it.
QVariant valueFromRaw(FieldType type, const Record::RawCell& cell, const QByteArray& bytes);
const char* sqlColumnType(FieldType type);

} // namespace store
