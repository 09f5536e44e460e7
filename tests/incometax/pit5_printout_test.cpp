// The four pages of the PIT-5 declaration printed from a computation: every page's fixed texts
// and data boxes (kept as golden texts), the month chosen, an empty decision date, and sources
// beyond the second that appear on no page.

#include "incometax/compute_pit5.h"
#include "incometax/income_sources.h"
#include "incometax/owners.h"
#include "incometax/pit5_printout.h"
#include "report/text_form.h"
#include "store/schema.h"
#include "support/golden_text.h"

#include <gtest/gtest.h>

namespace {

using namespace incometax;

// Parses a Latin-1 amount such as "10000" or "530.08" into Money and unwraps the result at once,
// so every literal passed here must be a valid amount.
Money zl(const char* text) { return Money::parse(QString::fromLatin1(text)).value(); }

// Builds the figures for March of 2026 from one owner entered twice, the same ledger sums in all
// twelve months, three further businesses and one rental.
Pit5Figures marchFigures()
{
    Pit5Input in;
    in.workingYear = 2026;
    // The company and the owner are records of the stored tables, filled field by field with the
    // texts the pages are expected to show.
    in.company = store::Record(store::findTable(QStringLiteral("firma")));
    in.company.setText(QStringLiteral("Nazwa"), QStringLiteral("ŻURAW SP. J."));
    in.company.setText(QStringLiteral("NIP"), QStringLiteral("725-000-11-22"));
    in.company.setText(QStringLiteral("MiejsceProw"), QStringLiteral("ŁÓDŹ"));
    in.company.setText(QStringLiteral("UlicaProw"), QStringLiteral("PIOTRKOWSKA"));
    in.company.setText(QStringLiteral("DomProw"), QStringLiteral("120"));
    in.owner = store::Record(store::findTable(OwnersTable));
    in.owner.setText(QStringLiteral("Nazwisko"), QStringLiteral("KOWALSKI"));
    in.owner.setText(QStringLiteral("Imie1"), QStringLiteral("JAN"));
    in.owner.setText(QStringLiteral("NIP"), QStringLiteral("123-456-78-90"));
    in.owner.setDate(QStringLiteral("DATA_UR"), QDate(1970, 5, 20));
    in.owner.setText(QStringLiteral("MIEJSC_ZAM"), QStringLiteral("ŁÓDŹ"));
    in.owner.setText(QStringLiteral("KOD_POCZT"), QStringLiteral("90-001"));
    for (int m = 1; m <= 12; ++m)
        in.owner.setValue(ownerShareField(m), 50.0);
    // Two copies of the same owner form the list of all owners, so every month's shares come to 50
    // plus 50, a hundred percent.
    in.allOwners = {in.owner, in.owner};
    // Each month gets a first sum of 10000 and a last sum of 2000, with the five sums between left
    // empty; index 0 is January.
    for (int m = 1; m <= 12; ++m)
        in.sums[static_cast<size_t>(m - 1)] = LedgerMonthSums{zl("10000"), {}, {}, {}, {}, {}, zl("2000")};
    // Each business has a share and a revenue only in March, the month computed, so none of them
    // adds to January or February.
    for (const char* name : {"DRUGA FIRMA", "TRZECIA FIRMA", "CZWARTA FIRMA"}) {
        store::Record s = newSourceRecord();
        s.setText(QStringLiteral("Nazwa"), QString::fromUtf8(name));
        s.setValue(sourceShareField(3), 25.0);
        s.setMoney(sourceRevenueField(3), zl("4000"));
        in.sources.push_back(s);
    }
    store::Record rental = newSourceRecord();
    rental.setText(QStringLiteral("Rodzaj"), RentalSource);
    rental.setText(QStringLiteral("Nazwa"), QStringLiteral("MIESZKANIE"));
    rental.setValue(sourceShareField(3), 100.0);
    rental.setMoney(sourceRevenueField(3), zl("1500"));
    in.sources.push_back(rental);
    // Two brackets: 19 percent from zero and 30 percent from 40000.
    in.scale = {{0, 19}, {40000, 30}};
    // The second argument is the month computed, the same month 3 that is given to layoutPit5Page
    // below.
    return ComputePit5(in, 3);
}

TEST(Pit5Printout, FourPagesOfTheMonthChosen)
{
    const Pit5Figures figures = marchFigures();
    // Pages are numbered 1 to 4, and SCOPED_TRACE names the page in any failure inside the loop.
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const report::Document document = layoutPit5Page(figures, 3, page);
        // Each call is expected to lay out exactly one page of the declaration.
        ASSERT_EQ(document.pageCount(), 1);
        EXPECT_EQ(document.title, QStringLiteral("Deklaracja PIT-5 (11) %1/4").arg(page));
        const QString text = report::textForm(document);
        EXPECT_TRUE(text.contains(QStringLiteral("POLTAX")));
        EXPECT_TRUE(text.contains(QStringLiteral("PIT-5 | (11) | %1/4").arg(page))) << text.toStdString();
        // Compares the page with a golden text named after the page and kept by this source file,
        // so any change to the layout means updating those texts too.
        expectGoldenText(__FILE__, QStringLiteral("pit5_page%1.txt").arg(page), document);
    }
    const QString first = report::textForm(layoutPit5Page(figures, 3, 1));
    // "3.2026" is the period of the declaration, month then year, and the birth date is printed as
    // day.month.year.
    EXPECT_TRUE(first.contains(QStringLiteral("3.2026")));
    EXPECT_TRUE(first.contains(QStringLiteral("20.05.1970")));
    EXPECT_TRUE(first.contains(QStringLiteral("POLSKA")));
    // March: box 58 holds the advances of January and February, box 59 that of March.
    const QString third = report::textForm(layoutPit5Page(figures, 3, 3));
    const Pit5Month& march = figures.month(3);
    EXPECT_EQ(march.J58, zl("1520"));
    // Box 58 of March must equal the January and February advances added together, whatever
    // amounts those come to.
    EXPECT_EQ(march.J58, figures.month(1).J59 + figures.month(2).J59);
    EXPECT_TRUE(third.contains(QStringLiteral("| 58. | 1 520,00\n"))) << third.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("| 59. | 1 615,00\n"))) << third.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("| 56. Data decyzji (dzień-miesiąc-rok)"))) << "an empty date leaves box 56 empty";
    // The second and third other businesses are summed into section C only.
    EXPECT_TRUE(third.contains(QStringLiteral("DRUGA FIRMA")));
    // The third and fourth businesses are looked for on all four pages, not only on the third.
    for (int page = 1; page <= 4; ++page) {
        const QString text = report::textForm(layoutPit5Page(figures, 3, page));
        EXPECT_FALSE(text.contains(QStringLiteral("TRZECIA FIRMA")) || text.contains(QStringLiteral("CZWARTA FIRMA")));
    }
    // The rental is listed by its name on page four.
    EXPECT_TRUE(report::textForm(layoutPit5Page(figures, 3, 4)).contains(QStringLiteral("MIESZKANIE")));
}

} // namespace
