/*
 * Reads and overwrites the seven hand-correctable totals of one month's row in the open company's
 * `suma_mc`. A single table of column names and member pointers drives three steps: reading a row
 * into the struct, checking the typed totals and writing them back. So all three always touch the
 * same seven columns in the same order.
 */
#include "shell/month_sum_correction.h"

#include "store/table_store.h"
#include "store/unit_of_work.h"

namespace shell {

namespace {

struct CorrectedField {
    const char* name;
    Money MonthSumCorrection::*total;
};

// SPRZED_TOW, PUSTA and POZYCJE are not listed, which is why a correction leaves them as they are.
constexpr CorrectedField correctedFields[] = {
    {"SPRZED_WYR", &MonthSumCorrection::SPRZED_WYR}, {"SPRZED_USL", &MonthSumCorrection::SPRZED_USL},
    {"TOWARY", &MonthSumCorrection::TOWARY},         {"UBOCZNE", &MonthSumCorrection::UBOCZNE},
    {"REKLAMA", &MonthSumCorrection::REKLAMA},       {"PLACE", &MonthSumCorrection::PLACE},
    {"KOSZTY", &MonthSumCorrection::KOSZTY},
};

} // namespace

QString monthSumsMissingMessage(int month)
{
    return QStringLiteral("Nie znaleziono danych miesiąca ") + QString::number(month);
}

MonthSumCorrection monthSumCorrectionOf(const store::Record& row)
{
    MonthSumCorrection totals;
    for (const CorrectedField& field : correctedFields)
        totals.*field.total = row.money(QString::fromLatin1(field.name));
    return totals;
}

std::optional<MonthSumCorrection> readMonthSumCorrection(store::TableStore& tables, int month)
{
    auto sums = tables.open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
    if (!sums->findKey({month}))
        return std::nullopt;
    return monthSumCorrectionOf(sums->record());
}

bool writeMonthSumCorrection(store::TableStore& tables, int month, const MonthSumCorrection& totals)
{
    // Every total is checked against its input limit, named by its column, before the table is
    // even opened.
    for (const CorrectedField& field : correctedFields)
        (totals.*field.total).checkInputLimit(QString::fromLatin1(field.name));
    auto sums = tables.open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
    store::UnitOfWork work(sums->databasePtr());
    // Returning here skips commit, so the unit of work opened above commits nothing.
    if (!sums->findKey({month}))
        return false;
    sums->edit();
    store::Record& row = sums->buffer();
    for (const CorrectedField& field : correctedFields)
        row.setMoney(QString::fromLatin1(field.name), totals.*field.total);
    sums->post();
    work.commit();
    return true;
}

} // namespace shell
