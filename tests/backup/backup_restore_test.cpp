// Backups through ksiega-cli and the restore engine: what an archive holds, restoring it into
// another program folder, and archives that must change nothing (hostile, damaged, not a ZIP).

#include "backup/restore.h"
#include "cli/cli_run.h"
#include "store/database.h"
#include "store/database_copy.h"
#include "store/store_error.h"
#include "support/test_folder.h"
#include "zip_fixture.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <sqlite3.h>

#include <cstdio>
#include <map>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Same as runIn, but expects exit code 0 and returns the run for its JSON.
CliRun ok(const QString& folder, const QStringList& args, const QString& input = {})
{
    const CliRun run = runIn(folder, args, input);
    EXPECT_EQ(run.code, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
    return run;
}

// Every file under a folder (relative path → SHA-1 of its contents), the store's lock files left
// out: what a refused restore must leave as it was. Without `databaseBytes` a database counts only
// by its name (a database given its old contents back is the same data, not the same bytes).
std::map<QString, QByteArray> folderState(const QString& folder, bool databaseBytes = true)
{
    std::map<QString, QByteArray> state;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(s(".lck")))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Without databaseBytes, a database maps to an empty value, so only its presence and name
        // are compared.
        if (!databaseBytes && path.endsWith(s(".db"))) {
            state[QDir(folder).relativeFilePath(path)] = QByteArray();
            continue;
        }
        state[QDir(folder).relativeFilePath(path)] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return state;
}

QString companyFolderOf(const QString& programFolder, const QString& symbol)
{
    // Uses runIn, not ok; a symbol that is not listed gives an empty string.
    for (const QJsonValue& company : runIn(programFolder, {s("company"), s("list")}).json().array())
        if (company.toObject().value(s("Symbol")).toString() == symbol)
            return company.toObject().value(s("Folder")).toString();
    return {};
}

// A program folder with the working year 2026, companies ABC (two ledger entries) and XYZ (one).
class BackupFolder : public ::testing::Test {
protected:
    TestFolder tmp;
    QString program;

    void SetUp() override
    {
        program = tmp.file(s("program"));
        ok(program, {s("init")});
        ok(program, {s("params"), s("set"), s("ParamRok"), s("2026")});
        ok(program, {s("company"), s("add"), s("ABC"), s("Firma ABC")});
        ok(program, {s("company"), s("add"), s("XYZ"), s("Firma XYZ")});
        // Dates fall in March and April 2026; ABC's amounts are 100 and 250.5.
        addEntry(s("ABC"), s("2026-03-01"), s("FV/1"), s("100"));
        addEntry(s("ABC"), s("2026-03-02"), s("FV/2"), s("250.5"));
        addEntry(s("XYZ"), s("2026-04-01"), s("R/7"), s("12"));
    }

    void addEntry(const QString& company, const QString& date, const QString& number, const QString& amount)
    {
        ok(program, {s("--company"), company, s("ledger"), s("add")},
           s(R"({"DataKsieg": "%1", "NUMER_DOK": "%2", "SPRZED_WYR": "%3"})").arg(date, number, amount));
    }

    QJsonArray ledger(const QString& folder, const QString& company)
    {
        return ok(folder, {s("--company"), company, s("ledger"), s("list")}).json().array();
    }

    // Makes a backup and writes it out as a file; returns the file's path.
    QString backupFile(const QString& type)
    {
        // The "Czas" of the created backup is the key that export, restore --archive and delete
        // take.
        const QString time = ok(program, {s("backup"), s("create"), s("--type"), type}).json().object().value(s("Czas")).toString();
        // Export answers with the paths it wrote; one file is expected per backup.
        const QJsonArray written = ok(program, {s("backup"), s("export"), time, s("--file"), tmp.file(s("out"))}).json().array();
        EXPECT_EQ(written.size(), 1);
        return written.at(0).toString();
    }
};

// Another running program for the test below: when started with KSIEGA_OPEN_PROBE naming a
// company database, it opens it (as the program does when a company is opened), says "ready",
// waits for a line on its standard input and then exits with the number of ledger entries it
// reads, before any test runs.
[[maybe_unused]] const bool openProbe = [] {
    // The lambda runs during static initialization, before main and any test; with the variable
    // unset, the binary is a normal test run.
    const QByteArray probe = qgetenv("KSIEGA_OPEN_PROBE");
    if (probe.isEmpty())
        return false;
    std::shared_ptr<store::Database> db = store::Database::open(QString::fromUtf8(probe), store::Database::Mode::OpenExisting);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::_Exit(100);
    // The statement is prepared only after the line arrives, so it reads the file as the restore
    // left it.
    sqlite3_stmt* stmt = db->statement(QStringLiteral("SELECT count(*) FROM oper"));
    store::StatementScope scope(stmt);
    sqlite3_step(stmt);
    // _Exit ends the process at once, without running tests; the exit status carries the count the
    // parent checks.
    std::_Exit(sqlite3_column_int(stmt, 0));
}();

} // namespace

