// The ledger printouts of a month with texts and amounts at the edge of their cells, compared as
// their text form with files kept beside this test (golden/): a document number of twenty
// characters, a contractor's name of sixty, a long company header and amounts of ten million and
// more. Nothing is cut and every amount stays in its frame.
//
// After an intended change of a layout, run the test with KSIEGA_UPDATE_GOLDEN=1 to write the
// files anew, and read the difference before committing it; with KSIEGA_SCREENSHOTS=folder it
// also writes the pages as PDF files to look at.

#include "ledger/ledger_entry.h"
#include "ledger/ledger_printouts.h"
#include "ledger_fixture.h"
#include "report/painting.h"
#include "report/text_fit.h"
#include "report/text_form.h"
#include "shell/company_data.h"
#include "shell/month_sums.h"
#include "support/golden_text.h"
#include "support/gui_application.h"
#include "support/in_unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace ledger;

QString goldenPath(const char* name)
{
    return QFileInfo(testSourcePath(__FILE__)).dir().filePath(QStringLiteral("golden/") + QString::fromLatin1(name));
}

class LedgerPrintoutGoldenTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        store::Record company = shell::readCompanyData(program);
        company.setText(QStringLiteral("Nazwa"),
                        QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Grzegorz Brzęczyszczykiewicz"));
        company.setText(QStringLiteral("Kod"), QStringLiteral("90-001"));
        company.setText(QStringLiteral("Miejsce"), QStringLiteral("Łódź"));
        company.setText(QStringLiteral("Ulica"), QStringLiteral("Piotrkowska"));
        company.setText(QStringLiteral("Dom"), QStringLiteral("120"));
        company.setInteger(QStringLiteral("LpKsiegi"), 1);
        shell::saveCompanyData(program, company);

        LedgerAmounts purchase;
        purchase.TOWARY = zl("10000000.00");
        purchase.UBOCZNE = zl("1234567.89");
        purchase.KOSZTY = zl("12345678.91");
        entry(QDate(2026, 3, 4), QStringLiteral("RZ-F/2026/03/4411"),
              QStringLiteral("Hurtownia Zieliński Spółka Jawna Materiały Budowlane i Opał"),
              QStringLiteral("Żeromskiego 115/117, 95-200 Pabianice"),
              QStringLiteral("Zakup materiałów budowlanych wg faktury"), purchase);
        LedgerAmounts sale;
        sale.SPRZED_WYR = zl("99999999.99");
        sale.SPRZED_USL = zl("50.005");
        entry(QDate(2026, 3, 17), QStringLiteral("FV/17"), QStringLiteral("Jan Kowalski"),
              QStringLiteral("Łódź, Długa 1"), QStringLiteral("Sprzedaż towarów"), sale);
    }

    void entry(QDate booked, const QString& document, const QString& name, const QString& address,
               const QString& description, const LedgerAmounts& amounts)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
        cursor->append();
        LedgerEntryValues v;
        v.DataKsieg = booked;
        v.DataDok = booked;
        v.NAZWA = name;
        v.ADRES = address;
        v.TRESC = description;
        v.UWAGI = QStringLiteral("korekta do faktury z lutego");
        v.amounts = amounts;
        FillLedgerEntry(QStringLiteral("KSIEGA"), document, QString(), v, cursor->buffer());
        inUnit(*cursor, [&] { cursor->post(); });
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, booked.month(), true, monthSumAmounts(amounts)); });
    }
};

TEST_F(LedgerPrintoutGoldenTest, LongTextsAndTenMillionAmountsPrintWhole)
{
    const std::pair<LedgerPrintout, const char*> printouts[] = {
        {LedgerPrintout::TwoLine, "two_line.txt"},     {LedgerPrintout::Short, "short.txt"},
        {LedgerPrintout::LeftPages, "left_pages.txt"}, {LedgerPrintout::RightPages, "right_pages.txt"},
        {LedgerPrintout::MonthSums, "month_sums.txt"},
    };
    const bool update = qEnvironmentVariableIntValue("KSIEGA_UPDATE_GOLDEN") == 1;
    for (const auto& [which, file] : printouts) {
        SCOPED_TRACE(file);
        const report::Document doc = layoutLedgerPrintout(program, which, 3);
        const QString text = report::textForm(doc);
        // To look at the pages: KSIEGA_SCREENSHOTS names a folder for them as PDF files.
        const QString pictures = qEnvironmentVariable("KSIEGA_SCREENSHOTS");
        if (!pictures.isEmpty()) {
            ensureGuiApplication();
            report::writePdf(doc, QDir(pictures).filePath(QString::fromLatin1(file).replace(QStringLiteral(".txt"), QStringLiteral(".pdf"))));
        }
        QFile golden(goldenPath(file));
        if (update) {
            ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
            golden.write(text.toUtf8());
            continue;
        }
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
        EXPECT_EQ(text, QString::fromUtf8(golden.readAll()));

        // What the files must show, whatever else changes in them.
        EXPECT_TRUE(text.contains(QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE „ŻURAW” GRZEGORZ BRZĘCZYSZCZYKIEWICZ; "
                                                 "90-001 ŁÓDŹ; PIOTRKOWSKA 120 | str. 1")));
        if (which != LedgerPrintout::MonthSums) {
            EXPECT_TRUE(text.contains(QStringLiteral(" | RZ-F/2026/03/4411 | ")));
        }
        if (which == LedgerPrintout::TwoLine) {
            EXPECT_TRUE(text.contains(QStringLiteral(" | Hurtownia Zieliński Spółka Jawna | ")));
            EXPECT_TRUE(text.contains(QStringLiteral("\nMateriały Budowlane i Opał | ")));
        }
        if (which != LedgerPrintout::LeftPages && which != LedgerPrintout::Short) {
            EXPECT_TRUE(text.contains(QStringLiteral(" | 10 000 000,00")));
        }

        // And by the engine's own measure every text lies within its cell.
        for (const report::Page& page : doc.pages)
            for (const report::PlacedText& t : page.texts)
                EXPECT_LE(report::estimatedTextWidthMm(t.text, t.style), t.rect.width() - 2 * report::CellPaddingMm + 1e-6)
                    << t.text.toStdString();
    }
}

} // namespace
