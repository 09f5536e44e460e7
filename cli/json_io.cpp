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
    if (in.device()) {
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString decoded = decoder.decode(in.device()->readAll());
        if (decoder.hasError())
            throw UsageError(QStringLiteral("Standardowe wejście nie jest poprawnym tekstem UTF-8."));
        text = decoded.toUtf8();
    } else {
        text = in.readAll().toUtf8();
    }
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
        out << QString::fromUtf8(text.mid(1, text.size() - 2)) << '\n';
    }
    out.flush();
}

void JsonArrayWriter::add(const QJsonObject& object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Each line one level deeper, as inside the array; the newline after the closing brace is left
    // to what follows the object.
    QByteArray indented;
    indented.reserve(text.size() + text.size() / 4 + 8);
    indented.append(any_ ? ",\n    " : "[\n    ");
    qsizetype from = 0;
    const qsizetype end = text.size() - 1;
    while (from < end) {
        qsizetype newline = text.indexOf('\n', from);
        if (newline < 0 || newline >= end) {
            indented.append(text.constData() + from, end - from);
            break;
        }
        indented.append(text.constData() + from, newline + 1 - from).append("    ");
        from = newline + 1;
    }
    out_ << QString::fromUtf8(indented);
    any_ = true;
}

void JsonArrayWriter::finish()
{
    out_ << (any_ ? "\n]\n" : "[\n]\n");
    out_.flush();
}

} // namespace cli
