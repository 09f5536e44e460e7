/*
 * Builds the two VAT register printouts on top of RegisterListing. rateLayout gives the page
 * header and the rate headings over the cells. salesListingRow and purchaseListingRow turn each
 * document into its cells, documentChosen filters the documents, and openRegisterMonth supplies
 * the month's documents. checkPrintPeriod runs before the listing is built, so a bad month, a
 * closed company or a blank working year stops the printout first. The purchase register also adds
 * a summary callback that draws the percentage structure of the purchases from the printout's
 * totals through purchaseShares.
 */
#include "registers/register_printouts.h"

#include "ledger/ledger_operations.h"
#include "ledger/ledger_printout_common.h"
#include "ledger/ledger_refusal.h"
#include "registers/register_amounts.h"
#include "registers/register_document.h"
#include "shell/amount_format.h"
#include "shell/program.h"
#include "shell/round_to_step.h"
#include "shell/typed_date.h"

#include <cmath>
#include <stdexcept>

namespace registers {

namespace {

using namespace report;

const QString Net = QStringLiteral("Netto");
const QString Vat = QStringLiteral("VAT");
const QString LedgerCaption = QStringLiteral("DO KSIĘGI");

// The first line and the marks of a document, alike in both registers.
ListingRow rowTexts(const store::Record& d, const char* firstDate, const char* secondDate)
{
    // The caller names the two date fields: sales print the issue date and then the sale date,
    // purchases the receipt date and then the issue date. Texts are trimmed, and "korekta" appears
    // only for documents with `KOREKTA` set.
    ListingRow row;
    const auto text = [&](const char* field) { return d.text(QString::fromLatin1(field)).trimmed(); };
    row.firstDate = shell::DateText(d.date(QString::fromLatin1(firstDate)));
    row.secondDate = shell::DateText(d.date(QString::fromLatin1(secondDate)));
    row.number = text("NUMER_DOK");
    row.contractor = contractorText(d);
    row.nip = text("RODB");
    row.description = text("TRESC");
    row.correction = d.boolean(QStringLiteral("KOREKTA")) ? QStringLiteral("korekta") : QString();
    row.symbol = text("SYMB_REJ");
    return row;
}

// Line 3 of both registers: rates A and B, the waived part and the exempt net; it prints when any
// of them is not zero.
void fillThirdLine(const VatAmounts& a, ListingRow& row)
{
    // The cell order is A net, A VAT, B net, B VAT, ZC net, ZC VAT, ZW net, which matches the
    // lower-tier groups that rateLayout starts at 0, 2, 4 and 6.
    row.third = {a.net[RowA], a.vat[RowA], a.net[RowB], a.vat[RowB], a.net[RowZC], a.vat[RowZC], a.net[RowZW]};
    row.thirdLine = false;
    for (const Money& m : row.third)
        row.thirdLine = row.thirdLine || !m.isZero();
}

} // namespace

ListingRow salesListingRow(const store::Record& d)
{
    ListingRow row = rowTexts(d, "DataWyst", "DataSprzed");
    row.mark = salesColumnMark(d);
    const VatAmounts a = vatAmountsOf(d);
    const DocumentTotals totals = documentTotals(a);
    const bool exported = d.boolean(QStringLiteral("EXPORT"));
    // Cells 0–2 hold the totals, 3–4 the 22% rate, 5–6 the 7% rate, 7 the domestic 0% net, 8 the
    // export 0% net and 9 the ledger amount. With `EXPORT` set, the 0% net goes to cell 8 and cell
    // 7 gets an empty Money; without it, the other way round.
    row.second = {totals.net,  totals.vat,  totals.gross,
                  a.net[Row22], a.vat[Row22], a.net[Row07], a.vat[Row07],
                  exported ? Money() : a.net[Row00], exported ? a.net[Row00] : Money(), salesLedgerAmount(d)};
    fillThirdLine(a, row);
    return row;
}

ListingRow purchaseListingRow(const store::Record& d)
{
    ListingRow row = rowTexts(d, "DataKsieg", "DataWyst");
    row.mark = purchaseColumnMark(d);
    const VatAmounts a = vatAmountsOf(d);
    const DocumentTotals totals = documentTotals(a);
    // Cell 8 gets an empty Money, which is the cell that rateLayout marks as holding no amount for
    // purchases.
    row.second = {totals.net,  totals.vat,  totals.gross,      a.net[Row22], a.vat[Row22],
                  a.net[Row07], a.vat[Row07], a.net[Row00], Money(),    purchaseLedgerAmount(d)};
    fillThirdLine(a, row);
    return row;
}

namespace {

// The header of the page and the two tiers of rate headings.
ListingLayout rateLayout(shell::Program& program, bool sales, int month)
{
    const int year = program.state().WorkingYear;
    const QString rateA = printedRate(program.parameters().ParamVAT1);
    const QString rateB = printedRate(program.parameters().ParamVAT2);
    const QString kind = sales ? QStringLiteral("Sprzedaż") : QStringLiteral("Zakupy");
    const auto byRate = [&](const QString& rate) { return kind + QStringLiteral(" wg stawki ") + rate + QLatin1Char('%'); };

    ListingLayout l;
    l.title = sales ? SalesRegisterTitle : PurchaseRegisterTitle;
    l.period = registerPeriodText(program.lists().MonthNameList, month, year);
    l.company = ledger::companyLine(program.companyRecord());
    l.firstDateHeader = sales ? QStringLiteral("Data wyst.") : QStringLiteral("Data wpływ.");
    l.secondDateHeader = sales ? QStringLiteral("Data sprzed.") : QStringLiteral("Data wyst.");
    l.upper = {{0, byRate(QStringLiteral("22")), {Net, Vat}},
               {2, byRate(QStringLiteral("7")), {Net, Vat}},
               {4, kind + QStringLiteral(" ze stawką 0%"),
                sales ? QStringList{QStringLiteral("na kraj"), QStringLiteral("na eksport")} : QStringList{Net, QString()}},
               {6, LedgerCaption, {QStringLiteral("Wartość")}}};
    l.lower = {{0, byRate(rateA), {Net, Vat}},
               {2, byRate(rateB), {Net, Vat}},
               {4, kind + QStringLiteral(" z część.zaniech."), {Net, Vat}},
               {6, kind + QStringLiteral(" ZW"), {Net}}};
    l.secondAmounts.fill(true);
    l.thirdAmounts.fill(true);
    // The purchase register has one 0% net; the cell beside it stays empty.
    if (!sales)
        l.secondAmounts[DocumentCells + 5] = false;
    return l;
}

// The purchase structure under "KONIEC ZESTAWIENIA".
constexpr double StructureLabelWidth = 40;
constexpr double StructureCellWidth = 24;
constexpr double StructureLine = 4;
// One unit of top margin plus four lines: the title, the column heads, then the netto and brutto
// rows, each advancing `y` by one line.
constexpr double StructureHeight = 1 + 4 * StructureLine;

void addPurchaseStructure(Band& band, double top, const ListingSums& t, const QString& rateA, const QString& rateB)
{
    // The columns are taken in the order of the labels below: 22%, 7%, A, B, 0%, ZC, ZW.
    const std::array<Money, 7> net{t.second[3], t.second[5], t.third[0], t.third[2], t.second[7], t.third[4], t.third[6]};
    // Gross adds the VAT cell where the rate has one; the 0% and ZW columns have only a net.
    const std::array<Money, 7> gross{t.second[3] + t.second[4], t.second[5] + t.second[6], t.third[0] + t.third[1],
                                     t.third[2] + t.third[3],   t.second[7],               t.third[4] + t.third[5],
                                     t.third[6]};
    // Net shares are taken against the total net in cell 0, gross shares against the total gross
    // in cell 2.
    const PurchaseShares netShares = purchaseShares(net, t.second[0]);
    const PurchaseShares grossShares = purchaseShares(gross, t.second[2]);

    const TextStyle style{7, false};
    const TextStyle bold{7, true};
    double y = top + 1;
    band.addText(QString(), QRectF(0, y, StructureLabelWidth + 7 * StructureCellWidth, StructureLine),
                 QStringLiteral("Struktura zakupów wyliczona z"), Align::Left, bold);
    y += StructureLine;
    const QStringList columns{QStringLiteral("22%"),     QStringLiteral("7%"), rateA + QLatin1Char('%'),
                              rateB + QLatin1Char('%'),  QStringLiteral("0%"), QStringLiteral("Część.zaniech."),
                              QStringLiteral("ZW")};
    const auto cell = [&](int column, double at) {
        return QRectF(StructureLabelWidth + column * StructureCellWidth, at, StructureCellWidth, StructureLine);
    };
    for (int c = 0; c < 7; ++c)
        band.addText(QString(), cell(c, y), columns[c], Align::Right, bold, true);
    y += StructureLine;
    const std::pair<QString, const PurchaseShares*> rows[] = {{QStringLiteral("netto"), &netShares},
                                                              {QStringLiteral("brutto"), &grossShares}};
    for (const auto& [label, shares] : rows) {
        band.addText(QString(), QRectF(0, y, StructureLabelWidth - 1, StructureLine), label, Align::Right, bold);
        for (int c = 0; c < 7; ++c)
            band.addText(QString(), cell(c, y),
                         shell::groupedAmount(Money::fromGrosze((*shares)[static_cast<size_t>(c)])) + QLatin1Char('%'),
                         Align::Right, style, true)
                .fit = Fit::Shrink;
        y += StructureLine;
    }
}

} // namespace

QString printedRate(Money rate)
{
    return shell::shortestDecimalText(rate);
}

void checkPrintPeriod(shell::Program& program, int month, int lowest)
{
    // The checks run in this order: the month's range, then an open company, then a set working
    // year.
    if (month < lowest || month > 12)
        throw std::invalid_argument("the month of a register printout lies outside its range");
    if (!program.state().CompanyOpen)
        throw std::logic_error("a register printout needs an open company");
    if (program.state().WorkingYear <= 0)
        throw ledger::LedgerRefusal(ledger::LedgerRefusal::Kind::Error, ledger::ErrorCaption,
                                    ledger::NoWorkingYearMessage);
}

PurchaseShares purchaseShares(const std::array<Money, 7>& columns, Money total)
{
    PurchaseShares shares{};
    const auto value = [](Money m) { return static_cast<double>(m.units()) / Money::UnitsPerZloty; };
    // The base is one percent of the total, held as a float. For a total of 1000.00 the base is
    // 10.0, so a column of 250.00 gives 25.0, rounds to 25.00 and is stored as 2500.
    const float base = static_cast<float>(value(total) / 100.0);
    if (base == 0.0f)
        return shares;
    int64_t sum = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        shares[c] = std::llround(shell::RoundToStep(0.01, value(columns[c]) / static_cast<double>(base)) * 100.0);
        sum += shares[c];
    }
    // Rounding can miss 100.00: three shares of 3333 sum to 9999, and the first non-zero share
    // becomes 3334. If every share is zero, none takes the difference.
    if (sum != 10000) {
        for (int64_t& share : shares) {
            if (share != 0) {
                share += 10000 - sum;
                break;
            }
        }
    }
    return shares;
}

