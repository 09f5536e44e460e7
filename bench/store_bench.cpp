// The ledger table of a busy year (100,000 entries): a nearest search on the document number and
// a lookup by entry number, through a cursor and written directly against SQLite. What a window
// waits for when it opens on a month is measured by month_window_bench, through the window's view
// and grid.

#include "store/collation.h"
#include "store/cursor.h"
#include "store/database.h"
#include "store/unit_of_work.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Fixed here; unlike the other benchmarks, no environment variable changes it.
constexpr int Entries = 100'000;

// Owns a temporary folder holding dane.db, plus the open database. Members are destroyed in
// reverse order, so `db` is released before QTemporaryDir removes the folder.
struct Ledger {
    QTemporaryDir dir;
    std::shared_ptr<store::Database> db;

    Ledger()
    {
        // The folder is new, so the database file is created; ensureSchema then creates the
        // company tables, including `oper`.
        db = store::Database::open(QDir(dir.path()).filePath(QStringLiteral("dane.db")),
                                   store::Database::Mode::CreateIfMissing);
        db->ensureSchema(store::Scope::Company);
        // All 100,000 appends go through one unit of work, committed once at the end.
        store::UnitOfWork work(*db);
        store::Cursor oper(db, QStringLiteral("oper"));
        // The fixed seed builds the same table on every run. Both dates fall in 2003, because
        // bounded(365) gives 0 to 364 days after January 1. Document numbers may repeat, names
        // cycle through 977 values and addresses through 113.
        QRandomGenerator random(2003);
        const QDate start(2003, 1, 1);
        for (int i = 0; i < Entries; ++i) {
            oper.append();
            store::Record& r = oper.buffer();
            r.setDate(QStringLiteral("DataKsieg"), start.addDays(random.bounded(365)));
            r.setDate(QStringLiteral("DataDok"), start.addDays(random.bounded(365)));
            r.setText(QStringLiteral("NUMER_DOK"), QStringLiteral("FV/%1/2003").arg(random.bounded(1'000'000)));
            r.setText(QStringLiteral("NAZWA"), QStringLiteral("Przedsiębiorstwo Handlowe Nr %1").arg(i % 977));
            r.setText(QStringLiteral("ADRES"), QStringLiteral("ul. Długa %1, 00-950 Łódź").arg(i % 113));
            r.setText(QStringLiteral("TRESC"), QStringLiteral("Zakup towarów handlowych"));
            r.setText(QStringLiteral("KONTO"), QStringLiteral("ZAK"));
            r.setMoney(QStringLiteral("TOWARY"), Money::fromGrosze(random.bounded(10'000'000)));
            r.setText(QStringLiteral("ZAPLAT_SPO"), QStringLiteral("przelew"));
            oper.post();
        }
        work.commit();
    }
};

// The table is built on the first call and shared by all four benchmarks.
Ledger& ledger()
{
    static Ledger instance;
    return instance;
}

// Entry numbers spread over the table, looked up in number order as the ledger's operations do.
QList<int> entryNumbers()
{
    QList<int> numbers;
    QRandomGenerator random(11);
    for (int i = 0; i < 1000; ++i)
        numbers << 1 + static_cast<int>(random.bounded(Entries));
    return numbers;
}

// The cursor is keyed on LP, so findKey looks up an entry number. The index i runs past 1000 and
// wraps with the modulo, so any iteration count cycles through the list.
void BM_FindNumber_Cursor(benchmark::State& state)
{
    store::Cursor oper(ledger().db, QStringLiteral("oper"));
    oper.setIndexFields(QStringLiteral("LP"));
    const QList<int> numbers = entryNumbers();
    int i = 0;
    int64_t checksum = 0;
    for (auto _ : state) {
        // A number that is not found adds nothing to the checksum, but its lookup is still timed.
        if (oper.findKey({numbers[i++ % numbers.size()]}))
            checksum += oper.record().money(QStringLiteral("TOWARY")).units();
    }
    benchmark::DoNotOptimize(checksum);
}

void BM_FindNumber_Sqlite(benchmark::State& state)
{
    // Uses the Database's own connection, so both variants read through the same SQLite handle.
    sqlite3* db = ledger().db->handle();
    sqlite3_stmt* stmt = nullptr;
    // Prepared once outside the loop; each iteration only binds, steps to the first row and
    // resets.
    sqlite3_prepare_v2(db, "SELECT rowid, * FROM oper WHERE LP = ?1", -1, &stmt, nullptr);
    const QList<int> numbers = entryNumbers();
    int i = 0;
    int64_t checksum = 0;
    for (auto _ : state) {
        sqlite3_bind_int(stmt, 1, numbers[i++ % numbers.size()]);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            checksum += sqlite3_column_int64(stmt, 16);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(checksum);
}

// The keys start with lower-case "fv/", while the stored numbers start with "FV/", so where a key
// lands depends on how the index collation compares case.
QStringList searchKeys()
{
    QStringList keys;
    QRandomGenerator random(7);
    for (int i = 0; i < 1000; ++i)
        keys << QStringLiteral("fv/%1").arg(random.bounded(1'000'000));
    return keys;
}

void BM_FindNearestNrDok_Cursor(benchmark::State& state)
{
    store::Cursor oper(ledger().db, QStringLiteral("oper"));
    // findNearest positions the cursor on the first entry at or after the key in ixNrDok order. A
    // key beyond the last number leaves the cursor at eof, and nothing is added.
    oper.setIndex(QStringLiteral("ixNrDok"));
    const QStringList keys = searchKeys();
    int i = 0;
    int64_t checksum = 0;
    for (auto _ : state) {
        oper.findNearest({keys[i++ % keys.size()]});
        if (!oper.eof())
            checksum += oper.record().integer(QStringLiteral("LP"));
    }
    benchmark::DoNotOptimize(checksum);
}

void BM_FindNearestNrDok_Sqlite(benchmark::State& state)
{
    sqlite3* db = ledger().db->handle();
    sqlite3_stmt* stmt = nullptr;
    // Orders ties on the number by DataKsieg and then LP, so that the row taken matches the first
    // row the cursor's index would reach.
    sqlite3_prepare_v2(db,
                       "SELECT rowid, * FROM oper WHERE NUMER_DOK COLLATE PL_CI >= ?1 "
                       "ORDER BY NUMER_DOK COLLATE PL_CI, DataKsieg, LP LIMIT 1",
                       -1, &stmt, nullptr);
    const QStringList keys = searchKeys();
    int i = 0;
    int64_t checksum = 0;
    for (auto _ : state) {
        const QByteArray key = keys[i++ % keys.size()].toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the key, because `key` is destroyed at the end of
        // each iteration while the statement stays bound.
        sqlite3_bind_text(stmt, 1, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            checksum += sqlite3_column_int64(stmt, 2);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(checksum);
}

} // namespace

BENCHMARK(BM_FindNumber_Cursor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNumber_Sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNearestNrDok_Cursor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNearestNrDok_Sqlite)->Unit(benchmark::kMicrosecond);

// Supplies main, which runs the four registered benchmarks.
BENCHMARK_MAIN();
