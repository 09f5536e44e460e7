// Printouts laid out as the preview shows them, written as a PDF file or as their text form.

#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "pdf_output.h"
#include "ledger/ledger_printouts.h"
#include "report/text_form.h"
#include "shell/program.h"

#include <QDir>

namespace cli {

namespace {

// --pdf FILE or --text, exactly one of them. A relative file name is taken from the directory
// ksiega-cli was started in, not from the program folder it works in.
struct PrintTarget {
    std::optional<QString> pdf;
    bool text = false;
};

PrintTarget takePrintTarget(CommandContext& context)
{
    PrintTarget target;
    target.pdf = context.args.takeOption(QStringLiteral("--pdf"));
    target.text = context.args.takeFlag(QStringLiteral("--text"));
    if (target.pdf.has_value() == target.text)
        throw UsageError(QStringLiteral("Podaj jedno z dwóch: --pdf PLIK albo --text."));
    if (target.pdf && target.pdf->isEmpty())
        throw UsageError(QStringLiteral("--pdf wymaga nazwy pliku."));
    return target;
}

int writePdfFile(CommandContext& context, const QString& file, const report::Document& document)
{
    const QString path = QDir(context.options.callerDirectory).absoluteFilePath(file);
    const PdfWriter writePdf = pdfWriter();
    if (!writePdf)
        throw Refusal(QStringLiteral("Zapis do pliku PDF nie jest możliwy w tym uruchomieniu programu."));
    if (!writePdf(document, path))
        throw Refusal(QStringLiteral("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path)));
    return ExitSuccess;
}

int printLedger(CommandContext& context)
{
    const std::optional<QString> monthText = context.args.takeOption(QStringLiteral("--month"));
    const std::optional<QString> layoutText = context.args.takeOption(QStringLiteral("--layout"));
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    if (!monthText)
        throw UsageError(QStringLiteral("Podaj miesiąc: --month 1..12."));
    bool ok = false;
    const int month = monthText->toInt(&ok);
    if (!ok || month < 1 || month > 12)
        throw UsageError(QStringLiteral("--month przyjmuje miesiąc 1..12, podano %1.").arg(*monthText));
    if (!layoutText)
        throw UsageError(QStringLiteral("Podaj zestawienie: --layout lewe|prawe|dwuwierszowa|skrocona|sumy."));
    const std::optional<ledger::LedgerPrintout> which = ledger::ledgerPrintoutFromKey(*layoutText);
    if (!which)
        throw UsageError(QStringLiteral("--layout przyjmuje lewe, prawe, dwuwierszowa, skrocona albo sumy, podano %1.")
                             .arg(*layoutText));
    if (target.text) {
        // Laid out page by page: no more than a page of the printout is held at a time.
        report::TextFormWriter text;
        ledger::layoutLedgerPrintout(context.program, *which, month, {}, text.sink());
        text.writeOut([&](QByteArrayView utf8) { writeUtf8(context.out, utf8); });
        return ExitSuccess;
    }
    return writePdfFile(context, *target.pdf, ledger::layoutLedgerPrintout(context.program, *which, month));
}

} // namespace

CommandTable printCommands()
{
    return {
        Command{.words = {QStringLiteral("print"), QStringLiteral("ledger")},
                .arguments = QStringLiteral("--month M --layout lewe|prawe|dwuwierszowa|skrocona|sumy (--pdf PLIK | --text)"),
                .summary = QStringLiteral("wydruk księgi za miesiąc roku ewidencyjnego do pliku PDF albo jako tekst"),
                .needsCompany = true,
                .run = printLedger},
    };
}

} // namespace cli
