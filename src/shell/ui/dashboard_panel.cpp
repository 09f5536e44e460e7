#include "shell/ui/dashboard_panel.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace shell::ui {

TDashboardPanel::TDashboardPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Dashboard"));
    auto* grid = new QGridLayout;
    const QStringList columnCaptions{QStringLiteral("W miesiącu"), QStringLiteral("Narastająco"),
                                     QStringLiteral("Średnio mies.")};
    for (int c = 0; c < 3; ++c) {
        ColumnButtons[c] = new QPushButton(columnCaptions[c], this);
        ColumnButtons[c]->setCheckable(true);
        grid->addWidget(ColumnButtons[c], 0, c + 1);
        connect(ColumnButtons[c], &QPushButton::clicked, this, [this, c] { columnClicked(c); });
    }
    ColumnButtons[InMonth]->setChecked(true);
    YearHeader = new QLabel(QStringLiteral("W roku"), this);
    YearHeader->setAlignment(Qt::AlignCenter);
    grid->addWidget(YearHeader, 0, 4);
    Schowaj = new QPushButton(QStringLiteral("Schowaj"), this);
    grid->addWidget(Schowaj, 0, 0);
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
    auto* xAxis = new QCategoryAxis;
    for (int m = 0; m < 12; ++m)
        xAxis->append(numerals[m], m + 0.5);
    xAxis->setRange(-0.5, 11.5);
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    auto* yAxis = new QValueAxis;
    Chart->addAxis(xAxis, Qt::AlignBottom);
    Chart->addAxis(yAxis, Qt::AlignLeft);
    for (int c = 0; c < CategoryCount; ++c) {
        Series[c] = new QLineSeries;
        Series[c]->setName(titles[c]);
        Chart->addSeries(Series[c]);
        Series[c]->attachAxis(xAxis);
        Series[c]->attachAxis(yAxis);
    }
    Chart->legend()->setVisible(true);
    Chart->legend()->setAlignment(Qt::AlignRight);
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
    const int i = std::clamp(month, 1, 12) - 1;
    for (int r = 0; r < CategoryCount; ++r) {
        ValueLabels[r][InMonth]->setText(dashboardAmount(figures_.MonthlyValues[r][i]));
        ValueLabels[r][Cumulative]->setText(dashboardAmount(figures_.CumulativeValues[r][i]));
        ValueLabels[r][Average]->setText(dashboardAmount(figures_.AverageValues[r][i]));
        ValueLabels[r][InYear]->setText(dashboardAmount(figures_.CumulativeValues[r][11]));
    }
    AktujWykres();
}

void TDashboardPanel::AktujWykres()
{
    const MonthTable* table = nullptr;
    if (ColumnButtons[InMonth]->isChecked())
        table = &figures_.MonthlyValues;
    else if (ColumnButtons[Cumulative]->isChecked())
        table = &figures_.CumulativeValues;
    else if (ColumnButtons[Average]->isChecked())
        table = &figures_.AverageValues;
    if (!table)
        return;
    double low = 0, high = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        const bool shown = RowButtons[c]->isChecked();
        Series[c]->setVisible(shown);
        Series[c]->clear();
        if (!shown)
            continue;
        for (int m = 0; m < 12; ++m) {
            const double zloty = static_cast<double>((*table)[c][m].units()) / Money::UnitsPerZloty; // drawing only
            Series[c]->append(m, zloty);
            low = std::min(low, zloty);
            high = std::max(high, zloty);
        }
    }
    if (high <= low)
        high = low + 1;
    for (QAbstractAxis* axis : Chart->axes(Qt::Vertical))
        axis->setRange(low, high);
}

} // namespace shell::ui
