// A restore stopped by force at every step that changes the program folder, and the start that
// follows: the folder then holds exactly the data before the restore or exactly the data after it,
// file by file, with no work folder or journal left. Also: a database missing from a folder that
// had one is never made anew empty, and working files of programs that no longer run go away.

#include "backup/restore_files.h"
#include "cli/cli_run.h"
#include "support/test_folder.h"
#include "zip_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

CliRun ok(const QString& folder, const QStringList& args, const QString& input = {})
{
    const CliRun run = runIn(folder, args, input);
    EXPECT_EQ(run.code, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
    return run;
}

// The restore run by StoppedRestoreChild in a process of its own: "step|program folder|archive".
const char* const KilledRestoreVariable = "KSIEGA_KILLED_RESTORE";

// What a database holds: every table's rows in order, as text.
QByteArray databaseContents(const QString& path)
{
    sqlite3* db = nullptr;
    QByteArray dump;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "unreadable";
    }
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables, nullptr);
    QList<QByteArray> names;
    while (sqlite3_step(tables) == SQLITE_ROW)
        names << reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
    sqlite3_finalize(tables);
    for (const QByteArray& name : names) {
        dump += "[" + name + "]\n";
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + name + "\" ORDER BY rowid").constData(), -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(rows); ++c)
                dump += QByteArray(reinterpret_cast<const char*>(sqlite3_column_blob(rows, c)), sqlite3_column_bytes(rows, c)) + "|";
            dump += "\n";
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return dump;
}

// Every file of the program folder outside the archive folder (relative path → a hash of its
// contents; of a database, of the rows it holds), the store's lock files left out.
std::map<QString, QByteArray> programData(const QString& folder)
{
    std::map<QString, QByteArray> state;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (path.endsWith(s(".lck")) || relative.startsWith(s("archiwum/")))
            continue;
        QByteArray bytes;
        if (path.endsWith(s(".db")) || path.endsWith(s("rob.tmp"))) {
            bytes = databaseContents(path);
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            bytes = file.readAll();
        }
        state[relative] = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
    }
    return state;
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(path, target);
    }
}

