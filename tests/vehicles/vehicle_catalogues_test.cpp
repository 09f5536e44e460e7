// The vehicle, route and rate catalogues: the rate in force on a date, the duplicate checks of
// the editors, routes with the same places, and the route search.

#include "ledger/ledger_fixture.h"
#include "shell/input_rules.h"
#include "store/schema.h"
#include "vehicles/mileage_rates.h"
#include "vehicles/route_catalogue.h"
#include "vehicles/vehicle_catalogue.h"

#include <QDateTime>

namespace {

using namespace vehicles;

// Refusal messages are compared character for character, so any change to the catalogue's wording
// has to be made here as well.
const QString duplicateRateText =
    QStringLiteral("W bazie istnieje już stawka z podanego dnia");
const QString duplicateVehicleText =
    QStringLiteral("W bazie istnieje już pojazd o podanym numerze rejestracyjnym");

// Only builds the record; nothing is checked until the record reaches the catalogue under test.
store::Record vehicle(const QString& plate, const QString& make, int capacity, const QString& owner = {})
{
    store::Record r(store::findTable(VehicleTable));
    r.setText(QStringLiteral("NRREJ"), plate);
    r.setText(QStringLiteral("MARKA"), make);
    r.setText(QStringLiteral("WLASCICiel"), owner);
    r.setInteger(QStringLiteral("POJEMNOSC"), capacity);
    return r;
}

// The helper does no range check of its own, so a test can hand MileageRates values it must
// refuse, such as 0.12345, -0.1 or a null date.
store::Record rate(const QDate& from, double upTo900, double from901)
{
    store::Record r(store::findTable(MileageRateTable));
    r.setDate(QStringLiteral("ODDNIA"), from);
    r.setValue(QStringLiteral("POJ_900"), upTo900);
    r.setValue(QStringLiteral("POJ_901"), from901);
    return r;
}

// No key is set here: Routes::add stamps DataZal, and tests read it back from the record that add
// returns.
store::Record route(const QString& start, const QString& stop, int km, const QString& purpose = {})
{
    store::Record r(store::findTable(RouteTable));
    r.setText(QStringLiteral("Start"), start);
    r.setText(QStringLiteral("Stop"), stop);
    r.setInteger(QStringLiteral("KM"), km);
    r.setText(QStringLiteral("CEL"), purpose);
    return r;
}

// The message of what `action` refuses; empty when it is not refused.
template <typename Action>
QString refusalOf(Action action)
{
    // Only shell::CatalogueRefusal is caught; any exception of another type leaves refusalOf, and
    // gtest reports it as a failure of the test.
    try {
        action();
    } catch (const shell::CatalogueRefusal& e) {
        return e.message();
    }
    // Reached only when action returned normally, so an expected refusal must carry a non-empty
    // message to be told apart from none.
    return QString();
}

using VehicleCataloguesTest = CompanyTest;

TEST_F(VehicleCataloguesTest, TheRateInForceIsTheLatestNotAfterTheDateAndTheCapacityChoosesTheColumn)
{
    MileageRates rates(program);
    // With no rate stored, the lookup gives 0.0 rather than a refusal.
    EXPECT_EQ(MileageRateOn(program, QDate(2002, 3, 1), 1200), 0.0) << "an empty table";
    // The later date is added first, so the cases pass only if the lookup orders rows by ODDNIA
    // and not by insertion.
    rates.add(rate(QDate(2002, 7, 1), 0.5, 0.8358));
    rates.add(rate(QDate(2002, 1, 1), 0.4, 0.7));

    // Worked cases: 2002-06-30 falls before the 1 July row, so the 1 January row applies, where
    // 900 takes POJ_900 (0.4) and 901 takes POJ_901 (0.7). 2001-05-05 lies before every row yet
    // expects 0.7, the earliest row's second column. Capacity 0 on 2003-01-01 takes the 1 July
    // row's first column, 0.5.
    const struct {
        QDate date;
        int capacity;
        double expected;
    } cases[] = {
        {QDate(2002, 6, 30), 900, 0.4},  {QDate(2002, 6, 30), 901, 0.7},    {QDate(2002, 7, 1), 900, 0.5},
        {QDate(2002, 7, 1), 901, 0.8358}, {QDate(2001, 5, 5), 1200, 0.7},    {QDate(2003, 1, 1), 0, 0.5},
        {QDate(2002, 1, 1), 1200, 0.7},   {QDate(2002, 12, 31), 1200, 0.8358},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MileageRateOn(program, c.date, c.capacity), c.expected)
            << c.date.toString(Qt::ISODate).toStdString() << " " << c.capacity;
}

TEST_F(VehicleCataloguesTest, ARateDateIsTakenOnceAndRatesKeepFourDecimals)
{
    MileageRates rates(program);
    rates.add(rate(QDate(2002, 1, 1), 0.4, 0.7));
    rates.add(rate(QDate(2002, 7, 1), 0.5, 0.8));
    // A second rate on an ODDNIA already stored is refused.
    EXPECT_EQ(refusalOf([&] { rates.add(rate(QDate(2002, 1, 1), 1, 1)); }), duplicateRateText);
    // modify takes the key of the row to change and the new values; moving the 1 July row onto 1
    // January collides with the other row and gets the same refusal.
    EXPECT_EQ(refusalOf([&] { rates.modify({QDate(2002, 7, 1)}, rate(QDate(2002, 1, 1), 1, 1)); }), duplicateRateText);
    // Its own date is no duplicate; the date may move to a free day.
    rates.modify({QDate(2002, 7, 1)}, rate(QDate(2002, 7, 1), 0.55, 0.85));
    rates.modify({QDate(2002, 7, 1)}, rate(QDate(2002, 8, 1), 0.55, 0.85));
    // Moving the date re-keys the row, so the old date no longer finds it and the new one finds
    // the changed values.
    EXPECT_FALSE(rates.find({QDate(2002, 7, 1)}));
    EXPECT_EQ(rates.find({QDate(2002, 8, 1)})->real(QStringLiteral("POJ_900")), 0.55);

    // 0.12345 has five decimals and is refused. A negative rate and a null date are refused as
    // well, each through a CatalogueRefusal, since refusalOf catches only that type.
    EXPECT_FALSE(refusalOf([&] { rates.add(rate(QDate(2003, 1, 1), 0.12345, 1)); }).isEmpty());
    EXPECT_FALSE(refusalOf([&] { rates.add(rate(QDate(2003, 1, 1), -0.1, 1)); }).isEmpty());
    EXPECT_FALSE(refusalOf([&] { rates.add(rate(QDate(), 0.1, 1)); }).isEmpty());
    // remove reports whether a row was deleted: true the first time, false once the key is gone.
    EXPECT_TRUE(rates.remove({QDate(2002, 1, 1)}));
    EXPECT_FALSE(rates.remove({QDate(2002, 1, 1)}));
}

TEST_F(VehicleCataloguesTest, AVehicleKeepsItsOwnNumberButCannotTakeAnothers)
{
    Vehicles catalogue(program);
    // The plate is stored trimmed and in capitals, so " wa 1234 " becomes "WA 1234". The same
    // normalising makes "kr 55" a duplicate of "KR 55".
    EXPECT_EQ(catalogue.add(vehicle(QStringLiteral(" wa 1234 "), QStringLiteral("Fiat 126p"), 650))
                  .text(QStringLiteral("NRREJ")),
              QStringLiteral("WA 1234"));
    catalogue.add(vehicle(QStringLiteral("KR 55"), QStringLiteral("Opel"), 1200));
    EXPECT_EQ(refusalOf([&] { catalogue.add(vehicle(QStringLiteral("kr 55"), QStringLiteral("x"), 1)); }),
              duplicateVehicleText);

    // Modifying a vehicle under its own plate is no duplicate. Taking another vehicle's plate is
    // one, and the refused modify leaves the stored make as it was.
    const store::Record kept = catalogue.modify({QStringLiteral("WA 1234")},
                                                vehicle(QStringLiteral("WA 1234"), QStringLiteral("Fiat 126p el"), 652));
    EXPECT_EQ(kept.integer(QStringLiteral("POJEMNOSC")), 652);
    EXPECT_EQ(refusalOf([&] {
                  catalogue.modify({QStringLiteral("WA 1234")}, vehicle(QStringLiteral("KR 55"), QStringLiteral("x"), 1));
              }),
              duplicateVehicleText);
    EXPECT_EQ(catalogue.find({QStringLiteral("WA 1234")})->text(QStringLiteral("MARKA")), QStringLiteral("Fiat 126p el"));

    // A change to a free plate re-keys the vehicle, so the old plate no longer finds it.
    catalogue.modify({QStringLiteral("WA 1234")}, vehicle(QStringLiteral("WE 9"), QStringLiteral("Fiat"), 652));
    EXPECT_FALSE(catalogue.find({QStringLiteral("WA 1234")}));
    EXPECT_TRUE(catalogue.find({QStringLiteral("WE 9")}));
}

TEST_F(VehicleCataloguesTest, VehicleInputOutsideTheEditorsBoxesIsRefusedNamingTheField)
{
    // Each case breaks one field and names it: a nine-character plate, a 21-character make, a
    // 31-character owner, and a capacity of 32001 or -1.
    const std::pair<store::Record, QString> cases[] = {
        {vehicle(QStringLiteral("WA123456X"), QStringLiteral("a"), 1), QStringLiteral("NRREJ")},
        {vehicle(QStringLiteral("WA1"), QString(21, QLatin1Char('m')), 1), QStringLiteral("MARKA")},
        {vehicle(QStringLiteral("WA1"), QStringLiteral("a"), 1, QString(31, QLatin1Char('o'))), QStringLiteral("WLASCICiel")},
        {vehicle(QStringLiteral("WA1"), QStringLiteral("a"), 32001), QStringLiteral("POJEMNOSC")},
        {vehicle(QStringLiteral("WA1"), QStringLiteral("a"), -1), QStringLiteral("POJEMNOSC")},
    };
    Vehicles catalogue(program);
    for (const auto& [input, field] : cases) {
        try {
            catalogue.add(input);
            ADD_FAILURE() << "not refused: " << field.toStdString();
        } catch (const shell::InputRefusal& e) {
            EXPECT_EQ(e.field(), field);
        }
    }
    // None of the refused inputs may reach the table.
    EXPECT_EQ(count(VehicleTable), 0);
}

TEST_F(VehicleCataloguesTest, TheVehicleListTakesATypedNumberAtOnceOnlyWhenItIsThere)
{
    Vehicles catalogue(program);
    // nearest on an empty catalogue gives nothing.
    EXPECT_FALSE(catalogue.nearest({QStringLiteral("A")}));
    catalogue.add(vehicle(QStringLiteral("KR 55"), QStringLiteral("Opel"), 1200, QStringLiteral("Jan")));
    catalogue.add(vehicle(QStringLiteral("WA 1"), QStringLiteral("Fiat"), 650));
    // takenAtOnce normalises the typed text like the stored plates and fills a SelectedVehicle
    // only on an exact match; a prefix such as "KR" gives nothing.
    const std::optional<SelectedVehicle> taken = catalogue.takenAtOnce(QStringLiteral("kr 55 "));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->MARKA, QStringLiteral("Opel"));
    EXPECT_EQ(taken->WLASCICiel, QStringLiteral("Jan"));
    EXPECT_EQ(taken->POJEMNOSC, 1200);
    EXPECT_FALSE(catalogue.takenAtOnce(QStringLiteral("KR")));
    // nearest falls back to a neighbouring row instead: "KR" lands on "KR 55", and "ZZ", which
    // sorts after every plate, lands on "WA 1", the last one.
    EXPECT_EQ(catalogue.nearest({QStringLiteral("KR")})->text(QStringLiteral("NRREJ")), QStringLiteral("KR 55"));
    EXPECT_EQ(catalogue.nearest({QStringLiteral("ZZ")})->text(QStringLiteral("NRREJ")), QStringLiteral("WA 1"));
}

