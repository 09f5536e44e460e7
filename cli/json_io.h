#pragma once
// JSON on the standard streams: an input object from standard input, values to standard output,
// UTF-8 both ways.

#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>

namespace cli {

// The whole input as one JSON object. Throws UsageError for empty input, bad JSON or another value.
QJsonObject readJsonObject(QTextStream& in);

// An object or array, indented, followed by a newline; any other value on one line.
void writeJson(QTextStream& out, const QJsonValue& value);

// An array of objects written one object at a time as they come, in the form writeJson gives the
// whole array, so that a list of any length is written without being held.
class JsonArrayWriter {
public:
    explicit JsonArrayWriter(QTextStream& out) : out_(out) {}
    void add(const QJsonObject& object);
    void finish(); // the closing bracket

private:
    QTextStream& out_;
    bool any_ = false;
};

} // namespace cli