TEST(BackupContents, ProgramDataWithoutAnyCompanyHoldsTheParameterFilesTheCataloguesAndTheUserTable)
{
    TestFolder tmp;
    const QString program = tmp.file(s("program"));
    ok(program, {s("init")});
    ok(program, {s("params"), s("set"), s("ParamRok"), s("2026")});
    ASSERT_EQ(runIn(program, {s("company"), s("list")}).json().array().size(), 0);

    // Type "O" is program data only, with no companies.
    const QJsonObject made = ok(program, {s("backup"), s("create"), s("--type"), s("O"), s("--comment"), s("przed zmianą")}).json().object();
    EXPECT_EQ(made.value(s("Typ")).toString(), s("O"));
    EXPECT_EQ(made.value(s("Wersja")).toString(), s("2.01.1g"));
    EXPECT_EQ(made.value(s("Komentarz")).toString(), s("przed zmianą"));
    EXPECT_GT(made.value(s("RozmiarPliku")).toDouble(), 0);

    const QJsonArray listed = ok(program, {s("backup"), s("list")}).json().array();
    ASSERT_EQ(listed.size(), 1);
    // The listing repeats the created backup's fields exactly and adds no "Kopia" field.
    EXPECT_EQ(listed.at(0).toObject(), made);
    EXPECT_FALSE(listed.at(0).toObject().contains(s("Kopia")));

    const QString file = ok(program, {s("backup"), s("export"), made.value(s("Czas")).toString(), s("--file"), tmp.file(s("out"))})
                             .json().array().at(0).toString();
    // The name is "kopiaaks" plus year, month and day, unpadded. For example, 2026-03-05 gives
    // "kopiaaks202635.z01".
    EXPECT_EQ(QFileInfo(file).fileName(), s("kopiaaks%1%2%3.z01").arg(QDate::currentDate().year()).arg(QDate::currentDate().month()).arg(QDate::currentDate().day()));
    // The exported file has exactly the size the backup recorded.
    EXPECT_EQ(QFileInfo(file).size(), qint64(made.value(s("RozmiarPliku")).toDouble()));
    QStringList names = zipNames(file);
    names.sort();
    EXPECT_EQ(names, (QStringList{s("Param.par"), s("ogolne.db"), s("rob.tmp")}));
    // the copy of the user table is a database of its own, made in the backup's own working
    // folder (which is gone), not beside the live one
    EXPECT_FALSE(QFileInfo::exists(QDir(program).filePath(s("rob.tmp"))));
    const QString other = tmp.file(s("other"));
    ok(other, {s("init")});
    ok(other, {s("backup"), s("restore"), s("--file"), file});
    // The restored "rob.tmp" opens as a sound database.
    EXPECT_TRUE(store::databaseFileProblem(QDir(other).filePath(s("rob.tmp"))).isEmpty());
}