TEST_F(VehicleCataloguesTest, RoutesWithTheSamePlacesAreKeptApartByTheirCreationMoment)
{
    Routes routes(program);
    // The key is DataZal, set by add, and not the places; the two adds must get different moments,
    // which the inequality checks.
    const store::Record first = routes.add(route(QStringLiteral("Kraków"), QStringLiteral("Warszawa"), 295));
    const store::Record second = routes.add(route(QStringLiteral("Kraków"), QStringLiteral("Warszawa"), 300));
    EXPECT_NE(first.dateTime(QStringLiteral("DataZal")), second.dateTime(QStringLiteral("DataZal")));
    EXPECT_EQ(count(RouteTable), 2);

    // modify changes the places, distance and purpose but keeps the key, so the route still
    // answers to its old DataZal and the other route is untouched.
    const store::Record changed = routes.modify({first.dateTime(QStringLiteral("DataZal"))},
                                                route(QStringLiteral("Kraków"), QStringLiteral("Łódź"), 270, QStringLiteral("Targi")));
    EXPECT_EQ(changed.dateTime(QStringLiteral("DataZal")), first.dateTime(QStringLiteral("DataZal")));
    EXPECT_EQ(routes.find({second.dateTime(QStringLiteral("DataZal"))})->integer(QStringLiteral("KM")), 300);
    // A 21-character Start is refused.
    EXPECT_EQ(refusalOf([&] { routes.add(route(QString(21, QLatin1Char('x')), QStringLiteral("b"), 1)); }).isEmpty(), false);
    EXPECT_TRUE(routes.remove({second.dateTime(QStringLiteral("DataZal"))}));
    EXPECT_FALSE(routes.remove({second.dateTime(QStringLiteral("DataZal"))}));
}

