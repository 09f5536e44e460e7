// ksiega-cli's vehicle commands: the catalogues, trips and costs by their creation moment, and the
// statements printed as text.

#include "cli_company_test.h"

#include <QJsonArray>

namespace {

// Adds nothing to CliCompanyTest; the tests use its helpers as they are.
class VehicleCommandsTest : public CliCompanyTest {};

TEST_F(VehicleCommandsTest, VehiclesAreAddedChangedByNumberAndDeleted)
{
    // The plate is given in lower case and stored in upper case, so "kr 55" becomes "KR 55". An
    // owner that is not given comes back empty.
    const QJsonObject car = added({QStringLiteral("vehicles"), QStringLiteral("add")},
                                  QStringLiteral(R"({"NRREJ": "kr 55", "MARKA": "Opel", "POJEMNOSC": 1200})"));
    EXPECT_EQ(str(car, "NRREJ"), QStringLiteral("KR 55"));
    EXPECT_EQ(str(car, "WLASCICiel"), QString());

    // The duplicate is sent in upper case and still refused, with exit code 1 and the program's
    // own message.
    CliRun dup = run({QStringLiteral("vehicles"), QStringLiteral("add")}, QStringLiteral(R"({"NRREJ": "KR 55"})"));
    EXPECT_EQ(dup.code, 1);
    EXPECT_TRUE(dup.err.contains(QStringLiteral("W bazie istnieje już pojazd o podanym numerze rejestracyjnym")));
    // A capacity out of range is a data error (1), but Brutto is not a vehicle field at all, which
    // is a usage error (2).
    EXPECT_EQ(run({QStringLiteral("vehicles"), QStringLiteral("add")}, QStringLiteral(R"({"POJEMNOSC": 32001})")).code, 1);
    EXPECT_EQ(run({QStringLiteral("vehicles"), QStringLiteral("add")}, QStringLiteral(R"({"Brutto": 1})")).code, 2);

    // A vehicle is found by its current plate, and a modify can change that plate. Afterwards only
    // the new plate finds it, as the two deletes below show.
    const QJsonObject changed = added({QStringLiteral("vehicles"), QStringLiteral("modify"), QStringLiteral("KR 55")},
                                      QStringLiteral(R"({"NRREJ": "KR 56", "WLASCICiel": "Jan Nowak"})"));
    EXPECT_EQ(str(changed, "NRREJ"), QStringLiteral("KR 56"));
    EXPECT_EQ(str(changed, "MARKA"), QStringLiteral("Opel")) << "fields not named keep their values";
    EXPECT_EQ(changed.value(QStringLiteral("POJEMNOSC")).toInt(), 1200);
    // Still a single vehicle, so changing the plate replaces the record rather than adding a
    // second one.
    EXPECT_EQ(listed({QStringLiteral("vehicles"), QStringLiteral("list")}).size(), 1);
    EXPECT_EQ(run({QStringLiteral("vehicles"), QStringLiteral("delete"), QStringLiteral("KR 55")}).code, 1);
    EXPECT_EQ(run({QStringLiteral("vehicles"), QStringLiteral("delete"), QStringLiteral("KR 56")}).code, 0);
    EXPECT_TRUE(listed({QStringLiteral("vehicles"), QStringLiteral("list")}).isEmpty());
}

TEST_F(VehicleCommandsTest, RatesAreProgramWideAndKeyedByTheirFirstDay)
{
    // Rates are added through runIn on the program folder rather than a company, and are keyed by
    // their first day, ODDNIA.
    const CliRun r = runIn(tmp.path(), {QStringLiteral("mileage-rates"), QStringLiteral("add")},
                           QStringLiteral(R"({"ODDNIA": "2026-01-01", "POJ_900": 0.5214, "POJ_901": 0.8358})"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // A second rate with the same first day is refused with 1, even when it carries no amounts.
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("mileage-rates"), QStringLiteral("add")},
                    QStringLiteral(R"({"ODDNIA": "2026-01-01"})")).code, 1);
    const QJsonArray rates = listed({QStringLiteral("mileage-rates"), QStringLiteral("list")});
    ASSERT_EQ(rates.size(), 1);
    EXPECT_EQ(rates[0].toObject().value(QStringLiteral("POJ_901")).toDouble(), 0.8358);
    const CliRun changed = runIn(tmp.path(), {QStringLiteral("mileage-rates"), QStringLiteral("modify"), QStringLiteral("2026-01-01")},
                                 QStringLiteral(R"({"POJ_900": 0.6})"));
    ASSERT_EQ(changed.code, 0) << changed.err.toStdString();
    // The modify changed only POJ_900; POJ_901 keeps the value it was added with.
    EXPECT_EQ(changed.json().object().value(QStringLiteral("POJ_901")).toDouble(), 0.8358);
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("mileage-rates"), QStringLiteral("delete"), QStringLiteral("2026-01-02")}).code, 1);
    // A first day not written as YYYY-MM-DD is a usage error (2), while a well-formed day with no
    // rate is a data error (1).
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("mileage-rates"), QStringLiteral("delete"), QStringLiteral("1.1.2026")}).code, 2);
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("mileage-rates"), QStringLiteral("delete"), QStringLiteral("2026-01-01")}).code, 0);
}