TEST_F(BackupFolder, CompaniesAndProgramDataRestoredIntoAnEmptyFolderGiveTheSameData)
{
    const QString file = backupFile(s("F+O"));
    QStringList names = zipNames(file);
    const QString abc = companyFolderOf(program, s("ABC"));
    const QString xyz = companyFolderOf(program, s("XYZ"));
    EXPECT_TRUE(names.contains(abc + s("/dane.db")));
    EXPECT_TRUE(names.contains(xyz + s("/dane.db")));
    for (const QString& name : names) {
        // Archive names carry no lock or journal files, and they use only forward slashes.
        EXPECT_FALSE(name.endsWith(s(".lck")) || name.endsWith(s("-journal"))) << name.toStdString();
        EXPECT_FALSE(name.contains('\\')) << name.toStdString();
    }

    const QString other = tmp.file(s("other"));
    ok(other, {s("init")});
    const QJsonArray restored = ok(other, {s("backup"), s("restore"), s("--file"), file}).json().array();
    // Restore reports one name per archive entry.
    EXPECT_EQ(restored.size(), names.size());

    // Companies, parameters, ledgers and sums all match the source folder.
    EXPECT_EQ(runIn(other, {s("company"), s("list")}).json(), runIn(program, {s("company"), s("list")}).json());
    EXPECT_EQ(runIn(other, {s("params"), s("show")}).json(), runIn(program, {s("params"), s("show")}).json());
    for (const QString& company : {s("ABC"), s("XYZ")}) {
        EXPECT_EQ(ledger(other, company), ledger(program, company)) << company.toStdString();
        EXPECT_EQ(ok(other, {s("--company"), company, s("sums")}).json(), ok(program, {s("--company"), company, s("sums")}).json());
    }
    EXPECT_EQ(ledger(other, s("ABC")).size(), 2);
    // "rob.tmp" comes back under its own name; the live user table stays
    EXPECT_TRUE(QFileInfo::exists(QDir(other).filePath(s("rob.tmp"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(other).filePath(s("tab.db"))));
}

TEST_F(BackupFolder, RestoringFromTheArchiveTableUndoesLaterChanges)
{
    const QString time = ok(program, {s("backup"), s("create"), s("--type"), s("F")}).json().object().value(s("Czas")).toString();
    addEntry(s("ABC"), s("2026-05-01"), s("FV/3"), s("1"));
    ASSERT_EQ(ledger(program, s("ABC")).size(), 3);

    // Restores from the program's own archive by time, undoing FV/3.
    ok(program, {s("backup"), s("restore"), s("--archive"), time});
    EXPECT_EQ(ledger(program, s("ABC")).size(), 2);
    // The working file "archiwum/odtw.aks" must be gone after the restore.
    EXPECT_FALSE(QFileInfo::exists(QDir(program).filePath(s("archiwum/odtw.aks"))));
    EXPECT_EQ(ok(program, {s("backup"), s("list")}).json().array().size(), 1); // the archive itself is no part of a backup

    ok(program, {s("backup"), s("delete"), time});
    EXPECT_EQ(ok(program, {s("backup"), s("list")}).json().array().size(), 0);
    // After deletion, the same time is refused with "no copy in the archive".
    const CliRun gone = runIn(program, {s("backup"), s("restore"), s("--archive"), time});
    EXPECT_EQ(gone.code, 1);
    EXPECT_TRUE(gone.err.contains(s("W archiwum nie ma kopii"))) << gone.err.toStdString();
}

TEST_F(BackupFolder, ACompanyFolderMissingOnDiskContributesNothing)
{
    const QString xyz = companyFolderOf(program, s("XYZ"));
    // Removes XYZ's folder while the company is still listed.
    ASSERT_TRUE(QDir(QDir(program).filePath(xyz)).removeRecursively());
    const QStringList names = zipNames(backupFile(s("F")));
    EXPECT_TRUE(names.contains(companyFolderOf(program, s("ABC")) + s("/dane.db")));
    for (const QString& name : names)
        EXPECT_FALSE(name.startsWith(xyz)) << name.toStdString();
    EXPECT_FALSE(names.contains(s("ogolne.db"))); // "F" holds companies only
}

TEST_F(BackupFolder, AHostileArchiveWritesNothingAnywhere)
{
    const QString abc = companyFolderOf(program, s("ABC"));
    // a link inside the program folder that leads out of it
    const QString outside = tmp.file(s("outside"));
    QDir().mkpath(outside);
    // ZLINK points outside the program folder, so an entry through it would write there.
    ASSERT_TRUE(QFile::link(outside, QDir(program).filePath(s("ZLINK"))));

    struct Case {
        const char* what;
        std::vector<FixtureEntry> entries;
    };
    // Cases that also hold "Param.par" have a valid entry, so the refusal must come from the bad
    // entry and stop the whole restore.
    const std::vector<Case> cases = {
        {"parent folder", {{s("Param.par"), "x"}, {s("../evil.txt"), "evil"}}},
        {"parent inside a path", {{abc + s("/../../evil.txt"), "evil"}}},
        {"absolute path", {{s("Param.par"), "x"}, {tmp.file(s("evil.txt")), "evil"}}},
        {"drive letter", {{s("C:/evil.txt"), "evil"}}},
        {"backslashes to the parent", {{s("..\\evil.txt"), "evil"}}},
        {"symbolic link", {{s("Param.par"), "x"}, {s("link"), tmp.file(s("evil.txt")).toUtf8(), true}}},
        {"through a link in the folder", {{s("ZLINK/evil.txt"), "evil"}}},
    };
    // One snapshot serves every case, since each refused case must leave the folder unchanged.
    const auto before = folderState(program);
    for (const Case& c : cases) {
        const QString file = tmp.file(s("hostile.zip"));
        ASSERT_TRUE(writeFixtureZip(file, c.entries)) << c.what;
        const CliRun run = runIn(program, {s("backup"), s("restore"), s("--file"), file});
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_TRUE(run.err.contains(s("Nic nie zostało przywrócone"))) << c.what << ": " << run.err.toStdString();
        EXPECT_EQ(folderState(program), before) << c.what;
        EXPECT_FALSE(QFileInfo::exists(tmp.file(s("evil.txt")))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QDir(outside).filePath(s("evil.txt")))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QDir(program).filePath(s("link")))) << c.what;
    }
}

