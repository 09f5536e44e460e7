#include "vehicles/vehicle_catalogue.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace vehicles {

namespace {

std::unique_ptr<store::Cursor> openVehicles(shell::Program& program)
{
    return program.tables().open(store::Alias::RORODIROFIRMA, VehicleTable);
}

QString noVehicleMessage(const QString& plate)
{
    return QStringLiteral("W ewidencji nie ma pojazdu o numerze rejestracyjnym %1.").arg(plate);
}

} // namespace

SelectedVehicle vehicleSelection(const store::Record& vehicle)
{
    return {vehicle.text(QStringLiteral("NRREJ")), vehicle.text(QStringLiteral("WLASCICiel")),
            vehicle.integer(QStringLiteral("POJEMNOSC")), vehicle.text(QStringLiteral("MARKA"))};
}

const QStringList& vehicleEditorFields()
{
    static const QStringList fields{QStringLiteral("NRREJ"), QStringLiteral("MARKA"), QStringLiteral("WLASCICiel"),
                                    QStringLiteral("POJEMNOSC")};
    return fields;
}

store::Record vehicleInput(const store::Record& input)
{
    store::Record checked = input;
    const QString plate = shell::capitalCode(input.text(QStringLiteral("NRREJ")));
    shell::checkTypedLength(plate, PlateWidth, QStringLiteral("NRREJ"));
    shell::checkTypedLength(input.text(QStringLiteral("MARKA")), 20, QStringLiteral("MARKA"));
    shell::checkTypedLength(input.text(QStringLiteral("WLASCICiel")), 30, QStringLiteral("WLASCICiel"));
    shell::checkRange(input.integer(QStringLiteral("POJEMNOSC")), 0, HighestCapacity, QStringLiteral("POJEMNOSC"));
    checked.setText(QStringLiteral("NRREJ"), plate);
    return checked;
}

Vehicles::Vehicles(shell::Program& program) : program_(program) {}

void Vehicles::forEach(const std::function<void(const store::Record&)>& visit) const
{
    auto cursor = openVehicles(program_);
    for (; !cursor->eof(); cursor->next())
        visit(cursor->record());
}

std::optional<store::Record> Vehicles::find(const QString& plate) const
{
    auto cursor = openVehicles(program_);
    if (!cursor->findKey({shell::capitalCode(plate)}))
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> Vehicles::nearest(const QString& plate) const
{
    auto cursor = openVehicles(program_);
    if (cursor->isEmpty())
        return std::nullopt;
    cursor->findNearest({plate});
    if (cursor->eof())
        cursor->last();
    return cursor->record();
}

std::optional<SelectedVehicle> Vehicles::takenAtOnce(const QString& typed) const
{
    const QString plate = shell::capitalCode(typed);
    const std::optional<store::Record> at = nearest(plate);
    if (!at || at->text(QStringLiteral("NRREJ")) != plate)
        return std::nullopt;
    return vehicleSelection(*at);
}

store::Record Vehicles::add(const store::Record& input)
{
    const store::Record checked = vehicleInput(input);
    auto cursor = openVehicles(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (cursor->findKey({checked.text(QStringLiteral("NRREJ"))}))
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"),
                                      DuplicateVehicleMessage);
    cursor->append();
    for (const QString& field : vehicleEditorFields())
        cursor->buffer().setValue(field, checked.value(field));
    cursor->post();
    work.commit();
    return cursor->record();
}

store::Record Vehicles::modify(const QString& plate, const store::Record& input)
{
    const store::Record checked = vehicleInput(input);
    auto cursor = openVehicles(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (!cursor->findKey({shell::capitalCode(plate)}))
        throw store::StoreError(noVehicleMessage(plate));
    const int64_t changed = cursor->record().rowId();
    auto others = openVehicles(program_);
    if (others->findKey({checked.text(QStringLiteral("NRREJ"))}) && others->record().rowId() != changed)
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"),
                                      DuplicateVehicleMessage);
    cursor->edit();
    for (const QString& field : vehicleEditorFields())
        cursor->buffer().setValue(field, checked.value(field));
    cursor->post();
    work.commit();
    return cursor->record();
}

bool Vehicles::remove(const QString& plate)
{
    auto cursor = openVehicles(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (!cursor->findKey({shell::capitalCode(plate)}))
        return false;
    cursor->remove();
    work.commit();
    return true;
}

} // namespace vehicles
