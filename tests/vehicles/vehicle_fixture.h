/*
 * Extends CompanyTest with helpers that build a record from plain values and store it through the
 * vehicles catalogue, rate or record operations, so any check those operations make applies to
 * fixture data too. Trips and costs start from newRecordInput with no current row and are added to
 * the given month. Both return the stored record, so tests can read its DataZal or computed
 * fields. A refusal thrown by an operation is not caught here.
 */
#pragma once
// A company of working year 2026 with helpers that enter vehicles, rates, trips and cost
// documents through the same operations as the windows.

#include "ledger/ledger_fixture.h"
#include "store/schema.h"
#include "vehicles/mileage_rates.h"
#include "vehicles/vehicle_catalogue.h"
#include "vehicles/vehicle_records.h"

class VehicleCompanyTest : public CompanyTest {
protected:
    void addVehicle(const QString& plate, int capacity, const QString& make = QStringLiteral("Opel Astra"),
                    const QString& owner = QStringLiteral("Jan Nowak"))
    {
        store::Record r(store::findTable(vehicles::VehicleTable));
        r.setText(QStringLiteral("NRREJ"), plate);
        r.setText(QStringLiteral("MARKA"), make);
        r.setText(QStringLiteral("WLASCICiel"), owner);
        r.setInteger(QStringLiteral("POJEMNOSC"), capacity);
        vehicles::Vehicles(program).add(r);
    }

    void addRate(const QDate& from, double upTo900, double from901)
    {
        store::Record r(store::findTable(vehicles::MileageRateTable));
        r.setDate(QStringLiteral("ODDNIA"), from);
        r.setValue(QStringLiteral("POJ_900"), upTo900);
        r.setValue(QStringLiteral("POJ_901"), from901);
        vehicles::MileageRates(program).add(r);
    }

    store::Record addTrip(int month, int day, const QString& plate, int km, const QString& start = QStringLiteral("Kraków"),
                          const QString& stop = QStringLiteral("Warszawa"), const QString& purpose = QStringLiteral("Spotkanie z klientem"))
    {
        // The day goes into the editor's starting record, while the month is passed separately to
        // add.
        store::Record r = vehicles::newRecordInput(vehicles::VehicleRecordKind::Trips, std::nullopt, day);
        r.setText(QStringLiteral("NRREJ"), plate);
        r.setText(QStringLiteral("Start"), start);
        r.setText(QStringLiteral("Stop"), stop);
        r.setText(QStringLiteral("CEL"), purpose);
        r.setInteger(QStringLiteral("KM"), km);
        return vehicles::VehicleRecords(program, vehicles::VehicleRecordKind::Trips).add(month, r);
    }

    // Amounts arrive as decimal strings through zl, so tests state them exactly. Brutto is not set
    // here, since VehicleRecords computes it on save.
    store::Record addCost(int month, int day, const QString& plate, const char* net, const char* vat,
                          const QString& document = QStringLiteral("FV/1"), const QString& description = QStringLiteral("Paliwo"))
    {
        store::Record r = vehicles::newRecordInput(vehicles::VehicleRecordKind::Costs, std::nullopt, day);
        r.setText(QStringLiteral("NRREJ"), plate);
        r.setText(QStringLiteral("NRDok"), document);
        r.setText(QStringLiteral("Opis"), description);
        r.setMoney(QStringLiteral("Netto"), zl(net));
        r.setMoney(QStringLiteral("VAT"), zl(vat));
        return vehicles::VehicleRecords(program, vehicles::VehicleRecordKind::Costs).add(month, r);
    }
};
