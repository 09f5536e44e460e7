#pragma once
// What a vehicle's trips are worth and how much of its costs may be booked: each trip is worth its
// kilometres at the rate per kilometre in force on its day for the vehicle's engine, rounded to
// grosze; the monthly settlement compares the limit these values make, cumulated from January,
// with the documented costs cumulated likewise.

#include "store/money.h"
#include "store/record.h"

#include <QString>

#include <array>

namespace shell {
class Program;
}

namespace vehicles {

// The day of a trip or document: day `DZIEN` of month `MC` of the working year.
QDate recordDate(const store::Record& record, int workingYear);

// RoundToStep(0.01, KM × rate): the trip's kilometres at `rate`, rounded to grosze (positive
// halves up).
Money tripValueAt(int kilometres, double rate);

// The rate in force on the trip's day for an engine of `capacity` cm3, and the trip's value at it.
struct TripValue {
    double rate = 0;
    Money value;
};
TripValue tripValue(shell::Program& program, const store::Record& trip, int capacity);

// One month of the settlement.
struct VehicleSettlementMonth {
    Money L;  // limit of the month: the values of its trips
    Money LC; // cumulative limit from January
    Money W;  // documented costs of the month: the gross of its documents
    Money WC; // cumulative costs from January
    Money K;  // booked before: what was to be booked in the earlier months
    Money D;  // to book this month: L when WC ≥ LC, otherwise W
};
using VehicleSettlement = std::array<VehicleSettlementMonth, 12>;

// The settlement of the vehicle's trips and documents (matched by the trimmed registration
// number) from January up to month M (1..12) of the working year; the months after M are 0.
VehicleSettlement ComputeVehicleSettlement(shell::Program& program, const QString& plate, int M, int capacity);

} // namespace vehicles