TEST_F(VehicleCommandsTest, RoutesTripsAndCostsGoByTheCreationMomentTheListPrints)
{
    const QJsonObject route = added({QStringLiteral("routes"), QStringLiteral("add")},
                                    QStringLiteral(R"({"Start": "Kraków", "Stop": "Warszawa", "KM": 295})"));
    const QString routeKey = str(route, "DataZal");
    const QJsonObject movedRoute = added({QStringLiteral("routes"), QStringLiteral("modify"), routeKey},
                                         QStringLiteral(R"({"CEL": "Targi"})"));
    // Changing a route's other fields keeps both its DataZal key and its KM.
    EXPECT_EQ(str(movedRoute, "DataZal"), routeKey);
    EXPECT_EQ(movedRoute.value(QStringLiteral("KM")).toInt(), 295);

    const QJsonObject trip = added({QStringLiteral("trips"), QStringLiteral("add")},
                                   QStringLiteral(R"({"MC": 3, "DZIEN": 5, "NRREJ": "kr 55", "KM": 123})"));
    const QJsonObject second = added({QStringLiteral("trips"), QStringLiteral("add")},
                                     QStringLiteral(R"({"MC": 3, "DZIEN": 5, "NRREJ": "KR 55", "KM": 123})"));
    // Two trips with identical fields still get different creation moments, so each can be found
    // on its own.
    EXPECT_NE(str(trip, "DataZal"), str(second, "DataZal"));
    // A trip in month 4 with no day is accepted. The month filter below finds the two March trips
    // out of three.
    added({QStringLiteral("trips"), QStringLiteral("add")}, QStringLiteral(R"({"MC": 4, "NRREJ": "KR 55"})"));
    EXPECT_EQ(listed({QStringLiteral("trips"), QStringLiteral("list"), QStringLiteral("--month"), QStringLiteral("3")}).size(), 2);
    EXPECT_EQ(listed({QStringLiteral("trips"), QStringLiteral("list")}).size(), 3);

    CliRun noMonth = run({QStringLiteral("trips"), QStringLiteral("add")}, QStringLiteral(R"({"DZIEN": 5})"));
    EXPECT_EQ(noMonth.code, 1);
    EXPECT_TRUE(noMonth.err.contains(QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać przejazd")));
    EXPECT_EQ(run({QStringLiteral("trips"), QStringLiteral("add")}, QStringLiteral(R"({"MC": 2, "DZIEN": 29})")).code, 1);
    // A trip's month cannot be changed by modify; the same modify with KM alone succeeds and keeps
    // the day.
    EXPECT_EQ(run({QStringLiteral("trips"), QStringLiteral("modify"), str(trip, "DataZal")}, QStringLiteral(R"({"MC": 4})")).code, 1);
    const QJsonObject changedTrip = added({QStringLiteral("trips"), QStringLiteral("modify"), str(trip, "DataZal")},
                                          QStringLiteral(R"({"KM": 10})"));
    EXPECT_EQ(changedTrip.value(QStringLiteral("DZIEN")).toInt(), 5);
    EXPECT_EQ(changedTrip.value(QStringLiteral("KM")).toInt(), 10);
    EXPECT_EQ(run({QStringLiteral("trips"), QStringLiteral("delete"), str(trip, "DataZal")}).code, 0);
    // Deleting the same moment a second time finds nothing and exits with 1. A text that is not a
    // moment at all exits with 2.
    EXPECT_EQ(run({QStringLiteral("trips"), QStringLiteral("delete"), str(trip, "DataZal")}).code, 1);
    EXPECT_EQ(run({QStringLiteral("trips"), QStringLiteral("delete"), QStringLiteral("wczoraj")}).code, 2);

    const QJsonObject cost = added({QStringLiteral("vehicle-costs"), QStringLiteral("add")},
                                   QStringLiteral(R"({"MC": 3, "DZIEN": 4, "NRREJ": "KR 55", "Netto": "100", "VAT": "22"})"));
    // Brutto is worked out as Netto + VAT: 100 + 22 = 122.
    EXPECT_EQ(str(cost, "Brutto"), QStringLiteral("122.0000"));
    const QJsonObject changedCost = added({QStringLiteral("vehicle-costs"), QStringLiteral("modify"), str(cost, "DataZal")},
                                          QStringLiteral(R"({"Netto": "200"})"));
    // Changing Netto alone to 200 recomputes Brutto with the stored VAT: 200 + 22 = 222.
    EXPECT_EQ(str(changedCost, "Brutto"), QStringLiteral("222.0000"));
    // Brutto can only be derived, never given, so naming it is a usage error.
    EXPECT_EQ(run({QStringLiteral("vehicle-costs"), QStringLiteral("add")}, QStringLiteral(R"({"MC": 3, "Brutto": "1"})")).code, 2);
}

TEST_F(VehicleCommandsTest, PrintVehicleWritesTheStatementOfAKnownVehicle)
{
    // Two per-kilometre rates from the start of the year; the 1200 vehicle below is charged at
    // 0.8358, the POJ_901 rate.
    ASSERT_EQ(runIn(tmp.path(), {QStringLiteral("mileage-rates"), QStringLiteral("add")},
                    QStringLiteral(R"({"ODDNIA": "2026-01-01", "POJ_900": 0.5214, "POJ_901": 0.8358})")).code, 0);
    added({QStringLiteral("vehicles"), QStringLiteral("add")}, QStringLiteral(R"({"NRREJ": "KR 55", "POJEMNOSC": 1200})"));
    added({QStringLiteral("trips"), QStringLiteral("add")},
          QStringLiteral(R"({"MC": 3, "DZIEN": 5, "NRREJ": "KR 55", "KM": 123, "Start": "A", "Stop": "B"})"));
    // The plate is given in lower case here as well, and it still finds the vehicle stored as KR
    // 55.
    const QStringList print{QStringLiteral("print"), QStringLiteral("vehicle"), QStringLiteral("--plate"), QStringLiteral("kr 55"),
                            QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--statement")};
    const CliRun trips = run(print + QStringList{QStringLiteral("przejazdy"), QStringLiteral("--text")});
    ASSERT_EQ(trips.code, 0) << trips.err.toStdString();
    // 123 km × 0.8358 = 102.8034, printed as 102,80 zł; the route is shown as Start-Stop.
    EXPECT_TRUE(trips.out.contains(QStringLiteral(" | A-B | 123 | 0,8358 | 102,80 zł"))) << trips.out.toStdString();
    const CliRun settlement = run(print + QStringList{QStringLiteral("rozliczenie"), QStringLiteral("--text")});
    ASSERT_EQ(settlement.code, 0);
    EXPECT_TRUE(settlement.out.contains(QStringLiteral("Marzec | 102,80 | 102,80 | 0,00 | 0,00 | 0,00 | 0,00")))
        << settlement.out.toStdString();

    // "wszystko" is not a statement kind, so it is a usage error. A plate that has no vehicle is a
    // data error (1).
    EXPECT_EQ(run(print + QStringList{QStringLiteral("wszystko"), QStringLiteral("--text")}).code, 2);
    CliRun unknown = run({QStringLiteral("print"), QStringLiteral("vehicle"), QStringLiteral("--plate"), QStringLiteral("ZZ 1"),
                          QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--statement"),
                          QStringLiteral("koszty"), QStringLiteral("--text")});
    EXPECT_EQ(unknown.code, 1);
}

} // namespace
