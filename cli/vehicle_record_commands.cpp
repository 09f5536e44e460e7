// The trips (`przejazdy`) and the documents of vehicle costs (`pojazdydok`) of the working year:
// the lists by month and the editors' add, modify and delete. A record goes by its creation
// moment (`DataZal`) as the list writes it.

#include "commands.h"
#include "company_unit.h"
#include "creation_moment_argument.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "month_option.h"
#include "record_input.h"
#include "shell/program.h"
#include "vehicles/vehicle_records.h"

namespace cli {

namespace {

using vehicles::VehicleRecordKind;

QStringList inputFields(VehicleRecordKind kind)
{
    return QStringList{QStringLiteral("MC")} + vehicles::recordEditorFields(kind);
}

QString editorName(VehicleRecordKind kind)
{
    return kind == VehicleRecordKind::Trips ? QStringLiteral("edytor przejazdu") : QStringLiteral("edytor wydatku");
}

int list(CommandContext& context, VehicleRecordKind kind)
{
    const int month = takeOptionalMonth(context);
    context.args.expectEnd();
    JsonArrayWriter writer(context.out);
    vehicles::VehicleRecords(context.program, kind).forEach(month, [&](const store::Record& record) {
        writer.add(recordToJson(record));
    });
    writer.finish();
    return ExitSuccess;
}

// The month and day come from the object (the day, left out, is the 1st the editor starts with);
// the other fields left out are empty, the distance or the amounts 0; a document's gross is its
// net plus VAT.
int add(CommandContext& context, VehicleRecordKind kind)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, inputFields(kind), editorName(kind));
    store::Record input = vehicles::newRecordInput(kind, std::nullopt, 1);
    input.setNull(QStringLiteral("MC"));
    applyJson(object, input);
    const store::Record stored =
        vehicles::VehicleRecords(context.program, kind).add(input.integer(QStringLiteral("MC")), input);
    writeJson(context.out, recordToJson(stored));
    return ExitSuccess;
}

// The editor opened on the record: the named fields typed over it. The month cannot change.
int modify(CommandContext& context, VehicleRecordKind kind)
{
    const QDateTime created = takeCreationMoment(context);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, inputFields(kind), editorName(kind));
    const store::Record stored = inCompanyUnit(context, [&] {
        vehicles::VehicleRecords records(context.program, kind);
        std::optional<store::Record> record = records.find(created);
        if (!record)
            throw Refusal(vehicles::noRecordMessage(kind, created));
        const int month = record->integer(QStringLiteral("MC"));
        applyJson(object, *record);
        if (record->integer(QStringLiteral("MC")) != month)
            throw Refusal(QStringLiteral("Zapisu nie można przenieść do innego miesiąca (MC pozostaje %1).").arg(month));
        return records.modify(created, *record);
    });
    writeJson(context.out, recordToJson(stored));
    return ExitSuccess;
}

int remove(CommandContext& context, VehicleRecordKind kind)
{
    const QDateTime created = takeCreationMoment(context);
    if (!vehicles::VehicleRecords(context.program, kind).remove(created))
        throw Refusal(vehicles::noRecordMessage(kind, created));
    return ExitSuccess;
}

CommandTable commandsOf(VehicleRecordKind kind, const QString& word, const QString& what)
{
    const auto bound = [kind](int (*handler)(CommandContext&, VehicleRecordKind)) {
        return [kind, handler](CommandContext& context) { return handler(context, kind); };
    };
    return {
        Command{.words = {word, QStringLiteral("list")},
                .arguments = QStringLiteral("[--month M]"),
                .summary = what + QStringLiteral(" (cały rok albo miesiąc) jako tablica JSON"),
                .needsCompany = true,
                .run = bound(list)},
        Command{.words = {word, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje zapis podany obiektem JSON na wejściu (miesiąc MC i dzień DZIEN)"),
                .needsCompany = true,
                .run = bound(add)},
        Command{.words = {word, QStringLiteral("modify")},
                .arguments = QStringLiteral("KLUCZ"),
                .summary = QStringLiteral("zmienia zapis o tej chwili wprowadzenia (DataZal) polami obiektu JSON"),
                .needsCompany = true,
                .run = bound(modify)},
        Command{.words = {word, QStringLiteral("delete")},
                .arguments = QStringLiteral("KLUCZ"),
                .summary = QStringLiteral("usuwa zapis o tej chwili wprowadzenia (DataZal)"),
                .needsCompany = true,
                .run = bound(remove)},
    };
}

} // namespace

CommandTable vehicleRecordCommands()
{
    CommandTable all = commandsOf(VehicleRecordKind::Trips, QStringLiteral("trips"),
                                  QStringLiteral("przejazdy pojazdów (tabela przejazdy)"));
    for (Command& command : commandsOf(VehicleRecordKind::Costs, QStringLiteral("vehicle-costs"),
                                       QStringLiteral("wydatki na pojazdy (tabela pojazdydok)")))
        all.push_back(std::move(command));
    return all;
}

} // namespace cli
