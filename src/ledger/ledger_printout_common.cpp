/*
 * Provides what several ledger printouts share: a cursor over one month's entries, the first
 * printed entry number, the company line and period of the page header, the ten printed amount
 * columns with their headers, and builders for header, amount and page-header cells. Most helpers
 * are free functions that read their arguments. The column headers are a static array built on
 * first use, and the page header's beforePrint fills the page number on each page. printedColumns
 * produces the ten columns in the order of PrintedColumnNumbers, so callers index the results, the
 * headers and any cell positions with the same index.
 */
#include "ledger/ledger_printout_common.h"

#include "shell/amount_format.h"
#include "shell/company_data.h"
#include "shell/program.h"

#include <QDate>

namespace ledger {

namespace {

// Rows read from the database at a time while a printout runs through a month.
constexpr int PrintPageRows = 512;

} // namespace

std::unique_ptr<store::Cursor> openMonthEntries(shell::Program& program, int year, int month)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
    // The range runs from the first to the last day of the month. For February 2024 that is
    // 2024-02-01 to 2024-02-29; for December, addMonths reaches 1 January and one day back gives
    // 31 December.
    const QDate first(year, month, 1);
    // Rows are fetched 512 at a time rather than all at once.
    cursor->setPageSize(PrintPageRows);
    cursor->setRange({first}, {first.addMonths(1).addDays(-1)});
    return cursor;
}

int firstEntryNumber(shell::Program& program, int year, int month)
{
    const store::Record& company = program.companyRecord();
    // A missing company record counts as an unset starting number, so numbering starts at 1.
    const int start = company.isValid() ? company.integer(QStringLiteral("LpKsiegi")) : 0;
    int earlier = 0;
    // January has no earlier months, so no count query runs. For example, with LpKsiegi 100 and 40
    // entries booked in January–February, March starts at 140; with LpKsiegi 0 it starts at 41.
    if (month > 1) {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
        cursor->setRange({QDate(year, 1, 1)}, {QDate(year, month, 1).addDays(-1)});
        earlier = cursor->recordCount();
    }
    return (start > 0 ? start : 1) + earlier;
}

QString companyLine(const store::Record& company)
{
    if (!company.isValid())
        return QString();
    const auto field = [&](const char* name) { return company.text(QString::fromLatin1(name)).trimmed(); };
    // Parts left empty leave no separators behind: a company without an address prints its name.
    const auto joined = [](const QStringList& parts, const QString& separator) {
        QStringList present;
        for (const QString& p : parts)
            if (!p.isEmpty())
                present << p;
        return present.join(separator);
    };
    const QString lokal = field("Lokal");
    // Dom "12" with Lokal "3" gives "12/3"; with no Lokal it gives "12".
    const QString house = lokal.isEmpty() ? field("Dom") : field("Dom") + QLatin1Char('/') + lokal;
    // A postal code never typed is stored as the empty mask.
    const QString postalCode = company.text(QStringLiteral("Kod")) == shell::EmptyPostalCode ? QString() : field("Kod");
    return joined({field("Nazwa"), joined({postalCode, field("Miejsce")}, QStringLiteral(" ")),
                   joined({field("Ulica"), house}, QStringLiteral(" "))},
                  QStringLiteral("; "));
}

QString periodText(const QStringList& monthNames, int month, int year)
{
    // A month outside 1..12 yields an empty name, giving for example ".2026".
    return monthNames.value(month - 1) + QLatin1Char('.') + QString::number(year);
}

PrintedColumns printedColumns(const LedgerAmounts& a)
{
    // The order matches PrintedColumnNumbers: income() fills column 9 and costs() fills column 15.
    return {a.SPRZED_WYR, a.SPRZED_USL, a.income(), a.TOWARY, a.UBOCZNE,
            a.REKLAMA,    a.PLACE,      a.KOSZTY,   a.costs(), a.PUSTA};
}

void addColumns(PrintedColumns& sums, const PrintedColumns& add)
{
    // Adds element by element, index for index.
    for (size_t i = 0; i < sums.size(); ++i)
        sums[i] += add[i];
}

const std::array<QString, PrintedColumnCount>& amountColumnHeaders()
{
    static const std::array<QString, PrintedColumnCount> headers{
        QStringLiteral("Wartość\nsprzedanych\ntowar.i usług\n(7)"),
        QStringLiteral("Pozostałe\nprzychody\n(8)"),
        QStringLiteral("Razem przychody\n(7+8)\n(9)"),
        QStringLiteral("Zakup towar.\nhandlowych i materiałów\nwg cen zak.\n(10)"),
        QStringLiteral("Koszty uboczne\nzakupu\n(11)"),
        QStringLiteral("Reprezentacja\ni reklama\nobjęta limitem\n(12)"),
        QStringLiteral("Wynagrodzen.\nw gotówce\ni w naturze\n(13)"),
        QStringLiteral("Pozostałe\nwydatki\n(14)"),
        QStringLiteral("Razem\nwydatki\n(12+13+14)\n(15)"),
        QStringLiteral("(16)"),
    };
    return headers;
}

void addPageHeader(report::Report& r, double width, const QString& company, const QString& title,
                   const QString& period, const QString& mark)
{
    using namespace report;
    r.pageHeader = Band(PageHeaderHeight);
    Band& b = r.pageHeader;
    b.addText(QStringLiteral("company"), QRectF(0, 0, width - 30, 4.5), company, Align::Left, {8, false});
    b.addText(QStringLiteral("page"), QRectF(width - 30, 0, 30, 4.5), QString(), Align::Right, {8, false});
    // The title is right-aligned so it ends at 62% of the width, and the period starts 1 mm after
    // it. On a 277 mm page the title ends near 171.7 mm.
    const double titleWidth = width * 0.62;
    b.addText(QStringLiteral("title"), QRectF(0, 5.5, titleWidth, 6), title, Align::Right, {10, true});
    b.addText(QStringLiteral("period"), QRectF(titleWidth + 1, 5.5, 45, 6), period, Align::Left, {10, true});
    if (!mark.isEmpty())
        b.addText(QStringLiteral("mark"), QRectF(width - 50, 5.5, 50, 6), mark, Align::Right, {9, true});
    b.beforePrint = [](Band& band, const PrintState& state) {
        // The page number is set again on each page from the print state.
        band.text(QStringLiteral("page")).text = QStringLiteral("str. %1").arg(state.pageNumber);
    };
}

report::TextItem& addAmountCell(report::Band& band, const QString& name, const QRectF& rect, report::TextStyle style,
                                bool framed)
{
    report::TextItem& cell = band.addText(name, rect, QString(), report::Align::Right, style, framed);
    cell.fit = report::Fit::Shrink;
    return cell;
}

void setRowAmount(report::TextItem& cell, Money value)
{
    cell.text = shell::entryRowAmount(value);
    // The frame follows the text, so an amount whose row form is empty prints neither text nor
    // frame.
    cell.framed = !cell.text.isEmpty();
}

report::TextItem& addHeaderCell(report::Band& band, const QRectF& rect, const QString& text, double pointSize)
{
    band.addFrame(rect, 0.2);
    // The text is moved 0.4 mm down inside its frame so it does not touch the top rule.
    return band.addText(QString(), rect.adjusted(0, 0.4, 0, 0), text, report::Align::Center, {pointSize, false});
}

} // namespace ledger
