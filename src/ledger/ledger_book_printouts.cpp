/*
 * Lays out one month of ledger entries as a landscape report in one of three layouts: a single
 * page with two-line rows, or a traditional left half (texts) and right half (amounts and
 * remarks). A BookGeometry places every column. BookPrintout builds the header, detail, summary
 * and footer bands from it, binds the report to a cursor over the month's entries, and layout()
 * runs the engine. While printing, the detail band's beforePrint adds each row to the page sums.
 * The footer's beforePrint prints the page, carried and running totals, then carries the total
 * forward and clears the page sums, so these two hooks share state across pages.
 */
#include "ledger/ledger_book_printouts.h"

#include "ledger/ledger_printout_common.h"
#include "shell/amount_format.h"
#include "shell/program.h"

#include <QDate>

#include <optional>

namespace ledger {

namespace {

using namespace report;

// A column's left edge and width, in the units of the page width (277). rect() adds a top and a
// height.
struct Span {
    double x = 0;
    double w = 0;
    QRectF rect(double top, double height) const { return QRectF(x, top, w, height); }
};

// The place of every column of a layout across the page, and its type sizes.
struct BookGeometry {
    double width = 277;
    Span number, day, document;
    std::optional<Span> name, address, description; // text columns (left pages, two-line)
    bool amounts = false;                            // columns 7..16 and the remarks
    std::array<Span, PrintedColumnCount> amount{};
    Span remarks;
    double headerHeight = 17;
    double groupHeight = 3.5;   // the row of "PRZYCHODY", "Wydatki (koszty)", "Kontrahent"
    double headerPoints = 6;    // text column headers
    double amountHeaderPoints = 6;
    double rowPoints = 7;
    double rowHeight = 4.2;
    bool twoLines = false;      // name over address, the description in a cell two lines high
    double footerPoints = 6.5;
    double footerLine = 4.5;
    // The other half's text cells that can grow a row, measured but not printed, so that a left
    // page and its right page hold rows of the same heights.
    std::optional<Span> twinName, twinAddress, twinDescription, twinRemarks;
};

// Places the amount columns side by side from x, each w wide, except printed column 10, which is
// goodsWidth wide. For the two-line layout, 103 + 9 × 141/9 + 22 = 266, where the remarks start.
// For the right half, 48 + 9 × 19 + 26 = 245, the start of RightRemarks.
std::array<Span, PrintedColumnCount> amountSpans(double x, double w, double goodsWidth)
{
    std::array<Span, PrintedColumnCount> spans{};
    for (size_t i = 0; i < spans.size(); ++i) {
        const double width = PrintedColumnNumbers[i] == 10 ? goodsWidth : w;
        spans[i] = Span{x, width};
        x += width;
    }
    return spans;
}

BookGeometry twoLineGeometry()
{
    BookGeometry g;
    g.number = {0, 7};
    g.day = {7, 7};
    g.document = {14, 22};
    g.name = Span{36, 38};
    // Name and address share one span: the address prints on the second line of the same cell.
    g.address = g.name;
    g.description = Span{74, 29};
    g.amounts = true;
    g.amount = amountSpans(103, 141.0 / 9, 22);
    g.remarks = {266, 11};
    g.headerHeight = 16;
    g.groupHeight = 3.2;
    g.headerPoints = 5;
    g.amountHeaderPoints = 4.6;
    g.rowPoints = 6;
    g.rowHeight = 6.0;
    g.twoLines = true;
    g.footerPoints = 5.5;
    g.footerLine = 4;
    return g;
}

// The columns of the two halves of the traditional ledger that hold texts.
constexpr Span LeftName{48, 85};
constexpr Span LeftAddress{133, 75};
constexpr Span LeftDescription{208, 69};
// RightRemarks also serves the left page as its twin remarks cell.
constexpr Span RightRemarks{245, 32};

// The two halves share every height, so that a left page and its right page hold the same rows.
BookGeometry halfGeometry()
{
    // Only the number, day and document columns and the default heights are set here, so both
    // halves inherit identical row and header heights.
    BookGeometry g;
    g.number = {0, 10};
    g.day = {10, 8};
    g.document = {18, 30};
    return g;
}

BookGeometry leftGeometry()
{
    BookGeometry g = halfGeometry();
    g.name = LeftName;
    g.address = LeftAddress;
    g.description = LeftDescription;
    // The left page measures the right page's remarks, so a long remark grows the row on both
    // halves.
    g.twinRemarks = RightRemarks;
    return g;
}

BookGeometry rightGeometry()
{
    BookGeometry g = halfGeometry();
    g.amounts = true;
    g.amount = amountSpans(48, 19, 26);
    g.remarks = RightRemarks;
    g.amountHeaderPoints = 5.5;
    g.twinName = LeftName;
    g.twinAddress = LeftAddress;
    g.twinDescription = LeftDescription;
    return g;
}

// Indexed by footer line: 0 is the page sum, 1 the amount carried in, 2 the running total.
const std::array<QString, 3> FooterLabels{QStringLiteral("Suma folio:"), QStringLiteral("Przeniesienie z folio:"),
                                          QStringLiteral("RAZEM:")};

// For example, sumName(1, 4) gives "sum1_4", the carried amount of the fifth printed column.
QString sumName(int line, size_t column) { return QStringLiteral("sum%1_%2").arg(line).arg(column); }
QString amountName(size_t column) { return QStringLiteral("amount%1").arg(column); }

// One printout of the ledger's entries of a month with its running number and page sums.
class BookPrintout {
public:
    BookPrintout(shell::Program& program, int month, const BookGeometry& geometry, const QString& mark)
        : g_(geometry)
    {
        const int year = program.state().WorkingYear;
        entries_ = openMonthEntries(program, year, month);
        // Numbering starts from the month's first entry number, so it continues across months.
        firstNumber_ = firstEntryNumber(program, year, month);

        r_.title = LedgerPrintoutTitle;
        r_.orientation = Orientation::Landscape;
        addPageHeader(r_, g_.width, companyLine(program.companyRecord()), LedgerPrintoutTitle,
                      periodText(program.lists().MonthNameList, month, year), mark);
        buildColumnHeader();
        buildDetail();
        r_.summary = Band(6);
        r_.summary.addText(QStringLiteral("end"), QRectF(0, 1, g_.width, 4), EndOfListing, Align::Center, {8, true});
        buildFooter();
        // The data source is set last, after every band is built.
        r_.dataSource = cursorSource(*entries_);
    }

