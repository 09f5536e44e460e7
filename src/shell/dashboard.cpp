/*
 * Builds the dashboard's table of money by category and month from the company's suma_mc rows,
 * then derives running sums and averages from it. AktujTabela fills DashboardFigures.
 * fillCompanyStatusTexts reads those figures at the program's current month to set the status
 * texts. The caption and title lists are indexed by Category, so their order must match the enum.
 * chartAxisScale turns the lowest and highest values into whole-złoty axis bounds and a round
 * step.
 */
#include "shell/dashboard.h"

#include "shell/amount_format.h"
#include "shell/program.h"
#include "store/table_store.h"

#include <algorithm>

namespace shell {

QStringList categoryCaptions()
{
    // The order is the Category enum's, so categoryCaptions()[Saldo] is "SALDO".
    return {QStringLiteral("Sprzedaż"),      QStringLiteral("Inne przychody"), QStringLiteral("PRZYCHODY"),
            QStringLiteral("Zakupy towaru"), QStringLiteral("Koszty uboczne"), QStringLiteral("ZAKUPY"),
            QStringLiteral("Reklama"),       QStringLiteral("Wynagrodzenia"),  QStringLiteral("Pozostałe"),
            QStringLiteral("KOSZTY"),        QStringLiteral("ROZCHODY"),       QStringLiteral("SALDO")};
}

QStringList seriesTitles()
{
    QStringList titles = categoryCaptions();
    // The series title differs from the row caption only here, where the singular "Zakup" is used.
    titles[ZakupyTowaru] = QStringLiteral("Zakup towaru");
    return titles;
}

QStringList monthNumerals()
{
    return {QStringLiteral("I"),   QStringLiteral("II"),   QStringLiteral("III"), QStringLiteral("IV"),
            QStringLiteral("V"),   QStringLiteral("VI"),   QStringLiteral("VII"), QStringLiteral("VIII"),
            QStringLiteral("IX"),  QStringLiteral("X"),    QStringLiteral("XI"),  QStringLiteral("XII")};
}

DashboardFigures AktujTabela(store::TableStore& tables)
{
    DashboardFigures f;
    {
        auto sums = tables.open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        for (sums->first(); !sums->eof(); sums->next()) {
            const store::Record& row = sums->record();
            // A row whose MC is outside 1..12 is skipped. A month with no row keeps the zeros of
            // the value-initialised tables. A later row for the same month overwrites an earlier
            // one.
            const int month = row.integer(QStringLiteral("MC"));
            if (month < 1 || month > 12)
                continue;
            const int i = month - 1;
            auto& v = f.MonthlyValues;
            v[Sprzedaz][i] = row.money(QStringLiteral("SPRZED_WYR"));
            v[InnePrzychody][i] = row.money(QStringLiteral("SPRZED_USL"));
            // The capitalised categories are sums of the ones just read: PRZYCHODY = sales + other
            // income, ZAKUPY = goods + side costs, KOSZTY = advertising + wages + other, ROZCHODY
            // = ZAKUPY + KOSZTY, SALDO = PRZYCHODY − ROZCHODY.
            v[Przychody][i] = v[Sprzedaz][i] + v[InnePrzychody][i];
            v[ZakupyTowaru][i] = row.money(QStringLiteral("TOWARY"));
            v[KosztyUboczne][i] = row.money(QStringLiteral("UBOCZNE"));
            v[Zakupy][i] = v[ZakupyTowaru][i] + v[KosztyUboczne][i];
            v[Reklama][i] = row.money(QStringLiteral("REKLAMA"));
            v[Wynagrodzenia][i] = row.money(QStringLiteral("PLACE"));
            v[Pozostale][i] = row.money(QStringLiteral("KOSZTY"));
            v[Koszty][i] = v[Reklama][i] + v[Wynagrodzenia][i] + v[Pozostale][i];
            v[Rozchody][i] = v[Zakupy][i] + v[Koszty][i];
            v[Saldo][i] = v[Przychody][i] - v[Rozchody][i];
        }
    }
    // Each category runs through all twelve months. Monthly 100, 0, 50 give cumulative 100, 100,
    // 150 and averages 100, 50, 50, since month i divides by i + 1.
    for (int c = 0; c < CategoryCount; ++c) {
        Money running;
        for (int i = 0; i < 12; ++i) {
            running += f.MonthlyValues[c][i];
            f.CumulativeValues[c][i] = running;
            f.AverageValues[c][i] = running.dividedBy(i + 1, Rounding::HalfToEven);
        }
    }
    return f;
}

QString vatStatusText(bool vatPayer, Money threshold, Money cumulativeRevenue)
{
    if (vatPayer)
        return QStringLiteral("VAT");
    // Revenue strictly below the threshold gives "nie VAT". Revenue equal to the threshold already
    // gives "płać VAT".
    return threshold > cumulativeRevenue ? QStringLiteral("nie VAT") : QStringLiteral("płać VAT");
}

void fillCompanyStatusTexts(Program& program, const DashboardFigures& figures)
{
    const store::Record& company = program.companyRecord();
    ProgramState& state = program.state();
    // CurrentMonth indexes month − 1 directly, so it must be 1..12.
    const int month = state.CurrentMonth;
    const Money revenue = figures.CumulativeValues[Przychody][month - 1];
    // An invalid company record reads as every flag unset: not a VAT payer, Księga, os.fiz,
    // działalność gospodarcza.
    state.VatStatusText = vatStatusText(company.isValid() && company.boolean(QStringLiteral("VAT")),
                                        program.parameters().ParamVAT, revenue);
    const auto flag = [&](const char* name) {
        return company.isValid() && company.boolean(QString::fromLatin1(name));
    };
    state.LedgerKindText = flag("Ryczalt") ? QStringLiteral("Ryczałt") : QStringLiteral("Księga");
    state.OwnerKindText = flag("Spolka") ? QStringLiteral("spółka") : QStringLiteral("os.fiz");
    state.ActivityKindText = flag("Najem") ? QStringLiteral("najem, dzierżawa, itp")
                                           : QStringLiteral("działalność gospodarcza");
}

QString dashboardAmount(Money value)
{
    return groupedAmount(value);
}

namespace {

// These divisions round toward minus and plus infinity rather than toward zero. For -150 and 100,
// floor gives -2 and ceil gives -1.
int64_t floorDivided(int64_t v, int64_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }
int64_t ceilDivided(int64_t v, int64_t d) { return v >= 0 ? (v + d - 1) / d : -((-v) / d); }

} // namespace

ChartAxisScale chartAxisScale(Money low, Money high)
{
    // Whole złoty, outward, with zero always on the axis.
    const int64_t lowZloty = std::min<int64_t>(0, floorDivided(low.units(), Money::UnitsPerZloty));
    const int64_t highZloty = std::max<int64_t>(0, ceilDivided(high.units(), Money::UnitsPerZloty));
    // The span is at least 1, so all-zero values still get a step of 1.
    const int64_t span = std::max<int64_t>(highZloty - lowZloty, 1);
    // The smallest round step that crosses the span in at most ten steps.
    int64_t step = 0;
    // Each pass tries 1, 2 and 5 times the power, and the loop ends at the first product whose
    // tenfold reaches the span.
    for (int64_t power = 1; step == 0; power *= 10)
        for (int64_t factor : {1, 2, 5})
            if (step == 0 && span <= 10 * factor * power)
                step = factor * power;
    ChartAxisScale scale;
    scale.step = step;
    scale.low = floorDivided(lowZloty, step) * step;
    // When low and high are both zero this gives 0..1, so the axis never collapses to a point.
    scale.high = std::max(ceilDivided(highZloty, step) * step, scale.low + step);
    return scale;
}

} // namespace shell
