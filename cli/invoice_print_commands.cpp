// ksiega-cli print invoice: a stored invoice as the print dialog shows it when opened on that
// invoice (its print values taken from the sources "ParamFaktDruk.par" names), in as many copies
// as the imprint asks for, each its own run of pages. Nothing is written: a missing settings file
// reads as the defaults it would be created with.

#include "commands.h"
#include "errors.h"
#include "invoice_number_argument.h"
#include "print_output.h"

#include "invoices/invoice_details.h"
#include "invoices/invoice_print_settings.h"
#include "invoices/invoice_printout.h"
#include "shell/program.h"
#include "store/store_error.h"

namespace cli {

namespace {

int printInvoice(CommandContext& context)
{
    const invoices::InvoiceNumber number = takeInvoiceNumber(context.args, 1);
    const std::optional<QString> copiesText = context.args.takeOption(QStringLiteral("--copies"));
    const std::optional<QString> imprintText = context.args.takeOption(QStringLiteral("--imprint"));
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    std::optional<int> copies;
    if (copiesText) {
        bool ok = false;
        copies = copiesText->toInt(&ok);
        if (!ok)
            throw UsageError(QStringLiteral("--copies przyjmuje liczbę egzemplarzy, podano %1.").arg(*copiesText));
    }
    if (imprintText && *imprintText != invoices::ImprintBoth && *imprintText != invoices::ImprintNone
        && *imprintText != invoices::ImprintSeparate)
        throw UsageError(QStringLiteral("--imprint przyjmuje NadBez, NadRaz albo NadOdz, podano %1.").arg(*imprintText));

    shell::Program& program = context.program;
    const std::optional<store::Record> header = invoices::readInvoiceHeader(program, number);
    if (!header)
        throw store::StoreError(invoices::missingInvoiceMessage(number));
    const QString folder = program.state().CompanyFolder;
    const invoices::InvoicingParametersReading parameters = invoices::readInvoicingParameters(folder);
    // Without the list window, its "Wystawia:" text is the one the settings keep.
    const invoices::InvoicePrintSettings defaults = invoices::defaultPrintSettings(parameters.parameters, QString());
    const invoices::InvoicePrintSettingsReading settings = invoices::readInvoicePrintSettings(folder, defaults);
    for (const QString& problem : {parameters.problem, settings.problem})
        if (!problem.isEmpty())
            context.err << problem << '\n';

    invoices::InvoicePrintValues values;
    invoices::applyPrintSources(values, settings.settings, parameters.parameters, header, settings.settings.issuer);
    if (imprintText)
        values.imprint.mode = *imprintText;
    if (copies) {
        // The count of the mode: for separate prints, the originals.
        if (values.imprint.mode == invoices::ImprintSeparate)
            values.imprint.originals = *copies;
        else
            values.imprint.copies = *copies;
    }
    invoices::checkInvoicePrintValues(values);
    return writeDocument(context, target,
                         invoices::layoutInvoice(program, number, values, invoices::initialReceiver(program, *header)));
}

} // namespace

CommandTable invoicePrintCommands()
{
    return {
        Command{.words = {QStringLiteral("print"), QStringLiteral("invoice")},
                .arguments = QStringLiteral("SERIES NUMBER [--copies N] [--imprint NadBez|NadRaz|NadOdz] (--pdf PLIK | --text)"),
                .summary = QStringLiteral("wydruk faktury (pusta seria to \"\"); każdy egzemplarz to osobny ciąg stron"),
                .needsCompany = true,
                .run = printInvoice},
    };
}

} // namespace cli
