// The three vehicle statements as their text form, compared with files kept beside this test
// (golden/), and the page sums of a trip statement over several pages.
//
// After an intended change of a layout, run with KSIEGA_UPDATE_GOLDEN=1 to write the files anew
// and read the difference before committing it; KSIEGA_SCREENSHOTS=folder also writes PDF files.

#include "report/painting.h"
#include "report/text_form.h"
#include "shell/amount_format.h"
#include "shell/company_data.h"
#include "support/gui_application.h"
#include "vehicle_fixture.h"
#include "vehicles/vehicle_settlement.h"
#include "vehicles/vehicle_statements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

using namespace vehicles;

// Builds the path from __FILE__, the source path the compiler saw, so golden files are found
// beside this source and not in the working directory.
QString goldenPath(const QString& name)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("golden/") + name);
}

class VehicleStatementsTest : public VehicleCompanyTest {
protected:
    // The base SetUp runs first. The company data, rate and vehicle written after it give every
    // statement the same header and a rate of 0.8358 for the 1200 capacity of KR 55.
    void SetUp() override
    {
        VehicleCompanyTest::SetUp();
        store::Record company = shell::readCompanyData(program);
        company.setText(QStringLiteral("Nazwa"), QStringLiteral("Auto-Serwis Nowak"));
        company.setText(QStringLiteral("Kod"), QStringLiteral("31-150"));
        company.setText(QStringLiteral("Miejsce"), QStringLiteral("Kraków"));
        company.setText(QStringLiteral("Ulica"), QStringLiteral("Długa"));
        company.setText(QStringLiteral("Dom"), QStringLiteral("12"));
        shell::saveCompanyData(program, company);
        addRate(QDate(2026, 1, 1), 0.5214, 0.8358);
        addVehicle(QStringLiteral("KR 55"), 1200);
    }

    // Dereferenced without a check, since SetUp adds KR 55 and takenAtOnce matches it exactly.
    SelectedVehicle vehicle() { return *Vehicles(program).takenAtOnce(QStringLiteral("KR 55")); }

    // Writes a PDF only when KSIEGA_SCREENSHOTS names a folder, making sure a GUI application
    // exists first. In update mode the golden file is overwritten and nothing is compared;
    // otherwise the text must equal the file exactly.
    void compareWithGolden(const report::Document& doc, const QString& file)
    {
        const QString text = report::textForm(doc);
        const QString pictures = qEnvironmentVariable("KSIEGA_SCREENSHOTS");
        if (!pictures.isEmpty()) {
            ensureGuiApplication();
            // The PDF takes the golden file's name with .txt replaced by .pdf.
            report::writePdf(doc, QDir(pictures).filePath(QString(file).replace(QStringLiteral(".txt"), QStringLiteral(".pdf"))));
        }
        QFile golden(goldenPath(file));
        if (qEnvironmentVariableIntValue("KSIEGA_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
            golden.write(text.toUtf8());
            return;
        }
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
        // The file is read as UTF-8, the same encoding update mode writes.
        EXPECT_EQ(text, QString::fromUtf8(golden.readAll()));
    }
};

// The texts of the page's line that begins with `label`, split at " | ".
QStringList lineOf(const QString& page, const QString& label)
{
    // Only the first line with that prefix counts, and no match gives an empty list.
    for (const QString& line : page.split(QLatin1Char('\n')))
        if (line.startsWith(label))
            return line.split(QStringLiteral(" | "));
    return {};
}

TEST_F(VehicleStatementsTest, TripStatementValuesEachTripAtTheRateForItsEngine)
{
    addTrip(3, 2, QStringLiteral("KR 55"), 123);
    addTrip(3, 14, QStringLiteral("KR 55"), 45, QStringLiteral("Kraków"), QStringLiteral("Wieliczka"),
            QStringLiteral("Dostawa towaru"));
    addTrip(3, 20, QStringLiteral("KR 55"), 300, QStringLiteral("Zakopane Gubałówka"), QStringLiteral("Świnoujście"),
            QStringLiteral("Targi branżowe i spotkania z dostawcami"));
    addTrip(3, 21, QStringLiteral("WA 1"), 999); // another vehicle
    addTrip(4, 1, QStringLiteral("KR 55"), 999); // another month

    // The 999 km trips of WA 1 and of April stay out, so RAZEM holds 123 + 45 + 300 = 468 km.
    const report::Document doc = layoutVehicleStatement(program, VehicleStatement::Trips, 3, vehicle());
    const QString text = report::textForm(doc);
    // A trip line joins Start and Stop with a hyphen, shows the rate to four decimals and shows
    // the value with a decimal comma and zł.
    EXPECT_TRUE(text.contains(QStringLiteral(" | 2 | Kraków-Warszawa | Spotkanie z klientem | 123 | 0,8358 | 102,80 zł")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nr rejestracyjny pojazdu:KR 55 ; Opis pojazdu:Opel Astra ; "
                                             "Właściciel pojazdu:Jan Nowak ; Pojemność silnika:1200")));
    // 102.80 + 37.61 + 250.74
    EXPECT_EQ(lineOf(text, QStringLiteral("RAZEM:")), (QStringList{QStringLiteral("RAZEM:"), QStringLiteral("468"),
                                                                   QStringLiteral("391,15 zł")}));
    compareWithGolden(doc, QStringLiteral("trips.txt"));
}

