// Typing a year's ledger: 10,000 entries added one by one through the ledger's insert operation,
// each with its event statistics and monthly sums as one durable commit, against the same row
// changes (the entry, the event's month, the month's sums) written directly with SQLite, one
// durable commit each, on a database file of the same schema, journal mode and synchronous=FULL.

#include "ledger/business_events.h"
#include "ledger/ledger_operations.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/collation.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// KSIEGA_BENCH_ENTRIES overrides the number for a quick look.
const int Entries = qEnvironmentVariableIsSet("KSIEGA_BENCH_ENTRIES") ? qEnvironmentVariableIntValue("KSIEGA_BENCH_ENTRIES")
                                                                      : 10'000;

double operationSeconds = 0, rawSeconds = 0;

// A program folder with one open company in the working year 2026 and the event "SPR".
struct Company {
    QTemporaryDir dir;
    shell::Program program{dir.path()};
    QString databasePath;

    Company()
    {
        shell::CompanyCatalogue catalogue(program);
        const QString folder = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folder);
        program.state().WorkingYear = 2026;
        ledger::BusinessEvents(program).add({QStringLiteral("SPR"), QStringLiteral("Sprzedaż towarów"), 7});
        databasePath = program.tables().databasePath(store::Alias::RORODIROFIRMA);
    }
};

ledger::LedgerEntryInput entryNumber(int i)
{
    ledger::LedgerEntryInput in;
    in.day = 1 + i % 28;
    in.NUMER_DOK = QStringLiteral("FV/%1/2026").arg(i);
    in.RODB = QStringLiteral("123-456-78-%1").arg(i % 100, 2, 10, QLatin1Char('0'));
    in.SODB = QStringLiteral("K%1").arg(i % 300);
    in.NAZWA = QStringLiteral("Przedsiębiorstwo Handlowe Nr %1").arg(i % 977);
    in.ADRES = QStringLiteral("00-950 Łódź, Długa %1").arg(i % 113);
    in.KONTO = QStringLiteral("SPR");
    in.TRESC = QStringLiteral("Sprzedaż towarów");
    in.DoKol = 7;
    in.amounts.SPRZED_WYR = Money::fromGrosze(10'000 + i);
    in.ZAPLAT_WAR = in.amounts.SPRZED_WYR;
    return in;
}

void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The same row changes as the operation's, written straight into a company database of its own.
class RawLedger {
public:
    RawLedger()
    {
        company_.program.tables().disconnect(store::Alias::RORODIROFIRMA);
        check(sqlite3_open(company_.databasePath.toUtf8().constData(), &db_), db_);
        store::registerPolishCollation(db_);
        check(sqlite3_exec(db_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), db_);
        prepare("BEGIN", &begin_);
        prepare("INSERT INTO oper (DataKsieg, LP, DataDok, NUMER_DOK, RODB, SODB, NAZWA, ADRES, KONTO, TRESC, DoKol, "
                "SPRZED_WYR, SPRZED_USL, TOWARY, UBOCZNE, REKLAMA, PLACE, KOSZTY, PUSTA, UWAGI, ZAPLAT_WAR, ZAPLAT_SPO, "
                "ZAPLAT_TER) VALUES (?1, ?2, ?1, ?3, ?4, ?5, ?6, ?7, 'SPR', 'Sprzedaż towarów', 7, ?8, 0, 0, 0, 0, 0, 0, "
                "0, '', ?8, 'gotówka', NULL)",
                &insert_);
        prepare("UPDATE zdarzenia SET Wart01 = coalesce(Wart01, 0) + ?1, Il01 = coalesce(Il01, 0) + 1 WHERE Konto = 'SPR'",
                &event_);
        prepare("UPDATE suma_mc SET SPRZED_WYR = SPRZED_WYR + ?1, POZYCJE = POZYCJE + 1 WHERE MC = ?2", &sums_);
        prepare("COMMIT", &commit_);
    }
    ~RawLedger()
    {
        for (sqlite3_stmt* s : {begin_, insert_, event_, sums_, commit_})
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    void insert(int i, const ledger::LedgerEntryInput& in)
    {
        const int month = 1 + i % 12;
        const QByteArray date = QDate(2026, month, in.day).toString(Qt::ISODate).toUtf8();
        const QByteArray texts[] = {in.NUMER_DOK.toUtf8(), in.RODB.toUtf8(), in.SODB.toUtf8(), in.NAZWA.toUtf8(),
                                    in.ADRES.toUtf8()};
        step(begin_);
        sqlite3_bind_text(insert_, 1, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert_, 2, i + 1);
        for (int t = 0; t < 5; ++t)
            sqlite3_bind_text(insert_, 3 + t, texts[t].constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert_, 8, in.amounts.SPRZED_WYR.units());
        step(insert_);
        sqlite3_bind_int64(event_, 1, in.amounts.SPRZED_WYR.units());
        step(event_);
        sqlite3_bind_int64(sums_, 1, in.amounts.SPRZED_WYR.units());
        sqlite3_bind_int(sums_, 2, month);
        step(sums_);
        step(commit_);
    }

private:
    void prepare(const char* sql, sqlite3_stmt** stmt) { check(sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr), db_); }
    void step(sqlite3_stmt* stmt)
    {
        check(sqlite3_step(stmt), db_);
        sqlite3_reset(stmt);
    }

    Company company_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt *begin_ = nullptr, *insert_ = nullptr, *event_ = nullptr, *sums_ = nullptr, *commit_ = nullptr;
};

// The two run in alternating blocks of entries, so that both meet the same load on a shared disk.
void BM_InsertOperationAgainstRawSqlite(benchmark::State& state)
{
    constexpr int Block = 250;
    for (auto _ : state) {
        Company company;
        ledger::LedgerOperations operations(company.program);
        RawLedger raw;
        std::chrono::steady_clock::duration throughOperation{}, direct{};
        for (int from = 0; from < Entries; from += Block) {
            const int to = std::min(Entries, from + Block);
            auto start = std::chrono::steady_clock::now();
            for (int i = from; i < to; ++i)
                operations.insert(1 + i % 12, entryNumber(i));
            throughOperation += std::chrono::steady_clock::now() - start;
            start = std::chrono::steady_clock::now();
            for (int i = from; i < to; ++i)
                raw.insert(i, entryNumber(i));
            direct += std::chrono::steady_clock::now() - start;
        }
        operationSeconds = std::chrono::duration<double>(throughOperation).count();
        rawSeconds = std::chrono::duration<double>(direct).count();
    }
    state.counters["operation_us_per_entry"] = operationSeconds * 1e6 / Entries;
    state.counters["raw_us_per_entry"] = rawSeconds * 1e6 / Entries;
    state.counters["ratio"] = operationSeconds / rawSeconds;
}

} // namespace

BENCHMARK(BM_InsertOperationAgainstRawSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (operationSeconds > 0 && rawSeconds > 0)
        std::printf("%d entries: insert operation %.3f s, raw SQLite %.3f s, ratio %.2f (goal at most 1.50)\n", Entries,
                    operationSeconds, rawSeconds, operationSeconds / rawSeconds);
    return 0;
}