    Document layout(const PageReady& pageReady, const PageSink& sink)
    {
        // When a sink is given, the engine lays out through layoutPages; otherwise the whole
        // document is returned at once.
        return sink ? r_.layoutPages(sink, pageReady) : r_.layout(pageReady);
    }

private:
    void buildColumnHeader()
    {
        r_.columnHeader = Band(g_.headerHeight);
        Band& b = r_.columnHeader;
        const double h = g_.headerHeight;
        const double hp = g_.headerPoints;
        const QString dayHeader = g_.twoLines ? QStringLiteral("Dzień\n(2)") : QStringLiteral("Dzi\neń\n(2)");
        const QString documentHeader =
            g_.twoLines ? QStringLiteral("Nr dowodu księgow.\n(3)") : QStringLiteral("Nr dowodu\nksięgowego\n(3)");
        addHeaderCell(b, g_.number.rect(0, h), QStringLiteral("L.p.\n(1)"), hp);
        addHeaderCell(b, g_.day.rect(0, h), dayHeader, hp);
        addHeaderCell(b, g_.document.rect(0, h), documentHeader, hp);
        if (g_.name) {
            const double top = g_.groupHeight;
            if (g_.twoLines) {
                addHeaderCell(b, g_.name->rect(0, top), QStringLiteral("Kontrahent"), hp);
                addHeaderCell(b, g_.name->rect(top, h - top),
                              QStringLiteral("Imię i nazwisko (firma)          (4)\nAdres          (5)"), hp);
            } else {
                // In the halves, "Kontrahent" spans both the name and address columns. In the
                // two-line layout they share one column, so it sits over the name only.
                addHeaderCell(b, QRectF(g_.name->x, 0, g_.name->w + g_.address->w, top), QStringLiteral("Kontrahent"), hp);
                addHeaderCell(b, g_.name->rect(top, h - top), QStringLiteral("Imię i nazwisko (firma)\n(4)"), hp);
                addHeaderCell(b, g_.address->rect(top, h - top), QStringLiteral("Adres\n(5)"), hp);
            }
            addHeaderCell(b, g_.description->rect(0, h), QStringLiteral("Opis zdarzenia gospodarczego\n(6)"), hp);
        }
        if (g_.amounts) {
            const double top = g_.groupHeight;
            // Draws a group caption over the amount columns from..to, one group row high.
            const auto group = [&](size_t from, size_t to, const QString& text) {
                const double x0 = g_.amount[from].x;
                const double x1 = g_.amount[to].x + g_.amount[to].w;
                addHeaderCell(b, QRectF(x0, 0, x1 - x0, top), text, hp);
            };
            group(0, 2, IncomeGroupHeader);
            group(3, 8, ExpensesGroupHeader);
            for (size_t i = 0; i < PrintedColumnCount; ++i) {
                // Columns under a group start below the group row. Column 16 starts at 0 and takes
                // the full header height.
                const bool grouped = i != 9; // column 16 stands alone
                const double y = grouped ? top : 0;
                addHeaderCell(b, g_.amount[i].rect(y, h - y), amountColumnHeaders()[i], g_.amountHeaderPoints);
            }
            addHeaderCell(b, g_.remarks.rect(0, h), RemarksColumnHeader, hp);
        }
    }

