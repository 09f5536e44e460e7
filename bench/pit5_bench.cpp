// What the income-tax screen does on every change of owner or month: the PIT-5 computation of
// twelve months (settlement month December) for an owner with three other income sources, in a
// company of 100,000 ledger entries with stock-taking entries in several months; against one raw
// SQLite read of the same rows of the monthly sums, the owner's monthly data and the stock-taking
// entries, measured in the same run. The goal is at most 2× that read.
//
// KSIEGA_BENCH_ENTRIES overrides the number of ledger entries for a quick look.

#include "bench_company.h"
#include "bench_support.h"

#include "incometax/compute_pit5.h"
#include "incometax/income_sources.h"
#include "incometax/owner_month_data.h"
#include "incometax/owners.h"
#include "incometax/tax_scale.h"
#include "store/collation.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Read once, when the program starts; KSIEGA_BENCH_ENTRIES replaces the default of 100,000 ledger
// entries.
const int Entries =
    qEnvironmentVariableIsSet("KSIEGA_BENCH_ENTRIES") ? qEnvironmentVariableIntValue("KSIEGA_BENCH_ENTRIES") : 100'000;

// Builds the whole fixture in its constructor: a benchmark company with Entries ledger entries and
// no register documents, then a tax scale, one owner, three income sources, the owner's monthly
// data, stock-taking ledger entries and edited monthly sums. `owner` keeps the owner's "Lp" so
// that both benchmarks compute for the same owner.
struct Pit5Company {
    bench::BenchCompany company{Entries, 0};
    int owner = 0;

    Pit5Company()
    {
        shell::Program& program = *company.program;
        // Each scale row is added through its own TaxScale object over the same program.
        incometax::TaxScale(program).add({0, 18});
        incometax::TaxScale(program).add({37024, 28});
        // The owner gets a share of 100.0 in each of the twelve months.
        store::Record o = incometax::newOwnerRecord(program);
        o.setText(QStringLiteral("Nazwisko"), QStringLiteral("KOWALSKI"));
        for (int m = 1; m <= 12; ++m)
            o.setValue(incometax::ownerShareField(m), 100.0);
        // The owner's key is read back from the record that Owners::add returns, not from the
        // record built above.
        owner = incometax::Owners(program).add(o).integer(QStringLiteral("Lp"));
        // Three sources: two of kind "G" and one of kind "N". Each gets a share of 50.0 every
        // month, revenue of 1000 + m zloty (1001 in January, 1012 in December) and costs of 300
        // zloty.
        for (const char* kind : {"G", "G", "N"}) {
            store::Record s = incometax::newSourceRecord();
            s.setText(QStringLiteral("Rodzaj"), QString::fromLatin1(kind));
            for (int m = 1; m <= 12; ++m) {
                s.setValue(incometax::sourceShareField(m), 50.0);
                s.setMoney(incometax::sourceRevenueField(m), Money::fromZloty(1000 + m));
                s.setMoney(incometax::sourceCostsField(m), Money::fromZloty(300));
            }
            incometax::IncomeSources(program).add(owner, s);
        }
        // Each month's row is read, changed and saved back. MC_WUE is m + 1 capped at 12: March
        // gets 4, while both November and December get 12.
        incometax::OwnerMonthData data(program);
        for (int m = 1; m <= 12; ++m) {
            store::Record r = data.read(owner, m);
            r.setMoney(QStringLiteral("WAR5_WUE"), Money::fromZloty(300));
            r.setInteger(QStringLiteral("MC_WUE"), std::min(m + 1, 12));
            r.setMoney(QStringLiteral("ZDROWIEW"), Money::fromZloty(200));
            data.save(owner, m, r);
        }
        // The ledger entries and the monthly sums are written in one unit of work, which is
        // committed once after the loop.
        auto db = program.tables().database(store::Alias::RORODIROFIRMA);
        store::UnitOfWork work(*db);
        store::Cursor oper(db, QStringLiteral("oper"));
        store::Cursor sums(db, QStringLiteral("suma_mc"));
        for (int m = 1; m <= 12; ++m) {
            for (const char* code : {"REM-P", "REM-K"}) {
                // Only months divisible by 3 get stock-taking entries, so there are eight in all.
                // In each of March, June, September and December, "REM-P" is dated on the 1st and
                // "REM-K" on the 28th. TOWARY is 1000 × m zloty, for example 3000 in March.
                if (m % 3 != 0)
                    continue;
                oper.append();
                oper.buffer().setText(QStringLiteral("KONTO"), QString::fromLatin1(code));
                oper.buffer().setDate(QStringLiteral("DataKsieg"), QDate(2026, m, QByteArray(code) == "REM-P" ? 1 : 28));
                oper.buffer().setMoney(QStringLiteral("TOWARY"), Money::fromZloty(1000 * m));
                oper.post();
            }
            // Only an existing monthly-sum row is edited; this loop never creates one, so a month
            // with no row keeps no sums.
            if (sums.findKey({m})) {
                sums.edit();
                sums.buffer().setMoney(QStringLiteral("SPRZED_WYR"), Money::fromZloty(40000 + m));
                sums.buffer().setMoney(QStringLiteral("KOSZTY"), Money::fromZloty(15000));
                sums.post();
            }
        }
        work.commit();
    }
};