QStringList leftovers(const QString& folder)
{
    QStringList found = QDir(folder).entryList({s(".odtwarzanie*")}, QDir::AllEntries | QDir::Hidden);
    for (const QString& name : QDir(QDir(folder).filePath(s("archiwum"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (name.startsWith(s("kopia")) || name.startsWith(s("odtw")))
            found << s("archiwum/") + name;
    return found;
}

QString companyFolderOf(const QString& programFolder, const QString& symbol)
{
    for (const QJsonValue& company : runIn(programFolder, {s("company"), s("list")}).json().array())
        if (company.toObject().value(s("Symbol")).toString() == symbol)
            return company.toObject().value(s("Folder")).toString();
    return {};
}

// A program folder with companies ABC and XYZ, a backup of everything written out as a file, and
// changes made after it in the catalogue, in both companies and in the parameters, so a restore
// replaces every file it holds.
class StoppedRestore : public ::testing::Test {
protected:
    TestFolder tmp;
    QString program, archive;

    void SetUp() override
    {
        program = tmp.file(s("program"));
        ok(program, {s("init")});
        ok(program, {s("params"), s("set"), s("ParamRok"), s("2026")});
        ok(program, {s("company"), s("add"), s("ABC"), s("Firma ABC")});
        ok(program, {s("company"), s("add"), s("XYZ"), s("Firma XYZ")});
        addEntry(s("ABC"), s("FV/1"));
        addEntry(s("XYZ"), s("R/7"));
        const QString time = ok(program, {s("backup"), s("create"), s("--type"), s("F+O")}).json().object().value(s("Czas")).toString();
        archive = ok(program, {s("backup"), s("export"), time, s("--file"), tmp.file(s("out"))}).json().array().at(0).toString();
        addEntry(s("ABC"), s("FV/2"));
        addEntry(s("XYZ"), s("R/8"));
        ok(program, {s("params"), s("set"), s("ParamRok"), s("2027")});
        ok(program, {s("company"), s("modify"), s("XYZ")}, s(R"({"Opis": "Firma XYZ po zmianie"})"));
    }

    void addEntry(const QString& company, const QString& number)
    {
        ok(program, {s("--company"), company, s("ledger"), s("add")},
           s(R"({"DataKsieg": "2026-03-01", "NUMER_DOK": "%1", "SPRZED_WYR": "10"})").arg(number));
    }

    // Runs the restore in another process that kills itself at `step`; returns whether it was killed.
    bool restoreKilledAt(int step, const QString& folder)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(s(KilledRestoreVariable), s("%1|%2|%3").arg(step).arg(folder, archive));
        child.setProcessEnvironment(env);
        child.start(QFileInfo(s("/proc/self/exe")).symLinkTarget(), {s("--gtest_filter=StoppedRestoreChild.*")});
        EXPECT_TRUE(child.waitForFinished(60000));
        if (child.exitStatus() == QProcess::CrashExit)
            return true;
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        return false;
    }
};

} // namespace

// The other side of StoppedRestore::restoreKilledAt: a restore that kills itself at the given step
// of its file operations, as `kill -9` would. Run only in the process that test starts.
TEST(StoppedRestoreChild, RestoresUntilItKillsItself)
{
    const QByteArray spec = qgetenv(KilledRestoreVariable);
    if (spec.isEmpty())
        GTEST_SKIP() << "run by StoppedRestore in a process of its own";
    const QList<QByteArray> parts = spec.split('|');
    const int stopAt = parts.value(0).toInt();
    int step = 0;
    backup::setRestoreStepHook([stopAt, &step](const QString&) {
        if (++step == stopAt)
            ::raise(SIGKILL);
    });
    const CliRun run = runIn(QString::fromUtf8(parts.value(1)),
                             {s("backup"), s("restore"), s("--file"), QString::fromUtf8(parts.value(2))});
    backup::setRestoreStepHook({});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
}

TEST_F(StoppedRestore, EveryStopIsFollowedByTheDataBeforeOrTheDataAfterNeverAMix)
{
    const auto before = programData(program);
    const QString done = tmp.file(s("done"));
    copyFolder(program, done);
    ok(done, {s("backup"), s("restore"), s("--file"), archive});
    const auto after = programData(done);
    ASSERT_NE(before, after);

    int stops = 0, finished = 0, unchanged = 0;
    for (int step = 1; step < 100; ++step) {
        const QString folder = tmp.file(s("run%1").arg(step));
        copyFolder(program, folder);
        if (!restoreKilledAt(step, folder)) {
            EXPECT_EQ(programData(folder), after) << "a restore that was not stopped";
            break;
        }
        ++stops;
        // the next start settles the folder before it opens anything
        const CliRun list = runIn(folder, {s("company"), s("list")});
        EXPECT_EQ(list.code, 0) << step << ": " << list.err.toStdString();
        EXPECT_EQ(list.json().array().size(), 2) << step;
        const auto now = programData(folder);
        EXPECT_TRUE(now == before || now == after) << "a mix after a stop at step " << step;
        finished += now == after;
        unchanged += now == before;
        EXPECT_EQ(leftovers(folder), QStringList()) << step;
        EXPECT_EQ(ok(folder, {s("--company"), s("ABC"), s("ledger"), s("list")}).json().array().size(),
                  now == after ? 1 : 2)
            << step;
    }
    // a stop before the journal has its name changes nothing; every later one is finished
    EXPECT_GE(stops, 8);
    EXPECT_GT(finished, 0);
    EXPECT_GT(unchanged, 0);
}

TEST_F(StoppedRestore, AStoppedRestoreWhoseNewFilesAreGoneIsUndone)
{
    // stop it after the first company's database has been moved aside, then lose the work
    // folder's new files: nothing can be finished, so the former files come back
    const auto before = programData(program);
    int step = 1;
    for (; step < 100; ++step) {
        const QString folder = tmp.file(s("try%1").arg(step));
        copyFolder(program, folder);
        ASSERT_TRUE(restoreKilledAt(step, folder));
        const QStringList work = QDir(folder).entryList({s(".odtwarzanie-*")}, QDir::Dirs | QDir::Hidden);
        if (work.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(s(".odtwarzanie.dziennik"))))
            continue;
        const QString fresh = QDir(folder).filePath(work.first() + s("/nowe"));
        const QString dawne = QDir(folder).filePath(work.first() + s("/dawne"));
        if (!QDir(dawne).exists() || QDir(dawne).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
            continue;
        ASSERT_TRUE(QDir(fresh).removeRecursively());
        const CliRun list = runIn(folder, {s("company"), s("list")});
        EXPECT_EQ(list.code, 0) << list.err.toStdString();
        EXPECT_EQ(programData(folder), before);
        EXPECT_EQ(leftovers(folder), QStringList());
        return;
    }
    FAIL() << "no stop left a file moved aside";
}

TEST_F(StoppedRestore, ARestoreRunningInAnotherProgramIsLeftAlone)
{
    // a journal locked by a running restore: a start refuses rather than settle it under the restore
    const QString journal = QDir(program).filePath(s(".odtwarzanie.dziennik"));
    QFile file(journal);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"folder": ".odtwarzanie-1", "pliki": []})");
    file.flush();
    ASSERT_EQ(::flock(file.handle(), LOCK_EX), 0);
    const CliRun run = runIn(program, {s("company"), s("list")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(s("Inny program przywraca właśnie dane z kopii"))) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(journal));
    // once it has ended, its journal (naming nothing) is settled and removed
    file.close();
    EXPECT_EQ(ok(program, {s("company"), s("list")}).json().array().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(journal));
}

