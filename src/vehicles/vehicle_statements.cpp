/*
 * Lays out the three printed vehicle statements for one month: the trip list, the cost list and
 * the yearly settlement. The trip and cost statements are banded reports fed by a cursor
 * restricted to the vehicle's trimmed number and to the month. Each row's beforePrint adds its
 * amounts to page totals. The page footer prints page, carried-over and running totals, then moves
 * the page totals into the carried ones. The settlement is one detail band of twelve rows filled
 * from ComputeVehicleSettlement, and layoutVehicleStatement picks which statement to lay out.
 */
#include "vehicles/vehicle_statements.h"

#include "ledger/ledger_printout_common.h"
#include "shell/amount_format.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "vehicles/mileage_rates.h"
#include "vehicles/vehicle_records.h"
#include "vehicles/vehicle_settlement.h"

namespace vehicles {

namespace {

using namespace report;

// Font size of the column header cells; the body text uses RowPoints, and every detail row is
// RowHeight high in the report's units.
constexpr double HeaderPoints = 7;
constexpr double RowPoints = 8;
constexpr double RowHeight = 5;
const QString Zloty = QStringLiteral(" zł");
// The footer's three rows in print order: this page, carried from earlier pages, and running
// total. The footer callbacks index their sums in the same order.
const std::array<QString, 3> FooterLabels{QStringLiteral("Suma folio:"), QStringLiteral("Przeniesienie z folio:"),
                                          QStringLiteral("RAZEM:")};

struct Column {
    // Left edge measured from the left margin, and width, both in the report's units.
    double x, w;
    QRectF rect(double top, double height) const { return QRectF(x, top, w, height); }
};

// The columns of a table laid side by side from the left margin.
template <size_t N>
std::array<Column, N> columnsOf(const std::array<double, N>& widths)
{
    // Each column starts where the previous one ends: widths {10, 12, 70} give x = 0, 10 and 22.
    std::array<Column, N> columns{};
    double x = 0;
    for (size_t i = 0; i < N; ++i) {
        columns[i] = {x, widths[i]};
        x += widths[i];
    }
    return columns;
}

// The header every statement has: the company line and the page number, the title with the month,
// and the vehicle line under them.
void addStatementHeader(Report& r, shell::Program& program, const QString& title, int month,
                        const SelectedVehicle& vehicle, bool pageNumbers)
{
    // The header spans the full printable width, which depends on the report's orientation;
    // callers set that orientation before calling here.
    const double width = r.printableWidthMm();
    ledger::addPageHeader(r, width, vehicleCompanyLine(program.companyRecord()), title,
                          ledger::periodText(program.lists().MonthNameList, month, program.state().WorkingYear));
    // The settlement passes false, which drops the beforePrint callback that addPageHeader
    // installed on the header band.
    if (!pageNumbers)
        r.pageHeader.beforePrint = nullptr;
    // The vehicle line goes under whatever height addPageHeader left. The band then grows by 6 to
    // hold the 4.5-high line with a small gap.
    const double top = r.pageHeader.height;
    r.pageHeader.addText(QStringLiteral("vehicle"), QRectF(0, top, width, 4.5), vehicleLine(vehicle), Align::Left,
                         {8, false});
    r.pageHeader.height = top + 6;
}

void addNumberedHeader(Band& band, const Column& column, const QString& title, int number, double height)
{
    // The column number in parentheses goes on a second line, so the captions can refer to
    // columns, as in "kol.5*6".
    ledger::addHeaderCell(band, column.rect(0, height), title + QStringLiteral("\n(%1)").arg(number), HeaderPoints);
}

void addEndOfListing(Report& r, double width)
{
    r.summary = Band(8);
    // The summary band is printed once, after the last row.
    r.summary.addText(QStringLiteral("end"), QRectF(0, 2, width, 4.5), ledger::EndOfListing, Align::Center, {8, true});
}

// ---- trips -------------------------------------------------------------------------------------

class TripStatement {
public:
    // The vehicle is copied into the statement; `month` is used only for the cursor restriction
    // and the header.
    TripStatement(shell::Program& program, int month, const SelectedVehicle& vehicle)
        : program_(program), vehicle_(vehicle)
    {
        // The cursor is restricted before it becomes the data source, so only this vehicle's trips
        // of this month become rows.
        trips_ = program.tables().open(store::Alias::RORODIROFIRMA, TripTable);
        trips_->setPageSize(512);
        trips_->restrictEqual(QStringLiteral("NRREJ"), vehicle.NRREJ.trimmed());
        trips_->restrictEqual(QStringLiteral("MC"), month);
        r_.title = TripStatementTitle;
        r_.orientation = Orientation::Landscape;
        addStatementHeader(r_, program, TripStatementTitle, month, vehicle, true);
        buildColumnHeader();
        buildDetail();
        buildFooter();
        addEndOfListing(r_, r_.printableWidthMm());
        // The data source is set after the bands. The fill and beforePrint callbacks read
        // trips_->record(), so they always see the row being printed.
        r_.dataSource = cursorSource(*trips_);
    }

