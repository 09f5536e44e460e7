/*
 * Lays out the landscape printout of the company's monthly sums table from January to the chosen
 * month: one row per stored month, then a bold total for the year so far. MonthSumsPrintout builds
 * every band in its constructor and opens a cursor over the sums table, limited to months 1
 * through `month`, as the report's data source; layout then runs the report, page by page when a
 * sink is given. Each detail row's beforePrint reads the cursor's current record, fills its cells
 * and adds its printed columns into total_. The summary band's beforePrint prints total_, so it
 * relies on the detail rows having been printed before it.
 */
#include "ledger/ledger_month_sums_printout.h"

#include "ledger/ledger_columns.h"
#include "ledger/ledger_printout_common.h"
#include "shell/amount_format.h"
#include "shell/program.h"

namespace ledger {

namespace {

using namespace report;

constexpr double PageWidth = 277;
constexpr double MonthWidth = 27;
constexpr double AmountWidth = 24;
// Column 10 takes the width left after the month column and nine amount columns: 277 − 27 − 9·24 =
// 34 mm.
constexpr double GoodsWidth = PageWidth - MonthWidth - 9 * AmountWidth;
constexpr double HeaderHeight = 17;
constexpr double GroupHeight = 3.5;
constexpr double RowHeight = 4.5;
constexpr TextStyle RowStyle{7, false};

// The left edge is the month column plus the widths of all printed columns before this one, where
// only column 10 (index 3) is wider. For example, index 4 (column 11) starts at 27 + 3·24 + 34 =
// 133 mm.
QRectF amountRect(size_t column, double top, double height)
{
    double x = MonthWidth;
    for (size_t i = 0; i < column; ++i)
        x += PrintedColumnNumbers[i] == 10 ? GoodsWidth : AmountWidth;
    return QRectF(x, top, PrintedColumnNumbers[column] == 10 ? GoodsWidth : AmountWidth, height);
}

// The detail and summary bands each get cells named amount0..amount9, and their beforePrint
// callbacks find the cells again by these names.
QString amountName(size_t column) { return QStringLiteral("amount%1").arg(column); }

// The printed columns of a row of the monthly sums.
PrintedColumns monthColumns(const store::Record& row)
{
    // A sums row stores only the entered columns; the derived columns 9 and 15 are computed by
    // printedColumns, the same way as for an entry.
    LedgerAmounts a;
    for (int column : {7, 8, 10, 11, 12, 13, 14, 16})
        *a.column(column) = row.money(ledgerColumnField(column));
    return printedColumns(a);
}

class MonthSumsPrintout {
public:
    MonthSumsPrintout(shell::Program& program, int month) : monthNames_(program.lists().MonthNameList)
    {
        const int year = program.state().WorkingYear;
        sums_ = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        // The range over the table's first key field keeps months 1..month, so a March printout
        // lists January through March.
        sums_->setRange({1}, {month});
        r_.title = MonthSumsTitle;
        r_.orientation = Orientation::Landscape;
        addPageHeader(r_, PageWidth, companyLine(program.companyRecord()), MonthSumsTitle,
                      periodText(monthNames_, month, year));
        buildColumnHeader();
        buildDetail();
        buildSummary();
        r_.pageFooter = Band(2);
        r_.pageFooter.addRule(0, 0, PageWidth, 0.3);
        r_.dataSource = cursorSource(*sums_);
    }

    Document layout(const PageReady& pageReady, const PageSink& sink)
    {
        return sink ? r_.layoutPages(sink, pageReady) : r_.layout(pageReady);
    }

private:
    void buildColumnHeader()
    {
        r_.columnHeader = Band(HeaderHeight);
        Band& b = r_.columnHeader;
        addHeaderCell(b, QRectF(0, 0, MonthWidth, HeaderHeight), QStringLiteral("W miesiącu"), 6);
        // A group heading runs from the left edge of its first column to the right edge of its
        // last: income covers indices 0..2 (columns 7–9) and expenses covers indices 3..8 (columns
        // 10–15).
        const auto group = [&](size_t from, size_t to, const QString& text) {
            const QRectF left = amountRect(from, 0, GroupHeight);
            const QRectF right = amountRect(to, 0, GroupHeight);
            addHeaderCell(b, QRectF(left.x(), 0, right.right() - left.x(), GroupHeight), text, 6);
        };
        group(0, 2, IncomeGroupHeader);
        group(3, 8, ExpensesGroupHeader);
        for (size_t i = 0; i < PrintedColumnCount; ++i) {
            // Column 16 (index 9) belongs to neither group, so its header cell starts at the top
            // and takes the full header height.
            const double top = i == 9 ? 0 : GroupHeight;
            addHeaderCell(b, amountRect(i, top, HeaderHeight - top), amountColumnHeaders()[i], 6);
        }
    }

    void buildDetail()
    {
        r_.detail = Band(RowHeight);
        Band& b = r_.detail;
        const double line = lineHeightMm(RowStyle);
        // Centres one text line vertically within the row.
        const double top = (RowHeight - line) / 2;
        b.addText(QStringLiteral("month"), QRectF(0, top, MonthWidth, line), QString(), Align::Left, RowStyle);
        for (size_t i = 0; i < PrintedColumnCount; ++i)
            addAmountCell(b, amountName(i), amountRect(i, top, line), RowStyle);
        b.addRule(RowHeight, 0, PageWidth, 0.1);
        b.beforePrint = [this](Band& band, const PrintState&) {
            const store::Record& row = sums_->record();
            // MC is the month number 1..12. QStringList::value yields an empty name for an index
            // outside the list.
            band.text(QStringLiteral("month")).text = monthNames_.value(row.integer(QStringLiteral("MC")) - 1);
            const PrintedColumns columns = monthColumns(row);
            for (size_t i = 0; i < PrintedColumnCount; ++i)
                band.text(amountName(i)).text = shell::groupedAmount(columns[i]);
            // Adds this row into the running year total that the summary band prints.
            addColumns(total_, columns);
        };
    }

    void buildSummary()
    {
        r_.summary = Band(RowHeight + 1);
        Band& b = r_.summary;
        const TextStyle style{7, true};
        const double line = lineHeightMm(style);
        b.addRule(0, 0, PageWidth, 0.3);
        b.addText(QString(), QRectF(0, 1, MonthWidth, line), QStringLiteral("RAZEM za rok:"), Align::Left, style);
        for (size_t i = 0; i < PrintedColumnCount; ++i)
            addAmountCell(b, amountName(i), amountRect(i, 1, line), style, true);
        b.beforePrint = [this](Band& band, const PrintState&) {
            for (size_t i = 0; i < PrintedColumnCount; ++i)
                band.text(amountName(i)).text = shell::groupedAmount(total_[i]);
        };
    }

    QStringList monthNames_;
    Report r_;
    std::unique_ptr<store::Cursor> sums_;
    PrintedColumns total_{};
};

} // namespace

Document layoutMonthSums(shell::Program& program, int month, const PageReady& pageReady, const PageSink& sink)
{
    // A fresh printout object is built for each call, so total_ starts at zero every time.
    return MonthSumsPrintout(program, month).layout(pageReady, sink);
}

} // namespace ledger
