#pragma once
// The company's vehicles `pojazdy`: registration number, make, owner and engine capacity. Trips
// and expense documents name a vehicle by its number only, so changing or deleting a vehicle
// leaves them under the number they were entered with.

#include "store/record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace shell {
class Program;
}

namespace vehicles {

inline const QString VehicleTable = QStringLiteral("pojazdy");
inline const QString DuplicateVehicleMessage =
    QStringLiteral("W bazie istnieje już pojazd o podanym numerze rejestracyjnym");
inline constexpr int PlateWidth = 8;
inline constexpr int HighestCapacity = 32000;

// What the vehicle list hands to its caller on OK.
struct SelectedVehicle {
    QString NRREJ;
    QString WLASCICiel;
    int POJEMNOSC = 0;
    QString MARKA;
};
SelectedVehicle vehicleSelection(const store::Record& vehicle);

// The editor's four fields.
const QStringList& vehicleEditorFields();

// The editor's fields as they are checked and stored: the registration number without blanks
// around it and in capitals. Refuses (shell::InputRefusal, naming the field) a text longer than
// its box and a capacity outside 0..32000.
store::Record vehicleInput(const store::Record& input);

class Vehicles {
public:
    explicit Vehicles(shell::Program& program);

    // Every vehicle in registration-number order, each handed over as it is read.
    void forEach(const std::function<void(const store::Record&)>& visit) const;
    std::optional<store::Record> find(const QString& plate) const;
    // Where the list stands for a typed number: the first vehicle whose number equals or follows
    // it, the last one when every number precedes it, nothing when there are no vehicles.
    std::optional<store::Record> nearest(const QString& plate) const;
    // The vehicle a caller takes without opening the list: the nearest one, when its number is
    // the typed text (trimmed, in capitals).
    std::optional<SelectedVehicle> takenAtOnce(const QString& typed) const;

    // OK of the editor. Refused with the duplicate message (caption "Błąd") when another vehicle
    // has the number; nothing is written then. `modify` may change the number. Both return the
    // stored record.
    store::Record add(const store::Record& input);
    store::Record modify(const QString& plate, const store::Record& input);
    // Deletes the vehicle; its trips and documents stay. Returns whether there was one.
    bool remove(const QString& plate);

private:
    shell::Program& program_;
};

} // namespace vehicles