    Document layout(const PageReady& pageReady) { return r_.layout(pageReady); }

private:
    // L.p., day, route, purpose, km, rate, value, employer's signature, remarks.
    const std::array<Column, 9> columns_ = columnsOf<9>({10, 12, 70, 60, 18, 20, 27, 30, 30});

    // Titles follow the same index order as columns_ and the detail cells; each caption gets its
    // column number 1..9.
    void buildColumnHeader()
    {
        const QStringList titles{QStringLiteral("L.p."),
                                 QStringLiteral("Dzień"),
                                 QStringLiteral("Opis trasy wyjazdu (skąd - dokąd)"),
                                 QStringLiteral("Cel wyjazdu"),
                                 QStringLiteral("Ilość km"),
                                 QStringLiteral("Stawka za 1km"),
                                 QStringLiteral("Wartość (kol.5*6)"),
                                 QStringLiteral("Podpis pracodawcy"),
                                 QStringLiteral("UWAGI")};
        // Height 9 leaves room for two-line captions.
        r_.columnHeader = Band(9);
        for (size_t i = 0; i < columns_.size(); ++i)
            addNumberedHeader(r_.columnHeader, columns_[i], titles[static_cast<qsizetype>(i)], static_cast<int>(i) + 1, 9);
    }

    void buildDetail()
    {
        r_.detail = Band(RowHeight);
        Band& b = r_.detail;
        const TextStyle style{RowPoints, false};
        // The names are looked up by fill through band.text(name). The order must match columns_,
        // because index i places each cell.
        const std::array<std::pair<const char*, Align>, 9> cells{{{"number", Align::Right},
                                                                  {"day", Align::Right},
                                                                  {"route", Align::Left},
                                                                  {"purpose", Align::Left},
                                                                  {"km", Align::Right},
                                                                  {"rate", Align::Right},
                                                                  {"value", Align::Right},
                                                                  {"signature", Align::Left},
                                                                  {"remarks", Align::Left}}};
        for (size_t i = 0; i < cells.size(); ++i) {
            TextItem& cell = b.addText(QString::fromLatin1(cells[i].first), columns_[i].rect(0, RowHeight), QString(),
                                       cells[i].second, style, true);
            // Only the right-aligned numeric cells are set to shrink; the text cells keep their
            // default fit.
            if (cells[i].second == Align::Right)
                cell.fit = Fit::Shrink;
        }
        // The rate and value are recomputed here and again in beforePrint, each time for the row
        // the cursor stands on.
        b.fill = [this](Band& band, const PrintState& state) {
            const store::Record& trip = trips_->record();
            const TripValue value = tripValue(program_, trip, vehicle_.POJEMNOSC);
            // recordNumber comes from the print state, so L.p. keeps counting across pages.
            band.text(QStringLiteral("number")).text = QString::number(state.recordNumber);
            band.text(QStringLiteral("day")).text = QString::number(trip.integer(QStringLiteral("DZIEN")));
            // Both ends are trimmed before joining: "A " and " B" print as "A-B".
            band.text(QStringLiteral("route")).text = trip.text(QStringLiteral("Start")).trimmed() + QLatin1Char('-')
                                                      + trip.text(QStringLiteral("Stop")).trimmed();
            // The signature and remarks cells get no text; they stay blank to be filled in on
            // paper.
            band.text(QStringLiteral("purpose")).text = trip.text(QStringLiteral("CEL"));
            band.text(QStringLiteral("km")).text = QString::number(trip.integer(QStringLiteral("KM")));
            band.text(QStringLiteral("rate")).text = rateText(value.rate);
            band.text(QStringLiteral("value")).text = shell::groupedAmount(value.value) + Zloty;
        };
        // This callback feeds the page totals that the footer prints. Without it every footer
        // would show zero.
        b.beforePrint = [this](Band&, const PrintState&) {
            const store::Record& trip = trips_->record();
            pageKm_ += trip.integer(QStringLiteral("KM"));
            pageValue_ += tripValue(program_, trip, vehicle_.POJEMNOSC).value;
        };
    }

