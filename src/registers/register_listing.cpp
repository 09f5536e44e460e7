/*
 * Prints a month, or with month 0 a whole year, of the sales or purchase register as a landscape
 * listing, and selects and formats what each line shows. The constructor builds the page header,
 * column header, detail and page-footer bands. layout() then adds the summary band and the cursor
 * as data source, filtered by the accept predicate. For each record the detail's fill turns the
 * cursor's current record into row_ through rowOf_, and its beforePrint adds row_ to pageSums_.
 * Each page footer prints the page sums, the carried sums and their total, then carries the total
 * forward and clears the page sums.
 */
#include "registers/register_listing.h"

#include "ledger/ledger_printout_common.h"
#include "registers/register_document.h"
#include "shell/amount_format.h"
#include "shell/program.h"

#include <QDate>

namespace registers {

namespace {

using namespace report;

// Rows read from the database at a time while a printout runs through a month.
constexpr int PrintPageRows = 512;

// The printable width in the same units as lineHeightMm, whose heights these rects mix with. Every
// span and rule is placed against it.
constexpr double PageWidth = 277;

// A horizontal slot: left edge x and width w. rect() adds the vertical position and height the
// band supplies.
struct Span {
    double x = 0;
    double w = 0;
    QRectF rect(double top, double height) const { return QRectF(x, top, w, height); }
};

// The first line: the running number, two dates, the document number, contractor, NIP and
// description.
constexpr Span NumberSpan{0, 10};
constexpr Span FirstDateSpan{10, 17};
constexpr Span SecondDateSpan{27, 17};
constexpr Span DocumentSpan{44, 34};
constexpr Span ContractorSpan{78, 105};
constexpr Span NipSpan{183, 30};
// The first-line spans abut end to end (0+10=10, 10+17=27, …), and the last ends at 213+64 = 277,
// exactly PageWidth.
constexpr Span DescriptionSpan{213, 64};

// The amount grid: three marks, the document's three amounts, then the seven cells of a tier.
constexpr Span CorrectionSpan{0, 12};
// The three mark spans fill 0..36, which is where DocumentCellsLeft starts the document's amount
// cells.
constexpr Span SymbolSpan{12, 12};
constexpr Span MarkSpan{24, 12};
constexpr double DocumentCellsLeft = 36;
constexpr double DocumentCellWidth = 24;
constexpr double TierLeft = DocumentCellsLeft + DocumentCells * DocumentCellWidth;
// The tier cells share equally whatever width the document cells leave. The tier therefore always
// ends at PageWidth, whatever DocumentCells and TierCells are.
constexpr double TierCellWidth = (PageWidth - TierLeft) / TierCells;

// Second-line cells are numbered across both parts. Indexes below DocumentCells are the
// fixed-width document cells, and the rest map onto tier cells from 0, so
// secondLineCell(DocumentCells) equals tierCell(0).
Span secondLineCell(int cell)
{
    if (cell < DocumentCells)
        return {DocumentCellsLeft + cell * DocumentCellWidth, DocumentCellWidth};
    return {TierLeft + (cell - DocumentCells) * TierCellWidth, TierCellWidth};
}
Span tierCell(int cell) { return {TierLeft + cell * TierCellWidth, TierCellWidth}; }

// Line 2 prints the document's three amounts and the ledger amount (the last cell) in bold.
bool boldCell(int cell) { return cell < DocumentCells || cell == SecondLineCells - 1; }

const TextStyle RowStyle{7, false};
const TextStyle RowBold{7, true};
constexpr double HeaderPoints = 6;
constexpr double HeaderLineHeight = 4.5;
constexpr double TierRowHeight = 3.4;
const TextStyle FooterStyle{6.5, false};
const TextStyle FooterBold{6.5, true};
constexpr double FooterLine = 3.4;

// The captions of the footer's three blocks, in the same order as the blocks array in
// buildFooter's beforePrint: page sums, carried sums, running total.
const std::array<QString, 3> FooterLabels{QStringLiteral("Suma folio:"), QStringLiteral("Przeniesienie z folio:"),
                                          QStringLiteral("RAZEM:")};

// Item names link the cells built once to the values set per row or page. sumName encodes block,
// line (2 or 3) and cell, so block 1, third line, cell 4 gives "sum1_3_4".
QString secondName(int cell) { return QStringLiteral("second%1").arg(cell); }
QString thirdName(int cell) { return QStringLiteral("third%1").arg(cell); }
QString sumName(int block, bool second, int cell)
{
    return QStringLiteral("sum%1_%2_%3").arg(block).arg(second ? 2 : 3).arg(cell);
}

// The distance between the detail's lines: the row text height plus a 0.3 gap.
double rowPitch() { return lineHeightMm(RowStyle) + 0.3; }

} // namespace

// The register symbol must start with the trimmed choice: " S " takes "SP" but not "ZS". A choice
// of only blanks trims to nothing and so matches every symbol.
bool symbolChosen(const QString& registerSymbol, const QString& chosen)
{
    const QString prefix = chosen.trimmed();
    return registerSymbol.left(prefix.size()) == prefix;
}

// Three filters in turn: the symbol prefix, then `KOREKTA` deciding between the corrections and
// documents choices, then, for sales only, `Firma` deciding between companies and private persons.
// Purchases skip the last test.
bool documentChosen(const store::Record& document, const RegisterPrintChoice& choice, bool sales)
{
    if (!symbolChosen(document.text(QStringLiteral("SYMB_REJ")), choice.symbol))
        return false;
    // A flag never set is stored empty and reads as not set.
    if (!(document.boolean(QStringLiteral("KOREKTA")) ? choice.corrections : choice.documents))
        return false;
    return !sales || (document.boolean(QStringLiteral("Firma")) ? choice.companies : choice.privatePersons);
}

// Month 0 restricts the date field from 1 January to 31 December of the year. Sales are dated by
// `DataWyst` and purchases by `DataKsieg`. The cursor reads PrintPageRows records at a time.
std::unique_ptr<store::Cursor> openRegisterMonth(shell::Program& program, bool sales, int year, int month)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, sales ? SalesTable : PurchaseTable);
    cursor->setPageSize(PrintPageRows);
    const QString dateField = sales ? QStringLiteral("DataWyst") : QStringLiteral("DataKsieg");
    if (month == 0)
        cursor->restrictBetween(dateField, QDate(year, 1, 1), QDate(year, 12, 31));
    else
        cursor->restrictToMonth(dateField, year, month);
    return cursor;
}

