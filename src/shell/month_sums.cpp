/*
 * Keeps a month's row of `suma_mc` in step with one ledger entry, and finds the latest month of a
 * year that holds documents. UpdateMonthSums edits the row through the caller's unit of work and
 * then calls the program's callback. AktujMiescur only reads three document tables.
 */
#include "shell/month_sums.h"

#include "shell/program.h"
#include "store/table_store.h"

#include <QDate>

#include <algorithm>
#include <utility>

namespace shell {

void UpdateMonthSums(Program& program, int month, bool add, const LedgerColumnAmounts& amounts)
{
    {
        // The enclosing braces end the cursor's life before monthSumsChanged runs; the callback
        // runs even when the month has no row.
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        if (sums->findKey({month})) {
            const std::pair<const char*, Money> columns[] = {
                {"SPRZED_WYR", amounts.SPRZED_WYR}, {"SPRZED_TOW", amounts.SPRZED_TOW},
                {"SPRZED_USL", amounts.SPRZED_USL}, {"TOWARY", amounts.TOWARY},
                {"UBOCZNE", amounts.UBOCZNE},       {"REKLAMA", amounts.REKLAMA},
                {"PLACE", amounts.PLACE},           {"KOSZTY", amounts.KOSZTY},
                {"PUSTA", amounts.PUSTA},
            };
            sums->edit();
            store::Record& row = sums->buffer();
            for (const auto& [field, amount] : columns) {
                const QString name = QString::fromLatin1(field);
                // For example, a column holding 100 with an amount of 30 becomes 130 when adding
                // and 70 when subtracting.
                row.setMoney(name, add ? row.money(name) + amount : row.money(name) - amount);
            }
            row.setInteger(QStringLiteral("POZYCJE"), row.integer(QStringLiteral("POZYCJE")) + (add ? 1 : -1));
            sums->post();
        }
    }
    if (program.monthSumsChanged)
        program.monthSumsChanged();
}

int AktujMiescur(store::TableStore& tables, int workingYear)
{
    int result = 1;
    if (workingYear <= 0)
        return result;
    const std::pair<const char*, const char*> documents[] = {
        {"oper", "DataKsieg"}, {"rejs", "DataWyst"}, {"rejz", "DataKsieg"}};
    for (const auto& [table, dateField] : documents) {
        auto cursor = tables.open(store::Alias::RORODIROFIRMA, QString::fromLatin1(table));
        for (int m = 1; m <= 12; ++m) {
            const QDate first(workingYear, m, 1);
            // A month counts only when the record findNearest lands on for its first day is dated
            // in that same month and year. With documents only in March and May, April lands on a
            // May document and is passed over.
            cursor->findNearest({first});
            if (cursor->eof() || !cursor->hasRecord())
                continue;
            const QDate date = cursor->record().date(QString::fromLatin1(dateField));
            if (date.year() == workingYear && date.month() == m)
                result = std::max(result, m);
        }
    }
    return result;
}

} // namespace shell
