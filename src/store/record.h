#pragma once
// One record of a table: its values in field order, read from or about to be written to the
// store. Empty values are null. Money values are `Money`, dates `QDate`, date-times `QDateTime`,
// times `QTime`, booleans `bool`, integers `int`, floats `double`, text and memos `QString`,
// blobs `QByteArray`.

#include "store/field.h"
#include "store/money.h"
#include "store/schema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <cstdint>
#include <type_traits>
#include <vector>

namespace store {

// Text without control characters (NUL and the like), which no field holds: a line break or tab
// becomes a space in a one-line field and stays where `keepLineBreaks` (a memo).
QString withoutControlCharacters(const QString& text, bool keepLineBreaks);

// The names of the calculated values a computation sets on each record, in a fixed order, so
// that it sets them by position (Record::setCalculated(list, position, value)) instead of looking
// each name up. A list is a constant of its computation and outlives every record it names.
class CalculatedFields {
public:
    explicit CalculatedFields(QStringList names) : names_(std::move(names)) {}
    const QStringList& names() const { return names_; }
    int indexOf(const QString& name) const; // letter case ignored; -1 when absent

private:
    QStringList names_;
};

class Record {
public:
    Record() = default;
    explicit Record(const TableDef* table);

    const TableDef& table() const { return *table_; }
    bool isValid() const { return table_ != nullptr; }
    int64_t rowId() const { return rowId_; }
    void setRowId(int64_t id) { rowId_ = id; }

    // Stored fields by position or name (letter case ignored); then calculated fields by name.
    const QVariant& value(int field) const
    {
        const auto f = static_cast<size_t>(field);
        if (!raw_.cells.empty() && raw_.cells[f].kind != RawCell::Taken)
            takeRaw(f);
        return values_.empty() ? nullValue() : values_[f];
    }
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }

    QString text(const QString& name) const;      // "" when empty
    Money money(const QString& name) const;       // 0 when empty
    QDate date(const QString& name) const;        // invalid when empty
    QDateTime dateTime(const QString& name) const;
    QTime time(const QString& name) const;
    int integer(const QString& name) const;       // 0 when empty
    bool boolean(const QString& name) const;      // false when empty
    double real(const QString& name) const;       // 0 when empty
    QByteArray blob(const QString& name) const;
    // The same by position, for code that finds a field's position once (TableDef::fieldIndex) and
    // reads it on many records: an amount or a flag read from the database is taken from its cell.
    Money money(int field) const;   // 0 when empty; throws StoreError when the field holds no amount
    bool boolean(int field) const;  // false when empty
    QDate date(int field) const;    // invalid when empty

    // A field by its constant of the typed schema (db::oper::DataKsieg): its value as its type
    // holds it (an empty text, a zero amount or number, false, an invalid date when empty).
    // Throws StoreError when the field belongs to another table than the record's.
    template <FieldType T>
    typename Field<T>::Value get(const Field<T>& field) const
    {
        requireTable(field);
        return typedValue<T>(field.position);
    }
    template <FieldType T>
    void set(const Field<T>& field, const typename Field<T>::Value& v)
    {
        requireTable(field);
        setValue(field.position, toVariant(v));
    }
    bool isNull(const FieldRef& field) const;
    void setNull(const FieldRef& field);
    // A declared calculated field (db::oper::calculated::SUMA_PRZYCH): set by the computation that
    // reads the record; its type's empty value until then.
    template <FieldType T>
    typename CalculatedField<T>::Value get(const CalculatedField<T>& field) const
    {
        requireTable(field);
        const QVariant& v = calculatedValue(field.position);
        if constexpr (T == FieldType::Money)
            return v.isNull() ? Money() : v.value<Money>();
        else
            return v.value<typename CalculatedField<T>::Value>();
    }
    template <FieldType T>
    void setCalculated(const CalculatedField<T>& field, const typename CalculatedField<T>::Value& v)
    {
        requireTable(field);
        setCalculatedValue(field.position, toVariant(v));
    }

    // Sets a stored field, converting the value to the field's type; a null or empty value
    // (empty text for a date, an invalid date) empties the field. Throws StoreError when the
    // value cannot be converted.
    void setValue(int field, const QVariant& value);
    void setValue(const QString& name, const QVariant& value);
    void setText(const QString& name, const QString& v) { setValue(name, v); }
    void setMoney(const QString& name, Money v) { setValue(name, QVariant::fromValue(v)); }
    void setDate(const QString& name, const QDate& v) { setValue(name, v); }
    void setInteger(const QString& name, int v) { setValue(name, v); }
    void setBoolean(const QString& name, bool v) { setValue(name, v); }
    void setNull(const QString& name) { setValue(name, QVariant()); }
    void clear();
    // Stores a value already in the field's representation (as read from the database).
    void setStored(int field, QVariant value);