// The joined text is cut to 60 characters before the final trim. A 58-character name leaves room
// for the blank and one address character.
QString contractorText(const store::Record& document)
{
    // The blank between the two is not left at the end when the address is empty or cut off.
    return (document.text(QStringLiteral("NAZWA")).trimmed() + QLatin1Char(' ')
            + document.text(QStringLiteral("ADRES")).trimmed())
        .left(60)
        .trimmed();
}

// Gives "7", "8", "78" or nothing, depending on which of the two sales ledger amounts is nonzero.
QString salesColumnMark(const store::Record& document)
{
    QString mark;
    if (!document.money(QStringLiteral("SPRZED_WYR")).isZero())
        mark += QLatin1Char('7');
    if (!document.money(QStringLiteral("SPRZED_USL")).isZero())
        mark += QLatin1Char('8');
    return mark;
}

// Column numbers are joined without a separator in the order 10, 11, 12, 13, 14, 16, so a purchase
// booking to 10 and 13 shows "1013". Column 15 is never marked.
QString purchaseColumnMark(const store::Record& document)
{
    const std::pair<const char*, const char*> columns[] = {{"TOWARY", "10"}, {"UBOCZNE", "11"}, {"REKLAMA", "12"},
                                                           {"PLACE", "13"},  {"KOSZTY", "14"},  {"PUSTA", "16"}};
    QString mark;
    for (const auto& [field, number] : columns)
        if (!document.money(QString::fromLatin1(field)).isZero())
            mark += QString::fromLatin1(number);
    return mark;
}

// Month 0 prints its own whole-year text with the year appended. Any other month uses the ledger's
// period text.
QString registerPeriodText(const QStringList& monthNames, int month, int year)
{
    if (month == 0)
        return QStringLiteral("Cały rok.") + QString::number(year);
    return ledger::periodText(monthNames, month, year);
}

// Cell-by-cell addition. This overload folds one sum into another (page sums into the running
// total); the next folds in a single row.
void ListingSums::add(const ListingSums& other)
{
    for (int i = 0; i < SecondLineCells; ++i)
        second[static_cast<size_t>(i)] += other.second[static_cast<size_t>(i)];
    for (int i = 0; i < TierCells; ++i)
        third[static_cast<size_t>(i)] += other.third[static_cast<size_t>(i)];
}

