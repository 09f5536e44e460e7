/*
 * Carries JSON between the command's text streams and values. readJsonObject decodes all of
 * standard input as strict UTF-8 and parses one object from it. writeJson prints one whole value
 * at once. JsonArrayWriter builds an array element by element in a byte buffer and hands it to
 * writeUtf8 whenever it fills; finish closes the array.
 */
#include "json_io.h"

#include "errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QIODevice>
#include <QStringDecoder>

namespace cli {

QJsonObject readJsonObject(QTextStream& in)
{
    // Standard input is read as bytes, so that text that is not UTF-8 is refused rather than
    // stored with replacement characters.
    QByteArray text;
    // A stream on a device is read as raw bytes; a stream on a string already holds decoded text
    // and is only turned back into UTF-8.
    if (in.device()) {
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString decoded = decoder.decode(in.device()->readAll());
        if (decoder.hasError())
            throw UsageError(QStringLiteral("Standardowe wejście nie jest poprawnym tekstem UTF-8."));
        text = decoded.toUtf8();
    } else {
        text = in.readAll().toUtf8();
    }
    // Whitespace alone counts as empty, so it gets this message rather than a parse error.
    if (text.trimmed().isEmpty())
        throw UsageError(QStringLiteral("Na standardowym wejściu oczekiwano obiektu JSON, a wejście jest puste."));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw UsageError(QStringLiteral("Niepoprawny JSON na standardowym wejściu (znak %1): %2.")
                             .arg(error.offset)
                             .arg(error.errorString()));
    if (!document.isObject())
        throw UsageError(QStringLiteral("Na standardowym wejściu oczekiwano obiektu JSON."));
    return document.object();
}

void writeJson(QTextStream& out, const QJsonValue& value)
{
    if (value.isObject()) {
        out << QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    } else if (value.isArray()) {
        out << QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented));
    } else {
        // A single value: wrapped in an array to let Qt write it, then unwrapped.
        QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // For 5 the compact text is "[5]", and mid(1, 3 - 2) leaves "5"; a string keeps its quotes
        // and escapes.
        out << QString::fromUtf8(text.mid(1, text.size() - 2)) << '\n';
    }
    out.flush();
}

namespace {

constexpr size_t WriteOutBytes = 64 * 1024;

} // namespace

JsonArrayWriter::~JsonArrayWriter()
{
    writeOut();
}

void JsonArrayWriter::startElement()
{
    pending_.append(any_ ? ",\n    " : "[\n    ");
    any_ = true;
}

void JsonArrayWriter::add(const QJsonObject& object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Each line one level deeper, as inside the array; the newline after the closing brace is left
    // to what follows the object.
    startElement();
    qsizetype from = 0;
    // Here end is the index of the newline Qt puts after the closing brace. For {"a": 1} the
    // object comes out as "{", then the field line after eight spaces, then "}" after four spaces,
    // with nothing after it.
    const qsizetype end = text.size() - 1;
    while (from < end) {
        qsizetype newline = text.indexOf('\n', from);
        if (newline < 0 || newline >= end) {
            pending_.append(text.constData() + from, static_cast<size_t>(end - from));
            break;
        }
        pending_.append(text.constData() + from, static_cast<size_t>(newline + 1 - from)).append("    ");
        from = newline + 1;
    }
    if (pending_.size() >= WriteOutBytes)
        writeOut();
}

void JsonArrayWriter::add(const store::Record& record, const QStringList& calculatedFields)
{
    // The field text is rebuilt only when the table or the calculated fields differ from those of
    // the last record.
    if (!recordText_ || !recordText_->writes(record.table(), calculatedFields))
        recordText_.emplace(record.table(), calculatedFields);
    startElement();
    recordText_->append(pending_, record, 4);
    if (pending_.size() >= WriteOutBytes)
        writeOut();
}

void JsonArrayWriter::finish()
{
    // An array with no elements still closes, as an opening and a closing bracket on two lines.
    pending_.append(any_ ? "\n]\n" : "[\n]\n");
    writeOut();
    out_.flush();
}

void writeUtf8(QTextStream& out, QByteArrayView utf8)
{
    if (QIODevice* device = out.device()) {
        // Flushing first puts whatever the stream still buffers ahead of the bytes written past
        // it.
        out.flush();
        device->write(utf8.data(), utf8.size());
    } else {
        out << QString::fromUtf8(utf8);
    }
}

void JsonArrayWriter::writeOut()
{
    if (pending_.empty())
        return;
    writeUtf8(out_, QByteArrayView(pending_.data(), static_cast<qsizetype>(pending_.size())));
    pending_.clear(); // keeps the room for the next text
}

} // namespace cli
