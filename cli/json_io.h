#pragma once
// JSON on the standard streams: an input object from standard input, values to standard output,
// UTF-8 both ways.

#include "json_text.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>

#include <optional>

namespace cli {

// The whole input as one JSON object. Throws UsageError for empty input, bad JSON or another value.
QJsonObject readJsonObject(QTextStream& in);

// Text already in UTF-8 to a stream: straight to its device after what the stream holds, or, for
// a stream on a string, as text.
void writeUtf8(QTextStream& out, QByteArrayView utf8);

// An object or array, indented, followed by a newline; any other value on one line.
void writeJson(QTextStream& out, const QJsonValue& value);

// An array of objects written one object at a time as they come, in the form writeJson gives the
// whole array, so that a list of any length is written without being held. The text is gathered
// in a buffer of a few dozen kilobytes and written out as it fills.
class JsonArrayWriter {
public:
    explicit JsonArrayWriter(QTextStream& out) : out_(out) {}
    ~JsonArrayWriter(); // writes out what is gathered, so a list cut short by a failure shows how far it got
    JsonArrayWriter(const JsonArrayWriter&) = delete;
    JsonArrayWriter& operator=(const JsonArrayWriter&) = delete;

    void add(const QJsonObject& object);
    // A record as the object recordToJson gives for it, written straight as text.
    void add(const store::Record& record, const QStringList& calculatedFields = {});
    void finish(); // the closing bracket

private:
    void startElement();
    void writeOut();

    QTextStream& out_;
    bool any_ = false;
    std::string pending_;
    std::optional<RecordJsonText> recordText_;
};

} // namespace cli