void ListingSums::add(const ListingRow& row)
{
    for (int i = 0; i < SecondLineCells; ++i)
        second[static_cast<size_t>(i)] += row.second[static_cast<size_t>(i)];
    for (int i = 0; i < TierCells; ++i)
        third[static_cast<size_t>(i)] += row.third[static_cast<size_t>(i)];
}

// Builds every band except the summary. The summary waits for layout(), so it uses whatever
// summaryExtra and summaryExtraHeight hold when layout() is called.
RegisterListing::RegisterListing(ListingLayout layout, std::unique_ptr<store::Cursor> documents,
                                 std::function<bool(const store::Record&)> accept,
                                 std::function<ListingRow(const store::Record&)> rowOf)
    : layout_(std::move(layout)), documents_(std::move(documents)), accept_(std::move(accept)), rowOf_(std::move(rowOf))
{
    report_.title = layout_.title;
    report_.orientation = Orientation::Landscape;
    ledger::addPageHeader(report_, PageWidth, layout_.company, layout_.title, layout_.period);
    buildColumnHeader();
    buildDetail();
    buildFooter();
}

// The data source is attached only here, filtered by accept_. Records the predicate rejects never
// reach the detail band's fill or beforePrint, so they are never summed.
report::Document RegisterListing::layout(const PageReady& pageReady)
{
    buildSummary();
    report_.dataSource = cursorSource(*documents_, accept_);
    return report_.layout(pageReady);
}

void RegisterListing::buildColumnHeader()
{
    // Resetting the band lets the header be rebuilt without keeping cells from an earlier build.
    report_.columnHeader = Band();
    Band& b = report_.columnHeader;
    const double hp = HeaderPoints;
    const std::pair<Span, QString> firstLine[] = {
        {NumberSpan, QStringLiteral("L.p.")},
        {FirstDateSpan, layout_.firstDateHeader},
        {SecondDateSpan, layout_.secondDateHeader},
        {DocumentSpan, QStringLiteral("Nr dowodu księgow.")},
        {ContractorSpan, QStringLiteral("Kontrahent")},
        {NipSpan, QStringLiteral("Numer identyfikacyjny")},
        {DescriptionSpan, QStringLiteral("Opis zdarzenia gospodarczego")},
    };
    for (const auto& [span, caption] : firstLine)
        ledger::addHeaderCell(b, span.rect(0, HeaderLineHeight), caption, hp);

    const double top = HeaderLineHeight;
    const bool labelled = !layout_.lineLabels.isEmpty();
    // With line labels the upper tier's captions may take two lines and the labels stand under
    // the left part; otherwise each tier has a caption row and a row of sub-captions.
    const double captionHeight = labelled ? 2 * TierRowHeight : TierRowHeight;
    // With line labels: caption 6.8, tier 10.2, left part 10.2, block 10.2+6.8 = 17.0. Without
    // labels: caption 3.4, tier 6.8, left part 13.6 (both tiers), block 13.6. The band height is
    // 4.5 plus the block height.
    const double tierHeight = captionHeight + TierRowHeight;
    const double leftHeight = labelled ? tierHeight : 2 * tierHeight;
    const double blockHeight = labelled ? tierHeight + 2 * TierRowHeight : leftHeight;

    const std::pair<Span, QString> leftPart[] = {
        {CorrectionSpan, QStringLiteral("Kore-\nkta")},
        {SymbolSpan, QStringLiteral("Symbol\nrejestru")},
        {MarkSpan, QStringLiteral("Ksi\nęga")},
        {secondLineCell(0), QStringLiteral("Wart. NETTO\ndokumentu")},
        {secondLineCell(1), QStringLiteral("Wart. VAT\ndokumentu")},
        {secondLineCell(2), QStringLiteral("Wart. BRUTTO\ndokumentu")},
    };
    for (const auto& [span, caption] : leftPart)
        ledger::addHeaderCell(b, span.rect(top, leftHeight), caption, hp);

    // Each group's caption spans its cells from g.first, counted in tier cells, not second-line
    // cells. Each column caption sits in its own cell one caption height below the group caption.
    const auto tier = [&](const std::vector<ListingGroup>& groups, double y) {
        for (const ListingGroup& g : groups) {
            const int cells = static_cast<int>(g.columns.size());
            const Span first = tierCell(g.first);
            ledger::addHeaderCell(b, QRectF(first.x, y, cells * TierCellWidth, captionHeight), g.caption, hp);
            for (int i = 0; i < cells; ++i)
                ledger::addHeaderCell(b, tierCell(g.first + i).rect(y + captionHeight, TierRowHeight),
                                      g.columns[i], hp);
        }
    };
    tier(layout_.upper, top);
    tier(layout_.lower, top + tierHeight);
    if (labelled) {
        // The labels box runs from the left edge to TierLeft under the upper tier, blockHeight −
        // tierHeight = 6.8 high, which gives two TierRowHeight rows. Above it the left-part
        // captions end at the same height.
        const QRectF labels(0, top + tierHeight, TierLeft, blockHeight - tierHeight);
        b.addFrame(labels, 0.2);
        b.addText(QString(), labels.adjusted(0, 0.3, -1, 0), layout_.lineLabels.join(QLatin1Char('\n')), Align::Right,
                  {hp, true});
    }
    b.height = top + blockHeight;
}

