/*
 * Writes JSON text straight into a UTF-8 std::string, in the form an indented QJsonDocument would
 * give, so that long record lists need no QJsonObjects. QString text goes through
 * appendJsonString. Stored UTF-8 bytes go through appendJsonUtf8String, which falls back to the
 * QString path whenever the bytes have to be decoded. RecordJsonText quotes its keys once per
 * table and list of calculated values. Its append first tries appendStoredCell on the raw cell the
 * database gave, and only when that declines uses appendField on the record's converted value;
 * calculated values go through appendVariant. Money, date and time helpers are shared by these
 * paths so that each path spells a value the same way.
 */
#include "json_text.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

#include <algorithm>
#include <charconv>

namespace cli {

using store::FieldType;
using store::Record;

namespace {

// Shared by appendField and appendVariant, so stored and calculated times print the same, with
// milliseconds always in three digits.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
const QString TimeFormat = QStringLiteral("HH:mm:ss.zzz");

// Lowercase hex digit for 0..15; every caller shifts or masks to four bits first, e.g. 11 gives
// 'b'.
char hexDigit(unsigned value)
{
    return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}

// The escape of an ASCII character that JSON does not take as it is; false for one it takes.
bool appendAsciiEscape(std::string& out, unsigned char c)
{
    switch (c) {
    case '"': out.append("\\\"", 2); return true;
    case '\\': out.append("\\\\", 2); return true;
    case '\b': out.append("\\b", 2); return true;
    case '\f': out.append("\\f", 2); return true;
    case '\n': out.append("\\n", 2); return true;
    case '\r': out.append("\\r", 2); return true;
    case '\t': out.append("\\t", 2); return true;
    default:
        break;
    }
    if (c >= 0x20)
        return false;
    const char escape[6] = {'\\', 'u', '0', '0', hexDigit(c >> 4), hexDigit(c & 0xf)};
    out.append(escape, 6);
    return true;
}

void appendUnicodeEscape(std::string& out, char16_t unit)
{
    const char escape[6] = {'\\', 'u', hexDigit((unit >> 12) & 0xf), hexDigit((unit >> 8) & 0xf),
                            hexDigit((unit >> 4) & 0xf), hexDigit(unit & 0xf)};
    out.append(escape, 6);
}

// 24 chars hold any long long, which has at most 19 digits plus a sign.
void appendInteger(std::string& out, long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

// Money::DecimalChars bounds what writeDecimal writes; the amount is quoted because the JSON form
// of Money is a decimal string, not a number.
void appendMoney(std::string& out, Money value)
{
    char text[Money::DecimalChars];
    const int length = value.writeDecimal(text);
    out.append(1, '"').append(text, static_cast<size_t>(length)).append(1, '"');
}

void appendDate(std::string& out, const QDate& date)
{
    if (!date.isValid()) {
        out.append("null", 4);
        return;
    }
    const int year = date.year();
    // The hand-built ten-character form below only holds years 1..9999.
    if (year < 1 || year > 9999) {
        appendJsonString(out, date.toString(Qt::ISODate)); // what the long form gives such a year
        return;
    }
    const int month = date.month(), day = date.day();
    // Digits are placed by hand to skip building a QString, e.g. 2024-03-07 gives "2024-03-07";
    // month and day always take two digits.
    const char text[12] = {'"',
                           static_cast<char>('0' + year / 1000),
                           static_cast<char>('0' + year / 100 % 10),
                           static_cast<char>('0' + year / 10 % 10),
                           static_cast<char>('0' + year % 10),
                           '-',
                           static_cast<char>('0' + month / 10),
                           static_cast<char>('0' + month % 10),
                           '-',
                           static_cast<char>('0' + day / 10),
                           static_cast<char>('0' + day % 10),
                           '"'};
    out.append(text, 12);
}

// A stored field's value, as fieldToJson gives it.
void appendField(std::string& out, const store::FieldDef& field, const QVariant& value)
{
    // A null or invalid value gives null for every type except String and Memo, which become an
    // empty string.
    const bool empty = value.isNull() || !value.isValid();
    if (empty && field.type != FieldType::String && field.type != FieldType::Memo) {
        out.append("null", 4);
        return;
    }
    switch (field.type) {
    case FieldType::String:
    case FieldType::Memo:
        appendJsonString(out, empty ? QString() : value.toString());
        return;
    case FieldType::Money:
        appendMoney(out, value.value<Money>());
        return;
    case FieldType::Date:
        appendDate(out, value.toDate());
        return;
    case FieldType::DateTime:
        appendJsonString(out, value.toDateTime().toString(DateTimeFormat));
        return;
    case FieldType::Time:
        appendJsonString(out, value.toTime().toString(TimeFormat));
        return;
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        appendInteger(out, value.toInt());
        return;
    case FieldType::Boolean:
        out.append(value.toBool() ? "true" : "false");
        return;
    case FieldType::Float:
        // A double is spelled by QJsonDocument itself, so Float looks exactly as it would in
        // recordToJson's document.
        appendJsonValue(out, QJsonValue(value.toDouble()));
        return;
    case FieldType::Blob:
        // Base64 uses only letters, digits, '+', '/' and '=', so the text needs no escaping.
        out.append(1, '"').append(value.toByteArray().toBase64().toStdString()).append(1, '"');
        return;
    }
    // Reached only for a FieldType that none of the cases above names.
    out.append("null", 4);
}

// A calculated value, by its own type, as variantToJson gives it.
void appendVariant(std::string& out, const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        out.append("null", 4);
        return;
    }
    // Chosen by the value's own metatype, not by a field, e.g. a Money value goes to appendMoney
    // and a QDate to appendDate; any type not listed is written as its toString text.
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<Money>())
        appendMoney(out, value.value<Money>());
    else if (type == QMetaType::fromType<QDate>())
        appendDate(out, value.toDate());
    else if (type == QMetaType::fromType<QDateTime>())
        appendJsonString(out, value.toDateTime().toString(DateTimeFormat));
    else if (type == QMetaType::fromType<QTime>())
        appendJsonString(out, value.toTime().toString(TimeFormat));
    else if (type == QMetaType::fromType<bool>())
        out.append(value.toBool() ? "true" : "false");
    else if (type == QMetaType::fromType<int>() || type == QMetaType::fromType<short>()
             || type == QMetaType::fromType<qlonglong>())
        appendInteger(out, value.toLongLong());
    else if (type == QMetaType::fromType<double>() || type == QMetaType::fromType<float>())
        appendJsonValue(out, QJsonValue(value.toDouble()));
    else if (type == QMetaType::fromType<QByteArray>())
        out.append(1, '"').append(value.toByteArray().toBase64().toStdString()).append(1, '"');
    else
        appendJsonString(out, value.toString());
}

// Appends in chunks no longer than Spaces; a count of zero or less appends nothing.
void appendSpaces(std::string& out, int count)
{
    static constexpr char Spaces[] = "                                ";
    for (; count > 0; count -= static_cast<int>(sizeof Spaces - 1))
        out.append(Spaces, static_cast<size_t>(std::min<int>(count, sizeof Spaces - 1)));
}

// Decimal value of `count` ASCII digits starting at `from`, e.g. "2024" gives 2024; -1 when any of
// them is not a digit, so callers can reject it with the same range check they use for bad values.
int digitsAt(const char* text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A field written from the cell the database gave, for the common kinds; false when the cell is
// of a kind the value conversion has to settle.
bool appendStoredCell(std::string& out, const store::FieldDef& field, const Record& record, const Record::RawCell& cell)
{
    using Cell = Record::RawCell;
    // Text fields and the kinds stored as integers or dates are handled here; Float, DateTime,
    // Time, Blob and any other type return false so that appendField writes them from the
    // converted value.
    switch (field.type) {
    case FieldType::String:
    case FieldType::Memo:
        if (cell.kind == Cell::Null) {
            out.append("\"\"", 2);
            return true;
        }
        // A text field whose cell holds something other than text is declined, so that appendField
        // writes it from the converted value.
        if (cell.kind != Cell::Text)
            return false;
        appendJsonUtf8String(out, record.storedBytes(cell));
        return true;
    case FieldType::Money:
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
    case FieldType::Boolean:
    case FieldType::Date:
        if (cell.kind == Cell::Null) {
            out.append("null", 4);
            return true;
        }
        break;
    default:
        return false;
    }
    if (field.type == FieldType::Date) {
        // A stored "YYYY-MM-DD" of a real date is written as it is: the same text a date gives.
        if (cell.kind != Cell::Text)
            return false;
        const QByteArrayView text = record.storedBytes(cell);
        // Only an exact ten-character YYYY-MM-DD is copied; text such as "2024-2-7" or a date with
        // a time after it is declined.
        if (text.size() != 10 || text[4] != '-' || text[7] != '-')
            return false;
        const int year = digitsAt(text.data(), 0, 4), month = digitsAt(text.data(), 5, 2),
                  day = digitsAt(text.data(), 8, 2);
        // -1 from digitsAt fails these checks, QDate::isValid rejects e.g. 2023-02-30 or month 00,
        // and year 0000 is left to appendDate, which writes it in another form.
        if (year < 1 || month < 0 || day < 0 || !QDate::isValid(year, month, day))
            return false;
        out.append(1, '"').append(text.data(), 10).append(1, '"');
        return true;
    }
    // Money, integer fields and flags take only integer cells: Money from its stored units through
    // fromUnits, a flag true for any nonzero value.
    if (cell.kind != Cell::Integer)
        return false;
    if (field.type == FieldType::Money)
        appendMoney(out, Money::fromUnits(cell.integer));
    else if (field.type == FieldType::Boolean)
        out.append(cell.integer != 0 ? "true" : "false");
    else
        appendInteger(out, static_cast<int>(cell.integer)); // as the field's value holds it
    return true;
}

// The length of the well-formed UTF-8 sequence at `at` (a lead byte of 0x80 or more), or 0.
int utf8SequenceLength(const unsigned char* at, const unsigned char* end)
{
    // Lead bytes 0x80..0xc1 and 0xf5..0xff never start a well-formed sequence and give 0; e.g. c3
    // a9 gives 2, while e0 80 80 gives 0 because 0x80 is below the 0xa0 bound set for lead e0.
    const unsigned char lead = at[0];
    int length;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0; // no overlong form
        else if (lead == 0xed)
            high = 0x9f; // no surrogate
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The sequence must fit before `end`; only the second byte has a range that depends on the
    // lead, and the rest must be continuation bytes 0x80..0xbf.
    if (end - at < length || at[1] < low || at[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (at[i] < 0x80 || at[i] > 0xbf)
            return 0;
    return length;
}

} // namespace

void appendJsonString(std::string& out, QStringView text)
{
    out.append(1, '"');
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
        const char16_t* run = p;
        while (p < end && *p >= 0x20 && *p < 0x80 && *p != u'"' && *p != u'\\')
            ++p;
        if (p > run) {
            const size_t from = out.size();
            // One resize, then each unit is written as one byte, since every unit of the run is
            // below 0x80.
            out.resize(from + static_cast<size_t>(p - run));
            char* to = out.data() + from;
            for (const char16_t* c = run; c < p; ++c)
                *to++ = static_cast<char>(*c);
        }
        if (p == end)
            break;
        const char16_t u = *p++;
        if (u < 0x80) {
            // Only a control character, a quote or a backslash gets here, and appendAsciiEscape
            // escapes each of them.
            appendAsciiEscape(out, static_cast<unsigned char>(u));
        } else if (u < 0x800) {
            const char bytes[2] = {static_cast<char>(0xc0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3f))};
            out.append(bytes, 2);
        } else if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) {
            const char32_t code = QChar::surrogateToUcs4(u, *p++);
            const char bytes[4] = {static_cast<char>(0xf0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3f)),
                                   static_cast<char>(0x80 | ((code >> 6) & 0x3f)), static_cast<char>(0x80 | (code & 0x3f))};
            out.append(bytes, 4);
        } else if (QChar::isSurrogate(u)) {
            appendUnicodeEscape(out, u); // a surrogate without its pair has no UTF-8 form
        } else {
            const char bytes[3] = {static_cast<char>(0xe0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3f)),
                                   static_cast<char>(0x80 | (u & 0x3f))};
            out.append(bytes, 3);
        }
    }
    out.append(1, '"');
}

