// A trip's value at the rate in force on its day, and the settlement of a vehicle from January:
// the cumulative limit against the cumulative costs and what may be booked each month.

#include "vehicle_fixture.h"
#include "vehicles/vehicle_settlement.h"

namespace {

using namespace vehicles;

using VehicleSettlementTest = VehicleCompanyTest;

TEST(TripValue, KilometresTimesTheRateRoundedToGrosze)
{
    // tripValueAt multiplies the kilometres by the rate and rounds to grosze; the last case checks
    // that a product of about 3.2e8 still keeps exact grosze.
    const struct {
        int km;
        double rate;
        const char* value;
    } cases[] = {
        {123, 0.8358, "102.80"}, // 102.8034
        {1, 0.8358, "0.84"},     // 0.8358
        {5, 0.5001, "2.50"},     // 2.5005: 250.05 grosze
        {1, 0.005, "0.01"},      // half a grosz goes up
        {1, 0.0049, "0.00"},
        {200, 0.5, "100.00"},    {0, 0.8358, "0.00"},
        {32000, 9999.9999, "319999996.80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tripValueAt(c.km, c.rate), zl(c.value)) << c.km << " km at " << c.rate;
}

TEST_F(VehicleSettlementTest, TheRateFollowsTheTripsDayAndTheEngine)
{
    // 30 June uses the 1 January rate and 1 July uses the 1 July one. Capacity 1200 takes the
    // second column and 900 the first: 123 × 0.8358 = 102.80, 123 × 0.5 = 61.50, 100 × 0.9 =
    // 90.00.
    addRate(QDate(2026, 1, 1), 0.5, 0.8358);
    addRate(QDate(2026, 7, 1), 0.6, 0.9);
    const store::Record june = addTrip(6, 30, QStringLiteral("KR 55"), 123);
    const store::Record july = addTrip(7, 1, QStringLiteral("KR 55"), 100);
    EXPECT_EQ(tripValue(program, june, 1200).value, zl("102.80"));
    EXPECT_EQ(tripValue(program, june, 900).value, zl("61.50"));
    EXPECT_EQ(tripValue(program, july, 1200).value, zl("90.00"));
    EXPECT_EQ(tripValue(program, july, 1200).rate, 0.9);
}

TEST_F(VehicleSettlementTest, CumulativeLimitAgainstCumulativeCostsAcrossMonths)
{
    addRate(QDate(2026, 1, 1), 1.0, 0.5); // 200 km of the 1200 cm3 car are worth 100.00
    addVehicle(QStringLiteral("KR 55"), 1200);
    addTrip(1, 10, QStringLiteral("KR 55"), 120);
    addTrip(1, 20, QStringLiteral("KR 55"), 80);
    addTrip(2, 3, QStringLiteral("KR 55"), 200);
    addTrip(3, 3, QStringLiteral("KR 55"), 999); // after the chosen month
    addTrip(2, 4, QStringLiteral("WA 1"), 500);  // another vehicle
    addCost(1, 5, QStringLiteral("KR 55"), "100.00", "50.00");
    addCost(2, 5, QStringLiteral("KR 55"), "20.00", "0.00");
    addCost(2, 6, QStringLiteral("WA 1"), "900.00", "0.00");

    // The plate is given with blanks and still matches KR 55. Month 2 fills January and February
    // and leaves every later month zero, so March's 999 km and WA 1's records add nothing.
    const VehicleSettlement s = ComputeVehicleSettlement(program, QStringLiteral(" KR 55 "), 2, 1200);
    // Gathers the six members in a fixed order so that a whole month compares at once.
    const auto row = [](const VehicleSettlementMonth& m) {
        return std::array<Money, 6>{m.L, m.LC, m.W, m.WC, m.K, m.D};
    };
    // January: 200 km gives 100.00 and the cost's gross is 100 + 50 = 150.00. February: 200 km
    // gives 100.00 against a 20.00 cost.
    EXPECT_EQ(row(s[0]), (std::array<Money, 6>{zl("100"), zl("100"), zl("150"), zl("150"), zl("0"), zl("100")}));
    EXPECT_EQ(row(s[1]), (std::array<Money, 6>{zl("100"), zl("200"), zl("20"), zl("170"), zl("100"), zl("20")}));
    for (size_t m = 2; m < 12; ++m)
        EXPECT_EQ(row(s[m]), (std::array<Money, 6>{})) << "month " << m + 1;
}

TEST_F(VehicleSettlementTest, EqualCumulativeFiguresBookTheLimitAndAMonthWithoutTripsBooksNothingOfIt)
{
    addRate(QDate(2026, 1, 1), 1.0, 0.5);
    addTrip(1, 10, QStringLiteral("KR 55"), 200); // 100.00
    addTrip(2, 10, QStringLiteral("KR 55"), 80);  // 40.00
    addCost(1, 5, QStringLiteral("KR 55"), "60.00", "0.00");
    addCost(2, 5, QStringLiteral("KR 55"), "80.00", "0.00"); // February: costs 140 = limit 140
    addCost(3, 5, QStringLiteral("KR 55"), "30.00", "0.00"); // March: no trips

    // At 0.5 per km: 200 km in January and 80 km in February; gross costs are 60, 80 and 30 in
    // January, February and March.
    const VehicleSettlement s = ComputeVehicleSettlement(program, QStringLiteral("KR 55"), 3, 1200);
    EXPECT_EQ(s[0].D, zl("60")) << "costs below the limit: the costs";
    EXPECT_EQ(s[1].WC, zl("140"));
    EXPECT_EQ(s[1].LC, zl("140"));
    EXPECT_EQ(s[1].D, zl("40")) << "equal: the month's limit, not its costs";
    EXPECT_EQ(s[1].K, zl("60"));
    EXPECT_EQ(s[2].L, zl("0"));
    EXPECT_EQ(s[2].D, zl("0")) << "costs above the limit: the month's limit, here none";
    EXPECT_EQ(s[2].K, zl("100"));

    // A plate with no records gives twelve months whose every figure is zero.
    const VehicleSettlement none = ComputeVehicleSettlement(program, QStringLiteral("ZZ 1"), 12, 1200);
    for (const VehicleSettlementMonth& m : none)
        EXPECT_TRUE(m.L.isZero() && m.LC.isZero() && m.W.isZero() && m.WC.isZero() && m.K.isZero() && m.D.isZero());
}

} // namespace
