// The VAT-7 printouts: the purchase register in the declaration's layout (its groups, which
// documents it takes, carried sums, the whole year) and the two pages of the declaration, each
// also as a golden text.

#include "registers/purchase_register_vat7.h"
#include "registers/written_documents.h"
#include "report/text_form.h"
#include "shell/company_data.h"
#include "support/golden_text.h"
#include "vat/vat7_declaration.h"

namespace {

using namespace vat;
using registers::layoutPurchaseRegisterVat7;
using registers::PurchaseGroups;
using registers::purchaseGroupsOf;

class Vat7PrintoutTest : public WrittenDocumentsTest {
protected:
    // Builds an unposted purchase record. Fields whose column type is Money are parsed from text
    // through zl; the rest (flags, dates, text) are set as given.
    store::Record purchase(Fields fields)
    {
        store::Record r(store::findTable(registers::PurchaseTable));
        for (const auto& [name, value] : fields) {
            const QString field = QString::fromLatin1(name);
            if (r.table().field(field).type == store::FieldType::Money)
                r.setMoney(field, zl(value.toString().toLatin1().constData()));
            else
                r.setValue(field, value);
        }
        return r;
    }
    // Month 0 prints the whole year. documents and corrections pick ordinary and correction
    // documents, and symbol keeps documents whose register symbol starts with it, as the year test
    // shows.
    QString registerText(int month, bool documents = true, bool corrections = true, const char* symbol = "")
    {
        registers::RegisterPrintChoice choice;
        choice.month = month;
        choice.documents = documents;
        choice.corrections = corrections;
        choice.symbol = QString::fromLatin1(symbol);
        return report::textForm(layoutPurchaseRegisterVat7(program, choice));
    }
};

TEST_F(Vat7PrintoutTest, EachVatRowGoesToTheGroupOfItsFlags)
{
    using G = PurchaseGroups;
    // Each case lists only the group members it expects to be nonzero. A default-constructed
    // PurchaseGroups supplies zero for all the others, and the member pointers fill in the listed
    // ones. The flags pick the group: ST sends an amount to the fixed-asset side, OP alone to the
    // taxed groups, OP with ZW to the mixed groups, ZW alone to the no-deduction groups, and
    // neither flag to no group. The 0% and exempt columns without OP or ZW follow only ST, as the
    // two crossed cases show.
    const struct {
        const char* name;
        Fields fields;
        std::vector<std::pair<Money G::*, const char*>> expected; // the others zero
    } cases[] = {
        {"taxed sales, fixed asset", {{"WART22", "100"}, {"VAT22", "22"}, {"ST22", true}, {"OP22", true}},
         {{&G::OSN, "100"}, {&G::OSV, "22"}}},
        {"mixed, fixed asset", {{"WART07", "100"}, {"VAT07", "7"}, {"ST07", true}, {"OP07", true}, {"ZW07", true}},
         {{&G::MSN, "100"}, {&G::MSV, "7"}}},
        {"no deduction, fixed asset", {{"WART01", "10"}, {"VAT01", "0.3"}, {"ST01", true}, {"ZW01", true}},
         {{&G::ZSN, "10"}, {&G::ZSV, "0.3"}}},
        {"taxed sales, other", {{"WART02", "10"}, {"VAT02", "1"}, {"OP02", true}}, {{&G::OPN, "10"}, {&G::OPV, "1"}}},
        {"mixed, other", {{"WARTZC", "5"}, {"VATZC", "1.1"}, {"OPZC", true}, {"ZWZC", true}},
         {{&G::MPN, "5"}, {&G::MPV, "1.1"}}},
        {"no deduction, other", {{"WART22", "50"}, {"VAT22", "11"}, {"ZW22", true}}, {{&G::ZPN, "50"}, {&G::ZPV, "11"}}},
        {"neither OP nor ZW goes nowhere", {{"WART22", "50"}, {"VAT22", "11"}, {"ST22", true}}, {}},
        {"0% fixed asset, exempt other", {{"WART00", "3"}, {"ST00", true}, {"WARTZW", "4"}},
         {{&G::OSN, "3"}, {&G::ZPN, "4"}}},
        {"0% other, exempt fixed asset", {{"WART00", "3"}, {"WARTZW", "4"}, {"STZW", true}},
         {{&G::OPN, "3"}, {&G::ZSN, "4"}}},
        {"several rows add up", {{"WART22", "100"}, {"VAT22", "22"}, {"WART00", "5"}, {"WART07", "10"}, {"VAT07", "0.7"},
                                 {"OP22", true}, {"OP07", true}},
         {{&G::OPN, "115"}, {&G::OPV, "22.7"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        G expected;
        for (const auto& [member, amount] : c.expected)
            expected.*member = zl(amount);
        // In the summing case, the nets 100 + 5 + 10 give 115 and the VAT 22 + 0.7 gives 22.7.
        EXPECT_EQ(purchaseGroupsOf(purchase(c.fields)), expected);
    }
}

TEST_F(Vat7PrintoutTest, FixedAssetsTakeAThirdLineAndCorrectionsFollowTheirChoice)
{
    const QDate march(2026, 3, 3);
    addPurchase(march, {{"NUMER_DOK", "ST/1"}, {"WART22", "1000"}, {"VAT22", "220"}, {"ST22", true}, {"OP22", true}});
    addPurchase(march, {{"NUMER_DOK", "NIC/2"}, {"WART22", "10"}, {"VAT22", "2.2"}, {"OP22", false}});
    addPurchase(march, {{"NUMER_DOK", "KOR/3"}, {"KOREKTA", true}, {"WART22", "-10"}, {"VAT22", "-2.2"}, {"OP22", true}});

    const QString all = registerText(3);
    // ST/1: line 2 has its totals and no "other" group; line 3 its fixed-asset group.
    const QStringList lines = all.split(QLatin1Char('\n'));
    const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral("^1 \\| .*ST/1$")));
    ASSERT_GE(first, 0) << all.toStdString();
    // ST/1 takes three lines: its heading, then net | VAT | gross (1 000,00 | 220,00 | 1 220,00)
    // with no other group, then its fixed-asset group.
    EXPECT_EQ(lines[first + 1], QStringLiteral("1 000,00  | 220,00  | 1 220,00 "));
    EXPECT_EQ(lines[first + 2], QStringLiteral("1 000,00  | 220,00 "));
    // NIC/2 prints its net and gross but no group amount, on two lines.
    const qsizetype second = lines.indexOf(QRegularExpression(QStringLiteral("^2 \\| .*NIC/2$")));
    ASSERT_GE(second, 0);
    // NIC/2 has no OP or ZW flag, so it takes only two lines and the next line already begins
    // document 3.
    EXPECT_EQ(lines[second + 1], QStringLiteral("10,00  | 2,20  | 12,20 "));
    EXPECT_TRUE(lines[second + 2].startsWith(QStringLiteral("3 | ")));
    EXPECT_TRUE(all.contains(QStringLiteral("korekta")));

    // Without corrections, KOR/3 drops out. Printing only corrections keeps KOR/3 and drops ST/1.
    const QString withoutCorrections = registerText(3, true, false);
    EXPECT_FALSE(withoutCorrections.contains(QStringLiteral("KOR/3")));
    EXPECT_TRUE(withoutCorrections.contains(QStringLiteral("ST/1")));
    const QString onlyCorrections = registerText(3, false, true);
    EXPECT_TRUE(onlyCorrections.contains(QStringLiteral("KOR/3")));
    EXPECT_FALSE(onlyCorrections.contains(QStringLiteral("ST/1")));
}

TEST_F(Vat7PrintoutTest, TheWholeYearAndASymbolPrefix)
{
    addPurchase(QDate(2026, 1, 3), {{"NUMER_DOK", "STY"}, {"SYMB_REJ", "ZK"}, {"WART22", "1"}});
    addPurchase(QDate(2026, 12, 30), {{"NUMER_DOK", "GRU"}, {"SYMB_REJ", "ZKA"}, {"WART22", "2"}});
    addPurchase(QDate(2026, 6, 30), {{"NUMER_DOK", "CZE"}, {"SYMB_REJ", "Z"}, {"WART22", "4"}});
    addPurchase(QDate(2025, 12, 31), {{"NUMER_DOK", "ZESZLY"}, {"SYMB_REJ", "ZK"}, {"WART22", "8"}});
    // With month 0 and prefix ZK, STY (ZK) and GRU (ZKA) are printed. CZE fails the prefix, and
    // ZESZLY falls in the year before. The total is 1 + 2 = 3,00 net with no VAT.
    const QString year = registerText(0, true, true, "ZK");
    EXPECT_TRUE(year.contains(QStringLiteral("Rejestr Zakupów VAT za okres | Cały rok.2026")));
    EXPECT_TRUE(year.contains(QStringLiteral("STY")));
    EXPECT_TRUE(year.contains(QStringLiteral("GRU")));
    EXPECT_FALSE(year.contains(QStringLiteral("CZE")));
    EXPECT_FALSE(year.contains(QStringLiteral("ZESZLY")));
    EXPECT_TRUE(year.contains(QStringLiteral("RAZEM: | 3,00 | 0,00 | 3,00")));
}

TEST_F(Vat7PrintoutTest, PageTwoCarriesPageOnesTotals)
{
    // Days 1 + i % 28 stay between 1 and 28, so all 40 rows fall in May. Each row adds 110 net and
    // 22.7 VAT, enough rows to run past a page.
    for (int i = 1; i <= 40; ++i)
        addPurchase(QDate(2026, 5, 1 + i % 28), {{"NUMER_DOK", QStringLiteral("Z/%1").arg(i)}, {"WART22", "100"},
                                                  {"VAT22", "22"}, {"OP22", true}, {"WART07", "10"}, {"VAT07", "0.7"},
                                                  {"ST07", true}, {"OP07", true}});
    const QString text = registerText(5);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList carried, running;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Przeniesienie z folio: | ")))
            carried << line.section(QStringLiteral(" | "), 1);
        if (line.startsWith(QStringLiteral("RAZEM: | ")))
            running << line.section(QStringLiteral(" | "), 1);
    }
    ASSERT_GE(running.size(), 2) << text.toStdString();
    // The second carry line must repeat the first RAZEM line. carried needs at least two entries,
    // but only running is checked for size.
    EXPECT_EQ(carried[1], running[0]);
    // The final totals are 40 × 110 = 4 400 net, 40 × 22.7 = 908 VAT and 5 308 gross. The 4 000,00
    // | 880,00 after them are 40 × 100 and 40 × 22 from the OP22 rows without ST.
    EXPECT_TRUE(running.last().startsWith(QStringLiteral("4 400,00 | 908,00 | 5 308,00 | 4 000,00 | 880,00")))
        << running.last().toStdString();
}

TEST_F(Vat7PrintoutTest, PurchaseRegisterInTheDeclarationsLayout)
{
    // A long company name, long counterparty fields and an eight-digit amount push the column
    // widths in the golden text. The second purchase mixes a fixed asset, an exempt fixed asset
    // and a no-deduction row on one correction.
    store::Record company = shell::readCompanyData(program);
    company.setText(QStringLiteral("Nazwa"), QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Grzegorz Brzęczyszczykiewicz"));
    company.setText(QStringLiteral("Kod"), QStringLiteral("90-001"));
    company.setText(QStringLiteral("Miejsce"), QStringLiteral("Łódź"));
    shell::saveCompanyData(program, company);
    addPurchase(QDate(2026, 3, 5), {{"DataWyst", QDate(2026, 3, 1)}, {"NUMER_DOK", "RZ-F/2026/03/4411"},
                                    {"NAZWA", "Hurtownia Zieliński Spółka Jawna Materiały Budowlane i Opał"},
                                    {"ADRES", "Żeromskiego 115/117, 95-200 Pabianice"}, {"RODB", "731-100-20-30"},
                                    {"TRESC", "Zakup towaru"}, {"WART22", "12345678.91"}, {"VAT22", "2716049.36"},
                                    {"OP22", true}, {"WART07", "500"}, {"VAT07", "35"}, {"OP07", true}, {"ZW07", true},
                                    {"TOWARY", "12345678.91"}, {"KOSZTY", "500"}, {"SYMB_REJ", "Z"}});
    addPurchase(QDate(2026, 3, 20), {{"NUMER_DOK", "ST/9"}, {"NAZWA", "Auto-Serwis"}, {"WART22", "40000"},
                                     {"VAT22", "8800"}, {"ST22", true}, {"OP22", true}, {"WARTZW", "100"}, {"STZW", true},
                                     {"WART01", "10"}, {"VAT01", "0.3"}, {"ZW01", true}, {"KOREKTA", true}});
    registers::RegisterPrintChoice choice;
    choice.month = 3;
    expectGoldenText(__FILE__, "purchase_register_vat7.txt", layoutPurchaseRegisterVat7(program, choice));
}

Vat7Figures sampleFigures(int kind)
{
    // The kind goes into taxpayerKind and picks which box gets the X; kind 2 also takes a personal
    // name. Each settled box holds box × 1000 + box zloty, so box 20 prints "20 020" and every box
    // can be found in the text. Box 63 is set negative to show the minus sign.
    Vat7Figures f;
    f.month = 3;
    f.header.NIP = QStringLiteral("725-000-11-22");
    f.header.month = QStringLiteral("3");
    f.header.year = QStringLiteral("2026");
    f.header.taxOffice = QStringLiteral("US ŁÓDŹ-BAŁUTY, ŚWIĘTEJ TERESY 2, 91-222 ŁÓDŹ");
    f.header.taxpayerKind = kind;
    f.header.name = kind == 2 ? QStringLiteral("Kowalski Jan 24.12.1975") : QStringLiteral("ŻURAW SP. J.");
    f.header.voivodeship = QStringLiteral("ŁÓDZKIE");
    f.header.town = QStringLiteral("ŁÓDŹ");
    f.header.street = QStringLiteral("PIOTRKOWSKA");
    f.header.house = QStringLiteral("120");
    f.header.flat = QStringLiteral("4");
    f.header.postalCode = QStringLiteral("90-001");
    // The rates carry their whole parts separately; 3.5 prints as "3%".
    f.rateA = zl("3.5");
    f.rateAWhole = 3;
    f.rateB = zl("12");
    f.rateBWhole = 12;
    for (int box : settledBoxes())
        f.boxes[box] = Money::fromZloty(box * 1000 + box);
    f.boxes[63] = zl("-1234567");
    return f;
}

TEST_F(Vat7PrintoutTest, DeclarationPageOne)
{
    const report::Document doc = layoutVat7Declaration(sampleFigures(1), 1);
    ASSERT_EQ(doc.pageCount(), 1);
    expectGoldenText(__FILE__, "vat7_page1.txt", doc);
    const QString text = report::textForm(doc);
    EXPECT_TRUE(text.contains(QStringLiteral("X | 1.podatnik nie będący osobą fizyczną | 2. osoba fizyczna")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ŻURAW SP. J.")));
    EXPECT_TRUE(text.contains(QStringLiteral("POLSKA")));
    // The fixed boxes print 0 whatever the figures hold; the rates their whole parts.
    EXPECT_TRUE(text.contains(QStringLiteral("| 20. | 21.\n20 020 | 0\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("| 20a. | 21a.\n0 | 0\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("| 22. | 23.\n22 022 | 0\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("| 24. Stawka | 25. | 26.\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("3% | 25 025 | 26 026")));
    EXPECT_TRUE(text.contains(QStringLiteral("12% | 28 028 | 29 029")));

    // Kind 2 moves the X to the second option.
    const QString natural = report::textForm(layoutVat7Declaration(sampleFigures(2), 1));
    EXPECT_TRUE(natural.contains(QStringLiteral("1.podatnik nie będący osobą fizyczną | X | 2. osoba fizyczna")))
        << natural.toStdString();
    EXPECT_TRUE(natural.contains(QStringLiteral("Kowalski Jan 24.12.1975")));
}

TEST_F(Vat7PrintoutTest, DeclarationPageTwo)
{
    const report::Document doc = layoutVat7Declaration(sampleFigures(1), 2);
    ASSERT_EQ(doc.pageCount(), 1);
    expectGoldenText(__FILE__, "vat7_page2.txt", doc);
    const QString text = report::textForm(doc);
    EXPECT_TRUE(text.contains(QStringLiteral("68 068")));
    EXPECT_TRUE(text.contains(QStringLiteral("-1 234 567")));
    EXPECT_TRUE(text.contains(QStringLiteral("***) POUCZENIE:")));
    // Only pages 1 and 2 exist; page 3 throws std::invalid_argument.
    EXPECT_THROW(layoutVat7Declaration(sampleFigures(1), 3), std::invalid_argument);
}

} // namespace
