// The VAT-7 settlement of a busy month: ComputeVat7 for June of a year whose sales and purchase
// registers hold 5,000 documents each per month (10,000 documents in the month), against one raw
// SQLite scan of that month's `rejs` and `rejz` rows (every column of each row), measured in the
// same run. Prints both times and their ratio; the goal is at most 2×.
//
// KSIEGA_BENCH_DOCUMENTS overrides the documents per register in the year for a quick look.

#include "bench_company.h"

#include "vat/vat7_settlement.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>

namespace {

const int Documents = qEnvironmentVariableIsSet("KSIEGA_BENCH_DOCUMENTS")
                          ? qEnvironmentVariableIntValue("KSIEGA_BENCH_DOCUMENTS")
                          : 60'000;
constexpr int Month = 6;

bench::BenchCompany& company()
{
    static bench::BenchCompany instance(0, Documents);
    return instance;
}

// The time this thread ran, so that other work on the machine does not count to either side.
std::chrono::nanoseconds threadTime()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::nanoseconds(int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec);
}

// The floor: the month's rows of both registers by prepared queries, every column taken.
class RawScan {
public:
    RawScan()
    {
        sqlite3_open_v2(company().companyDatabase().toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db_, "SELECT rowid, * FROM rejs WHERE DataWyst BETWEEN ?1 AND ?2", -1, &sales_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT rowid, * FROM rejz WHERE DataKsieg BETWEEN ?1 AND ?2", -1, &purchases_, nullptr);
    }
    ~RawScan()
    {
        sqlite3_finalize(sales_);
        sqlite3_finalize(purchases_);
        sqlite3_close(db_);
    }
    int64_t run(int* rows)
    {
        return scan(sales_, rows) + scan(purchases_, rows);
    }

private:
    static int64_t scan(sqlite3_stmt* stmt, int* rows)
    {
        const QDate first(2026, Month, 1);
        const QByteArray low = first.toString(Qt::ISODate).toLatin1();
        const QByteArray high = first.addMonths(1).addDays(-1).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(stmt, 1, low.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, high.constData(), -1, SQLITE_TRANSIENT);
        const int columns = sqlite3_column_count(stmt);
        int64_t checksum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++*rows;
            for (int c = 0; c < columns; ++c)
                checksum += sqlite3_column_type(stmt, c) == SQLITE_TEXT ? sqlite3_column_bytes(stmt, c)
                                                                         : sqlite3_column_int64(stmt, c);
        }
        sqlite3_reset(stmt);
        return checksum;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* sales_ = nullptr;
    sqlite3_stmt* purchases_ = nullptr;
};

void BM_Vat7SettlementOfABusyMonth(benchmark::State& state)
{
    shell::Program& program = *company().program;
    RawScan raw;
    std::chrono::nanoseconds settlement{}, floor{};
    int64_t checksum = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto start = threadTime();
        checksum += vat::ComputeVat7(program, Month).boxes[33].units();
        const auto middle = threadTime();
        rows = 0;
        checksum += raw.run(&rows);
        floor += threadTime() - middle;
        settlement += middle - start;
    }
    benchmark::DoNotOptimize(checksum);
    const double iterations = static_cast<double>(state.iterations());
    const double oursMs = std::chrono::duration<double, std::milli>(settlement).count() / iterations;
    const double rawMs = std::chrono::duration<double, std::milli>(floor).count() / iterations;
    state.counters["documents"] = rows;
    state.counters["settlement_ms"] = oursMs;
    state.counters["raw_ms"] = rawMs;
    state.counters["ratio"] = oursMs / rawMs;
}

BENCHMARK(BM_Vat7SettlementOfABusyMonth)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