    void buildFooter()
    {
        const double line = 4.5;
        r_.pageFooter = Band(3 * line + 1);
        Band& b = r_.pageFooter;
        const TextStyle style{RowPoints, true};
        // The labels span the first four columns, so the sums line up under the km column and
        // under the rate-and-value span.
        const double labelWidth = columns_[0].w + columns_[1].w + columns_[2].w + columns_[3].w;
        for (int row = 0; row < 3; ++row) {
            const double top = 1 + row * line;
            b.addText(QString(), QRectF(0, top, labelWidth, line), FooterLabels[static_cast<size_t>(row)], Align::Right,
                      style);
            ledger::addAmountCell(b, QStringLiteral("km%1").arg(row), columns_[4].rect(top, line), style, true);
            // The value sum spans both the rate and value columns, giving the grouped amount and
            // the currency suffix more room.
            ledger::addAmountCell(b, QStringLiteral("value%1").arg(row),
                                  QRectF(columns_[5].x, top, columns_[5].w + columns_[6].w, line), style, true);
        }
        // Example: 120 km on page 1 and 80 km on page 2 make the second footer show 80, 120 and
        // 200.
        b.beforePrint = [this](Band& band, const PrintState&) {
            const std::array<std::pair<qint64, Money>, 3> sums{
                {{pageKm_, pageValue_}, {carriedKm_, carriedValue_}, {carriedKm_ + pageKm_, carriedValue_ + pageValue_}}};
            for (size_t row = 0; row < sums.size(); ++row) {
                band.text(QStringLiteral("km%1").arg(row)).text = QString::number(sums[row].first);
                band.text(QStringLiteral("value%1").arg(row)).text = shell::groupedAmount(sums[row].second) + Zloty;
            }
            // The roll-over must follow the printing above; doing it first would print the page
            // totals twice and zero on the page row.
            carriedKm_ += pageKm_;
            carriedValue_ += pageValue_;
            pageKm_ = 0;
            pageValue_ = Money();
        };
    }

    shell::Program& program_;
    SelectedVehicle vehicle_;
    Report r_;
    std::unique_ptr<store::Cursor> trips_;
    // The kilometre sums are 64-bit although each trip's KM is an int.
    qint64 pageKm_ = 0, carriedKm_ = 0;
    Money pageValue_, carriedValue_;
};

// ---- costs -------------------------------------------------------------------------------------

class CostStatement {
public:
    // Unlike the trip statement, this one keeps no Program or vehicle. Its rows need only the
    // stored amounts, not a rate lookup.
    CostStatement(shell::Program& program, int month, const SelectedVehicle& vehicle)
    {
        costs_ = program.tables().open(store::Alias::RORODIROFIRMA, CostTable);
        costs_->setPageSize(512);
        costs_->restrictEqual(QStringLiteral("NRREJ"), vehicle.NRREJ.trimmed());
        costs_->restrictEqual(QStringLiteral("MC"), month);
        r_.title = CostStatementTitle;
        r_.orientation = Orientation::Portrait;
        addStatementHeader(r_, program, CostStatementTitle, month, vehicle, true);
        buildColumnHeader();
        buildDetail();
        buildFooter();
        addEndOfListing(r_, r_.printableWidthMm());
        r_.dataSource = cursorSource(*costs_);
    }

