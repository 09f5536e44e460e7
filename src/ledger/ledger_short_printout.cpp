/*
 * Lays out the short auxiliary listing for one month of the ledger. A ShortPrintout builds one
 * Report: a page header, a column header, a detail band and a summary band, reading the month's
 * entries from a cursor. Each detail row is filled from the current entry. The same row's
 * beforePrint adds its short-form columns to either the ledger's or the purchase register's
 * running sums. The summary's beforePrint turns the sums gathered by then into the RAZEM line and
 * the "w tym" table. layoutShortLedger builds a ShortPrintout and lays it out once, handing pages
 * to a sink when one is given.
 */
#include "ledger/ledger_short_printout.h"

#include "ledger/ledger_printout_common.h"
#include "shell/amount_format.h"
#include "shell/program.h"

#include <QDate>

namespace ledger {

namespace {

using namespace report;

constexpr double PageWidth = 190;
constexpr double RowPoints = 7;
constexpr double HeaderPoints = 6;
// Height of one detail row, in the same millimetres lineHeightMm gives. buildDetail centres the
// row's single text line in it and draws a rule at its bottom.
constexpr double RowHeight = 4.2;
constexpr double SumPoints = 6;
// The short form shows a contractor (name and address) in at most this many characters; they are
// then fitted to their cell whole.
constexpr int ContractorLength = 40;

// A column's left edge and width on the page. The columns below lie edge to edge, each x being the
// previous x plus its width (0 + 9 = 9, 9 + 7 = 16, …). The last ends at 186 + 4 = 190, the page
// width.
struct Column {
    double x, w;
    QRectF rect(double top, double height) const { return QRectF(x, top, w, height); }
};

const Column NumberColumn{0, 9};
const Column DayColumn{9, 7};
const Column DocumentColumn{16, 23};
const Column ContractorColumn{39, 77};
const Column CodeColumn{116, 16};
const Column IncomeColumn{132, 25};
const Column IncomeMarkColumn{157, 4};
const Column ExpenseColumn{161, 25};
const Column ExpenseMarkColumn{186, 4};

// The table of sums under "w tym": a label column and one column per printed column 7..16.
constexpr double SumLabelWidth = 22;
// With the ten printed columns 7..16, each sum column gets (190 − 22) / 10 = 16.8.
constexpr double SumColumnWidth = (PageWidth - SumLabelWidth) / PrintedColumnCount;

// Short-form sums of columns 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, where 15 is every expense
// but column 16 (10 + 11 + 12 + 13 + 14).
PrintedColumns shortColumns(const LedgerAmounts& a)
{
    // Position i holds column 7 + i. Position 2 (column 9, income()) and position 8 (column 15)
    // are the two totals that buildSummary's RAZEM line reads.
    return {a.SPRZED_WYR, a.SPRZED_USL, a.income(), a.TOWARY, a.UBOCZNE,
            a.REKLAMA,    a.PLACE,      a.KOSZTY,   a.purchases() + a.costs(), a.PUSTA};
}

// Printed under the sums table. Its letters are the ones incomeMark and expenseMark put beside a
// row's amounts.
const QStringList Legend{
    QStringLiteral("s - sprzedaż towarów i usług (kol.7)"),
    QStringLiteral("i - inne przychody (kol.8)"),
    QStringLiteral("z - zakup towarów i materiałów (kol.10 bez remanentów)"),
    QStringLiteral("u - uboczne koszty zakupu (kol.11)"),
    QStringLiteral("r - reprezentacja i reklama (kol.12)"),
    QStringLiteral("w - wynagrodzenia (kol.13)"),
    QStringLiteral("k - koszty pozostałe (kol.14)"),
    QStringLiteral("p - pusta (kol.16)"),
};

// The name of a cell in the sums table, for example sumName(1, 8) gives "sum1_8". The cells and
// the summary's beforePrint both build their names here, so they always agree.
QString sumName(int row, size_t column) { return QStringLiteral("sum%1_%2").arg(row).arg(column); }

// Holds the report being built and the running sums its bands share. The bands' callbacks capture
// `this`, so the object must outlive the layout call.
class ShortPrintout {
public:
    ShortPrintout(shell::Program& program, int month)
    {
        const int year = program.state().WorkingYear;
        entries_ = openMonthEntries(program, year, month);
        // Rows are numbered on from this value: the n-th entry of the month (recordNumber, counted
        // from 1) prints firstNumber_ + n − 1, so with 57 the third row shows 59.
        firstNumber_ = firstEntryNumber(program, year, month);
        r_.title = ShortLedgerTitle;
        r_.orientation = Orientation::Portrait;
        addPageHeader(r_, PageWidth, companyLine(program.companyRecord()), ShortLedgerTitle,
                      periodText(program.lists().MonthNameList, month, year));
        buildColumnHeader();
        buildDetail();
        buildSummary();
        r_.dataSource = cursorSource(*entries_);
    }

