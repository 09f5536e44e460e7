// The vehicle catalogues: the company's vehicles (`pojazdy`) and routes (`trasy`), and the
// program-wide rates per kilometre (`tab_poj`), each with the list and the editor's add, modify
// and delete.

#include "commands.h"
#include "company_unit.h"
#include "creation_moment_argument.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "record_input.h"
#include "shell/program.h"
#include "store/schema.h"
#include "store/unit_of_work.h"
#include "vehicles/mileage_rates.h"
#include "vehicles/route_catalogue.h"
#include "vehicles/vehicle_catalogue.h"

namespace cli {

namespace {

// A list written as it is read.
template <typename Catalogue>
int listAll(CommandContext& context, const Catalogue& catalogue)
{
    // Runs before anything is written, so a rejected argument leaves the output empty rather than
    // half an array.
    context.args.expectEnd();
    JsonArrayWriter writer(context.out);
    // Each record is written as forEach hands it over, so the list is never gathered in memory;
    // the array is only complete once finish runs.
    catalogue.forEach([&](const store::Record& record) { writer.add(recordToJson(record)); });
    writer.finish();
    return ExitSuccess;
}

// ---- vehicles ----------------------------------------------------------------------------------

const QString VehicleEditor = QStringLiteral("edytor pojazdu");

QString takePlate(CommandContext& context)
{
    // Modify and delete take exactly one argument, the registration number, and nothing after it.
    const QString plate = context.args.takePositional(QStringLiteral("NRREJ"));
    context.args.expectEnd();
    return plate;
}

int listVehicles(CommandContext& context)
{
    // listAll works with any catalogue whose forEach passes each store::Record to a callback.
    return listAll(context, vehicles::Vehicles(context.program));
}

// Left out: empty texts and capacity 0, as a new vehicle's editor shows them.
int addVehicle(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    // Fields the editor does not show are refused before anything is stored, and the message names
    // the editor.
    allowOnlyFields(object, vehicles::vehicleEditorFields(), VehicleEditor);
    // A blank record with the vehicle table's layout, so every field the JSON leaves out keeps the
    // table's empty value.
    store::Record input(store::findTable(vehicles::VehicleTable));
    // Set before applyJson, so an omitted capacity is stored as 0, while a `POJEMNOSC` given in
    // the JSON still replaces it.
    input.setInteger(QStringLiteral("POJEMNOSC"), 0);
    applyJson(object, input);
    // The record returned by add is printed, so the output shows what was stored rather than what
    // was sent.
    writeJson(context.out, recordToJson(vehicles::Vehicles(context.program).add(input)));
    return ExitSuccess;
}

// The editor opened on the vehicle: the named fields typed over it; the number may change.
int modifyVehicle(CommandContext& context)
{
    const QString plate = takePlate(context);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, vehicles::vehicleEditorFields(), VehicleEditor);
    // The lookup, the change and the write all run inside one company unit.
    const store::Record stored = inCompanyUnit(context, [&] {
        vehicles::Vehicles catalogue(context.program);
        // The vehicle is looked up by the registration number it has now.
        std::optional<store::Record> vehicle = catalogue.find({plate});
        if (!vehicle)
            throw Refusal(vehicles::noVehicleMessage(plate));
        // Only the fields named in the object are overwritten; every other field keeps its stored
        // value.
        applyJson(object, *vehicle);
        // The key passed is the old number while the record may carry a new one, which is how the
        // registration number can change.
        return catalogue.modify({plate}, *vehicle);
    });
    writeJson(context.out, recordToJson(stored));
    return ExitSuccess;
}

int deleteVehicle(CommandContext& context)
{
    const QString plate = takePlate(context);
    // remove returns false when no vehicle has that number, and that becomes a Refusal, so
    // deleting a missing vehicle is an error, not a silent success.
    if (!vehicles::Vehicles(context.program).remove({plate}))
        throw Refusal(vehicles::noVehicleMessage(plate));
    return ExitSuccess;
}

// ---- routes ------------------------------------------------------------------------------------

const QString RouteEditor = QStringLiteral("edytor trasy");

int listRoutes(CommandContext& context)
{
    return listAll(context, vehicles::Routes(context.program));
}

int addRoute(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, vehicles::routeEditorFields(), RouteEditor);
    store::Record input(store::findTable(vehicles::RouteTable));
    // An omitted distance is stored as 0; a `KM` in the JSON replaces it.
    input.setInteger(QStringLiteral("KM"), 0);
    applyJson(object, input);
    writeJson(context.out, recordToJson(vehicles::Routes(context.program).add(input)));
    return ExitSuccess;
}

int modifyRoute(CommandContext& context)
{
    // A route's key is its creation moment (`DataZal`), not any field the editor changes, so
    // editing never moves the key.
    const QDateTime created = takeCreationMoment(context);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, vehicles::routeEditorFields(), RouteEditor);
    const store::Record stored = inCompanyUnit(context, [&] {
        vehicles::Routes routes(context.program);
        std::optional<store::Record> route = routes.find({created});
        if (!route)
            throw Refusal(vehicles::noRouteMessage(created));
        applyJson(object, *route);
        return routes.modify({created}, *route);
    });
    writeJson(context.out, recordToJson(stored));
    return ExitSuccess;
}

int deleteRoute(CommandContext& context)
{
    const QDateTime created = takeCreationMoment(context);
    // A missing route is refused in the same way as a missing vehicle.
    if (!vehicles::Routes(context.program).remove({created}))
        throw Refusal(vehicles::noRouteMessage(created));
    return ExitSuccess;
}