    void buildDetail()
    {
        r_.detail = Band(g_.rowHeight);
        Band& b = r_.detail;
        const TextStyle style{g_.rowPoints, false};
        const double line = lineHeightMm(style);
        const double top = g_.twoLines ? 0.3 : (g_.rowHeight - line) / 2;
        b.addText(QStringLiteral("number"), g_.number.rect(top, line), QString(), Align::Right, style);
        b.addText(QStringLiteral("day"), g_.day.rect(top, line), QString(), Align::Right, style);
        b.addText(QStringLiteral("document"), g_.document.rect(top, line), QString(), Align::Left, style);
        if (g_.name) {
            // The second line sits 0.2 below the first. The description cell covers both lines.
            const double second = g_.twoLines ? top + line + 0.2 : top;
            b.addText(QStringLiteral("name"), g_.name->rect(top, line), QString(), Align::Left, style);
            b.addText(QStringLiteral("address"), g_.address->rect(second, line), QString(), Align::Left, style);
            b.addText(QStringLiteral("description"), g_.description->rect(top, second + line - top), QString(),
                      Align::Left, style);
        }
        if (g_.amounts) {
            for (size_t i = 0; i < PrintedColumnCount; ++i)
                addAmountCell(b, amountName(i), g_.amount[i].rect(top, line), style);
            b.addText(QStringLiteral("remarks"), g_.remarks.rect(top, line), QString(), Align::Left, style);
        }
        // Twin cells reuse the real fields' names, so fillRow fills them with the same texts and
        // the engine measures them for the row height. printed=false keeps them off the page.
        const auto unprinted = [&](const char* name, const Span& span) {
            b.addText(QString::fromLatin1(name), span.rect(top, line), QString(), Align::Left, style).printed = false;
        };
        if (g_.twinName) {
            unprinted("name", *g_.twinName);
            unprinted("address", *g_.twinAddress);
            unprinted("description", *g_.twinDescription);
        }
        if (g_.twinRemarks)
            unprinted("remarks", *g_.twinRemarks);
        b.addRule(g_.rowHeight, 0, g_.width, 0.1);
        // Both lambdas capture this, so the BookPrintout must stay alive while the engine lays
        // out.
        b.fill = [this](Band& band, const PrintState& state) { fillRow(band, state); };
        b.beforePrint = [this](Band&, const PrintState&) { addToPageSums(); };
    }