    Document layout(const PageReady& pageReady, const PageSink& sink)
    {
        // With a sink, layoutPages hands each page over as it is finished. Without one, layout
        // returns them all in the Document.
        return sink ? r_.layoutPages(sink, pageReady) : r_.layout(pageReady);
    }

private:
    void buildColumnHeader()
    {
        r_.columnHeader = Band(5);
        Band& b = r_.columnHeader;
        const auto cell = [&](const Column& c, const QString& text) { addHeaderCell(b, c.rect(0, 5), text, HeaderPoints); };
        cell(NumberColumn, QStringLiteral("L.p."));
        cell(DayColumn, QStringLiteral("Dzień"));
        cell(DocumentColumn, QStringLiteral("Nr dowodu księgow."));
        cell(ContractorColumn, QStringLiteral("Kontrahent"));
        cell(CodeColumn, QStringLiteral("Kod/Konto"));
        // PRZYCHODY and ROZCHODY each span an amount column and its mark column, e.g. from 132
        // over 25 + 4 to 161.
        addHeaderCell(b, QRectF(IncomeColumn.x, 0, IncomeColumn.w + IncomeMarkColumn.w, 5), QStringLiteral("PRZYCHODY"),
                      HeaderPoints);
        addHeaderCell(b, QRectF(ExpenseColumn.x, 0, ExpenseColumn.w + ExpenseMarkColumn.w, 5),
                      QStringLiteral("ROZCHODY"), HeaderPoints);
    }

    void buildDetail()
    {
        r_.detail = Band(RowHeight);
        Band& b = r_.detail;
        const TextStyle style{RowPoints, false};
        const double line = lineHeightMm(style);
        const double top = (RowHeight - line) / 2;
        // The named cells start empty. fillRow sets their texts by these same names for each
        // entry, so a renamed cell must be renamed there too.
        b.addText(QStringLiteral("number"), NumberColumn.rect(top, line), QString(), Align::Right, style);
        b.addText(QStringLiteral("day"), DayColumn.rect(top, line), QString(), Align::Right, style);
        b.addText(QStringLiteral("document"), DocumentColumn.rect(top, line), QString(), Align::Left, style);
        b.addText(QStringLiteral("contractor"), ContractorColumn.rect(top, line), QString(), Align::Left, style);
        b.addText(QStringLiteral("code"), CodeColumn.rect(top, line), QString(), Align::Left, style);
        addAmountCell(b, QStringLiteral("income"), IncomeColumn.rect(top, line), style);
        b.addText(QStringLiteral("incomeMark"), IncomeMarkColumn.rect(top, line), QString(), Align::Left, style);
        addAmountCell(b, QStringLiteral("expense"), ExpenseColumn.rect(top, line), style);
        b.addText(QStringLiteral("expenseMark"), ExpenseMarkColumn.rect(top, line), QString(), Align::Left, style);
        b.addRule(RowHeight, 0, PageWidth, 0.1);
        // Both callbacks read the cursor's current record, so they rely on being called while the
        // cursor stands on the row's entry.
        b.fill = [this](Band& band, const PrintState& state) { fillRow(band, state); };
        b.beforePrint = [this](Band&, const PrintState&) { addToSums(); };
    }

