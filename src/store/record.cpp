/*
 * Implements Record, a row of one table whose stored values are kept either as raw cells read from
 * the database or as converted QVariants, together with calculated values kept in three ways.
 * Typed getters by position read a Money, Boolean or Date straight from a raw cell and otherwise
 * fall back to value(). Setters pass input through convert, which cleans text and parses dates,
 * amounts and numbers, then mark the raw cell Taken so that it no longer shadows the new value.
 * Calculated values go to the table's declared slots, to a positional CalculatedFields list, or to
 * name-value pairs matched without regard to case. A name lookup tries stored fields, declared
 * calculated fields, the list and then the pairs, and throws StoreError when none matches.
 */
#include "store/record.h"

#include "store/sql_value.h"
#include "store/store_error.h"

namespace store {

Record::Record(const TableDef* table) : table_(table) {}

const QVariant& Record::nullValue()
{
    // One shared null lets calculatedValue return a reference for a position never set.
    static const QVariant null;
    return null;
}

int Record::requireField(const QString& name) const
{
    // A record without a table has no fields, so every name is refused and the message shows "?"
    // for the table.
    const int i = table_ ? table_->fieldIndex(name) : -1;
    if (i < 0)
        throw StoreError(QStringLiteral("Tabela %1 nie ma pola %2.")
                             .arg(table_ ? table_->name : QStringLiteral("?"), name));
    return i;
}

void Record::wrongTable(const FieldRef& field) const
{
    throw StoreError(QStringLiteral("Pole %1 tabeli %2 nie należy do tabeli %3.")
                         .arg(field.qname(), field.tableDef().name, table_ ? table_->name : QStringLiteral("?")));
}

bool Record::isNull(const FieldRef& field) const
{
    requireTable(field);
    return field.calculated ? calculatedValue(field.position).isNull() : value(field.position).isNull();
}

void Record::setNull(const FieldRef& field)
{
    requireTable(field);
    if (field.calculated)
        setCalculatedValue(field.position, QVariant());
    else
        setValue(field.position, QVariant());
}

const QVariant& Record::calculatedValue(int position) const
{
    const auto p = static_cast<size_t>(position);
    // declared_ stays empty until the first calculated value is set, so until then every position
    // reads null.
    return p < declared_.size() ? declared_[p] : nullValue();
}

void Record::setCalculatedValue(int position, QVariant v)
{
    // Sized to the table's count of calculated fields on the first write; clear() empties it so it
    // is sized again. The position must be below that count.
    if (declared_.empty())
        declared_.resize(table_->calculated.size());
    declared_[static_cast<size_t>(position)] = std::move(v);
}

QVariant Record::value(const QString& name) const
{
    const int i = table_ ? table_->fieldIndex(name) : -1;
    if (i >= 0)
        return value(i);
    if (const int k = table_ ? table_->calculatedIndex(name) : -1; k >= 0)
        return calculatedValue(k);
    // The list's names are matched by indexOf: exactly first, then regardless of case.
    if (calculatedList_) {
        const int k = calculatedList_->indexOf(name);
        if (k >= 0)
            return listed_[static_cast<size_t>(k)];
    }
    for (const auto& [calcName, v] : calculated_)
        if (calcName.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    // No stored field matched the name, so requireField throws here with the table's name.
    requireField(name);
    return {};
}

QString Record::text(const QString& name) const
{
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

Money Record::money(const QString& name) const
{
    // A stored amount is taken from its cell, without making a value of it.
    if (const int i = table_ ? table_->fieldIndex(name) : -1; i >= 0)
        return money(i);
    // A calculated value must be a QVariant of type Money; null counts as zero.
    const QVariant v = value(name);
    if (v.isNull())
        return Money();
    if (v.canConvert<Money>() && v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    throw StoreError(QStringLiteral("Pole %1 nie jest kwotą.").arg(name));
}

Money Record::money(int field) const
{
    const auto f = static_cast<size_t>(field);
    // Fast path: a Money cell still in raw form holds the units directly as an integer; a Taken
    // cell or any other kind falls back to the converted value.
    if (f < raw_.cells.size() && table_->fields[f].type == FieldType::Money) {
        const RawCell& cell = raw_.cells[f];
        if (cell.kind == RawCell::Null)
            return Money();
        if (cell.kind == RawCell::Integer)
            return Money::fromUnits(cell.integer);
    }
    const QVariant& v = value(field);
    if (v.isNull())
        return Money();
    if (v.metaType() == QMetaType::fromType<Money>())
        return *static_cast<const Money*>(v.constData());
    throw StoreError(QStringLiteral("Pole %1 nie jest kwotą.").arg(table_->fields[f].name));
}

bool Record::boolean(int field) const
{
    const auto f = static_cast<size_t>(field);
    // The same fast path for a flag: a null cell is false, any nonzero integer true.
    if (f < raw_.cells.size() && table_->fields[f].type == FieldType::Boolean) {
        const RawCell& cell = raw_.cells[f];
        if (cell.kind == RawCell::Null)
            return false;
        if (cell.kind == RawCell::Integer)
            return cell.integer != 0;
    }
    return value(field).toBool();
}

QDate Record::date(int field) const
{
    // A date read from the database is taken from its cell, without the record's values.
    const auto f = static_cast<size_t>(field);
    // A Taken cell is skipped because the value set since then in values_ is the current one.
    if (f < raw_.cells.size() && raw_.cells[f].kind != RawCell::Taken && table_->fields[f].type == FieldType::Date)
        return valueFromRaw(FieldType::Date, raw_.cells[f], raw_.bytes).toDate();
    return value(field).toDate();
}

QDate Record::date(const QString& name) const { return value(name).toDate(); }
QDateTime Record::dateTime(const QString& name) const { return value(name).toDateTime(); }
QTime Record::time(const QString& name) const { return value(name).toTime(); }
int Record::integer(const QString& name) const { return value(name).toInt(); }
bool Record::boolean(const QString& name) const { return value(name).toBool(); }
double Record::real(const QString& name) const { return value(name).toDouble(); }
QByteArray Record::blob(const QString& name) const { return value(name).toByteArray(); }

void Record::setValue(int field, const QVariant& v)
{
    // convert enforces the field's type first: the text "12,5" put into a Money field becomes 125
    // 000 units.
    setStored(field, convert(table_->fields[static_cast<size_t>(field)], v));
}

void Record::setStored(int field, QVariant v)
{
    const auto f = static_cast<size_t>(field);
    ensureValues();
    values_[f] = std::move(v);
    // Only a record read from the database has cells; marking this one Taken makes the typed
    // getters read values_ from now on.
    if (!raw_.cells.empty())
        raw_.cells[f].kind = RawCell::Taken;
}

void Record::takeRaw(size_t f) const
{
    // Though const, it fills values_ from the cell once and marks the cell Taken, so later reads
    // do not convert it again.
    RawCell& cell = raw_.cells[f];
    ensureValues();
    values_[f] = valueFromRaw(table_->fields[f].type, cell, raw_.bytes);
    cell.kind = RawCell::Taken;
}

void Record::setValue(const QString& name, const QVariant& v)
{
    setValue(requireField(name), v);
}

void Record::clear()
{
    // values_ keeps its size with every slot emptied; the raw row, the calculated list and all
    // calculated values are dropped.
    for (QVariant& v : values_)
        v = QVariant();
    raw_ = RawRow();
    calculatedList_ = nullptr;
    listed_.clear();
    calculated_.clear();
    declared_.clear();
    rowId_ = 0;
}

int CalculatedFields::indexOf(const QString& name) const
{
    // The exact match goes first, so a name differing only in case from an earlier entry still
    // finds its own position; the second pass compares sizes before letters.
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            return static_cast<int>(i);
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_[i].size() == name.size() && names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void Record::setCalculated(const CalculatedFields& list, int position, QVariant v)
{
    if (calculatedList_ != &list) {
        // A record stays bound to the first list it met; values from any other list are kept by
        // name in the pairs.
        if (calculatedList_) { // values of another list: this one's go by name
            setCalculated(list.names()[position], v);
            return;
        }
        calculatedList_ = &list;
        listed_.assign(static_cast<size_t>(list.names().size()), QVariant());
        // Values already set by a name of the list move to their positions.
        for (auto it = calculated_.begin(); it != calculated_.end();) {
            const int k = list.indexOf(it->first);
            if (k < 0) {
                ++it;
                continue;
            }
            listed_[static_cast<size_t>(k)] = std::move(it->second);
            it = calculated_.erase(it);
        }
    }
    listed_[static_cast<size_t>(position)] = std::move(v);
}

void Record::setCalculated(const QString& name, const QVariant& v)
{
    // Tried in the same order as value(name): declared slots, the list, then the pairs; a pair
    // with the same name in any case is overwritten, otherwise a new one is appended.
    if (const int k = table_ ? table_->calculatedIndex(name) : -1; k >= 0) {
        setCalculatedValue(k, v);
        return;
    }
    if (calculatedList_) {
        const int k = calculatedList_->indexOf(name);
        if (k >= 0) {
            listed_[static_cast<size_t>(k)] = v;
            return;
        }
    }
    for (auto& [calcName, old] : calculated_)
        if (calcName.compare(name, Qt::CaseInsensitive) == 0) {
            old = v;
            return;
        }
    calculated_.emplace_back(name, v);
}

namespace {

[[noreturn]] void badValue(const FieldDef& field, const QVariant& v)
{
    throw StoreError(QStringLiteral("Niepoprawna wartość \"%1\" pola %2.").arg(v.toString(), field.name));
}

} // namespace

QString withoutControlCharacters(const QString& text, bool keepLineBreaks)
{
    // C0 characters below 0x20, DEL and the C1 range 0x7F–0x9F count as control characters; with
    // keepLineBreaks, newline, carriage return and tab stay.
    const auto isControl = [keepLineBreaks](QChar c) {
        const char16_t u = c.unicode();
        if (keepLineBreaks && (u == u'\n' || u == u'\r' || u == u'\t'))
            return false;
        return u < 0x20 || (u >= 0x7f && u <= 0x9f);
    };
    // Text with nothing to remove is returned as it is, without building a copy.
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString clean;
    clean.reserve(text.size());
    for (QChar c : text) {
        // Other control characters are dropped outright.
        if (!isControl(c))
            clean += c;
        else if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            clean += QLatin1Char(' '); // a one-line field shows a break or a tab as a space
    }
    return clean;
}

QVariant Record::convert(const FieldDef& field, const QVariant& v)
{
    // A null or invalid input gives a null value for every field type.
    if (v.isNull() || !v.isValid())
        return {};
    const bool isText = v.metaType() == QMetaType::fromType<QString>();
    // Empty text in a field that is not text means null, such as an emptied date box.
    if (isText && v.toString().isEmpty() && field.type != FieldType::String && field.type != FieldType::Memo)
        return {};
    switch (field.type) {
    case FieldType::String:
        return withoutControlCharacters(v.toString(), false);
    case FieldType::Memo:
        return withoutControlCharacters(v.toString(), true);
    case FieldType::Date: {
        // Text must be an ISO date; an invalid QDate passed as a value is stored as null, while
        // unparsable text is refused.
        QDate d = v.metaType() == QMetaType::fromType<QDate>() ? v.toDate()
                  : isText ? QDate::fromString(v.toString(), Qt::ISODate)
                           : v.toDate();
        if (!d.isValid()) {
            if (v.metaType() == QMetaType::fromType<QDate>())
                return {};
            badValue(field, v);
        }
        return d;
    }
    case FieldType::DateTime: {
        // Text for a date-time or a time is read in ISO form with milliseconds.
        QDateTime d = isText ? QDateTime::fromString(v.toString(), Qt::ISODateWithMs) : v.toDateTime();
        if (!d.isValid())
            badValue(field, v);
        return d;
    }
    case FieldType::Time: {
        QTime t = isText ? QTime::fromString(v.toString(), Qt::ISODateWithMs) : v.toTime();
        if (!t.isValid())
            badValue(field, v);
        return t;
    }
    case FieldType::Money: {
        if (v.metaType() == QMetaType::fromType<Money>())
            return v;
        if (isText) {
            // Example: "1 234,5" parses to 12 345 000 units.
            if (auto m = Money::parse(v.toString()))
                return QVariant::fromValue(*m);
            badValue(field, v);
        }
        badValue(field, v); // amounts come as Money or as decimal text, never as a number
    }
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: {
        bool ok = false;
        const qlonglong n = isText ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        // SmallInt accepts -32768 to 32767 and the others -2147483648 to 2147483647: "40000" is
        // refused for a SmallInt.
        const qlonglong limit = field.type == FieldType::SmallInt ? 32767 : 2147483647;
        if (!ok || n > limit || n < -limit - 1)
            badValue(field, v);
        return static_cast<int>(n);
    }
    case FieldType::Boolean: {
        if (isText) {
            // Only true, false, 1 and 0 are accepted as text, in any case once trimmed; values of
            // other types go through toBool.
            const QString t = v.toString().trimmed().toLower();
            if (t == QLatin1String("true") || t == QLatin1String("1"))
                return true;
            if (t == QLatin1String("false") || t == QLatin1String("0"))
                return false;
            badValue(field, v);
        }
        return v.toBool();
    }
    case FieldType::Float: {
        bool ok = false;
        // A comma is accepted as the decimal point: "3,5" gives 3.5.
        const double d = isText ? v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok)
                                : v.toDouble(&ok);
        if (!ok)
            badValue(field, v);
        return d;
    }
    case FieldType::Blob:
        // A blob keeps the bytes the QVariant converts to.
        return v.toByteArray();
    }
    return {};
}

} // namespace store