// Well-formed UTF-8 is copied through byte for byte, escaping only controls, quotes and
// backslashes. At the first ill-formed sequence, everything written is dropped and the whole text
// goes again through QString::fromUtf8, so the result matches decoding.
void appendJsonUtf8String(std::string& out, QByteArrayView utf8)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = begin + utf8.size();
    // Reading into a QString drops a leading byte-order mark and replaces what is not UTF-8: such
    // text goes that way, so that it comes out as the same string.
    if (utf8.size() >= 3 && begin[0] == 0xef && begin[1] == 0xbb && begin[2] == 0xbf) {
        appendJsonString(out, QString::fromUtf8(utf8));
        return;
    }
    // Where to cut `out` back to if an ill-formed sequence turns up partway through.
    const size_t start = out.size();
    out.append(1, '"');
    const unsigned char* p = begin;
    while (p < end) {
        const unsigned char* run = p;
        while (p < end && *p >= 0x20 && *p != '"' && *p != '\\') {
            if (*p < 0x80) {
                ++p;
                continue;
            }
            const int length = utf8SequenceLength(p, end);
            if (length == 0) {
                out.resize(start);
                appendJsonString(out, QString::fromUtf8(utf8));
                return;
            }
            p += length;
        }
        // The run ends at the end of the text or at a byte that needs an escape: a control
        // character, a quote or a backslash.
        out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        if (p < end)
            appendAsciiEscape(out, *p++);
    }
    out.append(1, '"');
}

