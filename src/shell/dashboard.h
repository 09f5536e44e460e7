#pragma once
// The figures of the monthly dashboard: twelve revenue and cost categories for each month, their
// running sums from January and their monthly averages, read from the company's monthly sums;
// and the VAT-registration status they give.

#include "store/money.h"

#include <QString>
#include <QStringList>

#include <array>

namespace store {
class TableStore;
}

namespace shell {

class Program;

enum Category {
    Sprzedaz,      // "Sprzedaż"
    InnePrzychody, // "Inne przychody"
    Przychody,     // "PRZYCHODY"
    ZakupyTowaru,  // "Zakupy towaru"
    KosztyUboczne, // "Koszty uboczne"
    Zakupy,        // "ZAKUPY"
    Reklama,       // "Reklama"
    Wynagrodzenia, // "Wynagrodzenia"
    Pozostale,     // "Pozostałe"
    Koszty,        // "KOSZTY"
    Rozchody,      // "ROZCHODY"
    Saldo,         // "SALDO"
    CategoryCount
};

// The row captions of the dashboard, and the titles of the chart's series, in category order.
QStringList categoryCaptions();
QStringList seriesTitles();
// "I" .. "XII".
QStringList monthNumerals();

// [category][month − 1]
using MonthTable = std::array<std::array<Money, 12>, CategoryCount>;

struct DashboardFigures {
    MonthTable MonthlyValues{};
    MonthTable CumulativeValues{}; // sums from January to the month
    MonthTable AverageValues{};    // the cumulative value divided by the month number, ties to even
};

// Reads the open company's `suma_mc`; a month without a row counts as zero.
DashboardFigures AktujTabela(store::TableStore& tables);

// "VAT" for a VAT payer; otherwise "nie VAT" while the revenue from January to the current month
// stays below the registration threshold, "płać VAT" once it reaches it.
QString vatStatusText(bool vatPayer, Money threshold, Money cumulativeRevenue);

// The four status texts of the open company (ledger kind, VAT status, owner kind, activity kind)
// from its data, the threshold parameter and the figures of the current month.
void fillCompanyStatusTexts(Program& program, const DashboardFigures& figures);

// An amount as the dashboard shows it: grouped thousands, two decimals ("1 234 567,89").
QString dashboardAmount(Money value);

// The value axis of the chart: bounds and a step in whole złoty, the step 1, 2 or 5 times a power
// of ten and the smallest that crosses the values' span in at most ten steps; the bounds are
// multiples of the step that take in zero and every value from `low` to `high`.
struct ChartAxisScale {
    int64_t low = 0;
    int64_t high = 1;
    int64_t step = 1;
};
ChartAxisScale chartAxisScale(Money low, Money high);

} // namespace shell
