// The PIT-5 computation on figures held in memory: the worked examples of the tax scale and the
// advance as one table, the stock-taking reconciliation with its messages, the source sections,
// and the arithmetic that changes results (single-precision shares, extended precision,
// RoundToStep).

#include "incometax/compute_pit5.h"
#include "incometax/owners.h"
#include "incometax/income_sources.h"
#include "store/schema.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Lets gtest print a Money in a failure message as its decimal text instead of raw bytes.
inline void PrintTo(const Money& m, std::ostream* os) { *os << m.toDecimalString().toStdString(); }

namespace {

using namespace incometax;

// Every literal in this file must parse as an amount; value() is taken without a check.
Money zl(const char* text) { return Money::parse(QString::fromLatin1(text)).value(); }

// Builds an owner with the same share in all twelve months. The NIP is padded with spaces, and the
// header is expected to carry it trimmed.
store::Record ownerWithShare(double share, const char* reduction = "0")
{
    store::Record owner(store::findTable(OwnersTable));
    owner.setInteger(QStringLiteral("Lp"), 1);
    owner.setText(QStringLiteral("NIP"), QStringLiteral(" 123-456-78-90 "));
    for (int m = 1; m <= 12; ++m)
        owner.setValue(ownerShareField(m), share);
    owner.setMoney(QStringLiteral("Kwota_Wolna"), zl(reduction));
    return owner;
}

// A company with its monthly sums all zero, one owner with 100 % and a 19 % scale.
Pit5Input baseInput()
{
    // Every month's sums are set to an empty LedgerMonthSums, because setMonth dereferences the
    // entry without checking it. The single bracket {0, 19} taxes the whole base at 19 %.
    Pit5Input in;
    in.workingYear = 2026;
    in.company = store::Record(store::findTable(QStringLiteral("firma")));
    in.owner = ownerWithShare(100);
    in.allOwners = {in.owner};
    for (auto& month : in.sums)
        month = LedgerMonthSums{};
    in.scale = {{0, 19}};
    return in;
}

void setMonth(Pit5Input& in, int month, const char* revenue, const char* costs)
{
    // Months are 1-based here and 0-based in the array: month 1 is index 0.
    LedgerMonthSums& s = *in.sums[static_cast<size_t>(month - 1)];
    s.SPRZED_WYR = zl(revenue);
    s.KOSZTY = zl(costs);
}

void setData(Pit5Input& in, int month, const char* field, const char* value)
{
    auto& data = in.monthData[static_cast<size_t>(month - 1)];
    // Month data is optional per month and is created on first use, so a month never touched stays
    // without a record.
    if (!data)
        data = store::Record(store::findTable(MonthDataTable));
    data->setMoney(QString::fromLatin1(field), zl(value));
}

// Makes a source with its share and revenue in one month only. The NIP is derived from the name,
// so two sources with different names have different NIPs.
store::Record source(const char* kind, const char* name, double share, const char* revenue, int month = 1)
{
    store::Record s = newSourceRecord();
    s.setText(QStringLiteral("Rodzaj"), QString::fromLatin1(kind));
    s.setText(QStringLiteral("Nazwa"), QString::fromUtf8(name));
    s.setText(QStringLiteral("NIP"), QStringLiteral("NIP-") + QString::fromUtf8(name));
    s.setValue(sourceShareField(month), share);
    s.setMoney(sourceRevenueField(month), zl(revenue));
    return s;
}

// One expected box: its name as listed by pit5MoneyBoxes (or "tax"), the month whose figures it
// reads, and the expected amount as text.
struct Expect {
    const char* box;
    int month;
    const char* value;
};

// One row of the table: setUp changes baseInput, settlementMonth is passed to ComputePit5, and
// payment is the amount the figures must end with.
struct WorkedExample {
    const char* name;
    std::function<void(Pit5Input&)> setUp;
    int settlementMonth;
    std::vector<Expect> boxes;
    const char* payment;
};

// "tax" is not one of the money boxes and is read from its own member. Any other name is looked up
// in pit5MoneyBoxes and read through its pointer to member. An unknown name fails the test and
// compares as zero.
Money boxValue(const Pit5Month& p, const char* name)
{
    if (QByteArray(name) == "tax")
        return p.tax;
    for (const Pit5Box& box : pit5MoneyBoxes())
        if (QByteArray(box.name) == name)
            return p.*box.field;
    ADD_FAILURE() << "no box " << name;
    return {};
}

const std::vector<WorkedExample>& workedExamples()
{
    // Worked numbers: January gives 10000 - 4000 = 6000, 19 % = 1140, less 530.08 = 609.92, paid
    // as 609.90. February counts year to date: 12000 gives 2280, and 2280 - 530.08 = 1749.92,
    // which becomes 1749.90. Taking off January's 609.90 leaves 1140.00. Two brackets: 40000 at 19
    // % is 7600, plus 10000 at 30 % is 3000, giving 10600.
    static const std::vector<WorkedExample> cases = {
        {"JanuaryAdvance",
         [](Pit5Input& in) {
             setMonth(in, 1, "10000", "4000");
             in.owner.setMoney(QStringLiteral("Kwota_Wolna"), zl("530.08"));
         },
         1,
         {{"C19", 1, "10000"}, {"C20", 1, "4000"}, {"C21", 1, "6000"}, {"D33", 1, "6000"}, {"H47", 1, "6000"},
          {"I49", 1, "6000"}, {"tax", 1, "1140"}, {"J50", 1, "609.92"}, {"J57", 1, "609.92"}, {"J59", 1, "609.90"}},
         "609.90"},
        {"FebruaryWithTheSameFiguresAgain",
         [](Pit5Input& in) {
             setMonth(in, 1, "10000", "4000");
             setMonth(in, 2, "10000", "4000");
             in.owner.setMoney(QStringLiteral("Kwota_Wolna"), zl("530.08"));
         },
         2,
         {{"C21", 2, "12000"}, {"C21_month", 2, "6000"}, {"tax", 2, "2280"}, {"J50", 2, "1749.92"},
          {"J58", 2, "609.90"}, {"J59", 2, "1140.00"}, {"J60", 2, "1749.90"}},
         "1140.00"},
        {"TwoBracketScale",
         [](Pit5Input& in) {
             in.scale = {{0, 19}, {40000, 30}};
             setMonth(in, 1, "50000", "0");
         },
         1,
         {{"I49", 1, "50000"}, {"tax", 1, "10600"}, {"J59", 1, "10600"}},
         "10600"},
        {"ScaleStartingAboveZeroTaxesNothingBelowIt",
         [](Pit5Input& in) {
             in.scale = {{3000, 20}};
             setMonth(in, 1, "2500", "0");
         },
         1,
         {{"I49", 1, "2500"}, {"tax", 1, "0"}},
         "0"},
        {"OpeningAndClosingStockOfJanuary",
         [](Pit5Input& in) {
             // Stock: costs become 4000 + 500 opening - 800 closing = 3700, so income is 6300 and
             // 19 % of it is 1197.
             setMonth(in, 1, "10000", "4000");
             in.openingStock = {{1, zl("500")}};
             in.closingStock = {{1, zl("800")}};
         },
         1,
         {{"C20", 1, "3700"}, {"C21", 1, "6300"}},
         "1197.00"},
        {"DeductionsLargerThanIncome",
         [](Pit5Input& in) {
             // The contributions (5000) are capped at the 3000 income, so nothing is left for the
             // other deductions and the base is 0.
             setMonth(in, 1, "3000", "0");
             setData(in, 1, "SKLADKIW", "5000");
             setData(in, 1, "INNE", "100");
             setData(in, 1, "INWEST11", "100");
         },
         1,
         {{"D33", 1, "3000"}, {"E34", 1, "3000"}, {"E43", 1, "0"}, {"F45", 1, "0"}, {"H47", 1, "0"}, {"J59", 1, "0"}},
         "0"},
        {"DeductionsOverflowingPartWay",
         [](Pit5Input& in) {
             // SKLADKIW takes 1000 of the 3000, and DAROWIZ gets only the remaining 2000 of its
             // 2500. With no tax left, the amounts that reduce the tax (J50 to J52) stay 0.
             setMonth(in, 1, "3000", "0");
             setData(in, 1, "SKLADKIW", "1000");
             setData(in, 1, "DAROWIZ", "2500");
             setData(in, 1, "INNE", "100");
             setData(in, 1, "ZDROWIEW", "900");
             setData(in, 1, "AAA", "50");
         },
         1,
         {{"E34", 1, "1000"}, {"E35", 1, "2000"}, {"E43", 1, "0"}, {"H47", 1, "0"}, {"J50", 1, "0"},
          {"J51", 1, "0"}, {"J52", 1, "0"}},
         "0"},
        {"LossOfRowOneOffsetByAmountsIncreasingTheBase",
         [](Pit5Input& in) {
             // The 2000 loss of row one leaves C21 at 0. G21 adds 2500 to the base (I48), so I49
             // is 500 and 19 % of it is 95.
             setMonth(in, 1, "1000", "3000");
             setData(in, 1, "G21", "2500");
         },
         1,
         {{"C21", 1, "0"}, {"C22", 1, "2000"}, {"I48", 1, "2500"}, {"H47", 1, "0"}, {"I49", 1, "500"},
          {"tax", 1, "95"}},
         "95"},
        {"BaseRoundedToWholeZloty",
         [](Pit5Input& in) { setMonth(in, 1, "1000.50", "0.01"); },
         1,
         {{"H47", 1, "1000.49"}, {"I49", 1, "1000"}},
         "190"},
        {"ExemptIncomeAndLossesCappedByIncome",
         [](Pit5Input& in) {
             // RENTALIM 300 leaves 700. STRATY, POWODZ and DOCHZWOL together exceed it, and D33
             // stops at 0 instead of going negative.
             setMonth(in, 1, "1000", "0");
             setData(in, 1, "RENTALIM", "300");
             setData(in, 1, "STRATY", "500");
             setData(in, 1, "POWODZ", "400");
             setData(in, 1, "DOCHZWOL", "50");
         },
         1,
         {{"D31", 1, "300"}, {"D32", 1, "700"}, {"D33", 1, "0"}, {"G46", 1, "0"}},
         "0"},
        {"MonthDataEntersYearToDate",
         [](Pit5Input& in) {
             // Year to date: 20000 revenue less 250 contributions gives 19750, and 19 % is
             // 3752.50, less H385 100 = 3652.50. January alone gives 9900 at 19 % = 1881, less 40
             // = 1841. So 3652.50 - 1841 = 1811.50, plus 7 gives 1818.50, plus 3 gives the 1821.50
             // payment.
             setMonth(in, 1, "10000", "0");
             setMonth(in, 2, "10000", "0");
             setData(in, 1, "SKLADKIW", "100");
             setData(in, 2, "SKLADKIW", "150");
             setData(in, 1, "H385", "40");
             setData(in, 2, "H385", "60");
             setData(in, 1, "PIT5104", "7");
             setData(in, 2, "STODSET", "3");
         },
         2,
         {{"E34", 2, "250"}, {"H47", 2, "19750"}, {"J55", 2, "100"}, {"J61", 2, "7"}, {"J63", 2, "3"},
          {"J57", 2, "3652.50"}, {"J58", 2, "1841.00"}, {"J59", 2, "1811.50"}, {"J62", 2, "1818.50"}},
         "1821.50"},
        {"NovemberPaysTheDecemberAdvanceToo",
         [](Pit5Input& in) {
             // November's 700 is paid twice: once for November and once in advance for December,
             // giving 1400.
             in.scale = {{0, 10}};
             setMonth(in, 11, "7000", "0");
         },
         11,
         {{"J59", 11, "700"}},
         "1400"},
        {"DecemberAfterANovemberAdvanceIsReducedButNeverNegative",
         [](Pit5Input& in) {
             // December with no revenue of its own owes nothing more after the November payment;
             // the amount stays 0 rather than going negative.
             in.scale = {{0, 10}};
             setMonth(in, 11, "7000", "0");
         },
         12,
         {{"J59", 11, "700"}, {"J58", 12, "700"}, {"J59", 12, "0"}},
         "0"},
        {"DecemberAfterANovemberAdvance",
         [](Pit5Input& in) {
             // December year to date is 17000 at 10 % = 1700, less November's 700 = 1000. The 700
             // already paid in advance for December leaves 300.
             in.scale = {{0, 10}};
             setMonth(in, 11, "7000", "0");
             setMonth(in, 12, "10000", "0");
         },
         12,
         {{"J59", 12, "1000"}},
         "300"},
        {"AdvanceRoundedToTensOfGroszeInExtendedPrecision",
         [](Pit5Input& in) {
             // J57 is 0.65: exactly a half in decimals, just below one in extended precision.
             setMonth(in, 1, "100", "0");
             // 19 % of 100 is 19, and 19 - 18.35 = 0.65. The advance rounds to 0.60, not 0.70.
             in.owner.setMoney(QStringLiteral("Kwota_Wolna"), zl("18.35"));
         },
         1,
         {{"J50", 1, "0.65"}, {"J57", 1, "0.65"}, {"J59", 1, "0.60"}},
         "0.60"},
        {"ShareHeldInSinglePrecision",
         [](Pit5Input& in) {
             // 33.35 % of 10.00 is 3.335; the share in single precision is a little less.
             in.owner = ownerWithShare(33.35);
             // The reduced share gives C19 3.33, cut to a base of 3. 19 % of 3 is 0.57, which
             // rounds to 0.60.
             setMonth(in, 1, "10", "0");
         },
         1,
         {{"C19", 1, "3.33"}, {"I49", 1, "3"}, {"tax", 1, "0.57"}, {"J59", 1, "0.60"}},
         "0.60"},
        {"RentalCompanyGoesToTheRentalRow",
         [](Pit5Input& in) {
             // With the Najem flag the company's own figures go to the rental rows: C25 = 2000 -
             // 500 = 1500, and 19 % of it is 285.
             in.company.setBoolean(QStringLiteral("Najem"), true);
             setMonth(in, 3, "2000", "500");
         },
         3,
         {{"C19", 3, "0"}, {"C23", 3, "2000"}, {"C24", 3, "500"}, {"C25", 3, "1500"}, {"C27", 3, "2000"},
          {"C29", 3, "1500"}},
         "285"},
        {"RentalSourceAddsTheOwnersShare",
         [](Pit5Input& in) { in.sources = {source("N", "MIESZKANIE", 50, "1000", 3)}; },
         3,
         {{"C23", 3, "500"}, {"C23_month", 3, "500"}, {"C25", 3, "500"}},
         "95"},
        {"LossOfOneSourceOffsetsIncomeOfAnotherOfTheSameKindOnly",
         [](Pit5Input& in) {
             // The company's 2000 loss is offset by the shop's 5000, which is the same kind: C21 =
             // 6000 - 3000 = 3000. The flat's 400 loss stays in C26/C30 and does not lower the
             // 3000 base, so the tax is 19 % of it, 570.
             setMonth(in, 1, "1000", "3000");
             store::Record shop = source("G", "SKLEP", 100, "5000");
             store::Record flat = source("N", "LOKAL", 100, "0");
             flat.setMoney(sourceCostsField(1), zl("400"));
             in.sources = {shop, flat};
         },
         1,
         {{"C19", 1, "6000"}, {"C20", 1, "3000"}, {"C21", 1, "3000"}, {"C26", 1, "400"}, {"C29", 1, "3000"},
          {"C30", 1, "400"}, {"D33", 1, "3000"}},
         "570"},
    };
    return cases;
}

// Each parameter is an index into workedExamples(), so every row of the table runs as its own
// test.
class Pit5WorkedExample : public ::testing::TestWithParam<size_t> {};

TEST_P(Pit5WorkedExample, BoxesAndPayment)
{
    const WorkedExample& example = workedExamples()[GetParam()];
    Pit5Input in = baseInput();
    example.setUp(in);
    // Each box is read from the month its Expect names, which may be earlier than the settlement
    // month.
    const Pit5Figures figures = ComputePit5(in, example.settlementMonth);
    for (const Expect& e : example.boxes)
        EXPECT_EQ(boxValue(figures.month(e.month), e.box), zl(e.value)) << e.box << " of month " << e.month;
    EXPECT_EQ(figures.payment, zl(example.payment));
}

// Test names come from the table, so every name must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(Table, Pit5WorkedExample, ::testing::Range<size_t>(0, workedExamples().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             return std::string(workedExamples()[param.param].name);
                         });

