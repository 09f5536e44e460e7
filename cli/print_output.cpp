/*
 * Reads the print target from the arguments, then writes a report either as its text form on
 * standard output or as a PDF file through the writer pdfWriter returns. writePrintout hands the
 * layout a sink only for the text form.
 */
#include "print_output.h"

#include "errors.h"
#include "json_io.h"
#include "pdf_output.h"
#include "report/text_form.h"

#include <QDir>

namespace cli {

PrintTarget takePrintTarget(CommandContext& context)
{
    PrintTarget target;
    target.pdf = context.args.takeOption(QStringLiteral("--pdf"));
    target.text = context.args.takeFlag(QStringLiteral("--text"));
    // Equal when both are given or neither is: --pdf and --text together give true == true, and
    // neither gives false == false.
    if (target.pdf.has_value() == target.text)
        throw UsageError(QStringLiteral("Podaj jedno z dwóch: --pdf PLIK albo --text."));
    if (target.pdf && target.pdf->isEmpty())
        throw UsageError(QStringLiteral("--pdf wymaga nazwy pliku."));
    return target;
}

int writeDocument(CommandContext& context, const PrintTarget& target, const report::Document& document)
{
    if (target.text) {
        context.out << report::textForm(document);
        return ExitSuccess;
    }
    const QString path = QDir(context.options.callerDirectory).absoluteFilePath(*target.pdf);
    const PdfWriter writePdf = pdfWriter();
    // An empty writer means this run cannot write PDFs, which is a refusal rather than a usage
    // error.
    if (!writePdf)
        throw Refusal(QStringLiteral("Zapis do pliku PDF nie jest możliwy w tym uruchomieniu programu."));
    if (!writePdf(document, path))
        throw Refusal(QStringLiteral("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path)));
    return ExitSuccess;
}

int writePrintout(CommandContext& context, const PrintTarget& target,
                  const std::function<report::Document(const report::PageSink& sink)>& layout)
{
    // An empty sink makes the layout keep every page in the document it returns.
    if (!target.text)
        return writeDocument(context, target, layout({}));
    report::TextFormWriter text;
    layout(text.sink());
    text.writeOut([&](QByteArrayView utf8) { writeUtf8(context.out, utf8); });
    return ExitSuccess;
}

} // namespace cli
