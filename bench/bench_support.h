#pragma once
// What the benchmarks share: running the benchmarks and printing the comparison with the floor,
// timing two ways of doing the same things in alternating blocks, a company to write into, and a
// raw SQLite connection of the floor's own.

#include "ledger/business_events.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/collation.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

namespace bench {

// Runs the benchmarks the command line asks for, then prints what `summary` prints (our figure
// against the floor's, with the goal).
inline int runBenchmarks(int argc, char** argv, const std::function<void()>& summary)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary();
    return 0;
}

struct AlternatingTimes {
    std::chrono::steady_clock::duration ours{}, floor{};
    double oursSeconds() const { return std::chrono::duration<double>(ours).count(); }
    double floorSeconds() const { return std::chrono::duration<double>(floor).count(); }
};

// Does things 0 … count−1 our way and the floor's way in alternating blocks, so that both meet the
// same load on a shared disk. `prepare(from, to)` runs before either clock (what the user's side
// has done before the action); `ours(from, to)` and `floor(from, to)` are timed.
inline AlternatingTimes timeInAlternatingBlocks(int count, int block, const std::function<void(int, int)>& prepare,
                                                const std::function<void(int, int)>& ours,
                                                const std::function<void(int, int)>& floor)
{
    AlternatingTimes times;
    for (int from = 0; from < count; from += block) {
        const int to = std::min(count, from + block);
        prepare(from, to);
        auto start = std::chrono::steady_clock::now();
        ours(from, to);
        times.ours += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        floor(from, to);
        times.floor += std::chrono::steady_clock::now() - start;
    }
    return times;
}

// A program folder with one open company in the working year 2026 and the event "SPR".
struct SmallCompany {
    QTemporaryDir dir;
    shell::Program program{dir.path()};

    SmallCompany()
    {
        shell::CompanyCatalogue catalogue(program);
        const QString folder = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folder);
        program.state().WorkingYear = 2026;
        ledger::BusinessEvents(program).add({QStringLiteral("SPR"), QStringLiteral("Sprzedaż towarów"), 7});
    }
    // The company's database file, with the program's own connection to it closed (for a raw
    // connection that is to be the only one).
    QString closedDatabase()
    {
        program.tables().disconnect(store::Alias::RORODIROFIRMA);
        return program.tables().databasePath(store::Alias::RORODIROFIRMA);
    }
};

// A connection straight to a database file, set up as the program's own connections are (the
// Polish collation, the rollback journal, synchronous writes): the floor of a writing benchmark.
class RawConnection {
public:
    explicit RawConnection(const QString& path)
    {
        check(sqlite3_open(path.toUtf8().constData(), &db_));
        store::registerPolishCollation(db_);
        check(sqlite3_exec(db_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr));
    }
    ~RawConnection()
    {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        check(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr));
        statements_.push_back(stmt);
        return stmt;
    }
    // Runs a statement that returns no rows and makes it ready for the next run.
    void step(sqlite3_stmt* stmt)
    {
        check(sqlite3_step(stmt));
        sqlite3_reset(stmt);
    }

private:
    void check(int rc) const
    {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

} // namespace bench