TEST(Pit5, PaymentTextsAndMonthsAfterTheSettlementMonthStayEmpty)
{
    Pit5Input in = baseInput();
    setMonth(in, 1, "10000", "4000");
    setMonth(in, 2, "10000", "4000");
    in.owner.setMoney(QStringLiteral("Kwota_Wolna"), zl("530.08"));
    // Settling January with February filled shows what is computed beyond the settlement month.
    const Pit5Figures f = ComputePit5(in, 1);
    // The payment is written with a decimal comma and in words; the words end with a trailing
    // space.
    EXPECT_EQ(f.paymentText, QStringLiteral("609,90 zł"));
    EXPECT_EQ(f.paymentWords, QStringLiteral("sześćset dziewięć złotych dziewięćdziesiąt groszy "));
    EXPECT_EQ(f.month(2).C19, zl("20000")) << "section C is worked out for every month";
    EXPECT_EQ(f.month(2).J59, Money()) << "the declaration only up to the settlement month";
    EXPECT_EQ(f.header.period, QStringLiteral("1.2026"));
    EXPECT_EQ(f.header.NIP, QStringLiteral("123-456-78-90"));
    EXPECT_TRUE(f.messages.isEmpty());
}

TEST(Pit5, StockMismatchIsReportedAndTheClosingStockTaken)
{
    Pit5Input in = baseInput();
    setMonth(in, 4, "5000", "0");
    in.closingStock = {{3, zl("1000")}};
    in.openingStock = {{4, zl("1200")}};
    const Pit5Figures f = ComputePit5(in, 4);
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_EQ(f.messages[0], QStringLiteral("Niezgodność Remanentu Końcowego (kod REM-K) z m-ca 3\r\n"
                                            "z Remanentem Początkowym (kod REM-P) z m-ca 4\r\n"
                                            "Zmień wartość Remanentu Początkowego (kod REM-P) z m-ca 4 na właściwą\r\n"
                                            "Teraz zostanie przyjęta prawidłowa wartość"));
    // April opens with March's 1000.00 and, with no closing stock of its own, closes with it.
    EXPECT_EQ(f.month(4).C20_month, Money());
    // March: no opening stock, closing 1000.00: costs reduced by it.
    EXPECT_EQ(f.month(3).C20_month, zl("-1000"));
}

