// Typing a year's ledger: 10,000 entries added one by one through the ledger's insert operation,
// each with its event statistics and monthly sums as one durable commit, against the same row
// changes (the entry, the event's month, the month's sums) written directly with SQLite, one
// durable commit each, on a database file of the same schema, journal mode and synchronous=FULL.

#include "bench_support.h"

#include "ledger/ledger_operations.h"

#include <QDate>

#include <cstdio>

namespace {

// KSIEGA_BENCH_ENTRIES overrides the number for a quick look.
const int Entries = qEnvironmentVariableIsSet("KSIEGA_BENCH_ENTRIES") ? qEnvironmentVariableIntValue("KSIEGA_BENCH_ENTRIES")
                                                                      : 10'000;

double operationSeconds = 0, rawSeconds = 0;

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

// The same row changes as the operation's, written straight into a company database of its own.
class RawLedger {
public:
    RawLedger() : raw_(company_.closedDatabase()) {}

    void insert(int i, const ledger::LedgerEntryInput& in)
    {
        const int month = 1 + i % 12;
        const QByteArray date = QDate(2026, month, in.day).toString(Qt::ISODate).toUtf8();
        const QByteArray texts[] = {in.NUMER_DOK.toUtf8(), in.RODB.toUtf8(), in.SODB.toUtf8(), in.NAZWA.toUtf8(),
                                    in.ADRES.toUtf8()};
        raw_.step(begin_);
        sqlite3_bind_text(insert_, 1, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert_, 2, i + 1);
        for (int t = 0; t < 5; ++t)
            sqlite3_bind_text(insert_, 3 + t, texts[t].constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert_, 8, in.amounts.SPRZED_WYR.units());
        raw_.step(insert_);
        sqlite3_bind_int64(event_, 1, in.amounts.SPRZED_WYR.units());
        raw_.step(event_);
        sqlite3_bind_int64(sums_, 1, in.amounts.SPRZED_WYR.units());
        sqlite3_bind_int(sums_, 2, month);
        raw_.step(sums_);
        raw_.step(commit_);
    }

private:
    bench::SmallCompany company_;
    bench::RawConnection raw_;
    sqlite3_stmt* begin_ = raw_.prepare("BEGIN");
    sqlite3_stmt* insert_ = raw_.prepare(
        "INSERT INTO oper (DataKsieg, LP, DataDok, NUMER_DOK, RODB, SODB, NAZWA, ADRES, KONTO, TRESC, DoKol, "
        "SPRZED_WYR, SPRZED_USL, TOWARY, UBOCZNE, REKLAMA, PLACE, KOSZTY, PUSTA, UWAGI, ZAPLAT_WAR, ZAPLAT_SPO, "
        "ZAPLAT_TER) VALUES (?1, ?2, ?1, ?3, ?4, ?5, ?6, ?7, 'SPR', 'Sprzedaż towarów', 7, ?8, 0, 0, 0, 0, 0, 0, "
        "0, '', ?8, 'gotówka', NULL)");
    sqlite3_stmt* event_ =
        raw_.prepare("UPDATE zdarzenia SET Wart01 = coalesce(Wart01, 0) + ?1, Il01 = coalesce(Il01, 0) + 1 WHERE Konto = 'SPR'");
    sqlite3_stmt* sums_ = raw_.prepare("UPDATE suma_mc SET SPRZED_WYR = SPRZED_WYR + ?1, POZYCJE = POZYCJE + 1 WHERE MC = ?2");
    sqlite3_stmt* commit_ = raw_.prepare("COMMIT");
};

// The two run in alternating blocks of entries.
void BM_InsertOperationAgainstRawSqlite(benchmark::State& state)
{
    for (auto _ : state) {
        bench::SmallCompany company;
        ledger::LedgerOperations operations(company.program);
        RawLedger raw;
        const bench::AlternatingTimes times = bench::timeInAlternatingBlocks(
            Entries, 250, [](int, int) {},
            [&](int from, int to) {
                for (int i = from; i < to; ++i)
                    operations.insert(1 + i % 12, entryNumber(i));
            },
            [&](int from, int to) {
                for (int i = from; i < to; ++i)
                    raw.insert(i, entryNumber(i));
            });
        operationSeconds = times.oursSeconds();
        rawSeconds = times.floorSeconds();
    }
    state.counters["operation_us_per_entry"] = operationSeconds * 1e6 / Entries;
    state.counters["raw_us_per_entry"] = rawSeconds * 1e6 / Entries;
    state.counters["ratio"] = operationSeconds / rawSeconds;
}

} // namespace

BENCHMARK(BM_InsertOperationAgainstRawSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, [] {
        if (operationSeconds > 0 && rawSeconds > 0)
            std::printf("%d entries: insert operation %.3f s, raw SQLite %.3f s, ratio %.2f (goal at most 1.50)\n",
                        Entries, operationSeconds, rawSeconds, operationSeconds / rawSeconds);
    });
}