void appendJsonValue(std::string& out, const QJsonValue& value)
{
    // Wrapped in an array for QJsonDocument to write, then unwrapped.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Drops the '[' and ']' of the wrapping array, e.g. "[0.5]" leaves 0.5.
    out.append(text.constData() + 1, static_cast<size_t>(text.size() - 2));
}

RecordJsonText::RecordJsonText(const store::TableDef& table, const QStringList& calculatedFields)
    : table_(&table), calculated_(calculatedFields)
{
    // The keys in the order a JSON object keeps them, each with what it shows: a calculated value
    // named as a stored field replaces it, as it does in recordToJson's object.
    QJsonObject order;
    // A QJsonObject keeps its keys sorted, and that order is the order written later. Stored
    // fields map to their index and calculated values to -1 - k, so a calculated name equal to a
    // field's name overwrites that field.
    for (size_t i = 0; i < table.fields.size(); ++i)
        order.insert(table.fields[i].name, static_cast<int>(i));
    for (qsizetype k = 0; k < calculatedFields.size(); ++k)
        order.insert(calculatedFields[k], static_cast<int>(-1 - k));
    for (auto it = order.constBegin(); it != order.constEnd(); ++it) {
        std::string quoted;
        appendJsonString(quoted, it.key());
        // Each key is escaped and followed by ": " only once, here, so append only copies it; e.g.
        // the calculated value at k = 0 is stored as -1.
        keys_.push_back(Key{quoted + ": ", it.value().toInt()});
    }
}