    // The texts of an entry's row, each whole: the engine sets a long one smaller or over more
    // lines of the row.
    void fillRow(Band& b, const PrintState& state)
    {
        const store::Record& entry = entries_->record();
        const auto field = [&](const char* name) { return entry.text(QString::fromLatin1(name)).trimmed(); };
        b.text(QStringLiteral("number")).text = QString::number(firstNumber_ + state.recordNumber - 1);
        const QDate booked = entry.date(QStringLiteral("DataKsieg"));
        // An invalid booking date, an empty one included, leaves the day blank.
        b.text(QStringLiteral("day")).text = booked.isValid() ? QString::number(booked.day()) : QString();
        b.text(QStringLiteral("document")).text = field("NUMER_DOK");
        // Name and address are joined by a space and then cut to 40 characters. A 30-character
        // name and a 20-character address make 51 characters, so the last 11 are dropped.
        b.text(QStringLiteral("contractor")).text = (field("NAZWA") + QLatin1Char(' ') + field("ADRES")).left(ContractorLength);
        b.text(QStringLiteral("code")).text = field("KONTO");

        const LedgerAmounts amounts = ledgerAmountsOf(entry);
        setRowAmount(b.text(QStringLiteral("income")), amounts.income());
        b.text(QStringLiteral("incomeMark")).text = incomeMark(amounts);
        // The row's expense adds column 16 (PUSTA) to purchases and costs. The summary's expense
        // total uses column 15, which leaves column 16 out.
        setRowAmount(b.text(QStringLiteral("expense")), amounts.purchases() + amounts.costs() + amounts.PUSTA);
        b.text(QStringLiteral("expenseMark")).text = expenseMark(amounts);
    }

    void addToSums()
    {
        const store::Record& entry = entries_->record();
        // Stock-taking entries count in neither sum; the purchase register's entries in its own.
        if (isStockTakingCode(entry.text(QStringLiteral("KONTO"))))
            return;
        const LedgerAmounts amounts = ledgerAmountsOf(entry);
        // The origin is compared after trimming. Any other origin, a blank one included, counts as
        // the ledger's own.
        if (entry.text(QStringLiteral("Zrodlo")).trimmed() == OriginPurchases)
            addColumns(fromRegister_, shortColumns(amounts));
        else
            addColumns(fromLedger_, shortColumns(amounts));
    }

