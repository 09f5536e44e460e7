#pragma once
// The three statements of one vehicle and one month of the working year: the trips with their
// values ("Przejazdy"), the cost documents ("Poniesione koszty"), and the settlement from January
// ("Rozliczenie za miesiąc"). Each is laid out as the preview shows it.

#include "report/report.h"
#include "vehicles/vehicle_catalogue.h"

#include <QString>

#include <optional>

namespace shell {
class Program;
}

namespace vehicles {

enum class VehicleStatement { Trips, Costs, Settlement };

inline const QString TripStatementTitle = QStringLiteral("Ewidencja przebiegu pojazdu za okres");
inline const QString CostStatementTitle =
    QStringLiteral("Ewidencja wydatków związanych z eksploatacją pojazdu prywatnego za okres");
inline const QString SettlementTitle =
    QStringLiteral("Rozliczenie używania prywatnego pojazdu do celów służbowych za miesiąc");

// The statement dialog's choices, in order: "Przejazdy", "Poniesione koszty", "Rozliczenie za miesiąc".
QStringList vehicleStatementItems();
// "przejazdy", "koszty", "rozliczenie" as the command line names them.
std::optional<VehicleStatement> vehicleStatementFromKey(const QString& key);

// The company line of the statements' header: name; postal code and town; street, house "/" flat,
// each trimmed; the "/" is there also without a flat.
QString vehicleCompanyLine(const store::Record& company);

// "Nr rejestracyjny pojazdu:…  ; Opis pojazdu:… ; Właściciel pojazdu:… ; Pojemność silnika:…"
QString vehicleLine(const SelectedVehicle& vehicle);

// The statement for `month` (1..12). `vehicle` carries the registration number as typed, which
// chooses the records, and the make, owner and capacity of the vehicle last looked up.
report::Document layoutVehicleStatement(shell::Program& program, VehicleStatement which, int month,
                                        const SelectedVehicle& vehicle, const report::PageReady& pageReady = {});

} // namespace vehicles