report::Document layoutSalesRegister(shell::Program& program, const RegisterPrintChoice& choice,
                                     const report::PageReady& pageReady)
{
    checkPrintPeriod(program, choice.month, 1);
    // The choice is captured by value in the filter, and the lowest month allowed is 1, so the
    // whole-year month 0 is refused here.
    RegisterListing listing(rateLayout(program, true, choice.month),
                            openRegisterMonth(program, true, program.state().WorkingYear, choice.month),
                            [choice](const store::Record& d) { return documentChosen(d, choice, true); },
                            salesListingRow);
    return listing.layout(pageReady);
}

report::Document layoutPurchaseRegister(shell::Program& program, const RegisterPrintChoice& choice,
                                        const report::PageReady& pageReady)
{
    checkPrintPeriod(program, choice.month, 1);
    RegisterListing listing(rateLayout(program, false, choice.month),
                            openRegisterMonth(program, false, program.state().WorkingYear, choice.month),
                            [choice](const store::Record& d) { return documentChosen(d, choice, false); },
                            purchaseListingRow);
    // The rates are formatted once here and captured by value. summaryExtraHeight is set to the
    // structure's height so the summary band has room for the block.
    const QString rateA = printedRate(program.parameters().ParamVAT1);
    const QString rateB = printedRate(program.parameters().ParamVAT2);
    listing.summaryExtraHeight = StructureHeight;
    listing.summaryExtra = [rateA, rateB](Band& band, double top, const ListingSums& totals) {
        addPurchaseStructure(band, top, totals, rateA, rateB);
    };
    return listing.layout(pageReady);
}

} // namespace registers