// The first list is closing stock and the second opening stock, each entry a (month, amount) pair.
// Each difference is opening minus closing; a month with no entry takes its opening from the
// previous month's closing, and its closing from the next month's opening or from its own opening.
TEST(Pit5, StockReconciliationFillsMonthsWithoutEntries)
{
    QStringList messages;
    const std::array<Money, 12> diff = stockDifferences({{2, zl("300")}, {2, zl("350")}, {12, zl("900")}},
                                                        {{1, zl("100")}, {12, zl("400")}}, messages);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(diff[0], Money()) << "January closes with its opening stock";
    EXPECT_EQ(diff[1], zl("100") - zl("350")) << "the last entry of a month wins; February opens with January's";
    EXPECT_EQ(diff[2], Money()) << "March opens and closes with February's closing stock";
    EXPECT_EQ(diff[9], Money());
    EXPECT_EQ(diff[10], zl("350") - zl("400")) << "November closes with December's opening stock";
    EXPECT_EQ(diff[11], zl("400") - zl("900")) << "December's closing stock stands as entered";
}

TEST(Pit5, SourceSectionsShowTwoSourcesOfAKindAndSumTheRest)
{
    Pit5Input in = baseInput();
    in.company.setText(QStringLiteral("Nazwa"), QStringLiteral("FIRMA"));
    setMonth(in, 1, "1000", "0");
    in.sources = {source("G", "PIERWSZE", 50, "200"), source("G", "DRUGIE", 100, "300"),
                  source("G", "TRZECIE", 100, "400"), source("N", "NAJEM", 25, "800")};
    const Pit5Figures f = ComputePit5(in, 1);
    const Pit5Month& p = f.month(1);
    // The company's 1000, plus 50 % of 200 = 100, plus 300 and 400 at 100 %, gives 1800.
    EXPECT_EQ(p.C19, zl("1800")) << "company 1000 + 100 + 300 + 400";
    EXPECT_EQ(p.business1.name, QStringLiteral("FIRMA")) << "the company's own figures come first";
    EXPECT_EQ(p.business1.revenue, zl("1000"));
    EXPECT_EQ(p.business2.name, QStringLiteral("PIERWSZE"));
    EXPECT_EQ(p.business2.revenue, zl("100"));
    EXPECT_FLOAT_EQ(p.business2.share, 50.0f);
    EXPECT_EQ(p.rental1.name, QStringLiteral("NAJEM"));
    // 25 % of the rental's 800 is 200.
    EXPECT_EQ(p.rental1.revenue, zl("200"));
    EXPECT_EQ(p.rental2.name, QString());
    for (const Pit5Source* s : {&p.business1, &p.business2, &p.rental1, &p.rental2})
        EXPECT_NE(s->name, QStringLiteral("DRUGIE")) << "the second and third sources are summed";
}

