/*
 * Lays out a grid of check buttons and value labels next to a line chart of the year. AktujTabela
 * keeps the figures and fills the labels for one month. AktujWykres redraws the chart from the
 * kept figures: the pressed column button picks the monthly, cumulative or average table, and the
 * pressed row buttons pick which categories are drawn. setValueScale then rebuilds the value
 * axis's round labels. The constructor draws once from the default figures, before any figures are
 * given.
 */
#include "shell/ui/dashboard_panel.h"

#include "shell/amount_format.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>

#include <algorithm>

namespace shell::ui {

TDashboardPanel::TDashboardPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Dashboard"));
    auto* grid = new QGridLayout;
    const QStringList columnCaptions{QStringLiteral("W miesiącu"), QStringLiteral("Narastająco"),
                                     QStringLiteral("Średnio mies.")};
    // Only three column buttons are made; "W roku" is a plain label because it has no table of its
    // own to chart.
    for (int c = 0; c < 3; ++c) {
        ColumnButtons[c] = new QPushButton(columnCaptions[c], this);
        ColumnButtons[c]->setCheckable(true);
        grid->addWidget(ColumnButtons[c], 0, c + 1);
        connect(ColumnButtons[c], &QPushButton::clicked, this, [this, c] { columnClicked(c); });
    }
    // Starting state: the monthly table, with only the three totals drawn.
    ColumnButtons[InMonth]->setChecked(true);
    YearHeader = new QLabel(QStringLiteral("W roku"), this);
    YearHeader->setAlignment(Qt::AlignCenter);
    grid->addWidget(YearHeader, 0, 4);
    Schowaj = new QPushButton(QStringLiteral("Schowaj"), this);
    grid->addWidget(Schowaj, 0, 0);
    // Hides itself and tells the owner through the signal, so the owner can react to the hiding.
    connect(Schowaj, &QPushButton::clicked, this, [this] {
        hide();
        emit hideRequested();
    });

