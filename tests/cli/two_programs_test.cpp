// ksiega-cli processes on one company: killed at random moments while they write, and several
// writing the same records at once, with readers beside them. Afterwards every figure the company
// keeps is recomputed from its documents. A kill is known to have landed inside a write when the
// program held the database's write lock as it was killed (write_kill.h); the share of such kills is
// printed and must not fall below a floor. A short run is part of every test run; set
// KSIEGA_LONG_HARNESS=1 for a long one.

#include "cli_company_test.h"
#include "company_invariants.h"
#include "write_kill.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <signal.h>

#include <iostream>
#include <vector>

namespace {

bool longRun()
{
    return qEnvironmentVariableIntValue("KSIEGA_LONG_HARNESS") == 1;
}

class TwoPrograms : public CliCompanyTest {
protected:
    void SetUp() override
    {
        CliCompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(run({QStringLiteral("events"), QStringLiteral("add")},
                      QStringLiteral(R"({"Konto": "USL", "TRESC": "Usługi", "DoKol": 8})")).code, 0);
        ASSERT_EQ(run({QStringLiteral("events"), QStringLiteral("add")},
                      QStringLiteral(R"({"Konto": "TOW", "TRESC": "Zakup towaru", "DoKol": 10})")).code, 0);
        ASSERT_EQ(run({QStringLiteral("events"), QStringLiteral("add")},
                      QStringLiteral(R"({"Konto": "SPR", "TRESC": "Sprzedaż", "DoKol": 7})")).code, 0);
        // One of each document that the writers below keep changing.
        ASSERT_EQ(run({QStringLiteral("ledger"), QStringLiteral("add")},
                      QStringLiteral(R"({"DataKsieg": "2026-03-05", "NUMER_DOK": "K/1", "KONTO": "SPR", "SPRZED_WYR": "100"})")).code, 0);
        ASSERT_EQ(run({QStringLiteral("sales"), QStringLiteral("add")},
                      QStringLiteral(R"({"DataWyst": "2026-03-12", "NUMER_DOK": "S/1", "KONTO": "USL", "WART22": "1000"})")).code, 0);
        ASSERT_EQ(run({QStringLiteral("purchases"), QStringLiteral("add")},
                      QStringLiteral(R"({"DataKsieg": "2026-03-14", "NUMER_DOK": "Z/1", "KONTO": "TOW", "WART22": "500"})")).code, 0);
        ASSERT_EQ(run({QStringLiteral("products"), QStringLiteral("add")},
                      QStringLiteral(R"({"BWyr": "P1", "BNaz": "Towar", "BCes": "10.00", "BPodatek": "22"})")).code, 0);
        ASSERT_EQ(run({QStringLiteral("invoices"), QStringLiteral("add")}, invoiceObject(QStringLiteral("2026-03-16"), QStringLiteral("12.50")))
                      .code, 0);
    }

