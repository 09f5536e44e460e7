// Printing a month of the ledger: 5,000 entries of one month laid out as the two-line ledger, then
// painted into a PDF file; layout, painting with the file, and the two together measured apart.

#include "ledger/ledger_entry.h"
#include "ledger/ledger_printouts.h"
#include "report/painting.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/unit_of_work.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// KSIEGA_BENCH_ENTRIES overrides the number for a quick look.
const int Entries = qEnvironmentVariableIsSet("KSIEGA_BENCH_ENTRIES") ? qEnvironmentVariableIntValue("KSIEGA_BENCH_ENTRIES")
                                                                      : 5'000;

// A program folder with one open company whose March holds the entries.
struct Company {
    // Declared first, because `program` and `pdfPath` both take their paths from it.
    QTemporaryDir dir;
    shell::Program program{dir.path()};
    QString pdfPath = dir.filePath(QStringLiteral("ksiega.pdf"));

    Company()
    {
        shell::CompanyCatalogue catalogue(program);
        const QString folder = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folder);
        program.state().WorkingYear = 2026;
        // Every entry is written through this one cursor inside a single unit of work, so setting
        // up 5,000 rows costs one commit.
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
        store::UnitOfWork work(program.tables().database(store::Alias::RORODIROFIRMA));
        for (int i = 0; i < Entries; ++i) {
            ledger::LedgerEntryValues v;
            // 1 + i % 31 stays within March's 31 days, so every entry falls in the month that gets
            // printed.
            v.DataKsieg = QDate(2026, 3, 1 + i % 31);
            v.DataDok = v.DataKsieg;
            v.NAZWA = QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE NR %1").arg(i % 977);
            v.ADRES = QStringLiteral("00-950 ŁÓDŹ, DŁUGA %1").arg(i % 113);
            v.KONTO = QStringLiteral("SPR");
            v.TRESC = QStringLiteral("Sprzedaż towarów i usług według faktury");
            v.amounts.SPRZED_WYR = Money::fromGrosze(10'000 + i);
            // Every third entry also has goods and every fourth has costs, so the ledger's columns
            // are not all empty.
            v.amounts.TOWARY = i % 3 == 0 ? Money::fromGrosze(5'000 + i) : Money();
            v.amounts.KOSZTY = i % 4 == 0 ? Money::fromGrosze(700 + i) : Money();
            v.UWAGI = i % 10 == 0 ? QStringLiteral("uwagi") : QString();
            cursor->append();
            ledger::FillLedgerEntry(QStringLiteral("KSIEGA"), QStringLiteral("FV/%1/2026").arg(i), QString(), v,
                                    cursor->buffer());
            cursor->post();
        }
        work.commit();
    }
};

// Built once, on first use, and shared by all three benchmarks, so the entries are written only a
// single time.
Company& company()
{
    static Company c;
    return c;
}

// The two-line layout of month 3, which is the month the entries were written into.
report::Document layout() { return ledger::layoutLedgerPrintout(company().program, ledger::LedgerPrintout::TwoLine, 3); }

void BM_Layout(benchmark::State& state)
{
    int pages = 0;
    for (auto _ : state) {
        report::Document doc = layout();
        // Keeps the page count of the last run, to report as a counter.
        pages = doc.pageCount();
        // Stops the layout from being dropped as unused work.
        benchmark::DoNotOptimize(doc);
    }
    state.counters["pages"] = pages;
}

void BM_PaintPdf(benchmark::State& state)
{
    // The layout is made once, outside the loop, so only the painting and the file are timed; each
    // run writes over the same file.
    const report::Document doc = layout();
    for (auto _ : state) {
        if (!report::writePdf(doc, company().pdfPath))
            state.SkipWithError("the PDF file could not be written");
    }
    state.counters["pages"] = doc.pageCount();
}

void BM_LayoutAndPdf(benchmark::State& state)
{
    for (auto _ : state) {
        const report::Document doc = layout();
        if (!report::writePdf(doc, company().pdfPath))
            state.SkipWithError("the PDF file could not be written");
    }
}

BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PaintPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LayoutAndPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    // Painting takes a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the company before any benchmark runs, so its setup is not timed as part of the first
    // benchmark.
    company();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