    Document layout(const PageReady& pageReady) { return r_.layout(pageReady); }

private:
    // L.p., day, document, kind of cost, net, VAT, gross.
    const std::array<Column, 7> columns_ = columnsOf<7>({10, 12, 30, 63, 25, 25, 25});
    using Sums = std::array<Money, 3>; // net, VAT, gross

    // Same header scheme as the trip statement, with seven numbered captions.
    void buildColumnHeader()
    {
        const QStringList titles{QStringLiteral("L.p."),          QStringLiteral("Dzień"),
                                 QStringLiteral("Nr rachunku"),   QStringLiteral("Rodzaj poniesionego wydatku"),
                                 QStringLiteral("Wartość netto"), QStringLiteral("Kwota VAT"),
                                 QStringLiteral("Wartość brutto")};
        r_.columnHeader = Band(9);
        for (size_t i = 0; i < columns_.size(); ++i)
            addNumberedHeader(r_.columnHeader, columns_[i], titles[static_cast<qsizetype>(i)], static_cast<int>(i) + 1, 9);
    }

    // The order net, VAT, gross matches the amount cells and the page and carried sums, which are
    // indexed the same way.
    static Sums amountsOf(const store::Record& cost)
    {
        return {cost.money(QStringLiteral("Netto")), cost.money(QStringLiteral("VAT")), cost.money(QStringLiteral("Brutto"))};
    }

    void buildDetail()
    {
        r_.detail = Band(RowHeight);
        Band& b = r_.detail;
        const TextStyle style{RowPoints, false};
        b.addText(QStringLiteral("number"), columns_[0].rect(0, RowHeight), QString(), Align::Right, style, true);
        b.addText(QStringLiteral("day"), columns_[1].rect(0, RowHeight), QString(), Align::Right, style, true);
        b.addText(QStringLiteral("document"), columns_[2].rect(0, RowHeight), QString(), Align::Left, style, true);
        b.addText(QStringLiteral("description"), columns_[3].rect(0, RowHeight), QString(), Align::Left, style, true);
        // amount0..amount2 occupy columns 4..6 (net, VAT, gross).
        for (size_t i = 0; i < 3; ++i)
            ledger::addAmountCell(b, QStringLiteral("amount%1").arg(i), columns_[4 + i].rect(0, RowHeight), style, true);
        // The amounts are printed without the currency suffix that the trip statement adds.
        b.fill = [this](Band& band, const PrintState& state) {
            const store::Record& cost = costs_->record();
            band.text(QStringLiteral("number")).text = QString::number(state.recordNumber);
            band.text(QStringLiteral("day")).text = QString::number(cost.integer(QStringLiteral("DZIEN")));
            band.text(QStringLiteral("document")).text = cost.text(QStringLiteral("NRDok"));
            band.text(QStringLiteral("description")).text = cost.text(QStringLiteral("Opis"));
            const Sums amounts = amountsOf(cost);
            for (size_t i = 0; i < amounts.size(); ++i)
                band.text(QStringLiteral("amount%1").arg(i)).text = shell::groupedAmount(amounts[i]);
        };
        // The page totals for all three amounts grow with every printed row.
        b.beforePrint = [this](Band&, const PrintState&) {
            const Sums amounts = amountsOf(costs_->record());
            for (size_t i = 0; i < amounts.size(); ++i)
                page_[i] += amounts[i];
        };
    }