// The fixture is built on the first call and then shared by both benchmarks and by RawRead; a
// function-local static is initialised only once.
Pit5Company& fixture()
{
    static Pit5Company instance;
    return instance;
}

// Turns the thread's CPU time into a chrono time point, so that differences between two calls come
// out as nanoseconds of this thread's work.
struct Clock {
    using duration = std::chrono::nanoseconds;
    static std::chrono::time_point<Clock, duration> now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::time_point<Clock, duration>(duration(int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec));
    }
};

// The floor: the rows the computation needs, read by prepared queries, every column taken.
class RawRead {
public:
    // Opens a separate read-only connection to the company's database file. Calling fixture()
    // first guarantees that the fixture's rows are already committed.
    RawRead()
    {
        sqlite3_open_v2(fixture().company.companyDatabase().toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        // The stock-taking entries are found through the ledger's index on the event code, which
        // compares in the Polish order: the floor uses the same index.
        store::registerPolishCollation(db_);
        // Only the second query has a parameter, the owner's key; the other two read the same rows
        // whoever the owner is.
        for (const char* sql : {"SELECT rowid, * FROM suma_mc ORDER BY MC",
                                "SELECT rowid, * FROM dane_mc WHERE LpSpolki = ?1 ORDER BY MC",
                                "SELECT rowid, * FROM oper WHERE KONTO COLLATE PL_CI IN ('REM-K', 'REM-P') "
                                "ORDER BY KONTO COLLATE PL_CI, DataKsieg, LP"}) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
            statements_.push_back(stmt);
        }
    }
    ~RawRead()
    {
        for (sqlite3_stmt* stmt : statements_)
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    // Runs every statement to the end. It binds the owner only where the statement has a
    // parameter, and for each column adds either the text's byte length or the integer value to
    // the checksum. The reset lets the next call run the statements again.
    int64_t run(int owner)
    {
        int64_t checksum = 0;
        for (sqlite3_stmt* stmt : statements_) {
            if (sqlite3_bind_parameter_count(stmt) > 0)
                sqlite3_bind_int(stmt, 1, owner);
            const int columns = sqlite3_column_count(stmt);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c)
                    checksum += sqlite3_column_type(stmt, c) == SQLITE_TEXT ? sqlite3_column_bytes(stmt, c)
                                                                            : sqlite3_column_int64(stmt, c);
            sqlite3_reset(stmt);
        }
        return checksum;
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// Set by BM_ComputePit5TwelveMonths and read by the summary in main; they stay zero if that
// benchmark does not run.
double computeUs = 0, rawUs = 0;

// Each iteration times the computation and then the raw read, one after the other, so the two
// share the same cache state and the same number of iterations.
void BM_ComputePit5TwelveMonths(benchmark::State& state)
{
    Pit5Company& f = fixture();
    RawRead raw;
    Clock::duration compute{}, floor{};
    int64_t checksum = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Computes for settlement month 12; adding the payment to the checksum keeps the result in
        // use.
        const incometax::Pit5Figures figures = incometax::ComputePit5(*f.company.program, f.owner, 12);
        checksum += figures.payment.units();
        const auto middle = Clock::now();
        checksum += raw.run(f.owner);
        floor += Clock::now() - middle;
        compute += middle - start;
    }
    benchmark::DoNotOptimize(checksum);
    // Totals become per-iteration microseconds: for example, 500,000 ns over 10 iterations is 50
    // µs.
    computeUs = std::chrono::duration<double, std::micro>(compute).count() / static_cast<double>(state.iterations());
    rawUs = std::chrono::duration<double, std::micro>(floor).count() / static_cast<double>(state.iterations());
    state.counters["pit5_us"] = computeUs;
    state.counters["raw_us"] = rawUs;
    state.counters["ratio"] = computeUs / rawUs;
}

// The computation alone, on what has been read.
void BM_ComputePit5InMemory(benchmark::State& state)
{
    Pit5Company& f = fixture();
    // The input is read once, outside the loop, so the loop times only the overload of ComputePit5
    // that works on input already in memory.
    const incometax::Pit5Input input = incometax::readPit5Input(*f.company.program, f.owner);
    int64_t checksum = 0;
    for (auto _ : state)
        checksum += incometax::ComputePit5(input, 12).payment.units();
    benchmark::DoNotOptimize(checksum);
}

} // namespace

BENCHMARK(BM_ComputePit5TwelveMonths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputePit5InMemory)->Unit(benchmark::kMicrosecond);

// The summary prints the figures that the first benchmark stored, so it shows them only once that
// benchmark has run.
int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, [] {
        std::printf("\n%d ledger entries, one owner with three sources, settlement month December\n", Entries);
        std::printf("ComputePit5 %8.1f us   raw SQLite read %7.1f us   ratio %5.2f (goal at most 2)\n", computeUs, rawUs,
                    computeUs / rawUs);
    });
}