// ---- rates -------------------------------------------------------------------------------------

const QString RateEditor = QStringLiteral("edytor stawki");

QDate takeFirstDay(CommandContext& context)
{
    const QString text = context.args.takePositional(QStringLiteral("ODDNIA"));
    context.args.expectEnd();
    // Surrounding spaces are trimmed, and anything that is not a valid ISO calendar day, such as
    // an impossible month, gives an invalid QDate.
    const QDate day = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!day.isValid())
        throw UsageError(QStringLiteral("ODDNIA to data w postaci RRRR-MM-DD, podano %1.").arg(text));
    return day;
}

int listRates(CommandContext& context)
{
    // Rates come from the program-wide table, so this command needs no company.
    return listAll(context, vehicles::MileageRates(context.program));
}

// Left out: today's date and both rates 0, as the editor prepares a new rate.
int addRate(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, vehicles::rateEditorFields(), RateEditor);
    store::Record input(store::findTable(vehicles::MileageRateTable));
    // A new rate defaults to today's date, which the JSON's `ODDNIA` replaces when given.
    input.setDate(QStringLiteral("ODDNIA"), QDate::currentDate());
    // Both rates start at 0.0, so an omitted rate is stored as zero rather than empty.
    input.setValue(QStringLiteral("POJ_900"), 0.0);
    input.setValue(QStringLiteral("POJ_901"), 0.0);
    applyJson(object, input);
    writeJson(context.out, recordToJson(vehicles::MileageRates(context.program).add(input)));
    return ExitSuccess;
}

int modifyRate(CommandContext& context)
{
    const QDate day = takeFirstDay(context);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, vehicles::rateEditorFields(), RateEditor);
    // Rates live in the program-wide RORODIRO database rather than a company's, so this opens its
    // own unit on that database instead of a company unit.
    store::UnitOfWork unit(context.program.tables().database(store::Alias::RORODIRO));
    vehicles::MileageRates rates(context.program);
    std::optional<store::Record> rate = rates.find({day});
    if (!rate)
        throw Refusal(vehicles::noRateMessage(day));
    applyJson(object, *rate);
    const store::Record stored = rates.modify({day}, *rate);
    // Committed only after modify returns, and the output is written only after the commit.
    unit.commit();
    writeJson(context.out, recordToJson(stored));
    return ExitSuccess;
}

int deleteRate(CommandContext& context)
{
    const QDate day = takeFirstDay(context);
    // A missing rate gives a Refusal naming the day.
    if (!vehicles::MileageRates(context.program).remove({day}))
        throw Refusal(vehicles::noRateMessage(day));
    return ExitSuccess;
}

} // namespace

// Twelve commands, four for each catalogue; the vehicle and route commands set needsCompany, while
// the rate commands leave it at its default, because the rates table is program-wide.
CommandTable vehicleCatalogueCommands()
{
    const QString vehiclesWord = QStringLiteral("vehicles");
    const QString routes = QStringLiteral("routes");
    const QString rates = QStringLiteral("mileage-rates");
    return {
        Command{.words = {vehiclesWord, QStringLiteral("list")},
                .summary = QStringLiteral("pojazdy firmy (tabela pojazdy) w porządku numerów rejestracyjnych"),
                .needsCompany = true,
                .run = listVehicles},
        Command{.words = {vehiclesWord, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje pojazd podany obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = addVehicle},
        Command{.words = {vehiclesWord, QStringLiteral("modify")},
                .arguments = QStringLiteral("NRREJ"),
                .summary = QStringLiteral("zmienia dane pojazdu polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = modifyVehicle},
        Command{.words = {vehiclesWord, QStringLiteral("delete")},
                .arguments = QStringLiteral("NRREJ"),
                .summary = QStringLiteral("usuwa pojazd (jego przejazdy i wydatki zostają)"),
                .needsCompany = true,
                .run = deleteVehicle},
        Command{.words = {rates, QStringLiteral("list")},
                .summary = QStringLiteral("stawki za 1 km przebiegu (tabela tab_poj) w porządku dat"),
                .run = listRates},
        Command{.words = {rates, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje stawkę podaną obiektem JSON na wejściu"),
                .run = addRate},
        Command{.words = {rates, QStringLiteral("modify")},
                .arguments = QStringLiteral("ODDNIA"),
                .summary = QStringLiteral("zmienia stawkę z tego dnia polami obiektu JSON z wejścia"),
                .run = modifyRate},
        Command{.words = {rates, QStringLiteral("delete")},
                .arguments = QStringLiteral("ODDNIA"),
                .summary = QStringLiteral("usuwa stawkę z tego dnia"),
                .run = deleteRate},
        Command{.words = {routes, QStringLiteral("list")},
                .summary = QStringLiteral("słownik tras przejazdów (tabela trasy)"),
                .needsCompany = true,
                .run = listRoutes},
        Command{.words = {routes, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje trasę podaną obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = addRoute},
        Command{.words = {routes, QStringLiteral("modify")},
                .arguments = QStringLiteral("KLUCZ"),
                .summary = QStringLiteral("zmienia trasę o tej chwili wprowadzenia (DataZal) polami obiektu JSON"),
                .needsCompany = true,
                .run = modifyRoute},
        Command{.words = {routes, QStringLiteral("delete")},
                .arguments = QStringLiteral("KLUCZ"),
                .summary = QStringLiteral("usuwa trasę o tej chwili wprowadzenia (DataZal)"),
                .needsCompany = true,
                .run = deleteRoute},
    };
}

} // namespace cli
