// The company's transfer list (`przelewy`): the list, the editor's add, modify and delete, and the
// printed form of a stored transfer as the list's "&Przelew" and "&Wpłata" print it. A transfer
// goes by the moment it was entered (`Chronol`) as the list writes it.

#include "commands.h"
#include "company_unit.h"
#include "creation_moment_argument.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "print_output.h"
#include "record_input.h"
#include "shell/program.h"
#include "store/schema.h"
#include "store/table_store.h"
#include "store/unit_of_work.h"
#include "transfers/transfer_form_printout.h"
#include "transfers/transfer_list.h"
#include "transfers/transfer_parties.h"

namespace cli {

namespace {

using transfers::TransferKeyField;

const QString TransferEditor = QStringLiteral("edytor przelewu");

QJsonObject transferToJson(const store::Record& transfer)
{
    return recordToJson(transfer, transfers::transferCalculatedFields());
}

// In the order of entry, as the list opens; --order execution gives the order of execution dates.
int listTransfers(CommandContext& context)
{
    const QString orderText = context.args.takeOption(QStringLiteral("--order")).value_or(QStringLiteral("entry"));
    context.args.expectEnd();
    if (orderText != QLatin1String("entry") && orderText != QLatin1String("execution"))
        throw UsageError(QStringLiteral("--order przyjmuje entry albo execution, podano %1.").arg(orderText));
    const auto order = orderText == QLatin1String("entry") ? transfers::TransferOrder::ByEntry
                                                           : transfers::TransferOrder::ByExecution;
    JsonArrayWriter writer(context.out);
    transfers::Transfers(context.program).forEach(order, [&](const store::Record& transfer) {
        writer.add(transferToJson(transfer));
    });
    writer.finish();
    return ExitSuccess;
}

// Left out: empty texts, amount 0 and no execution date, as the editor opened on an empty list.
int addTransfer(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, transfers::transferEditorFields(), TransferEditor);
    store::Record input(store::findTable(transfers::TransferTable));
    input.setMoney(QStringLiteral("KWOTA"), Money());
    applyJson(object, input);
    writeJson(context.out, transferToJson(transfers::Transfers(context.program).add(input)));
    return ExitSuccess;
}

// The editor opened on the transfer: the named fields typed over it.
int modifyTransfer(CommandContext& context)
{
    const QDateTime created = takeCreationMoment(context, TransferKeyField);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, transfers::transferEditorFields(), TransferEditor);
    const store::Record stored = inCompanyUnit(context, [&] {
        transfers::Transfers list(context.program);
        std::optional<store::Record> transfer = list.find(created);
        if (!transfer)
            throw Refusal(transfers::noTransferMessage(created));
        applyJson(object, *transfer);
        return list.modify(created, *transfer);
    });
    writeJson(context.out, transferToJson(stored));
    return ExitSuccess;
}

int deleteTransfer(CommandContext& context)
{
    const QDateTime created = takeCreationMoment(context, TransferKeyField);
    if (!transfers::Transfers(context.program).remove(created))
        throw Refusal(transfers::noTransferMessage(created));
    return ExitSuccess;
}

// "&Przelew" (--form przelew) or "&Wpłata" (--form wplata) of the list: the transfer is marked
// as printed that way, then its form is written.
int printTransfer(CommandContext& context)
{
    const std::optional<QString> form = context.args.takeOption(QStringLiteral("--form"));
    const PrintTarget target = takePrintTarget(context);
    const QDateTime created = takeCreationMoment(context, TransferKeyField);
    if (!form || (*form != QLatin1String("przelew") && *form != QLatin1String("wplata")))
        throw UsageError(QStringLiteral("Podaj rodzaj dowodu: --form przelew|wplata."));
    const auto document =
        *form == QLatin1String("przelew") ? transfers::TransferDocument::Order : transfers::TransferDocument::Cash;
    transfers::Transfers list(context.program);
    if (!list.find(created))
        throw Refusal(transfers::noTransferMessage(created));
    return writeDocument(context, target, transfers::layoutTransferForm(list.markPrinted(created, document)));
}

// The program user's own data (table `tab`), which the transfer editor's "Dane użytkownika" copies.
int showProgramUser(CommandContext& context)
{
    context.args.expectEnd();
    writeJson(context.out, recordToJson(transfers::readProgramUser(context.program)));
    return ExitSuccess;
}

int setProgramUser(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, transfers::programUserFields(), QStringLiteral("dane użytkownika"));
    // Read and written in one unit, so that another program's change of a field not named stays.
    store::UnitOfWork unit(context.program.tables().database(store::Alias::BAZYTAB));
    store::Record input = transfers::readProgramUser(context.program);
    applyJson(object, input);
    const store::Record stored = transfers::saveProgramUser(context.program, input);
    unit.commit();
    writeJson(context.out, recordToJson(stored));
    return ExitSuccess;
}

} // namespace

CommandTable transferCommands()
{
    const QString word = QStringLiteral("transfers");
    return {
        Command{.words = {word, QStringLiteral("list")},
                .arguments = QStringLiteral("[--order entry|execution]"),
                .summary = QStringLiteral("przelewy firmy (tabela przelewy) w porządku wpisu albo dat realizacji"),
                .needsCompany = true,
                .run = listTransfers},
        Command{.words = {word, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje przelew podany obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = addTransfer},
        Command{.words = {word, QStringLiteral("modify")},
                .arguments = QStringLiteral("KLUCZ"),
                .summary = QStringLiteral("zmienia przelew o tej chwili wpisu (Chronol) polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = modifyTransfer},
        Command{.words = {word, QStringLiteral("delete")},
                .arguments = QStringLiteral("KLUCZ"),
                .summary = QStringLiteral("usuwa przelew o tej chwili wpisu (Chronol)"),
                .needsCompany = true,
                .run = deleteTransfer},
        Command{.words = {QStringLiteral("print"), QStringLiteral("transfer")},
                .arguments = QStringLiteral("KLUCZ --form przelew|wplata (--pdf PLIK | --text)"),
                .summary = QStringLiteral("przelew albo dowód wpłaty zapisanego przelewu; oznacza rodzaj dowodu jak "
                                          "przyciski listy przelewów"),
                .needsCompany = true,
                .run = printTransfer},
        Command{.words = {QStringLiteral("program-user"), QStringLiteral("show")},
                .summary = QStringLiteral("dane użytkownika programu (tabela tab: UZ, UU, UD, UK, UM) jako obiekt JSON"),
                .run = showProgramUser},
        Command{.words = {QStringLiteral("program-user"), QStringLiteral("set")},
                .summary = QStringLiteral("zapisuje pola danych użytkownika programu podane obiektem JSON na wejściu"),
                .run = setProgramUser},
    };
}

} // namespace cli
