#pragma once
// The one converter between records of the store and JSON objects, driven by the table's field
// definitions. Keys are the field names; on input they match without regard to letter case.
//
//   field type            JSON
//   String, Memo          string ("" when empty)
//   Money                 decimal string with a dot; output always with four decimals ("1234.5000")
//   Date                  "YYYY-MM-DD" or null
//   DateTime, Time        "YYYY-MM-DDTHH:MM:SS.zzz", "HH:MM:SS.zzz" or null
//   Integer, SmallInt,    number or null
//   AutoInc               number; assigned by the store, so ignored on input
//   Boolean               true/false or null
//   Float                 number or null
//   Blob                  base64 string or null
//
// Input errors (an unknown key, a key given twice, a value of the wrong kind or one that does not
// convert) throw UsageError naming the field.

#include "store/record.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <vector>

namespace cli {

// Every stored field of the record, then the named calculated values (the record cannot list
// them itself).
QJsonObject recordToJson(const store::Record& record, const QStringList& calculatedFields = {});
QJsonArray recordsToJson(const std::vector<store::Record>& records,
                         const QStringList& calculatedFields = {});

// A stored value of a field as JSON.
QJsonValue fieldToJson(const store::FieldDef& field, const QVariant& value);
// A calculated value as JSON, by its own type (Money, QDate, bool, numbers, text).
QJsonValue variantToJson(const QVariant& value);

// Sets the fields the object names (and only those) in the record. Throws UsageError; the record
// is unchanged when it throws.
void applyJson(const QJsonObject& object, store::Record& record);

// One JSON value converted to the representation of a field. Throws UsageError.
QVariant jsonToField(const store::FieldDef& field, const QJsonValue& value);

} // namespace cli