// The table is compared by address, so a different TableDef with the same content counts as
// another table.
bool RecordJsonText::writes(const store::TableDef& table, const QStringList& calculatedFields) const
{
    return &table == table_ && calculatedFields == calculated_;
}

// Each key goes on its own line, four spaces deeper than `indent`, and the closing brace comes
// back at `indent`.
void RecordJsonText::append(std::string& out, const Record& record, int indent) const
{
    // With no keys, the object is written as an opening brace, a newline and the closing brace at
    // `indent`.
    if (keys_.empty()) {
        out.append("{\n", 2);
        appendSpaces(out, indent);
        out.push_back('}');
        return;
    }
    out.push_back('{');
    bool firstKey = true;
    for (const Key& key : keys_) {
        out.append(firstKey ? "\n" : ",\n");
        firstKey = false;
        appendSpaces(out, indent + 4);
        out.append(key.quotedName);
        // A negative index maps back to the calculated list: -1 gives calculated_[0], -3 gives
        // calculated_[2].
        if (key.field < 0) {
            appendVariant(out, record.value(calculated_[-1 - key.field]));
            continue;
        }
        const store::FieldDef& field = table_->fields[static_cast<size_t>(key.field)];
        // The raw cell is tried first; when there is none, or appendStoredCell declines it,
        // appendField writes the converted value.
        const Record::RawCell* cell = record.storedCell(key.field);
        if (!cell || !appendStoredCell(out, field, record, *cell))
            appendField(out, field, record.value(key.field));
    }
    out.push_back('\n');
    appendSpaces(out, indent);
    out.push_back('}');
}

} // namespace cli
