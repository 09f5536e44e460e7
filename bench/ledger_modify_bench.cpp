// `ksiega-cli ledger modify` of an entry in the middle of a busy year (entry 50,000 of 100,000)
// against the same change on a ledger of 1,000 entries (its entry 500), both run as the command
// runs (its start, the company's opening, the lookup by number, the rewrite with the event
// statistics and monthly sums, one durable commit), in this process. Finding an entry by its
// number is an index seek, so the size of the ledger should hardly show; the goal is at most 2×.
//
// KSIEGA_BENCH_ENTRIES overrides the size of the large ledger for a quick look.

#include "bench_company.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

const int LargeEntries = qEnvironmentVariableIsSet("KSIEGA_BENCH_ENTRIES") ? qEnvironmentVariableIntValue("KSIEGA_BENCH_ENTRIES")
                                                                            : 100'000;
constexpr int SmallEntries = 1'000;

double largeUs = 0, smallUs = 0;

void modifyMiddleEntry(benchmark::State& state, int entries, double& meanUs)
{
    bench::BenchCompany company(entries, 0);
    company.program.reset(); // the command opens the company itself
    const QStringList args{QStringLiteral("--company"), QStringLiteral("FIRMA"), QStringLiteral("ledger"),
                           QStringLiteral("modify"), QString::number(entries / 2)};
    int i = 0;
    std::chrono::steady_clock::duration total{};
    for (auto _ : state) {
        // A different amount each time, so that every run writes.
        const QString input = QStringLiteral(R"({"SPRZED_WYR": "%1.00", "ZAPLAT_WAR": "%1.00"})").arg(100 + i++ % 1000);
        const auto start = std::chrono::steady_clock::now();
        bench::runCommand(company.path(), args, input);
        total += std::chrono::steady_clock::now() - start;
    }
    meanUs = std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    state.counters["entries"] = entries;
}

void BM_LedgerModifyMiddleOfLargeLedger(benchmark::State& state) { modifyMiddleEntry(state, LargeEntries, largeUs); }
void BM_LedgerModifyMiddleOfSmallLedger(benchmark::State& state) { modifyMiddleEntry(state, SmallEntries, smallUs); }

} // namespace

BENCHMARK(BM_LedgerModifyMiddleOfLargeLedger)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LedgerModifyMiddleOfSmallLedger)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, [] {
        if (largeUs > 0 && smallUs > 0)
            std::printf("\nledger modify: entry %d of %d %.0f us, entry %d of %d (floor) %.0f us, ratio %.2f (goal at most 2)\n",
                        LargeEntries / 2, LargeEntries, largeUs, SmallEntries / 2, SmallEntries, smallUs, largeUs / smallUs);
    });
}