TEST_F(VehicleStatementsTest, CostStatementListsTheMonthsDocumentsWithTheirSums)
{
    addCost(3, 4, QStringLiteral("KR 55"), "100.00", "22.00", QStringLiteral("FV/2026/03/15"), QStringLiteral("Paliwo"));
    addCost(3, 9, QStringLiteral("KR 55"), "20.00", "4.60", QStringLiteral("R/7"), QStringLiteral("Myjnia"));
    addCost(2, 9, QStringLiteral("KR 55"), "999.00", "0.00");
    const report::Document doc = layoutVehicleStatement(program, VehicleStatement::Costs, 3, vehicle());
    const QString text = report::textForm(doc);
    // Only the two March documents count: net 120.00, VAT 26.60 and gross 146.60; the February
    // 999.00 stays out.
    EXPECT_EQ(lineOf(text, QStringLiteral("RAZEM:")), (QStringList{QStringLiteral("RAZEM:"), QStringLiteral("120,00"),
                                                                   QStringLiteral("26,60"), QStringLiteral("146,60")}));
    EXPECT_TRUE(text.contains(QStringLiteral("KONIEC ZESTAWIENIA")));
    compareWithGolden(doc, QStringLiteral("costs.txt"));
}

TEST_F(VehicleStatementsTest, SettlementShowsMonthsUpToTheChosenOne)
{
    addTrip(1, 10, QStringLiteral("KR 55"), 123); // 102.80
    addTrip(2, 10, QStringLiteral("KR 55"), 100); // 83.58
    addCost(1, 5, QStringLiteral("KR 55"), "150.00", "0.00");
    addCost(2, 5, QStringLiteral("KR 55"), "20.00", "0.00");
    const report::Document doc = layoutVehicleStatement(program, VehicleStatement::Settlement, 2, vehicle());
    const QString text = report::textForm(doc);
    // January: 123 km × 0.8358 = 102.80 against 150.00 in costs. February adds 100 km, worth
    // 83.58, bringing the running sums to 186.38 and 170.00.
    EXPECT_EQ(lineOf(text, QStringLiteral("Styczeń")),
              (QStringList{QStringLiteral("Styczeń"), QStringLiteral("102,80"), QStringLiteral("102,80"),
                           QStringLiteral("150,00"), QStringLiteral("150,00"), QStringLiteral("0,00"),
                           QStringLiteral("102,80")}));
    EXPECT_EQ(lineOf(text, QStringLiteral("Luty")),
              (QStringList{QStringLiteral("Luty"), QStringLiteral("83,58"), QStringLiteral("186,38"),
                           QStringLiteral("20,00"), QStringLiteral("170,00"), QStringLiteral("102,80"),
                           QStringLiteral("20,00")}));
    // March lies after the chosen month, so its row keeps its label and shows no figures.
    EXPECT_EQ(lineOf(text, QStringLiteral("Marzec")), QStringList{QStringLiteral("Marzec")});
    EXPECT_FALSE(text.contains(QStringLiteral("str. "))) << "one page, without a number";
    compareWithGolden(doc, QStringLiteral("settlement.txt"));
}

