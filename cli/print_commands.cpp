// Printouts laid out as the preview shows them, written as a PDF file or as their text form.

#include "commands.h"
#include "errors.h"
#include "print_output.h"
#include "ledger/ledger_printouts.h"
#include "shell/program.h"

namespace cli {

namespace {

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
    return writeDocument(context, target, ledger::layoutLedgerPrintout(context.program, *which, month));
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
