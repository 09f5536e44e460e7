/*
 * Converts between Qt's UTF-16 strings and Windows code page 1250 bytes through ICU, opening a
 * fresh converter for each call and closing it through the unique_ptr deleter.
 */
#include "shell/code_page_1250.h"

#include <unicode/ucnv.h>

#include <memory>
#include <stdexcept>

namespace shell {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    // Throws when ICU cannot open the code page, so no conversion runs without a converter.
    Converter converter(ucnv_open("windows-1250", &status));
    if (U_FAILURE(status) || !converter)
        throw std::runtime_error("ICU cannot convert code page 1250");
    return converter;
}

} // namespace

QByteArray toCodePage1250(const QString& text)
{
    if (text.isEmpty())
        return {};
    Converter converter = openConverter();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    // Reset because ICU calls do nothing when handed a failure status, so a failure from setting
    // the substitute would otherwise stop the conversion.
    status = U_ZERO_ERROR;
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    // Each UTF-16 unit gives at most one byte in a single-byte code page.
    QByteArray out(text.size() + 1, '\0');
    const int32_t length = ucnv_fromUChars(converter.get(), out.data(), static_cast<int32_t>(out.size()), source,
                                           static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("conversion to code page 1250 failed");
    // length counts the bytes written, without the terminator the spare byte leaves room for.
    out.truncate(length);
    return out;
}

QString fromCodePage1250(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    Converter converter = openConverter();
    UErrorCode status = U_ZERO_ERROR;
    // Each code page byte decodes to one UTF-16 unit, plus one spare unit for the terminator.
    QString out(bytes.size() + 1, QChar(0));
    const int32_t length =
        ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                      bytes.constData(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("conversion from code page 1250 failed");
    out.truncate(length);
    return out;
}

} // namespace shell
