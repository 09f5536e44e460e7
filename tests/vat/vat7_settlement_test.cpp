// The VAT-7 settlement: the arithmetic of the boxes as one table of cases, then the month's
// registers and typed data read into their boxes, the header and the tax transfer.

#include "catalogues/tax_offices.h"
#include "shell/amount_in_words.h"
#include "shell/company_data.h"
#include "store/store_error.h"
#include "vat/vat7_settlement.h"
#include "vat/vat_month_data.h"
#include "registers/written_documents.h"
#include "support/in_unit.h"

#include <map>

namespace {

using namespace vat;

// Expected text for the cases where box 32 is empty: exempt sales only and no sales at all. It is
// compared exactly, with its leading and trailing spaces. With exempt sales only, 59 keeps just 39
// + 40 = 10 + 20 = 30 and drops 42, 50, 54 and the share in 57.
const QString noSalesText =
    QStringLiteral(" UWAGA !!! Brak sprzedaży. W następnym miesiącu wpisz zakupy do sekcji D.2 ");
// Expected text for the two cases where box 37 comes to zero while box 32 is not zero. In them 58
// keeps 48 whole when 32 is positive and falls to 0 when 32 is negative, and 57 is 0 in the first.
const QString noProportionText =
    QStringLiteral(" UWAGA !!! Sprzedaż razem (poz.37) wynosi 0 zł, więc proporcji sprzedaży opodatkowanej "
        "nie można wyliczyć. Podatek od zakupów mieszanych nie został odliczony; w następnym "
        "miesiącu wpisz te zakupy do sekcji D.2 ");

// One row of the table: the boxes set before settleBoxes, the period terms, the boxes checked
// after it, and the exact text it must return. Boxes not named in expected are not checked at all.
struct SettlementCase {
    const char* name;
    // Keys are box numbers and values are amounts parsed by zl. Only the listed boxes are written
    // before settling.
    std::map<int, const char*> given; // boxes 19 … 56, 62, 65, 67 before the settlement
    Vat7MonthTerms terms;
    // An empty message on a case means settleBoxes must return an empty QString.
    std::map<int, const char*> expected;
    QString message;
};

// Builds the terms from text. taxed and total are the six-month sales that give the fixed-asset
// proportion when the period is neither 1 nor blank. cash is what box 61 takes up to the liability
// in 60: with 60 = 800, cash 1000 gives 61 = 800; with 60 = 1000, cash 300 gives 61 = 300.
Vat7MonthTerms period(const char* okres, const char* taxed = "0", const char* total = "0", const char* cash = "0")
{
    // The struct is filled by position with cash first, though cash is the last parameter here.
    // The first three values all come from zl, so swapping them compiles and silently changes
    // their meaning.
    return Vat7MonthTerms{zl(cash), zl(taxed), zl(total), QString::fromLatin1(okres)};
}

// Sum traces from the table. 59 adds 39, 40, 42, 46, 50, 54, 57 and 58 (1 + 2 + 4 + 8 + 16 + 32 +
// 64 + 128 = 255) and leaves out net boxes such as 41. Then 64 = 255 − 220 = 35 and passes to 66
// and 68 with 65 and 67 empty. In the refund case 66 = 500 + 100 and 68 = 600 − 400 = 200. 38 = 1
// + 2 + 4 + 8 + 16 + 32 = 63 from the tax boxes, without net box 25.
TEST(Vat7Settlement, BoxesFollowTheDeclarationsRules)
{
    // Share traces. In the first case 44 + 52 = 1000, times 80000 / 100000, gives 800 in 57; box
    // 32 is set only so there are taxed sales and no warning. With period "1", 19 = 2500 and 32 =
    // 7500, the share is (10000 − 2500) / 10000 = 0.75, so 1001 gives 750.75, cut to 750. A blank
    // period takes 44 + 52 = 1001 the same way. 48 + 56 = 101 gives 75.75, cut to 75 in 58, even
    // for period "3". A box 44 of −101 gives −75.75, cut to −75. In the cash case, 63 = 800 − 800
    // − 50 = −50 after the waiver in 62.
    const SettlementCase cases[] = {
        {"six-month proportion of fixed-asset tax", {{32, "100"}, {44, "600"}, {52, "400"}},
         period("2", "80000", "100000"), {{57, "800"}, {59, "800"}, {64, "800"}}, {}},
        {"six-month total zero deducts the whole tax", {{32, "100"}, {44, "600"}, {52, "400"}},
         period("3", "80000", "0"), {{57, "1000"}, {59, "1000"}}, {}},
        {"six-month proportion above one is not bounded", {{32, "100"}, {44, "100"}}, period("2", "150", "100"),
         {{57, "150"}}, {}},
        {"period 1: the month's share (37 - 19) / 37, cut", {{19, "2500"}, {32, "7500"}, {44, "1001"}},
         period("1"), {{37, "10000"}, {57, "750"}, {58, "0"}}, {}},
        {"blank period is taken as 1", {{19, "2500"}, {32, "7500"}, {44, "601"}, {52, "400"}}, period(""),
         {{57, "750"}}, {}},
        {"other mixed purchases by the month's share", {{19, "2500"}, {32, "7500"}, {48, "100"}, {56, "1"}},
         period("3"), {{58, "75"}}, {}},
        {"a negative share is cut toward zero", {{19, "2500"}, {32, "7500"}, {44, "-101"}}, period("1"),
         {{57, "-75"}}, {}},
        {"negative exempt sales deduct the other mixed tax whole", {{19, "-100"}, {32, "1000"}, {48, "30"}, {56, "3"}},
         period("1"), {{37, "900"}, {58, "33"}}, {}},
        {"deductible total", {{32, "1000"}, {33, "220"}, {39, "1"}, {40, "2"}, {42, "4"}, {46, "8"}, {50, "16"}, {54, "32"},
                              {41, "1000"}, {44, "64"}, {48, "128"}},
         period("1"), {{57, "64"}, {58, "128"}, {59, "255"}, {60, "0"}, {64, "35"}, {66, "35"}, {68, "35"}}, {}},
        {"exempt sales only: nothing of this month's purchases is deducted",
         {{19, "500"}, {39, "10"}, {40, "20"}, {42, "5"}, {44, "9"}, {50, "7"}, {54, "3"}}, period("1"),
         {{37, "500"}, {57, "0"}, {58, "0"}, {59, "30"}, {64, "30"}}, noSalesText},
        {"no sales at all", {{36, "40"}, {40, "20"}}, period("1"), {{38, "40"}, {59, "20"}, {60, "20"}, {63, "20"}},
         noSalesText},
        {"output equal to input: no liability, no excess, no cash deduction",
         {{32, "1000"}, {33, "220"}, {40, "220"}}, period("1", "0", "0", "50"),
         {{59, "220"}, {60, "0"}, {61, "0"}, {63, "0"}, {64, "0"}}, {}},
        {"output tax totals", {{26, "1"}, {29, "2"}, {31, "4"}, {33, "8"}, {35, "16"}, {36, "32"}, {25, "10"}}, period("1"),
         {{38, "63"}, {60, "63"}, {63, "63"}}, {}},
        {"cash registers up to the liability, a waiver may make 63 negative",
         {{32, "5000"}, {33, "1000"}, {40, "200"}, {62, "50"}}, period("1", "0", "0", "1000"),
         {{60, "800"}, {61, "800"}, {63, "-50"}}, {}},
        {"cash registers below the liability", {{32, "5000"}, {33, "1000"}}, period("1", "0", "0", "300"),
         {{60, "1000"}, {61, "300"}, {63, "700"}}, {}},
        {"a refund", {{32, "1000"}, {40, "500"}, {65, "100"}, {67, "400"}}, period("1"),
         {{64, "500"}, {66, "600"}, {68, "200"}}, {}},
        {"sales total zero with taxed sales: the share has no value",
         {{19, "-1000"}, {32, "1000"}, {44, "100"}, {48, "50"}}, period("1"),
         {{37, "0"}, {57, "0"}, {58, "50"}, {59, "50"}}, noProportionText},
        {"sales total zero, taxed sales negative", {{19, "1000"}, {32, "-1000"}, {48, "50"}}, period("3"),
         {{58, "0"}, {59, "0"}}, noProportionText},
    };
    // Each case runs on a fresh Vat7Boxes, so no box carries over from the case before.
    // SCOPED_TRACE adds the case name to any failure inside the loop.
    for (const SettlementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vat7Boxes boxes;
        for (const auto& [box, amount] : c.given)
            boxes[box] = zl(amount);
        // settleBoxes writes the derived boxes into the same map and returns the warning text,
        // which is checked after the boxes.
        const QString message = settleBoxes(boxes, c.terms);
        for (const auto& [box, amount] : c.expected)
            EXPECT_EQ(boxes[box], zl(amount)) << "box " << box;
        EXPECT_EQ(message, c.message);
    }
}

// Cutting drops the grosze toward zero, so −10.60 becomes −10 rather than −11, and −0.99 becomes
// 0. The register and typed-data boxes below are expected cut this way.
TEST(Vat7Settlement, CuttingGoesTowardZero)
{
    EXPECT_EQ(cutToZloty(zl("1000.99")), zl("1000"));
    EXPECT_EQ(cutToZloty(zl("-10.60")), zl("-10"));
    EXPECT_EQ(cutToZloty(zl("-0.99")), zl("0"));
}

// Vat7MonthTest adds nothing to WrittenDocumentsTest; it only gives the register-based tests their
// own suite name.
class Vat7MonthTest : public WrittenDocumentsTest {};

TEST_F(Vat7MonthTest, SalesOfTheMonthGoToTheirBoxesCut)
{
    const QDate march(2026, 3, 10);
    addSale(march, {{"WART22", "1000.99"}, {"VAT22", "220.22"}, {"WART07", "100.50"}, {"VAT07", "7.04"}});
    // With the export flag the 0% net goes to box 20, while the unflagged 0% net of the next sale
    // goes to box 22.
    addSale(march, {{"WART00", "500"}, {"EXPORT", true}});
    // The exempt 99.99 gives 19 = 99, and VAT02 of 0.50 cuts to 0 in box 29.
    addSale(march, {{"WART00", "300.70"}, {"WARTZW", "99.99"}, {"WART01", "200"}, {"VAT01", "7"}, {"WART02", "10"},
                    {"VAT02", "0.50"}, {"WARTZC", "40"}, {"VATZC", "8.80"}});
    // A correction, and documents outside the month or the working year.
    addSale(QDate(2026, 3, 31), {{"WART22", "-11.60"}, {"VAT22", "-2.55"}, {"KOREKTA", true}});
    // These fall outside March of the working year; if either were taken, box 32 would also hold
    // 5000 or 7000.
    addSale(QDate(2026, 4, 1), {{"WART22", "5000"}});
    addSale(QDate(2025, 3, 10), {{"WART22", "7000"}});

    // The correction nets into its rate: 32 = 1000.99 − 11.60 = 989.39, cut to 989, and 33 =
    // 220.22 − 2.55 = 217.67, cut to 217. Each box is cut before the totals: 37 = 99 + 500 + 300 +
    // 200 + 10 + 100 + 989 + 40 = 2238 and 38 = 7 + 0 + 7 + 217 + 8 = 239. Uncut amounts would sum
    // to 2240.58 and 241.01.
    const Vat7Figures f = ComputeVat7(program, 3);
    const std::map<int, const char*> expected{
        {19, "99"}, {20, "500"}, {22, "300"}, {25, "200"}, {26, "7"}, {28, "10"}, {29, "0"}, {30, "100"},
        {31, "7"}, {32, "989"}, {33, "217"}, {34, "40"}, {35, "8"}, {37, "2238"}, {38, "239"},
    };
    for (const auto& [box, amount] : expected)
        EXPECT_EQ(f.boxes[box], zl(amount)) << "box " << box;
    EXPECT_TRUE(f.message.isEmpty());

    // A month whose 22% sales total −10.60 shows −10.
    addSale(QDate(2026, 5, 2), {{"WART22", "-10.60"}, {"KOREKTA", true}});
    EXPECT_EQ(ComputeVat7(program, 5).boxes[32], zl("-10"));
}

TEST_F(Vat7MonthTest, PurchasesGoToTheBoxesOfTheirRowsFlags)
{
    const QDate march(2026, 3, 5);
    // The flags of every VAT row decide its group; a row serving no taxed sales is left out.
    addPurchase(march, {{"WART22", "1000"}, {"VAT22", "220"}, {"ST22", true}, {"OP22", true}});
    // This 7% row carries fixed-asset, taxed and exempt flags and lands in 51 and 52 as 100 and 7,
    // not in 49.
    addPurchase(march, {{"WART07", "100"}, {"VAT07", "7"}, {"ST07", true}, {"OP07", true}, {"ZW07", true}});
    // This row joins the other purchases: 53 = 50.90 + 30 + 5 = 85.90, cut to 85, and 54 = 1.50 +
    // 6.60 = 8.10, cut to 8.
    addPurchase(march, {{"WART01", "50.90"}, {"VAT01", "1.50"}, {"OP01", true}});
    // The 2% row flagged taxed and exempt gives 55 = 20 and 56 = 1.99, cut to 1.
    addPurchase(march, {{"WART02", "20"}, {"VAT02", "1.99"}, {"OP02", true}, {"ZW02", true},
                        {"WARTZC", "30"}, {"VATZC", "6.60"}, {"OPZC", true}});
    // Neither 400-zł purchase, one flagged only exempt and one only fixed-asset, reaches any of
    // boxes 49 to 56.
    addPurchase(march, {{"WART22", "400"}, {"VAT22", "88"}, {"ZW22", true}});
    addPurchase(march, {{"WART22", "400"}, {"VAT22", "88"}, {"ST22", true}});
    // Row 0% by its fixed-asset flag; the exempt row is never taken.
    addPurchase(march, {{"WART00", "70"}, {"ST00", true}, {"WARTZW", "999"}, {"STZW", true}});
    // The unflagged 0% net of 5 is counted into 53. Box 49 = 1000 + 70 takes the 22% net of the
    // first purchase and the 0% net with the fixed-asset flag.
    addPurchase(march, {{"WART00", "5"}});
    // Booked by the receipt date: one issued in March but received in April is April's.
    addPurchase(QDate(2026, 4, 1), {{"DataWyst", QDate(2026, 3, 1)}, {"WART22", "10"}, {"VAT22", "2.2"}, {"OP22", true}});

    const Vat7Figures f = ComputeVat7(program, 3);
    const std::map<int, const char*> expected{
        {49, "1070"}, {50, "220"}, {51, "100"}, {52, "7"}, {53, "85"}, {54, "8"}, {55, "20"}, {56, "1"},
    };
    for (const auto& [box, amount] : expected)
        EXPECT_EQ(f.boxes[box], zl(amount)) << "box " << box;
    // No sales: this month's purchases are not deducted, and the message says so.
    EXPECT_EQ(f.message, noSalesText);
    // With no sales, 59 takes none of this month's tax from 50, 52, 54 or 56 and stays 0.
    EXPECT_EQ(f.boxes[59], zl("0"));
    // The purchase received on April 1 appears in April's box 53 as 10, though it was issued in
    // March.
    EXPECT_EQ(ComputeVat7(program, 4).boxes[53], zl("10"));
}

TEST_F(Vat7MonthTest, TypedMonthlyDataFillsItsBoxesCut)
{
    store::Record data = readVatMonthData(program, 6);
    // Each typed amount's whole part equals the box it should reach (Reman 36.99 gives 36;
    // Zaniechane −62.9 gives −62 in 62), so a field routed to the wrong box shows at once.
    // ZakupyKasy is the cash amount that box 61 takes.
    const std::pair<const char*, const char*> typed[] = {
        {"Reman", "36.99"},      {"NaliczNadwyzka", "39.5"}, {"NaliczZFaktur", "40.1"}, {"STopodNET", "41"},
        {"STopodVAT", "42.7"},   {"STmieszNET", "43"},       {"STmieszVAT", "44.2"},    {"POopodNET", "45"},
        {"POopodVAT", "46"},     {"POmieszNET", "47"},       {"POmieszVAT", "48.9"},    {"Zaniechane", "-62.9"},
        {"ZwrotZaKasy", "65.9"}, {"ZwrotNaKonto", "67.1"},   {"ZakupyKasy", "1000"},
    };
    for (const auto& [field, amount] : typed)
        data.setMoney(QString::fromLatin1(field), zl(amount));
    // The month's data is saved under month 6 before ComputeVat7 reads it.
    saveVatMonthData(program, 6, data);
    addSale(QDate(2026, 6, 1), {{"WART22", "10000"}, {"VAT22", "2200"}});

    const Vat7Figures f = ComputeVat7(program, 6);
    // box advances in step with value, so boxes 39 to 48 are each checked against their own
    // number.
    int box = 39;
    EXPECT_EQ(f.boxes[36], zl("36"));
    for (const int value : {39, 40, 41, 42, 43, 44, 45, 46, 47, 48})
        EXPECT_EQ(f.boxes[box++], Money::fromZloty(value)) << "box " << value;
    EXPECT_EQ(f.boxes[62], zl("-62"));
    EXPECT_EQ(f.boxes[65], zl("65"));
    EXPECT_EQ(f.boxes[67], zl("67"));
    // 38 = 2200 + 36; 59 = 39 + 40 + 42 + 46 + 57 (44 whole, period blank, no exempt sales) + 58 (48 whole).
    EXPECT_EQ(f.boxes[59], zl("259"));
    // 38 = 2200 + 36 = 2236, so 60 = 2236 − 259 = 1977.
    EXPECT_EQ(f.boxes[60], zl("1977"));
    // ZakupyKasy of 1000 is below the 1977 in 60, so it is taken whole.
    EXPECT_EQ(f.boxes[61], zl("1000"));
    // 63 = 1977 − 1000 − (−62) = 1039: the negative 62 raises the amount due.
    EXPECT_EQ(f.boxes[63], zl("1039"));
    // The other months are untouched.
    EXPECT_EQ(ComputeVat7(program, 5).boxes[36], zl("0"));
}

TEST_F(Vat7MonthTest, TheRatesAreTheirWholeNumberParts)
{
    shell::ProgramParameters parameters = program.parameters();
    parameters.ParamRok = QStringLiteral("2026");
    parameters.ParamVAT1 = zl("3.5");
    parameters.ParamVAT2 = zl("12");
    // The changed parameters are stored before ComputeVat7, which reads them from the program.
    program.setParameters(parameters);
    const Vat7Figures f = ComputeVat7(program, 1);
    // Only the whole part is kept, 3.5 giving 3, while rateA still holds 3.5.
    EXPECT_EQ(f.rateAWhole, 3);
    EXPECT_EQ(f.rateBWhole, 12);
    EXPECT_EQ(f.rateA, zl("3.5"));
}

TEST_F(Vat7MonthTest, APartnershipDeclaresItsSeatAndPaysFromItsAccount)
{
    catalogues::TaxOffices offices(program);
    catalogues::TaxOfficeInput office = catalogues::newTaxOfficeInput();
    office.town = QStringLiteral("Łódź");
    office.name = QStringLiteral("US Łódź-Bałuty");
    office.street = QStringLiteral("Świętej Teresy");
    office.houseNumber = QStringLiteral("2");
    office.postalCode = QStringLiteral("91-222");
    office.vatCheckDigits = QStringLiteral("45");
    office.bankNumber = QStringLiteral("10101371");
    office.vatAccount = QStringLiteral("0000 2222 3333");
    // This is the only office in the catalogue, and its postal code is the same text the company
    // stores in USkodProw below.
    offices.add(office);

    store::Record company = shell::readCompanyData(program);
    // With Spolka set the taxpayer kind is 1; the natural-person test leaves it unset and gets 2.
    company.setBoolean(QStringLiteral("Spolka"), true);
    company.setText(QStringLiteral("NIP"), QStringLiteral(" 725-000-11-22 "));
    company.setText(QStringLiteral("Nazwa"), QStringLiteral("Żuraw Sp. J."));
    company.setText(QStringLiteral("Ulica"), QStringLiteral("Piotrkowska"));
    company.setText(QStringLiteral("Dom"), QStringLiteral("120"));
    company.setText(QStringLiteral("Lokal"), QStringLiteral("4"));
    company.setText(QStringLiteral("Kod"), QStringLiteral("90-001"));
    company.setText(QStringLiteral("Miejsce"), QStringLiteral("Łódź"));
    company.setText(QStringLiteral("Wojewod"), QStringLiteral("Łódzkie"));
    company.setText(QStringLiteral("USkodProw"), QStringLiteral("91-222"));
    company.setText(QStringLiteral("LK"), QStringLiteral("12"));
    company.setText(QStringLiteral("NrBank"), QStringLiteral("10501461"));
    company.setText(QStringLiteral("NrKonta"), QStringLiteral("1000 0023"));
    shell::saveCompanyData(program, company);

    const Vat7Figures f = ComputeVat7(program, 11);
    EXPECT_EQ(f.header.taxpayerKind, 1);
    // The spaces around the NIP are trimmed.
    EXPECT_EQ(f.header.NIP, QStringLiteral("725-000-11-22"));
    EXPECT_EQ(f.header.month, QStringLiteral("11"));
    EXPECT_EQ(f.header.year, QStringLiteral("2026"));
    // Name, voivodeship and the office line come out upper-cased, Polish letters included.
    EXPECT_EQ(f.header.name, QStringLiteral("ŻURAW SP. J."));
    EXPECT_EQ(f.header.voivodeship, QStringLiteral("ŁÓDZKIE"));
    // The office line joins name, then street and house, then postal code and town, with ", "
    // between the parts.
    EXPECT_EQ(f.header.taxOffice, QStringLiteral("US ŁÓDŹ-BAŁUTY, ŚWIĘTEJ TERESY 2, 91-222 ŁÓDŹ"));
    // Payee is the office line prefixed with "Urząd Skarbowy ". The check digits, bank number and
    // account are copied from the office.
    EXPECT_EQ(f.transfer.Payee, QStringLiteral("Urząd Skarbowy US ŁÓDŹ-BAŁUTY, ŚWIĘTEJ TERESY 2, 91-222 ŁÓDŹ"));
    EXPECT_EQ(f.transfer.PayeeCheck, QStringLiteral("45"));
    EXPECT_EQ(f.transfer.PayeeBank, QStringLiteral("10101371"));
    EXPECT_EQ(f.transfer.PayeeAccount, QStringLiteral("0000 2222 3333"));
    // Payer joins name, street with house/flat, and postal code with town.
    EXPECT_EQ(f.transfer.Payer, QStringLiteral("ŻURAW SP. J., PIOTRKOWSKA 120/4, 90-001 ŁÓDŹ"));
    // PayerAccount joins LK, NrBank and NrKonta with dashes.
    EXPECT_EQ(f.transfer.PayerAccount, QStringLiteral("12-10501461-1000 0023"));

    // VAT22 of 22.99 cuts to 22 in box 33, so the transfer is for 22,00 zł, written with a decimal
    // comma.
    addSale(QDate(2026, 11, 3), {{"WART22", "100"}, {"VAT22", "22.99"}});
    const transfers::TPrzelew transfer = vat7Transfer(ComputeVat7(program, 11));
    EXPECT_EQ(transfer.AmountText, QStringLiteral("22,00 zł"));
    EXPECT_EQ(transfer.AmountWords, shell::AmountInWords(true, zl("22")));
    // The title carries month.year and the trimmed NIP.
    EXPECT_EQ(transfer.Title, QStringLiteral("Podatek VAT za m-c 11.2026; NIP podatnika: 725-000-11-22"));
    EXPECT_EQ(transfer.Payee, f.transfer.Payee);
    EXPECT_EQ(transfer.PayerAccount, f.transfer.PayerAccount);

    // The company's record becomes the tax transfer and the current one; the owner's stays.
    transfers::TransferRecords records;
    records.OwnerTransfer.Title = QStringLiteral("Podatek z PIT-5");
    // CurrentTransfer points at the owner's record first, so the check below sees it move to the
    // company's.
    records.CurrentTransfer = &records.OwnerTransfer;
    prepareVat7Transfer(records, ComputeVat7(program, 11));
    EXPECT_EQ(records.CurrentTransfer, &records.CompanyTransfer);
    EXPECT_EQ(records.CompanyTransfer, transfer);
    EXPECT_EQ(records.OwnerTransfer.Title, QStringLiteral("Podatek z PIT-5"));
}

TEST_F(Vat7MonthTest, ANaturalPersonDeclaresTheFirstOwner)
{
    // Without owners: an empty address and a name of two blanks.
    Vat7Figures f = ComputeVat7(program, 1);
    EXPECT_EQ(f.header.taxpayerKind, 2);
    // Two blanks fit the name format checked below: surname, first name and birth date joined by
    // single spaces, all three empty here.
    EXPECT_EQ(f.header.name, QStringLiteral("  "));
    EXPECT_TRUE(f.header.town.isEmpty());
    EXPECT_TRUE(f.header.taxOffice.isEmpty());

    auto owners = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("spolka"));
    const auto owner = [&](const char* surname, const char* name, const QDate& born, const char* town) {
        owners->append();
        store::Record& r = owners->buffer();
        r.setText(QStringLiteral("Nazwisko"), QString::fromUtf8(surname));
        r.setText(QStringLiteral("Imie1"), QString::fromUtf8(name));
        r.setDate(QStringLiteral("DATA_UR"), born);
        r.setText(QStringLiteral("MIEJSC_ZAM"), QString::fromUtf8(town));
        r.setText(QStringLiteral("NR_DOMU"), QStringLiteral("7"));
        inUnit(*owners, [&] { owners->post(); });
    };
    // Kowalski is appended last yet is the one declared, so the owner taken is not the first
    // appended.
    owner("Zięba", "Adam", QDate(1970, 1, 2), "Kutno");
    owner("Łukasik", "Ewa", QDate(1980, 5, 6), "Łęczyca");
    owner("Kowalski", "Jan", QDate(1975, 12, 24), "Łódź");

