/*
 * Gives each vehicle-window test a fresh folder, a Program over it and a MessageRecorder. SetUp
 * adds a company through the catalogue and opens it before the test body runs. The helpers then
 * store vehicles and trips through the same vehicles operations the windows use, so those rows
 * exist when a window is driven.
 */
#pragma once
// A company of working year 2026 for the vehicle windows, with messages recorded.

#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/schema.h"
#include "support/message_recorder.h"
#include "support/test_folder.h"
#include "support/window_driving.h"
#include "vehicles/mileage_rates.h"
#include "vehicles/vehicle_catalogue.h"
#include "vehicles/vehicle_records.h"

#include <gtest/gtest.h>

class VehicleWindowsTest : public ::testing::Test {
protected:
    TestFolder folder;
    // Members are initialised in declaration order, so folder must stay declared above program,
    // whose constructor takes folder.path().
    shell::Program program{folder.path()};
    MessageRecorder recorder;

    void SetUp() override
    {
        shell::CompanyCatalogue catalogue(program);
        // The folder name is read back from the entry that add() creates, so openCompany opens
        // that new company's folder.
        const QString folderName = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folderName);
        program.state().WorkingYear = 2026;
        program.state().CurrentMonth = 3;
    }

    void addVehicle(const QString& plate, int capacity, const QString& make = QStringLiteral("Opel Astra"))
    {
        store::Record r(store::findTable(vehicles::VehicleTable));
        r.setText(QStringLiteral("NRREJ"), plate);
        r.setText(QStringLiteral("MARKA"), make);
        r.setInteger(QStringLiteral("POJEMNOSC"), capacity);
        vehicles::Vehicles(program).add(r);
    }

    store::Record addTrip(int month, int day, const QString& plate, int km)
    {
        // newRecordInput supplies the day and the starting values of every field not set below;
        // with no current row it copies nothing from another trip.
        store::Record r = vehicles::newRecordInput(vehicles::VehicleRecordKind::Trips, std::nullopt, day);
        r.setText(QStringLiteral("NRREJ"), plate);
        r.setText(QStringLiteral("Start"), QStringLiteral("Kraków"));
        r.setText(QStringLiteral("Stop"), QStringLiteral("Tarnów"));
        r.setText(QStringLiteral("CEL"), QStringLiteral("Serwis"));
        r.setInteger(QStringLiteral("KM"), km);
        return vehicles::VehicleRecords(program, vehicles::VehicleRecordKind::Trips).add(month, r);
    }

    QStringList messagesShown() const
    {
        QStringList texts;
        for (const auto& m : recorder.shown)
            texts << m.text;
        return texts;
    }
};
