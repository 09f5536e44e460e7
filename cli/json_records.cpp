/*
 * Converts between store records and JSON values, field by field according to each field's type.
 * Records go out through fieldToJson for table fields and variantToJson for calculated ones, which
 * has only a runtime type to go by. Input comes in through jsonToField, which checks the JSON
 * kind, converts the value as the store does and then keeps amounts and dates within the limits
 * that typing allows. applyJson uses it for a whole object, and every refusal names the field and
 * the form it expected.
 */
#include "json_records.h"

#include "errors.h"
#include "shell/typed_date.h"
#include "store/store_error.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace cli {

using store::FieldDef;
using store::FieldType;

namespace {

// Times carry milliseconds, so written values keep their full precision.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
const QString TimeFormat = QStringLiteral("HH:mm:ss.zzz");

QString describe(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // With 17 significant digits, a number in a message shows exactly the double that was
        // given, not a rounded form.
        return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::String:
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QJsonValue::Array:
        return QStringLiteral("tablica");
    case QJsonValue::Object:
        return QStringLiteral("obiekt");
    default:
        return QStringLiteral("null");
    }
}

// Every refusal ends here as a UsageError, so the callers' switches need no break after it.
[[noreturn]] void wrongValue(const FieldDef& field, const QJsonValue& value, const QString& expected)
{
    throw UsageError(QStringLiteral("Pole %1: oczekiwano %2, podano %3.").arg(field.name, expected, describe(value)));
}

QString expectedOf(FieldType type)
{
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        return QStringLiteral("tekstu");
    case FieldType::Money:
        return QStringLiteral("kwoty jako tekstu z kropką (\"1234.50\")");
    case FieldType::Date:
        return QStringLiteral("daty \"RRRR-MM-DD\" albo null");
    case FieldType::DateTime:
        return QStringLiteral("daty i czasu \"RRRR-MM-DDTGG:MM:SS\" albo null");
    case FieldType::Time:
        return QStringLiteral("czasu \"GG:MM:SS\" albo null");
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return QStringLiteral("liczby całkowitej albo null");
    case FieldType::Boolean:
        return QStringLiteral("true, false albo null");
    case FieldType::Float:
        return QStringLiteral("liczby albo null");
    case FieldType::Blob:
        return QStringLiteral("tekstu w base64 albo null");
    }
    return {};
}

} // namespace

QJsonValue fieldToJson(const FieldDef& field, const QVariant& value)
{
    // Empty covers both a null and an invalid variant.
    const bool empty = value.isNull() || !value.isValid();
    switch (field.type) {
    case FieldType::String:
    case FieldType::Memo:
        // Text fields never write null: an empty one becomes "".
        return empty ? QString() : value.toString();
    case FieldType::Money:
        return empty ? QJsonValue(QJsonValue::Null) : QJsonValue(value.value<Money>().toDecimalString());
    case FieldType::Date:
        // A date that holds an invalid value is written as null, the same as an empty one.
        return empty || !value.toDate().isValid() ? QJsonValue(QJsonValue::Null)
                                                  : QJsonValue(value.toDate().toString(Qt::ISODate));
    case FieldType::DateTime:
        return empty ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toDateTime().toString(DateTimeFormat));
    case FieldType::Time:
        return empty ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toTime().toString(TimeFormat));
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return empty ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toInt());
    case FieldType::Boolean:
        return empty ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toBool());
    case FieldType::Float:
        return empty ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toDouble());
    case FieldType::Blob:
        return empty ? QJsonValue(QJsonValue::Null)
                     : QJsonValue(QString::fromLatin1(value.toByteArray().toBase64()));
    }
    return QJsonValue::Null;
}

// Used for calculated fields, which have no FieldDef, so the form is chosen by the variant's
// runtime type.
QJsonValue variantToJson(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QJsonValue::Null;
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<Money>())
        return value.value<Money>().toDecimalString();
    if (type == QMetaType::fromType<QDate>())
        return value.toDate().isValid() ? QJsonValue(value.toDate().toString(Qt::ISODate)) : QJsonValue::Null;
    if (type == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toString(DateTimeFormat);
    if (type == QMetaType::fromType<QTime>())
        return value.toTime().toString(TimeFormat);
    if (type == QMetaType::fromType<bool>())
        return value.toBool();
    // All three integer widths go out through toLongLong, so a qlonglong value is not narrowed.
    if (type == QMetaType::fromType<int>() || type == QMetaType::fromType<short>()
        || type == QMetaType::fromType<qlonglong>())
        return QJsonValue(value.toLongLong());
    if (type == QMetaType::fromType<double>() || type == QMetaType::fromType<float>())
        return value.toDouble();
    if (type == QMetaType::fromType<QByteArray>())
        return QString::fromLatin1(value.toByteArray().toBase64());
    // Any other type is written as its text.
    return value.toString();
}

