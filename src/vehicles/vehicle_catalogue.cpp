/*
 * Supplies the vehicle-specific hooks of the shared keyed catalogue. The key is the registration
 * number after capitalCode; input passes through vehicleInput before it is stored; checkStored
 * refuses a number already held by another vehicle. takenAtOnce lets a caller skip the list when
 * the nearest stored number is exactly the typed one.
 */
#include "vehicles/vehicle_catalogue.h"

#include "shell/input_rules.h"
#include "store/schema_fields.h"

namespace vehicles {

QString noVehicleMessage(const QString& plate)
{
    // The number is shown normalized the same way keys are, so the message names what was actually
    // searched for.
    return QStringLiteral("W ewidencji nie ma pojazdu o numerze rejestracyjnym %1.").arg(shell::capitalCode(plate));
}

SelectedVehicle vehicleSelection(const store::Record& vehicle)
{
    using namespace db;
    // The brace order must follow SelectedVehicle's members (number, owner, capacity, make), not
    // the editor's field order.
    return {vehicle.get(pojazdy::NRREJ), vehicle.get(pojazdy::WLASCICiel), vehicle.get(pojazdy::POJEMNOSC),
            vehicle.get(pojazdy::MARKA)};
}

const QStringList& vehicleEditorFields()
{
    using namespace db;
    // A function-local static built on the first call, so the returned reference stays valid for
    // the program's life.
    static const QStringList fields{pojazdy::NRREJ.qname(), pojazdy::MARKA.qname(), pojazdy::WLASCICiel.qname(),
                                    pojazdy::POJEMNOSC.qname()};
    return fields;
}

store::Record vehicleInput(const store::Record& input)
{
    using namespace db;
    // Working on a copy means only the number is rewritten; make, owner and capacity are stored
    // exactly as typed once they pass the checks.
    store::Record checked = input;
    const QString plate = shell::capitalCode(input.get(pojazdy::NRREJ));
    // Length is checked after normalizing, so blanks around the number do not count against the
    // field's width.
    shell::checkTypedLength(plate, pojazdy::NRREJ);
    for (const store::TextField& text : {pojazdy::MARKA, pojazdy::WLASCICiel})
        shell::checkTypedLength(input.get(text), text);
    // Zero is an accepted capacity.
    shell::checkRange(input.get(pojazdy::POJEMNOSC), 0, HighestCapacity, pojazdy::POJEMNOSC.qname());
    checked.set(pojazdy::NRREJ, plate);
    return checked;
}

Vehicles::Vehicles(shell::Program& program)
    : shell::KeyedCatalogue(program, {.table = db::pojazdy::table,
                                      .keyFields = {db::pojazdy::NRREJ},
                                      .editorFields = {db::pojazdy::NRREJ, db::pojazdy::MARKA, db::pojazdy::WLASCICiel,
                                                       db::pojazdy::POJEMNOSC},
                                      .missingMessage = [](const Key& key) { return noVehicleMessage(key.value(0).toString()); }})
{
}

shell::KeyedCatalogue::Key Vehicles::normalizedKey(const Key& key) const
{
    return {shell::capitalCode(key.value(0).toString())};
}

store::Record Vehicles::normalized(const store::Record& input) const
{
    return vehicleInput(input);
}

void Vehicles::checkStored(const store::Record& input, const std::optional<Key>& own) const
{
    // `own` is the key of the vehicle being changed, so keeping its own number is not a clash; for
    // a new vehicle it is empty and any match is refused.
    if (isKeyTaken({input.get(db::pojazdy::NRREJ)}, own))
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, shell::CatalogueRefusal::errorCaption(),
                                      DuplicateVehicleMessage);
}

std::optional<SelectedVehicle> Vehicles::takenAtOnce(const QString& typed) const
{
    const QString plate = shell::capitalCode(typed);
    // The nearest record may be a later number. Only an exact match is taken: " wa 1 " becomes "WA
    // 1", and a nearest "WA 10" returns nothing, so the caller opens the list.
    const std::optional<store::Record> at = nearest({plate});
    if (!at || at->get(db::pojazdy::NRREJ) != plate)
        return std::nullopt;
    return vehicleSelection(*at);
}

} // namespace vehicles