// Three lines one pitch apart, starting 0.2 from the top. Every cell is named so that fill can set
// its text for each record.
void RegisterListing::buildDetail()
{
    Band& b = report_.detail;
    const double pitch = rowPitch();
    const double line = lineHeightMm(RowStyle);
    const double y1 = 0.2;
    const double y2 = y1 + pitch;
    const double y3 = y2 + pitch;
    b.addText(QStringLiteral("number"), NumberSpan.rect(y1, line), QString(), Align::Right, RowStyle);
    b.addText(QStringLiteral("firstDate"), FirstDateSpan.rect(y1, line), QString(), Align::Left, RowStyle);
    b.addText(QStringLiteral("secondDate"), SecondDateSpan.rect(y1, line), QString(), Align::Left, RowStyle);
    b.addText(QStringLiteral("document"), DocumentSpan.rect(y1, line), QString(), Align::Left, RowStyle);
    b.addText(QStringLiteral("contractor"), ContractorSpan.rect(y1, line), QString(), Align::Left, RowStyle);
    b.addText(QStringLiteral("nip"), NipSpan.rect(y1, line), QString(), Align::Left, RowStyle);
    b.addText(QStringLiteral("description"), DescriptionSpan.rect(y1, line), QString(), Align::Left, RowStyle);
    b.addText(QStringLiteral("correction"), CorrectionSpan.rect(y2, line), QString(), Align::Left, RowStyle);
    b.addText(QStringLiteral("symbol"), SymbolSpan.rect(y2, line), QString(), Align::Left, RowStyle);
    b.addText(QStringLiteral("mark"), MarkSpan.rect(y2, line), QString(), Align::Left, RowStyle);
    for (int cell = 0; cell < SecondLineCells; ++cell)
        ledger::addAmountCell(b, secondName(cell), secondLineCell(cell).rect(y2, line),
                              boldCell(cell) ? RowBold : RowStyle);
    for (int cell = 0; cell < TierCells; ++cell)
        ledger::addAmountCell(b, thirdName(cell), tierCell(cell).rect(y3, line), RowStyle);

    // Runs for each accepted record. row_ is kept as a member so that beforePrint adds the same
    // computed row to the page sums without calling rowOf_ again.
    b.fill = [this, y2, y3, pitch](Band& band, const PrintState& state) {
        row_ = rowOf_(documents_->record());
        const auto set = [&](const char* name, const QString& text) { band.text(QString::fromLatin1(name)).text = text; };
        set("number", QString::number(state.recordNumber));
        set("firstDate", row_.firstDate);
        set("secondDate", row_.secondDate);
        set("document", row_.number);
        set("contractor", row_.contractor);
        set("nip", row_.nip);
        set("description", row_.description);
        set("correction", row_.correction);
        set("symbol", row_.symbol);
        set("mark", row_.mark);
        // fill adds rules for each record, so without this clear the rules of earlier rows would
        // pile up in the band.
        band.lines.clear();
        // Every amount cell of a printed line has a rule on its left.
        const auto rule = [&](const Span& span, double top) {
            band.addLine(QPointF(span.x, top), QPointF(span.x, top + pitch), 0.1);
        };
        for (int cell = 0; cell < SecondLineCells; ++cell) {
            TextItem& t = band.text(secondName(cell));
            // A cell the layout does not use stays blank but still gets its rule.
            t.text = layout_.secondAmounts[static_cast<size_t>(cell)]
                         ? shell::entryRowAmount(row_.second[static_cast<size_t>(cell)])
                         : QString();
            rule(secondLineCell(cell), y2);
        }
        for (int cell = 0; cell < TierCells; ++cell) {
            TextItem& t = band.text(thirdName(cell));
            // A row without a third line hides that line and draws no rules there, and the band
            // height below shrinks to two lines.
            t.visible = row_.thirdLine;
            t.text = row_.thirdLine && layout_.thirdAmounts[static_cast<size_t>(cell)]
                         ? shell::entryRowAmount(row_.third[static_cast<size_t>(cell)])
                         : QString();
            if (row_.thirdLine)
                rule(tierCell(cell), y3);
        }
        // A two-line row is y2 + pitch + 0.2, which is 0.2 + 2·pitch + 0.2. A three-line row adds
        // one more pitch.
        band.height = (row_.thirdLine ? y3 : y2) + pitch + 0.2;
        band.addRule(band.height, 0, PageWidth, 0.1);
    };
    // The row's amounts count on the page where the row is printed, because the footer reads
    // pageSums_ when it prints.
    b.beforePrint = [this](Band&, const PrintState&) { pageSums_.add(row_); };
}