    void buildFooter()
    {
        const double line = 4.5;
        r_.pageFooter = Band(3 * line + 1);
        Band& b = r_.pageFooter;
        const TextStyle style{RowPoints, true};
        const double labelWidth = columns_[0].w + columns_[1].w + columns_[2].w + columns_[3].w;
        for (int row = 0; row < 3; ++row) {
            const double top = 1 + row * line;
            b.addText(QString(), QRectF(0, top, labelWidth, line), FooterLabels[static_cast<size_t>(row)], Align::Right,
                      style);
            for (size_t i = 0; i < 3; ++i)
                ledger::addAmountCell(b, QStringLiteral("sum%1_%2").arg(row).arg(i), columns_[4 + i].rect(top, line),
                                      style, true);
        }
        // Each amount is printed for the three footer rows and then rolled into `carried_`, one
        // component at a time.
        b.beforePrint = [this](Band& band, const PrintState&) {
            for (size_t i = 0; i < 3; ++i) {
                band.text(QStringLiteral("sum0_%1").arg(i)).text = shell::groupedAmount(page_[i]);
                band.text(QStringLiteral("sum1_%1").arg(i)).text = shell::groupedAmount(carried_[i]);
                band.text(QStringLiteral("sum2_%1").arg(i)).text = shell::groupedAmount(carried_[i] + page_[i]);
                carried_[i] += page_[i];
                page_[i] = Money();
            }
        };
    }

