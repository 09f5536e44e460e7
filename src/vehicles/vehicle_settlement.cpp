/*
 * Values trips and builds one vehicle's monthly settlement. A trip's value uses the mileage rate
 * in force on its date for the given engine capacity. ComputeVehicleSettlement first sums trip
 * values and document gross per month for months 1..M, then walks those months in order, carrying
 * the cumulative limit, the cumulative costs and the amount booked so far.
 */
#include "vehicles/vehicle_settlement.h"

#include "shell/program.h"
#include "shell/round_to_step.h"
#include "vehicles/mileage_rates.h"
#include "vehicles/vehicle_records.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace vehicles {

namespace {

// The vehicle's records of months 1..M.
std::unique_ptr<store::Cursor> openUpTo(shell::Program& program, const QString& table, const QString& plate, int M)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, table);
    cursor->setPageSize(512);
    // The number is matched trimmed, as the statements also do.
    cursor->restrictEqual(QStringLiteral("NRREJ"), plate.trimmed());
    cursor->restrictBetween(QStringLiteral("MC"), 1, M);
    return cursor;
}

} // namespace

QDate recordDate(const store::Record& record, int workingYear)
{
    // The clamps keep the date valid even for stored values out of range. For example, DZIEN 31
    // with MC 4 gives 30 April.
    const QDate first(workingYear, std::clamp(record.integer(QStringLiteral("MC")), 1, 12), 1);
    return first.addDays(std::clamp(record.integer(QStringLiteral("DZIEN")), 1, first.daysInMonth()) - 1);
}

Money tripValueAt(int kilometres, double rate)
{
    // A multiple of 0.01 in floating point: whole grosze once rounded to the nearest.
    const double value = shell::RoundToStep(0.01, static_cast<double>(kilometres) * rate);
    // The rounded double can fall just below a whole number of grosze (1233.9999… for 12.34), so
    // llround gives the integer count.
    return Money::fromGrosze(std::llround(value * 100));
}

TripValue tripValue(shell::Program& program, const store::Record& trip, int capacity)
{
    TripValue result;
    result.rate = MileageRateOn(program, recordDate(trip, program.state().WorkingYear), capacity);
    result.value = tripValueAt(trip.integer(QStringLiteral("KM")), result.rate);
    return result;
}

VehicleSettlement ComputeVehicleSettlement(shell::Program& program, const QString& plate, int M, int capacity)
{
    VehicleSettlement months{};
    const auto at = [&](const store::Record& record) -> VehicleSettlementMonth& {
        // Index MC-1 stays within the array because the cursors only yield months 1..M.
        return months[static_cast<size_t>(record.integer(QStringLiteral("MC")) - 1)];
    };
    for (auto trips = openUpTo(program, TripTable, plate, M); !trips->eof(); trips->next())
        at(trips->record()).L += tripValue(program, trips->record(), capacity).value;
    for (auto costs = openUpTo(program, CostTable, plate, M); !costs->eof(); costs->next())
        at(costs->record()).W += costs->record().money(QStringLiteral("Brutto"));

    Money limit, costs, booked;
    for (size_t m = 0; m < static_cast<size_t>(M); ++m) {
        VehicleSettlementMonth& month = months[m];
        limit += month.L;
        costs += month.W;
        month.LC = limit;
        month.WC = costs;
        // Example: L 300 and W 500 with LC 300 and WC 500 give D = 300, the limit. With W 200 and
        // WC 200, costs stay under the limit and D = 200.
        month.D = month.WC >= month.LC ? month.L : month.W;
        // K is read before this month's D is added, so it holds only the earlier months' D.
        month.K = booked;
        booked += month.D;
    }
    return months;
}

} // namespace vehicles