void RegisterListing::buildFooter()
{
    Band& b = report_.pageFooter;
    // Three blocks of two lines each (second-line sums, then third-line sums one FooterLine lower)
    // under a 0.5 gap: 0.5 + 6 × 3.4 = 20.9.
    b.height = 0.5 + 3 * 2 * FooterLine;
    b.addRule(0, 0, PageWidth, 0.3);
    for (int block = 0; block < 3; ++block) {
        const double top = 0.5 + block * 2 * FooterLine;
        b.addText(QString(), QRectF(0, top, DocumentCellsLeft, FooterLine), FooterLabels[static_cast<size_t>(block)],
                  Align::Right, FooterBold);
        for (int cell = 0; cell < SecondLineCells; ++cell)
            if (layout_.secondAmounts[static_cast<size_t>(cell)])
                ledger::addAmountCell(b, sumName(block, true, cell), secondLineCell(cell).rect(top, FooterLine),
                                      boldCell(cell) ? FooterBold : FooterStyle, true);
        for (int cell = 0; cell < TierCells; ++cell)
            if (layout_.thirdAmounts[static_cast<size_t>(cell)])
                ledger::addAmountCell(b, sumName(block, false, cell), tierCell(cell).rect(top + FooterLine, FooterLine),
                                      FooterStyle, true);
    }
    // total = carried_ + pageSums_ is printed as the third block. Then carried_ becomes that total
    // and the page sums are cleared, so the next page's "Przeniesienie z folio" is this page's
    // RAZEM.
    b.beforePrint = [this](Band& band, const PrintState&) {
        ListingSums total = carried_;
        total.add(pageSums_);
        const ListingSums* blocks[] = {&pageSums_, &carried_, &total};
        for (int block = 0; block < 3; ++block) {
            for (int cell = 0; cell < SecondLineCells; ++cell)
                if (layout_.secondAmounts[static_cast<size_t>(cell)])
                    band.text(sumName(block, true, cell)).text =
                        shell::groupedAmount(blocks[block]->second[static_cast<size_t>(cell)]);
            for (int cell = 0; cell < TierCells; ++cell)
                if (layout_.thirdAmounts[static_cast<size_t>(cell)])
                    band.text(sumName(block, false, cell)).text =
                        shell::groupedAmount(blocks[block]->third[static_cast<size_t>(cell)]);
        }
        carried_ = total;
        pageSums_ = ListingSums{};
    };
}

void RegisterListing::buildSummary()
{
    Band& b = report_.summary;
    // Height 6 for the end line, plus whatever extra height the caller reserves for summaryExtra.
    b = Band(6 + summaryExtraHeight);
    b.addText(QStringLiteral("end"), QRectF(0, 1, PageWidth, 4), ledger::EndOfListing, Align::Center, {8, true});
    if (summaryExtra) {
        // The summary prints before the last page's footer: the totals are the carried sums and
        // the sums of the last page.
        b.beforePrint = [this](Band& band, const PrintState&) {
            ListingSums total = carried_;
            total.add(pageSums_);
            // The extra content starts at offset 6, under the end-of-listing text. pageSums_ is
            // not cleared here, so the last page's footer that follows still prints them.
            summaryExtra(band, 6, total);
        };
    }
}

} // namespace registers
