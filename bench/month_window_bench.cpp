// What a user waits for when a browser opens on a month of a busy year (100,000 ledger entries,
// 20,000 sales and 20,000 purchase documents): the browser's view of its table (opened, on the
// month, in its first order) and the grid's reload of the first screen of rows; against the same
// rows read by a raw SQLite query (every column of each row), measured in the same run. Each
// benchmark prints both times and their ratio; the goal is at most 2× and under 5 ms. The cells'
// formatting, which the grid does only for the cells painted, is measured apart.
//
// KSIEGA_BENCH_ENTRIES and KSIEGA_BENCH_DOCUMENTS override the sizes for a quick look.

#include "bench_company.h"
#include "bench_support.h"

#include "ledger/ledger_browser.h"
#include "ledger/ui/ledger_grid_model.h"
#include "registers/register_browser.h"
#include "store/database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace {

int sizeFromEnvironment(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

const int Entries = sizeFromEnvironment("KSIEGA_BENCH_ENTRIES", 100'000);
const int Documents = sizeFromEnvironment("KSIEGA_BENCH_DOCUMENTS", 20'000);
constexpr int ScreenRows = 30; // the grid of a browser at its opening size shows about as many

bench::BenchCompany& company()
{
    static bench::BenchCompany instance(Entries, Documents);
    return instance;
}

// The time this thread ran, so that other work on the machine does not count to either side.
struct Clock {
    using duration = std::chrono::nanoseconds;
    static std::chrono::time_point<Clock, duration> now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::time_point<Clock, duration>(duration(int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec));
    }
};

struct Result {
    double windowUs = 0, rawUs = 0;
};
std::map<std::string, Result> results;

// The grid's reload on a view: the first screen of rows.
int64_t openGrid(store::Cursor& cursor, const QStringList& captions, const QStringList& fields)
{
    ledger::ui::LedgerGridModel model(captions, fields);
    model.setPageRows(ScreenRows);
    model.setCursor(&cursor);
    int64_t checksum = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        checksum += model.entry(row)->rowId();
    return checksum;
}

// The floor: the same rows by a prepared query, every column taken.
class RawQuery {
public:
    explicit RawQuery(const char* sql)
    {
        sqlite3_open_v2(company().companyDatabase().toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr);
        columns_ = sqlite3_column_count(stmt_);
    }
    ~RawQuery()
    {
        sqlite3_finalize(stmt_);
        sqlite3_close(db_);
    }
    int64_t run(int month)
    {
        const QDate first(2026, month, 1);
        const QByteArray low = first.toString(Qt::ISODate).toLatin1();
        const QByteArray high = first.addMonths(1).addDays(-1).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(stmt_, 1, low.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt_, 2, high.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt_, 3, ScreenRows + 1);
        int64_t checksum = 0;
        while (sqlite3_step(stmt_) == SQLITE_ROW)
            for (int c = 0; c < columns_; ++c)
                checksum += sqlite3_column_type(stmt_, c) == SQLITE_TEXT ? sqlite3_column_bytes(stmt_, c)
                                                                         : sqlite3_column_int64(stmt_, c);
        sqlite3_reset(stmt_);
        return checksum;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    int columns_ = 0;
};

template <typename OpenWindow>
void measure(benchmark::State& state, const std::string& name, const OpenWindow& openWindow, RawQuery& raw)
{
    const int month = static_cast<int>(state.range(0));
    Clock::duration window{}, floor{};
    int64_t checksum = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        checksum += openWindow(month);
        const auto middle = Clock::now();
        checksum += raw.run(month);
        floor += Clock::now() - middle;
        window += middle - start;
    }
    benchmark::DoNotOptimize(checksum);
    Result& r = results[name + " month " + std::to_string(month)];
    r.windowUs = std::chrono::duration<double, std::micro>(window).count() / static_cast<double>(state.iterations());
    r.rawUs = std::chrono::duration<double, std::micro>(floor).count() / static_cast<double>(state.iterations());
    state.counters["window_us"] = r.windowUs;
    state.counters["raw_us"] = r.rawUs;
    state.counters["ratio"] = r.windowUs / r.rawUs;
}

QStringList tableFields(const QString& table)
{
    QStringList names;
    for (const store::FieldDef& f : store::findTable(table)->fields)
        names << f.name;
    return names;
}

void BM_LedgerWindowOpensOnMonth(benchmark::State& state)
{
    RawQuery raw("SELECT rowid, * FROM oper WHERE DataKsieg BETWEEN ?1 AND ?2 ORDER BY DataKsieg, LP LIMIT ?3");
    measure(state, "ledger", [](int month) {
        ledger::LedgerView view(*company().program, month);
        view.setSortChoice(0);
        return openGrid(view.cursor(), ledger::ui::LedgerGridModel::captions(), ledger::ui::LedgerGridModel::fields());
    }, raw);
}

void registerWindow(benchmark::State& state, registers::RegisterKind kind, const char* sql, const char* name)
{
    RawQuery raw(sql);
    const QStringList fields = tableFields(registers::registerTable(kind));
    measure(state, name, [&](int month) {
        registers::RegisterView view(*company().program, kind, month);
        view.setSortChoice(0);
        return openGrid(view.cursor(), fields, fields);
    }, raw);
}

void BM_SalesWindowOpensOnMonth(benchmark::State& state)
{
    registerWindow(state, registers::RegisterKind::Sales,
                   "SELECT rowid, * FROM rejs WHERE DataWyst BETWEEN ?1 AND ?2 ORDER BY DataWyst, LP LIMIT ?3", "sales");
}

void BM_PurchaseWindowOpensOnMonth(benchmark::State& state)
{
    registerWindow(state, registers::RegisterKind::Purchase,
                   "SELECT rowid, * FROM rejz WHERE DataKsieg BETWEEN ?1 AND ?2 ORDER BY DataKsieg, LP LIMIT ?3",
                   "purchases");
}

// Every cell of a screen of the ledger grid as the grid shows it (amounts, dates, flags).
void BM_LedgerGridFormatsAScreen(benchmark::State& state)
{
    ledger::LedgerView view(*company().program, 6);
    ledger::ui::LedgerGridModel model;
    model.setPageRows(ScreenRows);
    model.setCursor(&view.cursor());
    int64_t checksum = 0;
    for (auto _ : state)
        for (int row = 0; row < std::min(model.rowCount(), ScreenRows); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                checksum += model.data(model.index(row, column), Qt::DisplayRole).toString().size();
    benchmark::DoNotOptimize(checksum);
}

// A browser activated again on an unchanged company only asks whether anything changed.
void BM_LedgerWindowActivatedAgain(benchmark::State& state)
{
    ledger::LedgerView view(*company().program, 12);
    ledger::ui::LedgerGridModel model;
    model.setPageRows(ScreenRows);
    model.setCursor(&view.cursor());
    bool stale = false;
    for (auto _ : state)
        stale |= model.isStale();
    if (stale)
        state.SkipWithError("the unchanged company was taken for changed");
}

} // namespace

BENCHMARK(BM_LedgerWindowOpensOnMonth)->ArgName("month")->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SalesWindowOpensOnMonth)->ArgName("month")->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PurchaseWindowOpensOnMonth)->ArgName("month")->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LedgerGridFormatsAScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LedgerWindowActivatedAgain)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, [] {
        std::printf("\n%d ledger entries, %d documents in each register; first screen of %d rows\n", Entries, Documents,
                    ScreenRows);
        for (const auto& [name, r] : results)
            std::printf("%-20s window %8.1f us   raw SQLite %7.1f us   ratio %5.2f (goal at most 2, under 5000 us)\n",
                        name.c_str(), r.windowUs, r.rawUs, r.windowUs / r.rawUs);
    });
}
