// The dashboard's chart reads right: each month's points stand over the month's label, the value
// axis runs in round steps labelled in the program's number format, no two series share a colour,
// and the twelve month labels keep their room at 1024×600.

#include "shell/amount_format.h"
#include "shell/dashboard.h"
#include "shell/ui/dashboard_panel.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFontMetrics>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using shell::ui::TDashboardPanel;

shell::DashboardFigures figures()
{
    shell::DashboardFigures f;
    for (int m = 0; m < 12; ++m) {
        f.MonthlyValues[shell::Przychody][m] = Money::fromZloty(150000 + 25000 * m);
        f.MonthlyValues[shell::Rozchody][m] = Money::fromZloty(90000 + 1000 * (m % 5));
        f.MonthlyValues[shell::Saldo][m] = f.MonthlyValues[shell::Przychody][m] - f.MonthlyValues[shell::Rozchody][m];
        f.MonthlyValues[shell::Sprzedaz][m] = Money::fromZloty(120000 + 20000 * m);
    }
    f.MonthlyValues[shell::Saldo][1] = Money::fromZloty(-40000);
    return f;
}

// Writes the panel as a picture when KSIEGA_SCREENSHOTS names a folder, to look at.
void keepPicture(QWidget& widget, const char* name)
{
    const QString folder = qEnvironmentVariable("KSIEGA_SCREENSHOTS");
    if (!folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
}

TEST(DashboardPanel, PointsStandOverTheirMonthsOnRoundPolishValues)
{
    TDashboardPanel panel;
    panel.resize(1024, 360);
    panel.show();
    panel.RowButtons[shell::Sprzedaz]->click();
    panel.AktujTabela(figures(), 3);
    QApplication::processEvents();
    keepPicture(panel, "dashboard_1024.png");

    const QStringList numerals = shell::monthNumerals();
    ASSERT_EQ(panel.MonthAxis->categoriesLabels(), numerals);
    for (int c : {shell::Przychody, shell::Rozchody, shell::Saldo, shell::Sprzedaz}) {
        ASSERT_EQ(panel.Series[c]->count(), 12);
        for (int m = 0; m < 12; ++m)
            EXPECT_EQ(panel.Series[c]->at(m).x(), panel.MonthAxis->endValue(numerals[m])) << c << " " << m;
    }
    EXPECT_LT(panel.MonthAxis->min(), 0);
    EXPECT_GT(panel.MonthAxis->max(), 11);

    // Values from −40 000 to 425 000 zł: steps of 50 000 from −50 000 to 450 000.
    QStringList expected;
    for (int v = -50000; v <= 450000; v += 50000)
        expected << shell::wholeZlotyAmount(Money::fromZloty(v));
    EXPECT_EQ(panel.ValueAxis->categoriesLabels(), expected);
    EXPECT_EQ(expected.front(), QStringLiteral("-50 000"));
    EXPECT_EQ(panel.ValueAxis->endValue(QStringLiteral("450 000")), 450000.0);
    EXPECT_EQ(panel.ValueAxis->min(), -50000.0);
    EXPECT_EQ(panel.ValueAxis->max(), 450000.0);

    // Each month has room for its widest label at this size.
    const double perMonth = panel.Chart->plotArea().width() / 12;
    EXPECT_GE(perMonth, QFontMetrics(panel.MonthAxis->labelsFont()).horizontalAdvance(QStringLiteral("VIII")) + 4.0);
}

TEST(DashboardPanel, EverySeriesHasAColourOfItsOwn)
{
    TDashboardPanel panel;
    std::set<QRgb> colours;
    for (QLineSeries* s : panel.Series)
        colours.insert(s->pen().color().rgb());
    EXPECT_EQ(colours.size(), static_cast<size_t>(shell::CategoryCount));
    EXPECT_NE(panel.Series[shell::Sprzedaz]->pen().color(), panel.Series[shell::Rozchody]->pen().color());
}

TEST(DashboardPanel, ANewDrawingReplacesTheValueScale)
{
    TDashboardPanel panel;
    panel.AktujTabela(figures(), 1);
    panel.AktujTabela(shell::DashboardFigures{}, 1);
    EXPECT_EQ(panel.ValueAxis->categoriesLabels(), QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(panel.ValueAxis->min(), 0.0);
    EXPECT_EQ(panel.ValueAxis->max(), 1.0);
}

} // namespace
