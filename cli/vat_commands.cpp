// The VAT settlement: the typed monthly data of the declaration (`daneVAT`) and the month's
// VAT-7 boxes as the VAT information screen works them out.

#include "commands.h"
#include "company_unit.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "month_option.h"
#include "print_output.h"
#include "shell/amount_format.h"
#include "shell/program.h"
#include "transfers/transfer_form_printout.h"
#include "vat/vat7_declaration.h"
#include "vat/vat7_settlement.h"
#include "vat/vat_month_data.h"

#include <QJsonObject>

namespace cli {

namespace {

// Reads the stored monthly data of the month and prints it as one JSON object, writing nothing
// back.
int show(CommandContext& context)
{
    const int month = takeMonth(context);
    context.args.expectEnd();
    writeJson(context.out, recordToJson(vat::readVatMonthData(context.program, month)));
    return ExitSuccess;
}

// The fields the object names are typed over the stored month, as in the monthly data dialog;
// the others keep their values. Prints the saved record.
int set(CommandContext& context)
{
    const int month = takeMonth(context);
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    // The read, the typed-over fields and the save run inside one inCompanyUnit call. What is
    // printed is the record saveVatMonthData returns, not the edited input.
    const store::Record saved = inCompanyUnit(context, [&] {
        store::Record record = vat::readVatMonthData(context.program, month);
        applyJson(object, record);
        return vat::saveVatMonthData(context.program, month, record);
    });
    writeJson(context.out, recordToJson(saved));
    return ExitSuccess;
}

// Works out the month's VAT-7 figures and prints them as one object. The keys of "boxes" are box
// numbers as strings and their values are decimal strings. rateA and rateB are whole numbers, and
// taxpayerKind comes from the declaration header.
int vat7(CommandContext& context)
{
    const int month = takeMonth(context);
    context.args.expectEnd();
    const vat::Vat7Figures figures = vat::ComputeVat7(context.program, month);
    QJsonObject boxes;
    // Only the boxes listed by settledBoxes appear in the output, and any other entry of
    // figures.boxes is left out.
    for (int box : vat::settledBoxes())
        boxes.insert(QString::number(box), figures.boxes[box].toDecimalString());
    QJsonObject result;
    result.insert(QStringLiteral("boxes"), boxes);
    result.insert(QStringLiteral("rateA"), figures.rateAWhole);
    result.insert(QStringLiteral("rateB"), figures.rateBWhole);
    result.insert(QStringLiteral("taxpayerKind"), figures.header.taxpayerKind);
    // An empty message is written as JSON null rather than an empty string, so a reader tests for
    // null to see whether the settlement raised a message.
    result.insert(QStringLiteral("message"), figures.message.isEmpty() ? QJsonValue() : QJsonValue(figures.message));
    writeJson(context.out, result);
    return ExitSuccess;
}

// One page of the declaration, filled from the month's settlement.
int printVat7(CommandContext& context)
{
    const int month = takeMonth(context);
    const std::optional<QString> pageText = context.args.takeOption(QStringLiteral("--page"));
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    // The page must be exactly "1" or "2". Text such as "01" or " 2" is rejected, so the later
    // toInt always gives 1 or 2.
    if (!pageText || (*pageText != QStringLiteral("1") && *pageText != QStringLiteral("2")))
        throw UsageError(QStringLiteral("Podaj stronę formularza: --page 1|2."));
    // The settlement is computed only after all arguments pass, so a usage error never starts the
    // computation.
    const vat::Vat7Figures figures = vat::ComputeVat7(context.program, month);
    return writeDocument(context, target, vat::layoutVat7Declaration(figures, pageText->toInt()));
}

// "Przelew podatku": the payment form of the month's VAT, paid by the company, in cash unless
// --kind transfer is given.
int printVat7Payment(CommandContext& context)
{
    const int month = takeMonth(context);
    // Without --kind the form is a cash payment. The value is checked only after expectEnd, so an
    // unknown extra word is reported first.
    const QString kind = context.args.takeOption(QStringLiteral("--kind")).value_or(QStringLiteral("cash"));
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    if (kind != QLatin1String("cash") && kind != QLatin1String("transfer"))
        throw UsageError(QStringLiteral("--kind przyjmuje cash albo transfer, podano %1.").arg(kind));
    transfers::TransferRecords records;
    // prepareVat7Transfer fills records from the month's settlement. The next line then overwrites
    // Kind, so the --kind option decides the kind over anything that call set.
    vat::prepareVat7Transfer(records, vat::ComputeVat7(context.program, month));
    records.CurrentTransfer->Kind = kind == QLatin1String("cash") ? transfers::CashPaymentKind : transfers::TransferOrderKind;
    // The form is laid out from the in-memory CurrentTransfer just prepared.
    return writeDocument(context, target, transfers::layoutTransferForm(*records.CurrentTransfer));
}

} // namespace

// All five commands need an open company. The argument strings are the usage text only, and each
// function reads its own options.
CommandTable vatCommands()
{
    const QString data = QStringLiteral("vatdata");
    return {
        Command{.words = {data, QStringLiteral("show")},
                .arguments = QStringLiteral("--month M"),
                .summary = QStringLiteral("dane miesięczne deklaracji VAT-7 (tabela daneVAT) jako obiekt JSON"),
                .needsCompany = true,
                .run = show},
        Command{.words = {data, QStringLiteral("set")},
                .arguments = QStringLiteral("--month M"),
                .summary = QStringLiteral("zapisuje pola danych miesięcznych VAT podane obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = set},
        Command{.words = {QStringLiteral("vat7")},
                .arguments = QStringLiteral("--month M"),
                .summary = QStringLiteral("rozliczenie VAT-7 miesiąca: pozycje deklaracji, stawki, rodzaj podatnika"),
                .needsCompany = true,
                .run = vat7},
        Command{.words = {QStringLiteral("print"), QStringLiteral("vat7")},
                .arguments = QStringLiteral("--month M --page 1|2 (--pdf PLIK | --text)"),
                .summary = QStringLiteral("strona deklaracji VAT-7 (6) za miesiąc do pliku PDF albo jako tekst"),
                .needsCompany = true,
                .run = printVat7},
        Command{.words = {QStringLiteral("print"), QStringLiteral("vat7-payment")},
                .arguments = QStringLiteral("--month M [--kind cash|transfer] (--pdf PLIK | --text)"),
                .summary = QStringLiteral("przelew / dowód wpłaty podatku VAT za miesiąc (poz.63), wpłaca firma"),
                .needsCompany = true,
                .run = printVat7Payment},
    };
}

} // namespace cli