TEST_F(VehicleCataloguesTest, TheRouteSearchGoesForwardFromTheCurrentRouteAndDoesNotGoRound)
{
    Routes routes(program);
    const store::Record a = routes.add(route(QStringLiteral("Gdańsk"), QStringLiteral("Sopot"), 12));
    const store::Record b = routes.add(route(QStringLiteral("Kraków"), QStringLiteral("Warszawa"), 295));
    const store::Record c = routes.add(route(QStringLiteral("Radom"), QStringLiteral("Łódź"), 140));
    const store::Record d = routes.add(route(QStringLiteral("Warszawa"), QStringLiteral("Płock"), 120));

    // Maps a search result to its key, with a null QDateTime for none, so that results compare by
    // key.
    const auto createdOf = [](const std::optional<store::Record>& r) {
        return r ? r->dateTime(QStringLiteral("DataZal")) : QDateTime();
    };
    // The search starts after the given route and matches letters regardless of case and
    // surrounding blanks: from a, "warsz" first meets b's Stop; from b it skips c and meets d.
    EXPECT_EQ(createdOf(routes.searchAfter(a, QStringLiteral("warsz"))), createdOf(b));
    EXPECT_EQ(createdOf(routes.searchAfter(b, QStringLiteral(" WARSZ "))), createdOf(d)) << "the start counts too";
    EXPECT_FALSE(routes.searchAfter(d, QStringLiteral("WARSZ"))) << "no going round to the beginning";
    EXPECT_EQ(createdOf(routes.searchAfter(a, QStringLiteral("ŁÓDŹ"))), createdOf(c)) << "Polish letters in capitals";
    EXPECT_FALSE(routes.searchAfter(a, QStringLiteral("   "))) << "an empty text finds nothing";
}

} // namespace