    Report r_;
    std::unique_ptr<store::Cursor> costs_;
    // Value-initialized, so every sum starts at zero.
    Sums page_{}, carried_{};
};

// ---- settlement --------------------------------------------------------------------------------

Document layoutSettlement(shell::Program& program, int month, const SelectedVehicle& vehicle, const PageReady& pageReady)
{
    // The settlement is built in one function, since it needs no cursor or running state.
    Report r;
    r.title = SettlementTitle;
    r.orientation = Orientation::Portrait;
    addStatementHeader(r, program, SettlementTitle, month, vehicle, false);
    // Month, then L, LC, W, WC, K, D.
    const std::array<Column, 7> columns = columnsOf<7>({28, 27, 27, 27, 27, 27, 27});
    const double groupHeight = 5;
    const double subHeight = 5;
    r.columnHeader = Band(groupHeight + subHeight);
    Band& h = r.columnHeader;
    // The rectangle runs from the left edge of column `from` to the right edge of column `to`:
    // span(1, 2, …) gives x 28 and width 54.
    const auto span = [&](size_t from, size_t to, double top, double height) {
        return QRectF(columns[from].x, top, columns[to].x + columns[to].w - columns[from].x, height);
    };
    // "Miesiąc" covers both header rows; the other groups have sub-captions under them.
    ledger::addHeaderCell(h, span(0, 0, 0, groupHeight + subHeight), QStringLiteral("Miesiąc"), HeaderPoints);
    ledger::addHeaderCell(h, span(1, 2, 0, groupHeight), QStringLiteral("LIMIT KM w zł."), HeaderPoints);
    ledger::addHeaderCell(h, span(3, 4, 0, groupHeight), QStringLiteral("WYDATKI UDOKUMENTOWANE"), HeaderPoints);
    ledger::addHeaderCell(h, span(5, 5, 0, groupHeight), QStringLiteral("KSIĘGOWANO"), HeaderPoints);
    ledger::addHeaderCell(h, span(6, 6, 0, groupHeight), QStringLiteral("DO KSIĘGOWANIA"), HeaderPoints);
    const QStringList subTitles{QStringLiteral("w miesiącu"), QStringLiteral("narastająco"), QStringLiteral("w miesiącu"),
                                QStringLiteral("narastająco"), QStringLiteral("narastająco"), QStringLiteral("w miesiącu")};
    // Sub-captions start at column 1, hence the index shifted by one.
    for (size_t i = 1; i < columns.size(); ++i)
        ledger::addHeaderCell(h, columns[i].rect(groupHeight, subHeight), subTitles[static_cast<qsizetype>(i - 1)],
                              HeaderPoints);

    // Computed once while laying out. The rows come from this array, not from a data source.
    const VehicleSettlement settlement = ComputeVehicleSettlement(program, vehicle.NRREJ, month, vehicle.POJEMNOSC);
    const TextStyle style{RowPoints, false};
    // One band tall enough for all twelve months, with each month placed at its own offset inside
    // it.
    r.detail = Band(12 * RowHeight);
    Band& d = r.detail;
    const QStringList& monthNames = program.lists().MonthNameList;
    for (int m = 0; m < 12; ++m) {
        const double top = m * RowHeight;
        // QStringList::value returns an empty string when the list has fewer than twelve names, so
        // a short list leaves a blank label.
        d.addText(QString(), columns[0].rect(top, RowHeight), monthNames.value(m), Align::Left, style, true);
        const VehicleSettlementMonth& row = settlement[static_cast<size_t>(m)];
        const std::array<Money, 6> amounts{row.L, row.LC, row.W, row.WC, row.K, row.D};
        for (size_t i = 0; i < amounts.size(); ++i) {
            TextItem& cell = ledger::addAmountCell(d, QString(), columns[i + 1].rect(top, RowHeight), style, true);
            // Only the months up to the chosen one get amounts; later rows keep their labels but
            // their amount cells stay blank.
            if (m < month)
                cell.text = shell::groupedAmount(amounts[i]);
        }
    }
    return r.layout(pageReady);
}

} // namespace

QStringList vehicleStatementItems()
{
    // These are display labels only. vehicleStatementFromKey matches a separate set of lower-case
    // keys.
    return {QStringLiteral("Przejazdy"), QStringLiteral("Poniesione koszty"), QStringLiteral("Rozliczenie za miesiąc")};
}

std::optional<VehicleStatement> vehicleStatementFromKey(const QString& key)
{
    if (key == QLatin1String("przejazdy"))
        return VehicleStatement::Trips;
    if (key == QLatin1String("koszty"))
        return VehicleStatement::Costs;
    if (key == QLatin1String("rozliczenie"))
        return VehicleStatement::Settlement;
    // An unrecognized key returns no statement rather than a default one.
    return std::nullopt;
}

QString vehicleCompanyLine(const store::Record& company)
{
    // Without a company record the header's company line is empty.
    if (!company.isValid())
        return QString();
    const auto field = [&](const char* name) { return company.text(QString::fromLatin1(name)).trimmed(); };
    // A postal code never typed is stored as the empty mask.
    const QString postalCode = company.text(QStringLiteral("Kod")) == shell::EmptyPostalCode ? QString() : field("Kod");
    // The separators are printed even when parts are empty. Nazwa "X", no postal code, Miejsce
    // "Y", Ulica "Z", Dom "1" and an empty Lokal give "X;  Y; Z 1/".
    return field("Nazwa") + QStringLiteral("; ") + postalCode + QLatin1Char(' ') + field("Miejsce") + QStringLiteral("; ")
           + field("Ulica") + QLatin1Char(' ') + field("Dom") + QLatin1Char('/') + field("Lokal");
}

QString vehicleLine(const SelectedVehicle& vehicle)
{
    // The fields are joined as stored, with no trimming, and the number follows its colon with no
    // space between.
    return QStringLiteral("Nr rejestracyjny pojazdu:") + vehicle.NRREJ + QStringLiteral(" ; Opis pojazdu:") + vehicle.MARKA
           + QStringLiteral(" ; Właściciel pojazdu:") + vehicle.WLASCICiel + QStringLiteral(" ; Pojemność silnika:")
           + QString::number(vehicle.POJEMNOSC);
}

Document layoutVehicleStatement(shell::Program& program, VehicleStatement which, int month,
                                const SelectedVehicle& vehicle, const PageReady& pageReady)
{
    // Settlement breaks out of the switch to the final call, which also handles any value outside
    // the three cases.
    switch (which) {
    case VehicleStatement::Trips:
        return TripStatement(program, month, vehicle).layout(pageReady);
    case VehicleStatement::Costs:
        return CostStatement(program, month, vehicle).layout(pageReady);
    case VehicleStatement::Settlement:
        break;
    }
    return layoutSettlement(program, month, vehicle, pageReady);
}

} // namespace vehicles