    const QStringList captions = categoryCaptions();
    for (int r = 0; r < CategoryCount; ++r) {
        RowButtons[r] = new QPushButton(captions[r], this);
        RowButtons[r]->setCheckable(true);
        RowButtons[r]->setChecked(r == Przychody || r == Rozchody || r == Saldo);
        connect(RowButtons[r], &QPushButton::clicked, this, &TDashboardPanel::AktujWykres);
        grid->addWidget(RowButtons[r], r + 1, 0);
        for (int c = 0; c < ColumnCount; ++c) {
            ValueLabels[r][c] = new QLabel(this);
            ValueLabels[r][c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ValueLabels[r][c]->setMinimumWidth(100);
            grid->addWidget(ValueLabels[r][c], r + 1, c + 1);
        }
    }

    Chart = new QChart;
    const QStringList titles = seriesTitles();
    const QStringList numerals = monthNumerals();
    // Each month's label stands under its points: a label marks the end of a category, and the
    // categories end at the months' own positions 0..11.
    MonthAxis = new QCategoryAxis;
    MonthAxis->setStartValue(-0.5);
    for (int m = 0; m < 12; ++m)
        MonthAxis->append(numerals[m], m);
    // Half a month of margin at each end keeps the January and December points off the chart's
    // edges.
    MonthAxis->setRange(-0.5, 11.5);
    MonthAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    MonthAxis->setGridLineVisible(false);
    QFont small = MonthAxis->labelsFont();
    // Caps the labels at 8 points but never enlarges a font that is already smaller.
    small.setPointSizeF(std::min(small.pointSizeF(), 8.0));
    MonthAxis->setLabelsFont(small);
    ValueAxis = new QCategoryAxis;
    ValueAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ValueAxis->setLabelsFont(small);
    Chart->addAxis(MonthAxis, Qt::AlignBottom);
    Chart->addAxis(ValueAxis, Qt::AlignLeft);
    for (int c = 0; c < CategoryCount; ++c) {
        Series[c] = new QLineSeries;
        Series[c]->setName(titles[c]);
        QPen pen(seriesColour(c));
        // The totals draw thicker than their parts.
        pen.setWidthF(c == Przychody || c == Rozchody || c == Saldo ? 2.5 : 1.5);
        Series[c]->setPen(pen);
        Series[c]->setPointsVisible(true);
        Chart->addSeries(Series[c]);
        Series[c]->attachAxis(MonthAxis);
        Series[c]->attachAxis(ValueAxis);
    }
    Chart->legend()->setVisible(true);
    Chart->legend()->setAlignment(Qt::AlignBottom);
    Chart->legend()->setFont(small);
    Chart->setMargins(QMargins(4, 4, 4, 4));
    ChartView = new QChartView(Chart, this);
    ChartView->setRenderHint(QPainter::Antialiasing);
    ChartView->setMinimumHeight(220);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(ChartView, 1);
    AktujWykres();
}

void TDashboardPanel::columnClicked(int column)
{
    // At most one column button is down; pressing the pressed one releases it.
    if (ColumnButtons[column]->isChecked())
        for (int c = 0; c < 3; ++c)
            if (c != column)
                ColumnButtons[c]->setChecked(false);
    AktujWykres();
}

void TDashboardPanel::AktujTabela(const DashboardFigures& figures, int month)
{
    figures_ = figures;
    // Out-of-range months are clamped, so month 0 reads index 0 and month 13 reads index 11.
    const int i = std::clamp(month, 1, 12) - 1;
    for (int r = 0; r < CategoryCount; ++r) {
        ValueLabels[r][InMonth]->setText(dashboardAmount(figures_.MonthlyValues[r][i]));
        ValueLabels[r][Cumulative]->setText(dashboardAmount(figures_.CumulativeValues[r][i]));
        ValueLabels[r][Average]->setText(dashboardAmount(figures_.AverageValues[r][i]));
        // "W roku" always shows December's cumulative value, whatever month is given.
        ValueLabels[r][InYear]->setText(dashboardAmount(figures_.CumulativeValues[r][11]));
    }
    AktujWykres();
}

void TDashboardPanel::AktujWykres()
{
    const MonthTable* table = nullptr;
    // The buttons are checked in this order of priority, though columnClicked lets at most one
    // stay down.
    if (ColumnButtons[InMonth]->isChecked())
        table = &figures_.MonthlyValues;
    else if (ColumnButtons[Cumulative]->isChecked())
        table = &figures_.CumulativeValues;
    else if (ColumnButtons[Average]->isChecked())
        table = &figures_.AverageValues;
    if (!table)
        return;
    // low and high gather the extremes of the shown series only, so the scale fits just the drawn
    // categories.
    Money low, high;
    for (int c = 0; c < CategoryCount; ++c) {
        const bool shown = RowButtons[c]->isChecked();
        Series[c]->setVisible(shown);
        // Every series is emptied before it is refilled; a hidden series stays empty.
        Series[c]->clear();
        if (!shown)
            continue;
        for (int m = 0; m < 12; ++m) {
            const Money value = (*table)[c][m];
            // Only the chart points become double; low, high and the axis scale keep exact Money
            // values.
            Series[c]->append(m, static_cast<double>(value.units()) / Money::UnitsPerZloty); // drawing only
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    setValueScale(chartAxisScale(low, high));
}

void TDashboardPanel::setValueScale(const ChartAxisScale& scale)
{
    // Round values with their labels in the program's number format; the lowest one is the axis's
    // start, labelled by a category of no width.
    for (const QString& label : ValueAxis->categoriesLabels())
        ValueAxis->remove(label);
    const auto at = [](int64_t zloty) { return static_cast<double>(zloty); };
    // The start sits a tiny fraction of a step below low, so the first category has almost no
    // width and the low label sits at the axis's foot. For example, low -2000 with step 1000
    // starts at -2000.000001.
    ValueAxis->setStartValue(at(scale.low) - 1e-9 * at(scale.step));
    // One label per step from low up to high inclusive. For example, low -2000, high 4000 and step
    // 2000 give -2000, 0, 2000 and 4000.
    for (int64_t v = scale.low; v <= scale.high; v += scale.step)
        ValueAxis->append(wholeZlotyAmount(Money::fromZloty(v)), at(v));
    ValueAxis->setRange(at(scale.low), at(scale.high));
}

QColor TDashboardPanel::seriesColour(int category)
{
    static const std::array<QColor, CategoryCount> colours{
        QColor(0x1f, 0x77, 0xb4), // Sprzedaż: blue
        QColor(0x17, 0xbe, 0xcf), // Inne przychody: cyan
        QColor(0x2c, 0xa0, 0x2c), // PRZYCHODY: green
        QColor(0xff, 0x7f, 0x0e), // Zakup towaru: orange
        QColor(0xbc, 0xbd, 0x22), // Koszty uboczne: olive
        QColor(0x8c, 0x56, 0x4b), // ZAKUPY: brown
        QColor(0xe3, 0x77, 0xc2), // Reklama: pink
        QColor(0x94, 0x67, 0xbd), // Wynagrodzenia: violet
        QColor(0x7f, 0x7f, 0x7f), // Pozostałe: grey
        QColor(0x9e, 0x01, 0x42), // KOSZTY: crimson
        QColor(0xd6, 0x27, 0x28), // ROZCHODY: red
        QColor(0x00, 0x00, 0x00), // SALDO: black
    };
    // An out-of-range category is clamped to the nearest end, so -1 gets the first colour and 20
    // gets black.
    return colours[static_cast<size_t>(std::clamp(category, 0, CategoryCount - 1))];
}

} // namespace shell::ui