    f = ComputeVat7(program, 1);
    EXPECT_EQ(f.header.taxpayerKind, 2);
    // The birth date is written as dd.MM.yyyy after surname and first name.
    EXPECT_EQ(f.header.name, QStringLiteral("Kowalski Jan 24.12.1975"));
    EXPECT_EQ(f.header.town, QStringLiteral("Łódź"));
    // Town and house come from the owner's MIEJSC_ZAM and NR_DOMU.
    EXPECT_EQ(f.header.house, QStringLiteral("7"));
}

TEST_F(Vat7MonthTest, ANegativeLiabilityIsNoTransfer)
{
    store::Record data = readVatMonthData(program, 2);
    data.setMoney(QStringLiteral("Zaniechane"), zl("100"));
    saveVatMonthData(program, 2, data);
    addSale(QDate(2026, 2, 1), {{"WART22", "100"}, {"VAT22", "22"}});
    const Vat7Figures f = ComputeVat7(program, 2);
    // Zaniechane of 100 fills 62, so 63 = 22 − 0 − 100 = −78. ASSERT stops the test here
    // otherwise, so the throw is checked only on a negative liability.
    ASSERT_EQ(f.boxes[63], zl("-78"));
    // vat7Transfer refuses a negative liability with StoreError instead of building a transfer.
    EXPECT_THROW(vat7Transfer(f), store::StoreError);
}

TEST_F(Vat7MonthTest, ABlankWorkingYearIsRefused)
{
    // A working year of 0 is refused with CatalogueRefusal before any month is read.
    program.state().WorkingYear = 0;
    EXPECT_THROW(ComputeVat7(program, 1), shell::CatalogueRefusal);
    // Restoring the year first makes the second throw come only from month 13.
    program.state().WorkingYear = 2026;
    EXPECT_THROW(ComputeVat7(program, 13), std::invalid_argument);
}

} // namespace
