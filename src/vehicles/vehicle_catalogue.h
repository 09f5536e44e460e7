#pragma once
// The company's vehicles `pojazdy`: registration number, make, owner and engine capacity. Trips
// and expense documents name a vehicle by its number only, so changing or deleting a vehicle
// leaves them under the number they were entered with.

#include "shell/keyed_catalogue.h"
#include "store/record.h"
#include "store/schema_fields.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vehicles {

inline const QString VehicleTable = QStringLiteral("pojazdy");
inline const QString DuplicateVehicleMessage =
    QStringLiteral("W bazie istnieje już pojazd o podanym numerze rejestracyjnym");
inline constexpr int PlateWidth = db::pojazdy::NRREJ.width; // the box as wide as the field
inline constexpr int HighestCapacity = 32000;

// What the vehicle list hands to its caller on OK.
struct SelectedVehicle {
    QString NRREJ;
    QString WLASCICiel;
    int POJEMNOSC = 0;
    QString MARKA;
};
SelectedVehicle vehicleSelection(const store::Record& vehicle);

// "W ewidencji nie ma pojazdu o numerze rejestracyjnym …": the number as typed, trimmed, in capitals.
QString noVehicleMessage(const QString& plate);

// The editor's four fields.
const QStringList& vehicleEditorFields();

// The editor's fields as they are checked and stored: the registration number without blanks
// around it and in capitals. Refuses (shell::InputRefusal, naming the field) a text longer than
// its box and a capacity outside 0..32000.
store::Record vehicleInput(const store::Record& input);

// The vehicles, keyed by their registration number ({NRREJ}: trimmed, in capitals), in number
// order. Add and modify take the editor's fields as vehicleInput checks them; another vehicle
// with the number is refused with the duplicate message (caption "Błąd") and nothing is written.
// `modify` may change the number. Deleting a vehicle leaves its trips and documents.
class Vehicles : public shell::KeyedCatalogue {
public:
    explicit Vehicles(shell::Program& program);

    // The vehicle a caller takes without opening the list: the nearest one, when its number is
    // the typed text (trimmed, in capitals).
    std::optional<SelectedVehicle> takenAtOnce(const QString& typed) const;

protected:
    Key normalizedKey(const Key& key) const override;
    store::Record normalized(const store::Record& input) const override;
    void checkStored(const store::Record& input, const std::optional<Key>& own) const override;
};

} // namespace vehicles
