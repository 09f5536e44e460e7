#pragma once
// A field named in code. The constants of the generated schema (`db::oper::DataKsieg`, from
// "store/schema_fields.h") are of these types: each carries its table, its position among the
// table's fields, its type, width and decimals, so a field is named once, in the schema catalogue,
// a misspelt name does not compile, and a record reaches a field without looking its name up.

#include "store/money.h"
#include "store/schema.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace store {

// What a record holds for a field of each type.
template <FieldType> struct FieldValue;
template <> struct FieldValue<FieldType::String> { using Type = QString; };
template <> struct FieldValue<FieldType::Memo> { using Type = QString; };
template <> struct FieldValue<FieldType::Date> { using Type = QDate; };
template <> struct FieldValue<FieldType::DateTime> { using Type = QDateTime; };
template <> struct FieldValue<FieldType::Time> { using Type = QTime; };
template <> struct FieldValue<FieldType::Money> { using Type = Money; };
template <> struct FieldValue<FieldType::Integer> { using Type = int; };
template <> struct FieldValue<FieldType::SmallInt> { using Type = int; };
template <> struct FieldValue<FieldType::AutoInc> { using Type = int; };
template <> struct FieldValue<FieldType::Boolean> { using Type = bool; };
template <> struct FieldValue<FieldType::Float> { using Type = double; };
template <> struct FieldValue<FieldType::Blob> { using Type = QByteArray; };

// A table of the catalogue.
struct TableRef {
    short id;         // position in schemaCatalogue()
    const char* name; // as the catalogue spells it

    const TableDef& def() const { return schemaCatalogue()[static_cast<size_t>(id)]; }
    QString qname() const { return QString::fromLatin1(name); }
};

// A stored or calculated field of a table, whatever its type.
struct FieldRef {
    short table;      // the table's position in schemaCatalogue()
    short position;   // among the table's stored fields, or among its calculated fields
    FieldType type;
    short width;      // characters a text takes; 0 for other types
    short decimals;   // the most decimals a typed value may have
    bool calculated;  // computed when a record is read, never stored
    const char* name; // as the catalogue spells it

    const TableDef& tableDef() const { return schemaCatalogue()[static_cast<size_t>(table)]; }
    const FieldDef& def() const
    {
        const TableDef& t = tableDef();
        return (calculated ? t.calculated : t.fields)[static_cast<size_t>(position)];
    }
    QString qname() const { return QString::fromLatin1(name); }
};

// A stored field of type T.
template <FieldType T>
struct Field : FieldRef {
    using Value = typename FieldValue<T>::Type;
};

// A calculated field of type T: declared with its table, set by the computation that reads the
// records, never stored.
template <FieldType T>
struct CalculatedField : FieldRef {
    using Value = typename FieldValue<T>::Type;
};

using TextField = Field<FieldType::String>;
using MemoField = Field<FieldType::Memo>;
using DateField = Field<FieldType::Date>;
using DateTimeField = Field<FieldType::DateTime>;
using TimeField = Field<FieldType::Time>;
using MoneyField = Field<FieldType::Money>;
using IntegerField = Field<FieldType::Integer>;
using SmallIntField = Field<FieldType::SmallInt>;
using AutoIncField = Field<FieldType::AutoInc>;
using BooleanField = Field<FieldType::Boolean>;
using FloatField = Field<FieldType::Float>;
using BlobField = Field<FieldType::Blob>;

} // namespace store
