// Trips and cost documents month by month: what a new record's editor starts with, the checks
// of the editors, the gross of a document, and a record that keeps its month and creation moment.

#include "shell/input_rules.h"
#include "vehicle_fixture.h"

namespace {

using namespace vehicles;

using VehicleRecordsTest = VehicleCompanyTest;

TEST_F(VehicleRecordsTest, ADocumentsGrossIsItsNetPlusVatOnEverySave)
{
    VehicleRecords costs(program, VehicleRecordKind::Costs);
    // The lower-case plate and document number come back in capitals, so these texts are
    // normalised on add.
    const store::Record stored = addCost(3, 5, QStringLiteral("kr 55"), "100.00", "22.00", QStringLiteral("fv/7"));
    EXPECT_EQ(stored.money(QStringLiteral("Brutto")), zl("122.00"));
    EXPECT_EQ(stored.text(QStringLiteral("NRREJ")), QStringLiteral("KR 55"));
    EXPECT_EQ(stored.text(QStringLiteral("NRDok")), QStringLiteral("FV/7"));

    // The copy keeps DataZal, and modify is keyed by that moment.
    store::Record changed = stored;
    changed.setMoney(QStringLiteral("Netto"), zl("200.00"));
    const QDateTime created = stored.dateTime(QStringLiteral("DataZal"));
    EXPECT_EQ(costs.modify(created, changed).money(QStringLiteral("Brutto")), zl("222.00"));
    // Amounts are kept to the grosz, as the editor's two decimals show them.
    changed.setMoney(QStringLiteral("VAT"), zl("0.125"));
    // 200.00 + 0.125 = 200.125, and the expected gross of 200.13 shows the half grosz going up.
    EXPECT_EQ(costs.modify(created, changed).money(QStringLiteral("Brutto")), zl("200.13"));
}

TEST_F(VehicleRecordsTest, TheDayLiesInTheMonthOfTheWorkingYear)
{
    // preparedDay clamps the day to the month's length: 31 becomes 28 in February 2026 and 29 in
    // leap year 2028, while days that fit pass unchanged.
    EXPECT_EQ(preparedDay(31, 2026, 2), 28);
    EXPECT_EQ(preparedDay(31, 2028, 2), 29);
    EXPECT_EQ(preparedDay(15, 2026, 2), 15);
    EXPECT_EQ(preparedDay(31, 2026, 12), 31);

    // add checks the day against the working year's calendar instead of clamping it, so 29
    // February 2026 is refused under DZIEN and only one trip is stored.
    addTrip(2, 28, QStringLiteral("KR 55"), 10);
    try {
        addTrip(2, 29, QStringLiteral("KR 55"), 10);
        ADD_FAILURE() << "29 February 2026 was taken";
    } catch (const shell::InputRefusal& e) {
        EXPECT_EQ(e.field(), QStringLiteral("DZIEN"));
    }
    EXPECT_EQ(count(TripTable), 1);
}

TEST_F(VehicleRecordsTest, InputOutsideTheEditorsControlsIsRefusedNamingTheField)
{
    VehicleRecords trips(program, VehicleRecordKind::Trips);
    // Sets one field of a fresh trip and returns the field named by the refusal, or "not refused"
    // when add accepts it.
    const auto refusedField = [&](int month, const char* field, const QVariant& value) {
        store::Record r = newRecordInput(VehicleRecordKind::Trips, std::nullopt, 1);
        r.setValue(QString::fromLatin1(field), value);
        try {
            trips.add(month, r);
        } catch (const shell::InputRefusal& e) {
            return e.field();
        }
        return QStringLiteral("not refused");
    };
    // Months 0 and 13 are refused as MC. Day 0, day 31 in April, 32001 km, the text "123" in
    // NRKOL, a nine-character plate and a 41-character CEL are each refused under their own name.
    EXPECT_EQ(refusedField(0, "KM", 1), QStringLiteral("MC"));
    EXPECT_EQ(refusedField(13, "KM", 1), QStringLiteral("MC"));
    EXPECT_EQ(refusedField(3, "DZIEN", 0), QStringLiteral("DZIEN"));
    EXPECT_EQ(refusedField(4, "DZIEN", 31), QStringLiteral("DZIEN"));
    EXPECT_EQ(refusedField(3, "KM", 32001), QStringLiteral("KM"));
    EXPECT_EQ(refusedField(3, "NRKOL", QStringLiteral("123")), QStringLiteral("NRKOL"));
    EXPECT_EQ(refusedField(3, "NRREJ", QStringLiteral("ABCDEFGHI")), QStringLiteral("NRREJ"));
    EXPECT_EQ(refusedField(3, "CEL", QString(41, QLatin1Char('c'))), QStringLiteral("CEL"));
    // Besides naming a field, a month-0 refusal carries a fixed message, compared here exactly.
    try {
        trips.add(0, newRecordInput(VehicleRecordKind::Trips, std::nullopt, 1));
    } catch (const shell::InputRefusal& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać przejazd"));
    }
    // No refused input may reach the table.
    EXPECT_EQ(count(TripTable), 0);
    // Not checked: a vehicle missing from the catalogue, an empty number, a zero distance.
    EXPECT_EQ(refusedField(3, "NRREJ", QString()), QStringLiteral("not refused"));
}

TEST_F(VehicleRecordsTest, ANewRecordStartsFromTheVehicleOfTheCurrentRow)
{
    const store::Record trip = addTrip(3, 5, QStringLiteral("KR 55"), 120);
    // A new trip made from a current row copies only NRREJ; Start and KM start empty, and the day
    // is the one passed in.
    const store::Record newTrip = newRecordInput(VehicleRecordKind::Trips, trip, 7);
    EXPECT_EQ(newTrip.text(QStringLiteral("NRREJ")), QStringLiteral("KR 55"));
    EXPECT_EQ(newTrip.integer(QStringLiteral("DZIEN")), 7);
    EXPECT_EQ(newTrip.text(QStringLiteral("Start")), QString());
    EXPECT_EQ(newTrip.integer(QStringLiteral("KM")), 0);
    EXPECT_EQ(newRecordInput(VehicleRecordKind::Trips, std::nullopt, 1).text(QStringLiteral("NRREJ")), QString());

    const store::Record cost = addCost(3, 5, QStringLiteral("KR 55"), "10", "2", QStringLiteral("R/1"), QStringLiteral("Myjnia"));
    // A new cost copies NRREJ and Opis but leaves NRDok and the amounts empty.
    const store::Record newCost = newRecordInput(VehicleRecordKind::Costs, cost, 5);
    EXPECT_EQ(newCost.text(QStringLiteral("NRREJ")), QStringLiteral("KR 55"));
    EXPECT_EQ(newCost.text(QStringLiteral("Opis")), QStringLiteral("Myjnia"));
    EXPECT_EQ(newCost.text(QStringLiteral("NRDok")), QString());
    EXPECT_EQ(newCost.money(QStringLiteral("Netto")), Money());
}

TEST_F(VehicleRecordsTest, RecordsOfTheSameDayVehicleAndNumberAreKeptAndAChangeKeepsMonthAndMoment)
{
    const store::Record first = addTrip(3, 5, QStringLiteral("KR 55"), 120);
    const store::Record second = addTrip(3, 5, QStringLiteral("KR 55"), 130);
    addTrip(4, 1, QStringLiteral("KR 55"), 10);
    VehicleRecords trips(program, VehicleRecordKind::Trips);
    int march = 0, all = 0;
    // Two trips of the same day and plate are both stored, as DataZal keys them; month 0 makes
    // forEach visit every month.
    trips.forEach(3, [&](const store::Record&) { ++march; });
    trips.forEach(0, [&](const store::Record&) { ++all; });
    EXPECT_EQ(march, 2);
    EXPECT_EQ(all, 3);

    store::Record changed = second;
    changed.setInteger(QStringLiteral("DZIEN"), 31);
    changed.setInteger(QStringLiteral("MC"), 4); // not an editor field: the month stays
    // Keyed by second's moment; the changed day is applied while the month and DataZal stay as
    // stored.
    const store::Record stored = trips.modify(second.dateTime(QStringLiteral("DataZal")), changed);
    EXPECT_EQ(stored.integer(QStringLiteral("MC")), 3);
    EXPECT_EQ(stored.integer(QStringLiteral("DZIEN")), 31);
    EXPECT_EQ(stored.dateTime(QStringLiteral("DataZal")), second.dateTime(QStringLiteral("DataZal")));

    // After a remove, find by the same moment gives nothing, and the other trip of that day is
    // untouched.
    EXPECT_TRUE(trips.remove(first.dateTime(QStringLiteral("DataZal"))));
    EXPECT_FALSE(trips.find(first.dateTime(QStringLiteral("DataZal"))));
    EXPECT_TRUE(trips.find(second.dateTime(QStringLiteral("DataZal"))));
}

} // namespace
