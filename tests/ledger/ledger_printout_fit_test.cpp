// Every printed text of the ledger printouts fits its cell when measured in the printed font:
// the widest letters in every text column, set smaller or over more lines, and amounts of tens of
// millions in the rows and in the sums, set smaller.

#include "ledger/ledger_entry.h"
#include "ledger/ledger_printouts.h"
#include "ledger_fixture.h"
#include "report/painting.h"
#include "shell/company_data.h"
#include "shell/month_sums.h"
#include "support/gui_application.h"
#include "support/in_unit.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace {

using namespace ledger;

// The width painting leaves for a text: its rectangle less half a millimetre at each side, and a
// little for rounding.
constexpr double PaddingMm = 0.5;
constexpr double ToleranceMm = 0.2;

double printedWidthMm(const report::PlacedText& t)
{
    // Measured as painting sets it: pixels of a hundredth of a millimetre.
    QFont font(report::reportFontFamily());
    font.setPixelSize(static_cast<int>(std::lround(t.style.pointSize * 25.4 / 72.0 * 100)));
    font.setBold(t.style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font).horizontalAdvance(t.text) / 100.0;
}

class LedgerPrintoutFitTest : public CompanyTest {};

TEST_F(LedgerPrintoutFitTest, EveryTextFitsItsCell)
{
    ensureGuiApplication();
    store::Record company = shell::readCompanyData(program);
    company.setText(QStringLiteral("Nazwa"), QString(80, QLatin1Char('W')));
    company.setText(QStringLiteral("Miejsce"), QString(20, QLatin1Char('M')));
    shell::saveCompanyData(program, company);

    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
    // A row of tens of millions in every column and sums of the month of more than a hundred
    // million: they are set smaller, never beyond their frames.
    const Money large = Money::parse(QStringLiteral("99999999.99")).value();
    const Money usual = Money::parse(QStringLiteral("99999.99")).value();
    for (int i = 0; i < 30; ++i) {
        LedgerEntryValues v;
        v.DataKsieg = QDate(2026, 3, 28);
        v.NAZWA = QString(60, QChar(0x015A)); // Ś
        v.ADRES = QString(40, QLatin1Char('W'));
        v.KONTO = QStringLiteral("WWWWWWWWWW");
        v.TRESC = QString(50, QLatin1Char('m'));
        v.UWAGI = QString(30, QLatin1Char('W'));
        for (int column : {7, 8, 10, 11, 12, 13, 14})
            *v.amounts.column(column) = i == 0 ? large : usual;
        v.amounts.PUSTA = -usual;
        cursor->append();
        FillLedgerEntry(QStringLiteral("KSIEGA"), QString(20, QLatin1Char('W')), QString(), v, cursor->buffer());
        inUnit(*cursor, [&] { cursor->post(); });
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 1 + i % 3, true, monthSumAmounts(v.amounts)); });
    }

    for (LedgerPrintout which : {LedgerPrintout::LeftPages, LedgerPrintout::RightPages, LedgerPrintout::TwoLine,
                                 LedgerPrintout::Short, LedgerPrintout::MonthSums}) {
        const report::Document doc = layoutLedgerPrintout(program, which, 3);
        for (const report::Page& page : doc.pages)
            for (const report::PlacedText& t : page.texts) {
                const double room = t.rect.width() - 2 * PaddingMm + ToleranceMm;
                EXPECT_LE(printedWidthMm(t), room)
                    << ledgerPrintoutCaptions()[static_cast<int>(which)].toStdString() << ": \"" << t.text.toStdString()
                    << "\" at " << t.style.pointSize << " pt in " << t.rect.width() << " mm";
            }
    }
}

} // namespace