TEST(RestoreEntryNames, OnlyPathsInsideTheProgramFolderAreTaken)
{
    const struct {
        const char* stored;
        const char* taken; // nullptr: refused
    } cases[] = {
        {"Param.par", "Param.par"},
        {"ZUROVAV_46123,5/dane.db", "ZUROVAV_46123,5/dane.db"},
        {"ZUROVAV_46123,5\\dane.db", "ZUROVAV_46123,5/dane.db"},
        {"ZUROVAV_1/", "ZUROVAV_1"},
        {"../x", nullptr},
        {"a/../../x", nullptr},
        {"a/./x", nullptr},
        {"/etc/passwd", nullptr},
        {"\\x", nullptr},
        {"c:x", nullptr},
        {"D:\\x", nullptr},
        {"a//x", nullptr},
        {"", nullptr},
        {"a\x01/x", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> taken = backup::confinedEntryName(QString::fromUtf8(c.stored));
        if (c.taken)
            EXPECT_EQ(taken.value_or(s("<refused>")), QString::fromUtf8(c.taken)) << c.stored;
        else
            EXPECT_FALSE(taken.has_value()) << c.stored;
    }
}

TEST_F(BackupFolder, ADamagedArchiveOrAnotherFileLeavesTheDataAsItWas)
{
    const QString file = backupFile(s("F+O"));
    QFile whole(file);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    addEntry(s("ABC"), s("2026-06-01"), s("FV/9"), s("9")); // so a restore would change something

    QByteArray flipped = bytes;
    // XOR 0x55 flips bits in the byte one third of the way into the archive.
    flipped[flipped.size() / 3] = static_cast<char>(flipped[flipped.size() / 3] ^ 0x55);
    // a database that is no database, inside a sound archive
    const QString fakeDb = tmp.file(s("fake.zip"));
    // 8192 bytes of 'x' form a sound ZIP entry that is no database.
    ASSERT_TRUE(writeFixtureZip(fakeDb, {{s("ogolne.db"), QByteArray(8192, 'x')}}));
    QFile fake(fakeDb);
    fake.open(QIODevice::ReadOnly);
    const QByteArray fakeBytes = fake.readAll();

    const struct {
        const char* what;
        QByteArray contents;
    } cases[] = {
        {"truncated", bytes.left(bytes.size() / 2)},
        {"a byte changed", flipped},
        {"not a ZIP archive", QByteArray("To nie jest archiwum.\n")},
        {"empty", QByteArray()},
        {"a damaged database inside", fakeBytes},
    };
    // The snapshot already holds FV/9, which every refused case must keep.
    const auto before = folderState(program);
    for (const auto& c : cases) {
        const QString broken = tmp.file(s("broken.z01"));
        QFile out(broken);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.contents);
        out.close();
        const CliRun run = runIn(program, {s("backup"), s("restore"), s("--file"), broken});
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_TRUE(run.err.contains(s("Dane pozostały bez zmian"))) << c.what << ": " << run.err.toStdString();
        EXPECT_EQ(folderState(program), before) << c.what;
    }
    EXPECT_EQ(ledger(program, s("ABC")).size(), 3);
}

TEST_F(BackupFolder, AnotherProgramWorkingOnTheCompanyGoesOnWithTheRestoredData)
{
    const QString file = backupFile(s("F"));
    addEntry(s("ABC"), s("2026-06-01"), s("FV/9"), s("9"));
    const QString database = QDir(QDir(program).filePath(companyFolderOf(program, s("ABC")))).filePath(s("dane.db"));

    // Counts ledger rows through whatever connection it is given.
    auto count = [](store::Database& db) {
        sqlite3_stmt* stmt = db.statement(s("SELECT count(*) FROM oper"));
        store::StatementScope scope(stmt);
        sqlite3_step(stmt);
        return sqlite3_column_int(stmt, 0);
    };
    // another program's connection, open on the company's file throughout
    std::shared_ptr<store::Database> other = store::Database::open(database, store::Database::Mode::OpenExisting);
    ASSERT_EQ(count(*other), 3);

    ok(program, {s("backup"), s("restore"), s("--file"), file});
    // The connection opened before the restore sees the restored two entries.
    EXPECT_EQ(count(*other), 2);
    // what it writes afterwards lands in the company's file, not in one that was replaced
    other->exec(s("DELETE FROM oper WHERE Numer_Dok = 'FV/1'"));
    other.reset();
    EXPECT_EQ(ledger(program, s("ABC")).size(), 1);
    EXPECT_TRUE(store::databaseFileProblem(database).isEmpty());
}