TEST_F(VehicleStatementsTest, AMonthWithoutRecordsPrintsHeadersZeroSumsAndTheEnd)
{
    for (const VehicleStatement which : {VehicleStatement::Trips, VehicleStatement::Costs}) {
        const QString text = report::textForm(layoutVehicleStatement(program, which, 5, vehicle()));
        EXPECT_TRUE(text.startsWith(QStringLiteral("--- page 1/1 ---\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("Maj.2026")));
        EXPECT_TRUE(text.contains(QStringLiteral("KONIEC ZESTAWIENIA")));
        const QStringList total = lineOf(text, QStringLiteral("RAZEM:"));
        ASSERT_GE(total.size(), 3);
        // The first RAZEM figure is 0 for the trips' kilometres or 0,00 for the costs' net, so
        // either one is accepted.
        EXPECT_TRUE(total[1] == QStringLiteral("0") || total[1] == QStringLiteral("0,00")) << total.join(u'|').toStdString();
    }
    const QString settlement = report::textForm(layoutVehicleStatement(program, VehicleStatement::Settlement, 2, vehicle()));
    // A February settlement with no records prints all six figures as 0,00.
    EXPECT_EQ(lineOf(settlement, QStringLiteral("Luty")).mid(1), QStringList(6, QStringLiteral("0,00")));
}

TEST_F(VehicleStatementsTest, PageSumsCarryFromPageToPage)
{
    // 90 trips of 1..90 km: three landscape pages.
    for (int i = 1; i <= 90; ++i)
        addTrip(4, (i % 30) + 1, QStringLiteral("KR 55"), i);
    // (i % 30) + 1 spreads the trips over days 1 to 30, three per day; their kilometres sum to 90
    // × 91 / 2 = 4095.
    const report::Document doc = layoutVehicleStatement(program, VehicleStatement::Trips, 4, vehicle());
    ASSERT_GE(doc.pages.size(), 3u);
    // Splitting at the page markers leaves one text per page; SkipEmptyParts drops the empty piece
    // before the first marker.
    const QStringList pages = report::textForm(doc).split(QRegularExpression(QStringLiteral("--- page \\d+/\\d+ ---\n")),
                                                          Qt::SkipEmptyParts);
    ASSERT_EQ(static_cast<size_t>(pages.size()), doc.pages.size());
    const QStringList firstPage = lineOf(pages[0], QStringLiteral("Suma folio:"));
    const QStringList carried = lineOf(pages[1], QStringLiteral("Przeniesienie z folio:"));
    ASSERT_EQ(firstPage.size(), 3);
    // The carry line of page 2 must repeat page 1's sum line, while page 1 itself carries zero.
    EXPECT_EQ(carried.mid(1), firstPage.mid(1));
    EXPECT_EQ(lineOf(pages[0], QStringLiteral("Przeniesienie z folio:")).mid(1),
              (QStringList{QStringLiteral("0"), QStringLiteral("0,00 zł")}));

    // The expected total is summed from the stored trips with tripValue, so it follows each trip's
    // own rounding, and is then formatted with groupedAmount as the statement formats it.
    Money total;
    VehicleRecords(program, VehicleRecordKind::Trips).forEach(4, [&](const store::Record& trip) {
        total += tripValue(program, trip, 1200).value;
    });
    EXPECT_EQ(lineOf(pages.last(), QStringLiteral("RAZEM:")).mid(1),
              (QStringList{QString::number(90 * 91 / 2), shell::groupedAmount(total) + QStringLiteral(" zł")}));
}

} // namespace