    // A new invoice of the empty series: two items, one of the product, and the one term proposed.
    static QString invoiceObject(const QString& issued, const QString& amount)
    {
        return QStringLiteral(R"({"BDATA": "%1", "BZDARZ": "SPR", "items": [{"BIDENT": "P1", "BIL": 3},
                                 {"BNAZ": "Usługa", "BCEs": "%2", "BPODATEK": "7"}]})")
            .arg(issued, amount);
    }

    // ksiega-cli started as its own process on the company, its input handed over whole: QProcess
    // passes written data on only while it waits or runs an event loop, and a program left waiting
    // for its input would be killed before it ever writes.
    QProcess* start(const QStringList& args, const QString& input)
    {
        auto* process = new QProcess;
        process->start(QStringLiteral(KSIEGA_CLI_BINARY),
                       QStringList{QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("--company"),
                                   QStringLiteral("ABC")} + args);
        process->waitForStarted(10000);
        process->write(input.toUtf8());
        while (process->bytesToWrite() > 0 && process->waitForBytesWritten(10000)) {
        }
        process->closeWriteChannel();
        return process;
    }

    // A random change of a random kind, by a number that may or may not exist; when `writing`, one
    // that always writes (an addition, or the month's VAT data).
    std::pair<QStringList, QString> randomChange(QRandomGenerator& random, bool writing = false)
    {
        const QString kind = QStringList{QStringLiteral("ledger"), QStringLiteral("sales"), QStringLiteral("purchases"),
                                         QStringLiteral("invoices")}
            .at(random.bounded(4));
        const QString lp = QString::number(1 + random.bounded(4));
        const QString amount = QString::number(random.bounded(1, 100000)) + QStringLiteral(".") +
                               QString::number(random.bounded(10, 99));
        const int month = 1 + random.bounded(12);
        const QString day = QStringLiteral("2026-%1-%2").arg(month, 2, 10, QLatin1Char('0')).arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'));
        // Now and then the month's VAT data, typed over while the others write.
        if (random.bounded(8) == 0)
            return {{QStringLiteral("vatdata"), QStringLiteral("set"), QStringLiteral("--month"), QString::number(month)},
                    QStringLiteral(R"({"Reman": "%1", "Okres": "%2"})").arg(amount).arg(1 + random.bounded(3))};
        if (kind == QLatin1String("invoices")) {
            // An invoice is found by its series (the empty one) and number; a change moves it
            // between the events of columns 7 and 8.
            switch (writing ? 0 : random.bounded(3)) {
            case 0:
                return {{kind, QStringLiteral("add")}, invoiceObject(day, amount)};
            case 1:
                return {{kind, QStringLiteral("modify"), QString(), lp},
                        random.bounded(2) ? QStringLiteral(R"({"BZDARZ": "USL"})") : QStringLiteral(R"({"BZDARZ": "SPR"})")};
            default:
                return {{kind, QStringLiteral("delete"), QString(), lp}, QString()};
            }
        }
        switch (writing ? 0 : random.bounded(3)) {
        case 0: // add
            if (kind == QLatin1String("ledger"))
                return {{kind, QStringLiteral("add")},
                        QStringLiteral(R"({"DataKsieg": "%1", "NUMER_DOK": "K", "KONTO": "SPR", "SPRZED_WYR": "%2", "KOSZTY": "1.5"})").arg(day, amount)};
            if (kind == QLatin1String("sales"))
                return {{kind, QStringLiteral("add")},
                        QStringLiteral(R"({"DataWyst": "%1", "NUMER_DOK": "S", "KONTO": "USL", "WART22": "%2", "WART07": "3"})").arg(day, amount)};
            return {{kind, QStringLiteral("add")},
                    QStringLiteral(R"({"DataKsieg": "%1", "NUMER_DOK": "Z", "KONTO": "TOW", "WART22": "%2"})").arg(day, amount)};
        case 1: // modify
            if (kind == QLatin1String("ledger"))
                return {{kind, QStringLiteral("modify"), lp}, QStringLiteral(R"({"SPRZED_WYR": "%1"})").arg(amount)};
            if (kind == QLatin1String("sales"))
                return {{kind, QStringLiteral("modify"), lp}, QStringLiteral(R"({"WART22": "%1"})").arg(amount)};
            return {{kind, QStringLiteral("modify"), lp}, QStringLiteral(R"({"WART22": "%1"})").arg(amount)};
        default:
            return {{kind, QStringLiteral("delete"), lp}, QString()};
        }
    }

    // The company's database, in its folder as the catalogue names it.
    QString companyDatabase()
    {
        const QJsonArray companies = run({QStringLiteral("company"), QStringLiteral("list")}).json().array();
        return QDir(tmp.path()).filePath(companies.at(0).toObject().value(QStringLiteral("Folder")).toString() +
                                         QStringLiteral("/dane.db"));
    }

    void expectConsistent()
    {
        const QStringList faults = companyInvariantFaults(tmp.path(), QStringLiteral("ABC"));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace

TEST_F(TwoPrograms, AProgramKilledWhileItWritesLeavesEveryFigureRight)
{
    QRandomGenerator random(20261213);
    const int rounds = longRun() ? 400 : 25;
    WriteKill kills(companyDatabase());
    ASSERT_TRUE(kills.isOpen());
    int insideAtRandom = 0;
    for (int i = 0; i < rounds; ++i) {
        // Every other program is killed at a random moment of its run, starting up included, whatever
        // it was asked to do; the others make a change that writes and are killed as soon as they
        // are seen writing, at a random moment of the write.
        const bool watched = i % 2 == 1;
        const auto [args, input] = randomChange(random, watched);
        QProcess* process = start(args, input);
        const auto pid = static_cast<pid_t>(process->processId());
        ASSERT_GT(pid, 0) << process->errorString().toStdString();
        if (!watched) {
            const int before = kills.insideAWrite;
            QThread::msleep(random.bounded(5, 120));
            kills.killNow(pid);
            insideAtRandom += kills.insideAWrite - before;
        } else {
            kills.killInsideAWrite(pid, random);
        }
        process->waitForFinished(10000);
        kills.noteJournal();
        delete process;
    }
    const int atRandom = (rounds + 1) / 2;
    const QString share = QStringLiteral("%1 of %2 kills landed inside a write (%3 %): %4 of %5 at random moments, "
                                         "%6 of %7 watched for a write; %8 left a rollback journal")
                              .arg(kills.insideAWrite)
                              .arg(kills.kills)
                              .arg(100 * kills.insideAWrite / kills.kills)
                              .arg(insideAtRandom)
                              .arg(atRandom)
                              .arg(kills.insideAWrite - insideAtRandom)
                              .arg(rounds - atRandom)
                              .arg(kills.journalsLeft);
    std::cout << "[ harness  ] " << share.toStdString() << std::endl;
    RecordProperty("kills", kills.kills);
    RecordProperty("kills_inside_a_write", kills.insideAWrite);
    // A program watched for a write is caught in it unless it ends first; a third of all kills is
    // a floor that a loaded machine still keeps.
    EXPECT_GE(3 * kills.insideAWrite, kills.kills) << share.toStdString();
    expectConsistent();
}

TEST_F(TwoPrograms, WritersOfTheSameRecordsTakeTurnsAndReadersNeverFail)
{
    QRandomGenerator random(7);
    const int rounds = longRun() ? 60 : 6;
    int refusedAsBusy = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<QProcess*> processes;
        // Three writers on record 1 of each kind, the same change types the loops of a script make.
        for (const QString& kind : {QStringLiteral("ledger"), QStringLiteral("sales"), QStringLiteral("purchases")}) {
            const QString field = kind == QLatin1String("ledger") ? QStringLiteral("SPRZED_WYR") : QStringLiteral("WART22");
            for (int writer = 0; writer < 2; ++writer)
                processes.push_back(start({kind, QStringLiteral("modify"), QStringLiteral("1")},
                                          QStringLiteral(R"({"%1": "%2.%3"})")
                                              .arg(field)
                                              .arg(random.bounded(1, 5000))
                                              .arg(random.bounded(10, 99))));
        }
        const auto [args, input] = randomChange(random);
        processes.push_back(start(args, input));
        // Readers beside them.
        std::vector<QProcess*> readers;
        for (int reader = 0; reader < 3; ++reader)
            readers.push_back(start({QStringLiteral("sums")}, QString()));

        for (QProcess* p : processes) {
            ASSERT_TRUE(p->waitForFinished(60000));
            const QString err = QString::fromUtf8(p->readAllStandardError());
            EXPECT_FALSE(err.contains(QStringLiteral("database is locked"))) << err.toStdString();
            // A writer may be refused only after waiting out another one, with the program's own words.
            if (p->exitCode() != 0 && err.contains(QStringLiteral("Inny program zapisuje")))
                ++refusedAsBusy;
            if (p->exitCode() != 0) {
                EXPECT_EQ(p->exitCode(), 1) << err.toStdString();
            }
            delete p;
        }
        for (QProcess* p : readers) {
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
            EXPECT_EQ(QJsonDocument::fromJson(p->readAllStandardOutput()).array().size(), 12);
            delete p;
        }
    }
    // Writers wait for each other: none of these short changes should have waited out the timeout.
    EXPECT_EQ(refusedAsBusy, 0);
    expectConsistent();
}