TEST_F(BackupFolder, AnotherRunningProgramWithTheCompanyOpenReadsTheRestoredData)
{
    const QString file = backupFile(s("F"));
    addEntry(s("ABC"), s("2026-06-01"), s("FV/9"), s("9"));
    const QString database = QDir(QDir(program).filePath(companyFolderOf(program, s("ABC")))).filePath(s("dane.db"));
    // the archive also holds lock files, as one packed by hand from a live folder would
    {
        int error = 0;
        zip_t* archive = zip_open(QFile::encodeName(file).constData(), 0, &error);
        ASSERT_NE(archive, nullptr);
        // Static, because zip_source_buffer with freep 0 uses the bytes without copying them, and
        // they must stay valid until zip_close.
        static const QByteArray lock(64, 'L');
        for (const QString& name : {companyFolderOf(program, s("ABC")) + s("/dane.db.lck"), s("ogolne.db.lck")})
            ASSERT_GE(zip_file_add(archive, name.toUtf8().constData(),
                                   zip_source_buffer(archive, lock.constData(), lock.size(), 0), ZIP_FL_ENC_UTF_8), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }

    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(s("KSIEGA_OPEN_PROBE"), database);
    other.setProcessEnvironment(env);
    // Starts this same test binary; with KSIEGA_OPEN_PROBE set, openProbe takes over before any
    // test runs.
    other.start(QFileInfo(s("/proc/self/exe")).symLinkTarget(), {});
    ASSERT_TRUE(other.waitForReadyRead(30000));
    // Waits until the probe holds the database open before restoring.
    ASSERT_EQ(other.readLine().trimmed(), QByteArray("ready"));

    const QJsonArray restored = ok(program, {s("backup"), s("restore"), s("--file"), file}).json().array();
    for (const QJsonValue& name : restored)
        EXPECT_FALSE(name.toString().endsWith(s(".lck"))) << name.toString().toStdString();
    {
        QFile lock(database + s(".lck"));
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        // The lock file still has the live contents, not the archive's 'L' bytes.
        EXPECT_FALSE(lock.readAll().startsWith("LLLL"));
    }
    // Lets the probe count; closing its input also makes a missed line end it with 100.
    other.write("go\n");
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(30000));
    EXPECT_EQ(other.exitCode(), 2); // not the 3 entries of a file replaced under it
    EXPECT_EQ(ledger(program, s("ABC")).size(), 2);
}

TEST_F(BackupFolder, ARestoreThatCannotTakeTheWriteLockPutsBackWhatItHadReplaced)
{
    const QString file = backupFile(s("F+O"));
    addEntry(s("ABC"), s("2026-06-01"), s("FV/9"), s("9"));
    // A company made after the backup must survive the failed restore.
    ok(program, {s("company"), s("add"), s("NEW")});
    const auto before = folderState(program, false);
    const QJsonDocument companies = runIn(program, {s("company"), s("list")}).json();

    // another program is in the middle of writing the catalogues' database, which the archive
    // replaces after the companies' databases
    std::shared_ptr<store::Database> writer =
        store::Database::open(QDir(program).filePath(s("ogolne.db")), store::Database::Mode::OpenExisting);
    // BEGIN IMMEDIATE takes SQLite's write lock on the catalogues, which the restore reaches after
    // writing the companies' databases.
    writer->exec(s("BEGIN IMMEDIATE"));
    const CliRun run = runIn(program, {s("backup"), s("restore"), s("--file"), file});
    // The lock is released only after the restore process has ended.
    writer->exec(s("ROLLBACK"));
    writer.reset();

    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(s("inny program zapisuje"))) << run.err.toStdString();
    // Databases that were already replaced are given their old data back, so names match while
    // bytes may differ.
    EXPECT_EQ(folderState(program, false), before);
    EXPECT_EQ(runIn(program, {s("company"), s("list")}).json(), companies);
    // FV/9, added after the backup, is still in ABC's ledger.
    EXPECT_EQ(ledger(program, s("ABC")).size(), 3);
    EXPECT_TRUE(store::databaseFileProblem(QDir(program).filePath(s("ogolne.db"))).isEmpty());
}