TEST_F(StoppedRestore, WorkingFilesOfProgramsThatNoLongerRunAreRemovedAtStart)
{
    const QString gone = s("99999999"); // above the largest process number the system gives
    const QString mine = QString::number(::getpid());
    const QStringList stale = {s(".odtwarzanie-%1/nowe/ogolne.db").arg(gone), s(".odtwarzanie-x1Yz2Q/dawne/Param.par"),
                               s("archiwum/kopia-%1.aks").arg(gone), s("archiwum/kopia-%1.aks.Xb12cD").arg(gone),
                               s("archiwum/kopia-%1.tmp/ogolne.db").arg(gone), s("archiwum/odtw-%1.aks").arg(gone),
                               s("archiwum/kopia.aks.Ab34eF"), s("archiwum/kopia.tmp/rob.tmp")};
    const QStringList live = {s(".odtwarzanie-%1/nowe/ogolne.db").arg(mine), s("archiwum/kopia-%1.aks").arg(mine)};
    for (const QString& name : stale + live) {
        const QString path = QDir(program).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    ok(program, {s("backup"), s("list")});
    for (const QString& name : stale)
        EXPECT_FALSE(QFileInfo::exists(QDir(program).filePath(name.section('/', 0, name.startsWith(s("archiwum")) ? 1 : 0))))
            << name.toStdString();
    for (const QString& name : live)
        EXPECT_TRUE(QFileInfo::exists(QDir(program).filePath(name))) << name.toStdString();
    EXPECT_EQ(ok(program, {s("backup"), s("list")}).json().array().size(), 1);
}

TEST_F(StoppedRestore, AMissingDatabaseIsNeverMadeAnewEmpty)
{
    const QString abc = QDir(program).filePath(companyFolderOf(program, s("ABC")));
    const QString catalogues = QDir(program).filePath(s("ogolne.db"));

    ASSERT_TRUE(QFile::remove(QDir(abc).filePath(s("dane.db"))));
    const CliRun company = runIn(program, {s("--company"), s("ABC"), s("ledger"), s("list")});
    EXPECT_EQ(company.code, 1);
    EXPECT_TRUE(company.err.contains(QDir(abc).filePath(s("dane.db")))) << company.err.toStdString();
    EXPECT_TRUE(company.err.contains(s("backup restore"))) << company.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(abc).filePath(s("dane.db"))));

    ASSERT_TRUE(QFile::remove(catalogues));
    for (const QStringList& args : {QStringList{s("company"), s("list")}, QStringList{s("params"), s("show")}}) {
        const CliRun run = runIn(program, args);
        if (args.first() == s("company")) {
            EXPECT_EQ(run.code, 1);
            EXPECT_TRUE(run.err.contains(catalogues)) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(s("backup restore"))) << run.err.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(catalogues)) << args.join(' ').toStdString();
    }

    // the restore itself still runs on the folder and brings both back
    ok(program, {s("backup"), s("restore"), s("--file"), archive});
    EXPECT_EQ(ok(program, {s("company"), s("list")}).json().array().size(), 2);
    EXPECT_EQ(ok(program, {s("--company"), s("ABC"), s("ledger"), s("list")}).json().array().size(), 1);

    // "init" is the one command that makes a lost catalogue anew
    ASSERT_TRUE(QFile::remove(catalogues));
    ok(program, {s("init")});
    EXPECT_EQ(ok(program, {s("company"), s("list")}).json().array().size(), 0);
}