// Trips and cost documents added by several programs at the same moment each keep a creation
// moment of their own, by which each is found again; a program killed while it adds leaves
// either its whole record or nothing.
TEST_F(TwoPrograms, VehicleRecordsAddedAtOnceKeepCreationMomentsOfTheirOwn)
{
    QRandomGenerator random(18);
    const int rounds = longRun() ? 30 : 4;
    for (int round = 0; round < rounds; ++round) {
        std::vector<QProcess*> processes;
        for (int writer = 0; writer < 3; ++writer) {
            processes.push_back(start({QStringLiteral("trips"), QStringLiteral("add")},
                                      QStringLiteral(R"({"MC": 3, "DZIEN": 5, "NRREJ": "KR 55", "KM": %1})")
                                          .arg(random.bounded(1, 500))));
            processes.push_back(start({QStringLiteral("vehicle-costs"), QStringLiteral("add")},
                                      QStringLiteral(R"({"MC": 3, "DZIEN": 5, "NRREJ": "KR 55", "Netto": "%1.%2", "VAT": "1.11"})")
                                          .arg(random.bounded(1, 5000))
                                          .arg(random.bounded(10, 99))));
        }
        QProcess* killed = start({QStringLiteral("vehicle-costs"), QStringLiteral("add")},
                                 QStringLiteral(R"({"MC": 4, "DZIEN": 1, "Netto": "10", "VAT": "2.3"})"));
        killed->waitForStarted();
        QThread::msleep(random.bounded(5, 120));
        ::kill(static_cast<pid_t>(killed->processId()), SIGKILL);
        killed->waitForFinished(10000);
        delete killed;
        for (QProcess* p : processes) {
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
            delete p;
        }
    }
    // Each record is found by the moment the list gives it.
    const QJsonArray trips = run({QStringLiteral("trips"), QStringLiteral("list")}).json().array();
    EXPECT_EQ(trips.size(), 3 * rounds);
    for (const QJsonValue& trip : trips) {
        const CliRun changed = run({QStringLiteral("trips"), QStringLiteral("modify"), trip.toObject().value(QStringLiteral("DataZal")).toString()},
                                   QStringLiteral(R"({"NRKOL": "1"})"));
        EXPECT_EQ(changed.code, 0) << changed.err.toStdString();
    }
    expectConsistent();
}