TEST(Pit5, ShareCheckWarnsAfterTheStockMessages)
{
    Pit5Input in = baseInput();
    // A 50 % share in every month gives a share warning, which must follow the stock mismatch
    // message.
    in.owner = ownerWithShare(50);
    in.allOwners = {in.owner};
    in.closingStock = {{1, zl("10")}};
    in.openingStock = {{2, zl("20")}};
    const Pit5Figures f = ComputePit5(in, 1);
    ASSERT_EQ(f.messages.size(), 2);
    EXPECT_TRUE(f.messages[0].startsWith(QStringLiteral("Niezgodność")));
    EXPECT_TRUE(f.messages[1].startsWith(QStringLiteral("Udziały w miesiącu 1 są mniejsze od 100%. Popraw udziały !!!\r\n")));
}

TEST(Pit5, TransferTitleNamesTheDecemberAdvance)
{
    Pit5Figures f;
    f.header.NIP = QStringLiteral("1234567890");
    // November's title adds the December advance; December's title notes that advance was paid
    // with November.
    const std::pair<const char*, const char*> cases[] = {
        {"3.2026", "Podatek z PIT-5 za m-c 3.2026; NIP podatnika: 1234567890"},
        {"11.2026", "Podatek z PIT-5 za m-c 11.2026+zaliczka na Grudzień; NIP podatnika: 1234567890"},
        {"12.2026", "Podatek z PIT-5 za m-c 12.2026-zaliczka wpłacona z Listopadem; NIP podatnika: 1234567890"},
    };
    for (const auto& [period, title] : cases) {
        f.header.period = QString::fromLatin1(period);
        EXPECT_EQ(pit5TransferTitle(f), QString::fromUtf8(title));
    }
}

} // namespace