QJsonObject recordToJson(const store::Record& record, const QStringList& calculatedFields)
{
    QJsonObject object;
    const std::vector<FieldDef>& fields = record.table().fields;
    // The table's fields come first and in table order; calculated fields follow, and one that
    // shares a table field's name replaces that field's value.
    for (size_t i = 0; i < fields.size(); ++i)
        object.insert(fields[i].name, fieldToJson(fields[i], record.value(static_cast<int>(i))));
    for (const QString& name : calculatedFields)
        object.insert(name, variantToJson(record.value(name)));
    return object;
}

QJsonArray recordsToJson(const std::vector<store::Record>& records, const QStringList& calculatedFields)
{
    QJsonArray array;
    for (const store::Record& record : records)
        array.append(recordToJson(record, calculatedFields));
    return array;
}

// A JSON null always gives an empty variant, whatever the field type. Every other value must be of
// the JSON kind the type expects before it is converted.
QVariant jsonToField(const FieldDef& field, const QJsonValue& value)
{
    if (value.isNull())
        return {};
    QVariant given;
    switch (field.type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Money: // decimal text only: a JSON number may already have lost digits
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Time:
        if (!value.isString())
            wrongValue(field, value, expectedOf(field.type));
        given = value.toString();
        break;
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: {
        const double number = value.toDouble();
        if (!value.isDouble() || std::trunc(number) != number || std::fabs(number) > 4e18)
            wrongValue(field, value, expectedOf(field.type));
        given = static_cast<qlonglong>(number);
        break;
    }
    case FieldType::Boolean:
        if (!value.isBool())
            wrongValue(field, value, expectedOf(field.type));
        given = value.toBool();
        break;
    case FieldType::Float:
        if (!value.isDouble())
            wrongValue(field, value, expectedOf(field.type));
        given = value.toDouble();
        break;
    case FieldType::Blob: {
        if (!value.isString())
            wrongValue(field, value, expectedOf(field.type));
        // With AbortOnBase64DecodingErrors, any character outside base64 fails the decode instead
        // of being skipped.
        const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            wrongValue(field, value, expectedOf(field.type));
        // Blob bytes are returned here as decoded and do not go through Record::convert.
        return decoded.decoded;
    }
    }
    QVariant converted;
    try {
        // A conversion the store refuses, such as text that is no date, is reported in the same
        // form as a value of the wrong JSON kind.
        converted = store::Record::convert(field, given);
    } catch (const store::StoreError&) {
        wrongValue(field, value, expectedOf(field.type));
    }
    // An amount brought in is held to what may be typed, so the sums it goes into cannot overflow.
    if (field.type == FieldType::Money && !converted.isNull() && !converted.value<Money>().withinInputLimit())
        throw store::StoreError(Money::inputLimitMessage(field.name));
    // A date is held to the range a date field of the windows takes.
    if (field.type == FieldType::Date && !converted.isNull()) {
        // An empty text means that the date lies within the range.
        const QString refusal = shell::DateRangeRefusal(converted.toDate());
        if (!refusal.isEmpty())
            throw store::StoreError(QStringLiteral("%1: %2").arg(field.name, refusal));
    }
    return converted;
}

// Each key must name a field of the record's table, and no two keys may resolve to the same field.
// Every value is converted before any is set, so a refusal leaves the record as it was.
void applyJson(const QJsonObject& object, store::Record& record)
{
    const store::TableDef& table = record.table();
    std::vector<std::pair<int, QVariant>> values;
    QSet<int> seen;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const int index = table.fieldIndex(it.key());
        if (index < 0)
            throw UsageError(QStringLiteral("Tabela %1 nie ma pola %2.").arg(table.name, it.key()));
        const FieldDef& field = table.fields[static_cast<size_t>(index)];
        if (seen.contains(index))
            throw UsageError(QStringLiteral("Pole %1 podano więcej niż raz.").arg(field.name));
        seen.insert(index);
        QVariant converted = jsonToField(field, it.value());
        if (field.type != FieldType::AutoInc) // the store numbers records itself
            values.emplace_back(index, std::move(converted));
    }
    // Only now, after the whole object has been accepted, are the values written into the record,
    // in the object's key order.
    for (auto& [index, value] : values)
        record.setValue(index, value);
}

} // namespace cli