    // A row as the database gave it: numbers as they are, text and bytes in one buffer. Fields are
    // turned into values only when first asked for, so a grid reads a page of rows quickly.
    struct RawCell {
        enum Kind : unsigned char { Null, Integer, Real, Text, Bytes, Taken } kind = Null;
        int length = 0;
        union {
            qint64 integer = 0; // Integer; the offset into the buffer for Text and Bytes
            double real;        // Real
        };
    };
    struct RawRow {
        QByteArray bytes;
        std::vector<RawCell> cells;
    };
    void adoptRaw(RawRow raw) { raw_ = std::move(raw); }
    // A field's cell as the database gave it, while it has not been turned into a value (nullptr
    // once it has, or in a record not read from the database), and the bytes of a Text or Bytes
    // cell: for writers that copy stored values out as they are.
    const RawCell* storedCell(int field) const
    {
        const auto f = static_cast<size_t>(field);
        return f < raw_.cells.size() && raw_.cells[f].kind != RawCell::Taken ? &raw_.cells[f] : nullptr;
    }
    QByteArrayView storedBytes(const RawCell& cell) const
    {
        return QByteArrayView(raw_.bytes.constData() + cell.integer, cell.length);
    }

    // Calculated fields: values a window or operation computes each time the record is read.
    void setCalculated(const QString& name, const QVariant& value);
    // The same for the value at `position` of a list; as setCalculated(name, value) with its name.
    void setCalculated(const CalculatedFields& list, int position, QVariant value);

    // Converts a value to the representation of a field type (see the header comment).
    static QVariant convert(const FieldDef& field, const QVariant& value);

private:
    int requireField(const QString& name) const;
    void requireTable(const FieldRef& field) const
    {
        if (!table_ || table_->id != field.table)
            wrongTable(field);
    }
    [[noreturn]] void wrongTable(const FieldRef& field) const;
    template <FieldType T>
    typename FieldValue<T>::Type typedValue(int position) const;
    template <typename V>
    static QVariant toVariant(const V& v)
    {
        if constexpr (std::is_same_v<V, Money>)
            return QVariant::fromValue(v);
        else
            return QVariant(v);
    }
    const QVariant& calculatedValue(int position) const;
    void setCalculatedValue(int position, QVariant value);

    const TableDef* table_ = nullptr;
    int64_t rowId_ = 0;
    void takeRaw(size_t field) const;
    static const QVariant& nullValue();
    void ensureValues() const
    {
        if (values_.empty())
            values_.resize(table_->fields.size());
    }

    mutable std::vector<QVariant> values_; // sized on first use: a row read from the database may never need it
    mutable RawRow raw_;
    // Calculated values of one list by position, then any others by name.
    const CalculatedFields* calculatedList_ = nullptr;
    std::vector<QVariant> listed_;
    std::vector<std::pair<QString, QVariant>> calculated_;
    // The table's declared calculated fields by position, sized on first use.
    std::vector<QVariant> declared_;
};

template <> inline QString Record::typedValue<FieldType::String>(int p) const { return value(p).toString(); }
template <> inline QString Record::typedValue<FieldType::Memo>(int p) const { return value(p).toString(); }
template <> inline QDate Record::typedValue<FieldType::Date>(int p) const { return date(p); }
template <> inline QDateTime Record::typedValue<FieldType::DateTime>(int p) const { return value(p).toDateTime(); }
template <> inline QTime Record::typedValue<FieldType::Time>(int p) const { return value(p).toTime(); }
template <> inline Money Record::typedValue<FieldType::Money>(int p) const { return money(p); }
template <> inline int Record::typedValue<FieldType::Integer>(int p) const { return value(p).toInt(); }
template <> inline int Record::typedValue<FieldType::SmallInt>(int p) const { return value(p).toInt(); }
template <> inline int Record::typedValue<FieldType::AutoInc>(int p) const { return value(p).toInt(); }
template <> inline bool Record::typedValue<FieldType::Boolean>(int p) const { return boolean(p); }
template <> inline double Record::typedValue<FieldType::Float>(int p) const { return value(p).toDouble(); }
template <> inline QByteArray Record::typedValue<FieldType::Blob>(int p) const { return value(p).toByteArray(); }

} // namespace store

Q_DECLARE_METATYPE(Money)