    void buildSummary()
    {
        const double line = 4;
        const TextStyle labelStyle{7, true};
        const TextStyle sumStyle{SumPoints, false};
        const TextStyle legendStyle{6.5, false};
        const double tableTop = 12;
        // The table is a heading row and three amount rows, four lines of 4, so the legend starts
        // at 12 + 16 + 3 = 31. The end line follows the eight legend lines, and the band is 5
        // taller than that line's top.
        const double legendTop = tableTop + 4 * line + 3;
        const double legendLine = lineHeightMm(legendStyle) + 0.3;
        const double endTop = legendTop + Legend.size() * legendLine + 2;
        r_.summary = Band(endTop + 5);
        Band& b = r_.summary;
        b.addRule(0, 0, PageWidth, 0.3);

        // Right-aligned so the label ends 1 short of the income column, at 131.
        b.addText(QString(), QRectF(0, 1, IncomeColumn.x - 1, line), QStringLiteral("RAZEM (bez kolumny 16 i remanentów)"),
                  Align::Right, labelStyle);
        addAmountCell(b, QStringLiteral("totalIncome"), IncomeColumn.rect(1, line), labelStyle, true);
        addAmountCell(b, QStringLiteral("totalExpenses"), ExpenseColumn.rect(1, line), labelStyle, true);

        // One line above the table's heading row: top 12 − 4 − 1 = 7.
        b.addText(QString(), QRectF(0, tableTop - line - 1, 40, line), QStringLiteral("w tym"), Align::Left, labelStyle);
        const auto columnRect = [&](size_t column, double top) {
            // Position i starts at 22 + i × 16.8, e.g. position 3 (column 10) at 72.4.
            return QRectF(SumLabelWidth + column * SumColumnWidth, top, SumColumnWidth, line);
        };
        b.addText(QString(), QRectF(0, tableTop, SumLabelWidth, line), QStringLiteral("RAZEM"), Align::Left, labelStyle);
        for (size_t i = 0; i < PrintedColumnCount; ++i)
            b.addText(QString(), columnRect(i, tableTop), QStringLiteral("(%1)").arg(PrintedColumnNumbers[i]),
                      Align::Center, labelStyle);
        const std::array<QString, 3> rows{QStringLiteral("Z księgi"), QStringLiteral("Z rejestru"), QStringLiteral("Razem")};
        for (int row = 0; row < 3; ++row) {
            const double top = tableTop + (row + 1) * line;
            b.addText(QString(), QRectF(0, top, SumLabelWidth, line), rows[static_cast<size_t>(row)], Align::Left,
                      labelStyle);
            // The ledger's row has every column; the register's and the total start at column 10.
            for (size_t i = row == 0 ? 0 : 3; i < PrintedColumnCount; ++i)
                addAmountCell(b, sumName(row, i), columnRect(i, top), sumStyle, true);
        }
        for (qsizetype i = 0; i < Legend.size(); ++i)
            b.addText(QString(), QRectF(0, legendTop + i * legendLine, 120, legendLine), Legend[i], Align::Left,
                      legendStyle);
        b.addText(QStringLiteral("end"), QRectF(0, endTop, PageWidth, 4), EndOfListing, Align::Center, {8, true});

        b.beforePrint = [this](Band& band, const PrintState&) {
            // Only the ledger's sums give income. Expenses are column 15 from both the ledger and
            // the register.
            band.text(QStringLiteral("totalIncome")).text = shell::groupedAmount(fromLedger_[2]);
            band.text(QStringLiteral("totalExpenses")).text = shell::groupedAmount(fromLedger_[8] + fromRegister_[8]);
            for (size_t i = 0; i < PrintedColumnCount; ++i) {
                band.text(sumName(0, i)).text = shell::groupedAmount(fromLedger_[i]);
                // Rows 1 and 2 have no cells for positions 0..2 (columns 7..9). This skip must
                // stay in step with the loop in buildSummary that leaves those cells out.
                if (i < 3)
                    continue;
                band.text(sumName(1, i)).text = shell::groupedAmount(fromRegister_[i]);
                band.text(sumName(2, i)).text = shell::groupedAmount(fromLedger_[i] + fromRegister_[i]);
            }
        };
    }

    Report r_;
    std::unique_ptr<store::Cursor> entries_;
    int firstNumber_ = 1;
    // Both start at zero; addToSums adds each counted entry to one of them.
    PrintedColumns fromLedger_{};
    PrintedColumns fromRegister_{};
};

} // namespace

QString incomeMark(const LedgerAmounts& a)
{
    // Column 8 is tested first: SPRZED_WYR 100 and SPRZED_USL 20 give "i".
    if (!a.SPRZED_USL.isZero())
        return QStringLiteral("i");
    if (!a.SPRZED_WYR.isZero())
        return QStringLiteral("s");
    return QString();
}

QString expenseMark(const LedgerAmounts& a)
{
    QString mark;
    const std::pair<Money, const char*> marks[] = {{a.TOWARY, "z"}, {a.UBOCZNE, "u"}, {a.REKLAMA, "r"},
                                                   {a.PLACE, "w"},  {a.KOSZTY, "k"},  {a.PUSTA, "p"}};
    // Each non-zero amount overwrites the mark, so TOWARY 50 with KOSZTY 10 gives "k".
    for (const auto& [amount, letter] : marks)
        if (!amount.isZero())
            mark = QString::fromLatin1(letter);
    return mark;
}

Document layoutShortLedger(shell::Program& program, int month, const PageReady& pageReady, const PageSink& sink)
{
    // The temporary ShortPrintout lives to the end of this statement, so the band callbacks that
    // capture it stay valid throughout the layout.
    return ShortPrintout(program, month).layout(pageReady, sink);
}

} // namespace ledger