    // The texts of an entry's row, each whole: the engine sets a long one smaller or over more
    // lines of the row.
    void fillRow(Band& b, const PrintState& state)
    {
        const store::Record& entry = entries_->record();
        const auto field = [&](const char* name) { return entry.text(QString::fromLatin1(name)).trimmed(); };
        // recordNumber counts from 1 within the month: with firstNumber_ 35, the third entry
        // prints 37.
        b.text(QStringLiteral("number")).text = QString::number(firstNumber_ + state.recordNumber - 1);
        const QDate booked = entry.date(QStringLiteral("DataKsieg"));
        b.text(QStringLiteral("day")).text = booked.isValid() ? QString::number(booked.day()) : QString();
        b.text(QStringLiteral("document")).text = field("NUMER_DOK");
        // The right page also fills the texts, for its twin cells.
        if (g_.name || g_.twinName) {
            b.text(QStringLiteral("name")).text = field("NAZWA");
            b.text(QStringLiteral("address")).text = field("ADRES");
            b.text(QStringLiteral("description")).text = field("TRESC");
        }
        if (g_.amounts || g_.twinRemarks)
            b.text(QStringLiteral("remarks")).text = field("UWAGI");
        // The left page has no amount cells, so it stops after the texts.
        if (!g_.amounts)
            return;
        const PrintedColumns columns = printedColumns(ledgerAmountsOf(entry));
        for (size_t i = 0; i < PrintedColumnCount; ++i)
            setRowAmount(b.text(amountName(i)), columns[i]);
    }

    void addToPageSums()
    {
        // On the left page g_.amounts is false, so nothing is summed there.
        const store::Record& entry = entries_->record();
        // Stock-taking entries are printed but stay out of every sum.
        if (g_.amounts && !isStockTakingCode(entry.text(QStringLiteral("KONTO"))))
            addColumns(pageSums_, printedColumns(ledgerAmountsOf(entry)));
    }

    void buildFooter()
    {
        const double lineHeight = g_.footerLine;
        // Three footer lines plus 1: in the two-line layout, 4 × 3 + 1 = 13.
        r_.pageFooter = Band(lineHeight * 3 + 1);
        Band& b = r_.pageFooter;
        b.addRule(0, 0, g_.width, 0.3);
        if (!g_.amounts)
            return;
        const TextStyle labelStyle{g_.footerPoints, true};
        const TextStyle sumStyle{g_.footerPoints, false};
        // The labels are right-aligned in the space left of the first amount column.
        const double labelRight = g_.amount[0].x;
        for (int line = 0; line < 3; ++line) {
            const double top = 0.5 + line * lineHeight;
            b.addText(QString(), QRectF(0, top, labelRight, lineHeight), FooterLabels[static_cast<size_t>(line)],
                      Align::Right, labelStyle);
            for (size_t i = 0; i < PrintedColumnCount; ++i)
                addAmountCell(b, sumName(line, i), g_.amount[i].rect(top, lineHeight), sumStyle, true);
        }
        // With 100 carried and 50 on the page, the footer prints 50, 100 and 150. The next page
        // then carries 150 and starts its own sums from zero.
        b.beforePrint = [this](Band& band, const PrintState&) {
            PrintedColumns total = carried_;
            addColumns(total, pageSums_);
            for (size_t i = 0; i < PrintedColumnCount; ++i) {
                band.text(sumName(0, i)).text = shell::groupedAmount(pageSums_[i]);
                band.text(sumName(1, i)).text = shell::groupedAmount(carried_[i]);
                band.text(sumName(2, i)).text = shell::groupedAmount(total[i]);
            }
            carried_ = total;
            pageSums_ = PrintedColumns{};
        };
    }

    BookGeometry g_;
    Report r_;
    std::unique_ptr<store::Cursor> entries_;
    int firstNumber_ = 1;
    PrintedColumns pageSums_{};
    PrintedColumns carried_{};
};

} // namespace

Document layoutTwoLineLedger(shell::Program& program, int month, const PageReady& pageReady, const PageSink& sink)
{
    // The temporary BookPrintout lives until the end of the full expression, so the band lambdas
    // that capture it stay valid throughout layout.
    return BookPrintout(program, month, twoLineGeometry(), QString()).layout(pageReady, sink);
}

Document layoutLeftPages(shell::Program& program, int month, const PageReady& pageReady, const PageSink& sink)
{
    return BookPrintout(program, month, leftGeometry(), QStringLiteral("Strony lewe")).layout(pageReady, sink);
}

Document layoutRightPages(shell::Program& program, int month, const PageReady& pageReady, const PageSink& sink)
{
    return BookPrintout(program, month, rightGeometry(), QStringLiteral("Strony prawe")).layout(pageReady, sink);
}

} // namespace ledger
