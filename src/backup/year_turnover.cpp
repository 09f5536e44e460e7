/*
 * Deletes the open company's turnover, table by table, following the ordered Steps list.
 * deleteYearTurnover first checks that a company is open and that any given amount is within the
 * limit. Then, inside one runAsOneUnit call, it opens each table exclusively, applies the step's
 * effect and reports progress before and after each table. Every cursor is kept in held until the
 * unit ends. The owner numbers gathered at the spolka step feed the rebuild of dane_mc, so that
 * order in Steps must be kept.
 */
#include "backup/year_turnover.h"

#include "shell/operation_unit.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/store_error.h"
#include "store/table_store.h"

#include <memory>
#include <vector>

namespace backup {

namespace {

// Appends the month as two digits: numbered("BWart", 3) gives "BWart03", and month 12 gives
// "BWart12".
QString numbered(const QString& stem, int month) { return stem + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')); }

// What the run does to one table, in the order the tables are processed.
enum class Effect {
    ZeroProductStatistics, // products: the month values, quantities and counts := 0
    Empty,                 // documents of the year
    Owners,                // owners: the chosen tax amount and the December share for every month
    OwnerMonths,           // emptied, then twelve empty months for every owner
    StartingRows,          // emptied, then the twelve month rows a new company starts with
    ZeroEventStatistics,   // business events: month values and counts := 0
    Sources,               // income sources: the December share for every month, amounts := 0
};

struct Step {
    const char* table;
    Effect effect;
};

// Processed in this order. spolka must come before dane_mc, because OwnerMonths uses the owner
// numbers gathered in the Owners step. Each name is upper-cased before its table is opened.
constexpr Step Steps[] = {
    {"asort", Effect::ZeroProductStatistics},
    {"fadok", Effect::Empty},
    {"fapoz", Effect::Empty},
    {"fapla", Effect::Empty},
    {"oper", Effect::Empty},
    {"rejs", Effect::Empty},
    {"rejz", Effect::Empty},
    {"pojazdydok", Effect::Empty},
    {"przejazdy", Effect::Empty},
    {"spolka", Effect::Owners},
    {"dane_mc", Effect::OwnerMonths},
    {"daneVAT", Effect::StartingRows},
    {"suma_mc", Effect::StartingRows},
    {"zdarzenia", Effect::ZeroEventStatistics},
    {"zrodla", Effect::Sources},
};

// Every record of the cursor changed by `change`, posted one by one.
void changeEvery(store::Cursor& cursor, const std::function<void(store::Record&)>& change)
{
    // Each record is put into edit mode, changed in the buffer and posted before the cursor moves
    // on.
    for (cursor.first(); !cursor.eof(); cursor.next()) {
        cursor.edit();
        change(cursor.buffer());
        cursor.post();
    }
}

// lastMonth lets shareOfDecember stop at November. The default covers all twelve months.
void setMonths(store::Record& record, const QString& stem, const QVariant& value, int lastMonth = 12)
{
    for (int month = 1; month <= lastMonth; ++month)
        record.setValue(numbered(stem, month), value);
}

void shareOfDecember(store::Record& record, const QString& stem)
{
    // December is read first and copied into months 01 to 11, while December itself stays. For
    // example, UDZIAL12 = 50 makes UDZIAL01 to UDZIAL11 all 50.
    const QVariant december = record.value(numbered(stem, 12));
    setMonths(record, stem, december, 11);
}

void appendRows(store::Cursor& cursor, const store::SeedRows& rows)
{
    // Values are matched to fields by position. A row shorter than the field list gives empty
    // strings for the missing fields, and extra values in a row are ignored.
    for (const QStringList& row : rows.rows) {
        cursor.append();
        for (qsizetype i = 0; i < rows.fields.size(); ++i)
            cursor.buffer().setValue(rows.fields[i], row.value(i));
        cursor.post();
    }
}

} // namespace

QString yearTurnoverQuestion()
{
    return QStringLiteral("UWAGA !!!\nWszystkie dane wynikające z zaksięgowanych dokumentów zostaną usunięte.\n"
                          "Dane stałe jak informacje o właścicielach, kontrahentach, itp pozostaną niezmienione.\n"
                          "Operacja jest nieodwracalna.\nCzy chcesz się wycofać z operacji kasowania obrotów roku ?");
}

void deleteYearTurnover(shell::Program& program, std::optional<Money> ownersTaxAmount,
                        const YearTurnoverProgress& progress)
{
    // Checked before any table is opened, so nothing is touched when no company is open.
    if (!program.state().CompanyOpen)
        throw store::StoreError(QStringLiteral("Żadna firma nie jest otwarta."));
    if (ownersTaxAmount)
        ownersTaxAmount->checkInputLimit(QStringLiteral("Kwota podatku"));
    store::TableStore& tables = program.tables();
    std::shared_ptr<store::Database> db = tables.database(store::Alias::RORODIROFIRMA);
    if (progress.header)
        progress.header(QStringLiteral("*** Tabele firmy ***"));

    // Each table stays held exclusively until the whole run has been committed.
    std::vector<std::unique_ptr<store::Cursor>> held;
    shell::runAsOneUnit(program, *db, [&] {
        // Filled in the Owners step and read in the OwnerMonths step that comes later.
        std::vector<int> owners; // `Lp` of every owner, in the owners' primary order
        for (const Step& step : Steps) {
            const QString name = QString::fromLatin1(step.table).toUpper();
            if (progress.started)
                progress.started(name);
            // Opened for exclusive access. A table held elsewhere makes this fail, which ends the
            // unit with a StoreError.
            held.push_back(tables.open(store::Alias::RORODIROFIRMA, name, store::Cursor::Access::Exclusive));
            store::Cursor& cursor = *held.back();
            switch (step.effect) {
            case Effect::ZeroProductStatistics:
                changeEvery(cursor, [](store::Record& r) {
                    setMonths(r, QStringLiteral("BWart"), QVariant::fromValue(Money()));
                    // Each statistic is reset with the type it holds: values as a zero Money,
                    // quantities as 0.0, counts as 0.
                    setMonths(r, QStringLiteral("Bil"), 0.0);
                    setMonths(r, QStringLiteral("Bilop"), 0);
                });
                break;
            case Effect::Empty:
                cursor.emptyTable();
                break;
            case Effect::Owners:
                // Owner numbers are gathered even without an amount, because dane_mc is rebuilt
                // for every owner in either case.
                for (cursor.first(); !cursor.eof(); cursor.next())
                    owners.push_back(cursor.record().integer(QStringLiteral("Lp")));
                if (ownersTaxAmount)
                    changeEvery(cursor, [&](store::Record& r) {
                        r.setMoney(QStringLiteral("Kwota_Wolna"), *ownersTaxAmount);
                        shareOfDecember(r, QStringLiteral("UDZIAL"));
                    });
                break;
            case Effect::OwnerMonths:
                cursor.emptyTable();
                // Twelve rows per owner, numbered MC 1 to 12. For example, three owners give 36
                // rows.
                for (int owner : owners)
                    for (int month = 1; month <= 12; ++month) {
                        cursor.append();
                        cursor.buffer().setInteger(QStringLiteral("LpSpolki"), owner);
                        cursor.buffer().setInteger(QStringLiteral("MC"), month);
                        cursor.post();
                    }
                break;
            case Effect::StartingRows:
                cursor.emptyTable();
                // The rows come from the table's own seed definition, its field list and rows.
                appendRows(cursor, cursor.table().seed);
                break;
            case Effect::ZeroEventStatistics:
                changeEvery(cursor, [](store::Record& r) {
                    setMonths(r, QStringLiteral("Wart"), QVariant::fromValue(Money()));
                    setMonths(r, QStringLiteral("Il"), 0);
                });
                break;
            case Effect::Sources:
                changeEvery(cursor, [](store::Record& r) {
                    shareOfDecember(r, QStringLiteral("Udzial"));
                    setMonths(r, QStringLiteral("Przychod"), QVariant::fromValue(Money()));
                    setMonths(r, QStringLiteral("Koszty"), QVariant::fromValue(Money()));
                });
                break;
            }
            if (progress.done)
                progress.done(name);
        }
        return 0;
    });
    // Reached only when the unit returns without throwing, so listeners hear only of a completed
    // run.
    if (program.monthSumsChanged)
        program.monthSumsChanged();
}

} // namespace backup
