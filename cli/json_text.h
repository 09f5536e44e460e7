#pragma once
// JSON written straight as text (UTF-8) into a string of bytes, in exactly the form an indented QJsonDocument
// takes, so that a long list costs no JSON objects: strings escaped as JSON requires (quote,
// backslash and control characters escaped, everything else as UTF-8), and records in the form
// recordToJson gives them (every stored field, then the named calculated values; keys in the order
// a JSON object keeps them; amounts, dates and flags as json_records.h describes).

#include "store/record.h"

#include <QByteArray>
#include <QJsonValue>
#include <QStringList>
#include <QStringView>

#include <string>
#include <vector>

namespace cli {

// `text` as a JSON string, quotes included.
void appendJsonString(std::string& out, QStringView text);
// Text stored as UTF-8, as the same string that reading it into a QString would give.
void appendJsonUtf8String(std::string& out, QByteArrayView utf8);
// Any JSON value on one line (an object or array compact), as QJsonDocument writes it.
void appendJsonValue(std::string& out, const QJsonValue& value);

// Records of one table with the named calculated values, written as JSON objects.
class RecordJsonText {
public:
    RecordJsonText(const store::TableDef& table, const QStringList& calculatedFields);
    // Whether this writes records of that table with those calculated values.
    bool writes(const store::TableDef& table, const QStringList& calculatedFields) const;
    // The object indented as in an indented document whose object starts `indent` spaces deep;
    // no newline after the closing brace.
    void append(std::string& out, const store::Record& record, int indent) const;

private:
    struct Key {
        std::string quotedName; // "name": as written before the value
        int field;             // a stored field's position, or -1 - the calculated value's position
    };
    const store::TableDef* table_;
    QStringList calculated_;
    std::vector<Key> keys_;
};

} // namespace cli
