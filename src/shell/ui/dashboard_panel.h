#pragma once
// The monthly dashboard of the main window: the column buttons "W miesiącu", "Narastająco",
// "Średnio mies." with the "W roku" column, twelve category row buttons, their value labels for
// the current month, the button "Schowaj" and a line chart of the chosen categories over the year.

#include "shell/dashboard.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QCategoryAxis;
class QChart;
class QChartView;
class QColor;
class QLineSeries;

namespace shell::ui {

class TDashboardPanel : public QWidget {
    Q_OBJECT
public:
    enum Column { InMonth, Cumulative, Average, InYear, ColumnCount };

    explicit TDashboardPanel(QWidget* parent = nullptr);

    std::array<QPushButton*, 3> ColumnButtons{}; // "W miesiącu", "Narastająco", "Średnio mies."
    QLabel* YearHeader;                          // "W roku"
    QPushButton* Schowaj;
    std::array<QPushButton*, CategoryCount> RowButtons{};
    std::array<std::array<QLabel*, ColumnCount>, CategoryCount> ValueLabels{};
    QChartView* ChartView;
    QChart* Chart;
    std::array<QLineSeries*, CategoryCount> Series{};
    QCategoryAxis* MonthAxis; // "I" .. "XII", each under its month's points
    QCategoryAxis* ValueAxis; // round values in whole złoty

    // The colour of a category's series; no two series share one.
    static QColor seriesColour(int category);

    // Keeps the figures, writes the labels of `month` (1..12) and redraws the chart.
    void AktujTabela(const DashboardFigures& figures, int month);
    // Redraws the chart from the kept figures and the pressed buttons; with no column button
    // pressed the chart stays as it is.
    void AktujWykres();

signals:
    void hideRequested(); // "Schowaj"

private:
    void columnClicked(int column);
    void setValueScale(const ChartAxisScale& scale);

    DashboardFigures figures_;
};

} // namespace shell::ui
