// What a restore accepts from an archive and what it refuses before writing anything (a size no
// file of the program has, a database without the program's tables, nothing to restore, names it
// cannot read), archives made by Info-ZIP's zip, parts that are no regular files, and backups made
// by several programs at once.

#include "backup/restore_files.h"
#include "cli/cli_run.h"
#include "store/database.h"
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
#include <sys/stat.h>

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Turns UTF-8 literals into QString so the Polish texts and names compare correctly with what the
// program prints.
QString s(const char* text) { return QString::fromUtf8(text); }

// Runs the command in the folder, expects exit code 0 and otherwise reports the arguments and the
// error output; the run is returned so callers can read its JSON.
CliRun ok(const QString& folder, const QStringList& args, const QString& input = {})
{
    const CliRun run = runIn(folder, args, input);
    EXPECT_EQ(run.code, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
    return run;
}

// Every file under the program folder (relative path → SHA-1), lock files left out.
std::map<QString, QByteArray> folderState(const QString& folder)
{
    std::map<QString, QByteArray> state;
    // Hidden is needed so dot-named restore working folders such as ".odtwarzanie…" count;
    // Subdirectories takes in the company folders.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Lock contents are left out because a restore writes into them even when it restores no
        // lock entry, as the lock file test below shows.
        if (path.endsWith(s(".lck")))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Paths are kept relative so that two snapshots of the same folder compare equal; the
        // ordered map makes equality cover the whole set of files.
        state[QDir(folder).relativeFilePath(path)] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return state;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first so entries like a company's "dane.db" can be written; a failed
    // ASSERT here ends only this helper, not the calling test.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A sound SQLite database holding one table of its own, none of the program's.
QByteArray foreignDatabase(const QString& scratch)
{
    // The scratch file is removed first so sqlite3_open creates a new database; on an old one the
    // CREATE TABLE would fail.
    QFile::remove(scratch);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(scratch).constData(), &db);
    sqlite3_exec(db, "CREATE TABLE notatki (tekst TEXT); INSERT INTO notatki VALUES ('x');", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The file is read only after sqlite3_close, so every page of the database is on disk.
    return readFile(scratch);
}

// A program folder with company ABC holding one ledger entry.
class ArchiveChecks : public ::testing::Test {
protected:
    TestFolder tmp;
    // `abc` is the company's folder name as the program chose it, used as the prefix of archive
    // entry names.
    QString program, abc;

    void SetUp() override
    {
        program = tmp.file(s("program"));
        ok(program, {s("init")});
        ok(program, {s("params"), s("set"), s("ParamRok"), s("2026")});
        ok(program, {s("company"), s("add"), s("ABC"), s("Firma ABC")});
        addEntry(s("FV/1"));
        // Only ABC exists, so the loop leaves `abc` at its folder.
        for (const QJsonValue& company : ok(program, {s("company"), s("list")}).json().array())
            abc = company.toObject().value(s("Folder")).toString();
    }

    void addEntry(const QString& number)
    {
        // The entry goes in as JSON on standard input; %1 is the document number.
        ok(program, {s("--company"), s("ABC"), s("ledger"), s("add")},
           s(R"({"DataKsieg": "2026-03-01", "NUMER_DOK": "%1", "SPRZED_WYR": "10"})").arg(number));
    }

    int ledgerSize() { return ok(program, {s("--company"), s("ABC"), s("ledger"), s("list")}).json().array().size(); }

    // Restores the archive and expects a refusal with the text, the folder left as it was.
    void expectRefused(const QString& file, const QString& text, const char* what)
    {
        // The snapshot is taken before the run; a refusal must leave every non-lock file byte for
        // byte as it was.
        const auto before = folderState(program);
        const CliRun run = runIn(program, {s("backup"), s("restore"), s("--file"), file});
        EXPECT_EQ(run.code, 1) << what;
        EXPECT_TRUE(run.err.contains(text)) << what << ": " << run.err.toStdString();
        EXPECT_EQ(folderState(program), before) << what;
        // Hidden is needed because the restore's working folder names start with a dot; no such
        // folder may remain after a refusal.
        EXPECT_TRUE(QDir(program).entryList({s(".odtwarzanie*")}, QDir::AllEntries | QDir::Hidden).isEmpty()) << what;
    }
};

} // namespace

TEST_F(ArchiveChecks, AnArchiveBuiltToFillTheDiskIsRefusedBeforeAnythingIsWritten)
{
    // 64 MB of zeros packed into some 64 kB, under the catalogues' name
    const QString bomb = tmp.file(s("bomb.zip"));
    // The small "Param.par" sits beside 64 << 20 = 67 108 864 zero bytes.
    ASSERT_TRUE(writeFixtureZip(bomb, {{s("Param.par"), "x"}, {s("ogolne.db"), QByteArray(64 << 20, '\0')}}));
    // Checks that the fixture really packed them under 1 << 20 = 1 048 576 bytes, so the refusal
    // ("so strongly packed") is about the packing and not the archive's size.
    ASSERT_LT(QFileInfo(bomb).size(), 1 << 20);
    expectRefused(bomb, s("tak silnie spakowanego"), "packed zeros");

    // a parameter file larger than any this program writes
    const QString large = tmp.file(s("large.zip"));
    // 80 << 20 = 83 886 080 bytes, more than the 64 MB above.
    QByteArray noise(80 << 20, '\0');
    // One byte in every 4096 gets a value from its offset, so the entry is no run of zeros; the
    // refusal expected is "so large a file" instead.
    for (qsizetype i = 0; i < noise.size(); i += 4096)
        noise[i] = static_cast<char>(i * 7919 >> 12);
    ASSERT_TRUE(writeFixtureZip(large, {{s("Param.par"), noise}}));
    expectRefused(large, s("tak dużego pliku"), "a large parameter file");
}

TEST_F(ArchiveChecks, AnArchiveTheDiskCannotTakeIsRefusedBeforeAnythingIsWritten)
{
    const QString file = tmp.file(s("parameters.zip"));
    ASSERT_TRUE(writeFixtureZip(file, {{s("Param.par"), readFile(QDir(program).filePath(s("Param.par")))}}));
    struct FreeSpace {
        // Replaces the free-space probe for the scope; the destructor installs an empty function
        // again so later runs use the real probe.
        explicit FreeSpace(qint64 bytes) { backup::setFreeSpaceProbe([bytes](const QString&) { return bytes; }); }
        ~FreeSpace() { backup::setFreeSpaceProbe({}); }
    };
    {
        // the new files and a copy of the former ones, and a margin, do not fit into 1 MB
        const FreeSpace full(qint64(1) << 20);
        expectRefused(file, s("wolnego miejsca"), "a nearly full disk");
    }
    // With 1 << 40 bytes free, the same archive restores, which shows that the earlier refusal
    // came from the space check alone.
    const FreeSpace roomy(qint64(1) << 40);
    ok(program, {s("backup"), s("restore"), s("--file"), file});
}

TEST_F(ArchiveChecks, AnEntryLongerThanItsDeclaredSizeStopsTheRestoreWithNothingChanged)
{
    const QString file = tmp.file(s("forged.zip"));
    ASSERT_TRUE(writeFixtureZip(file, {{s("Param.par"), QByteArray(100, 'A')}}));
    // the declared size, in the local header and in the central directory, cut to 50 bytes
    QByteArray bytes = readFile(file);
    // "PK\x03\x04" starts a ZIP local header, and "PK\x01\x02" starts a central directory entry;
    // each holds the uncompressed size as 4 little-endian bytes.
    const qsizetype local = bytes.indexOf("PK\x03\x04");
    const qsizetype central = bytes.indexOf("PK\x01\x02");
    ASSERT_GE(local, 0);
    ASSERT_GT(central, local);
    // Offset 22 in the local header and 24 in the central entry are the uncompressed size fields;
    // writing 50, 0, 0, 0 declares 50 bytes while 100 follow.
    for (qsizetype at : {local + 22, central + 24}) {
        bytes[at] = 50;
        bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
    }
    writeFile(file, bytes);
    expectRefused(file, s("Dane pozostały bez zmian"), "a forged size");
}

TEST_F(ArchiveChecks, ADatabaseWithoutTheProgramsTablesIsRefused)
{
    // The foreign database is used twice, once as the catalogues and once as the company's
    // database.
    const QByteArray foreign = foreignDatabase(tmp.file(s("foreign.db")));
    const QString catalogues = tmp.file(s("catalogues.zip"));
    ASSERT_TRUE(writeFixtureZip(catalogues, {{s("ogolne.db"), foreign}}));
    expectRefused(catalogues, s("nie zawiera tabel programu"), "the catalogues");
    const QString company = tmp.file(s("company.zip"));
    ASSERT_TRUE(writeFixtureZip(company, {{abc + s("/dane.db"), foreign}}));
    expectRefused(company, s("nie zawiera tabel programu"), "a company's database");
    // the company's database where the catalogues belong
    const QString swapped = tmp.file(s("swapped.zip"));
    // The company's real database is a sound program database, but it holds the wrong tables for
    // "ogolne.db", so the check is made per place in the folder.
    ASSERT_TRUE(writeFixtureZip(swapped, {{s("ogolne.db"), readFile(QDir(program).filePath(abc + s("/dane.db")))}}));
    expectRefused(swapped, s("nie zawiera tabel programu"), "a company's database as the catalogues");
    // After three refusals, the one company and its one entry are still there.
    EXPECT_EQ(ok(program, {s("company"), s("list")}).json().array().size(), 1);
    EXPECT_EQ(ledgerSize(), 1);
}

TEST_F(ArchiveChecks, AnArchiveWithNothingToRestoreOrWithNamesThatCannotBeReadIsRefused)
{
    const QString empty = tmp.file(s("empty.zip"));
    // A bare 22-byte end-of-central-directory record with all counts zero makes an archive with no
    // entries.
    writeFile(empty, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    expectRefused(empty, s("nie zawiera danych programu"), "an empty ZIP");

    const QString onlyLocks = tmp.file(s("locks.zip"));
    // Lock and journal entries are never restored, so this archive leaves nothing to restore.
    ASSERT_TRUE(writeFixtureZip(onlyLocks, {{abc + s("/dane.db.lck"), "lock"}, {s("ogolne.db-journal"), "j"}}));
    expectRefused(onlyLocks, s("nie zawiera danych programu"), "locks and journals only");

    const struct {
        const char* what;
        QString name;
        const char* text;
    } cases[] = {
        {"a control character", s("a\x01" "b.par"), "znakiem sterującym"},
        {"a database the program does not keep", s("inne.db"), "baza danych pod inną nazwą"},
        {"a file in a company's subfolder", abc + s("/pod/x.par"), "plik w podfolderze"},
    };
    for (const auto& c : cases) {
        // Each case rewrites the same file; "Param.par" beside the bad name gives the archive data
        // to restore, so the refusal comes from the name alone.
        const QString file = tmp.file(s("names.zip"));
        QString name = c.name;
        ASSERT_TRUE(writeFixtureZip(file, {{s("Param.par"), "x"}, {name.replace(QChar(1), QLatin1Char('#')), "y"}})) << c.what;
        if (c.name.contains(QChar(1))) // libzip writes no such name: the byte is put in afterwards
            writeFile(file, readFile(file).replace("a#b.par", "a\x01" "b.par"));
        expectRefused(file, s(c.text), c.what);
    }
}

TEST_F(ArchiveChecks, AnInfoZipArchiveWithFolderEntriesRestoresAgainAndAgain)
{
    // A file with Polish letters tests how names made by zip are decoded.
    const QString polish = QDir(program).filePath(abc + s("/uwagi-żółw.txt"));
    writeFile(polish, "notatka");
    const QString file = tmp.file(s("b.zip"));
    QProcess zip;
    zip.setWorkingDirectory(program);
    // With -r, zip also stores folder entries such as "abc/", which the next line checks; -q keeps
    // its output quiet.
    zip.start(s("zip"), {s("-r"), s("-q"), file, abc, s("Param.par"), s("ogolne.db")});
    ASSERT_TRUE(zip.waitForFinished(60000));
    ASSERT_EQ(zip.exitCode(), 0) << zip.readAllStandardError().toStdString();
    ASSERT_TRUE(zipNames(file).contains(abc + s("/"))) << zipNames(file).join(' ').toStdString();

    // The second entry is added after the archive is made, so each restore must bring the ledger
    // back to one entry.
    addEntry(s("FV/2"));
    // The second round restores over data the first round restored, with the same folder entries.
    for (int round = 1; round <= 2; ++round) {
        const CliRun run = ok(program, {s("backup"), s("restore"), s("--file"), file});
        const QJsonArray restored = run.json().array();
        EXPECT_TRUE(restored.contains(abc + s("/dane.db"))) << round;
        EXPECT_TRUE(restored.contains(abc + s("/uwagi-żółw.txt"))) << round;
        for (const QJsonValue& name : restored)
            EXPECT_FALSE(name.toString().endsWith(s(".lck"))) << name.toString().toStdString();
        EXPECT_EQ(ledgerSize(), 1) << round;
        EXPECT_EQ(readFile(polish), QByteArray("notatka"));
    }
}

TEST_F(ArchiveChecks, LockFilesInAnArchiveAreNeverWrittenAndAProgramHoldingTheDatabaseReadsTheRestoredData)
{
    const QString database = QDir(program).filePath(abc + s("/dane.db"));
    const QString backupFile = tmp.file(s("with-locks.zip"));
    ASSERT_TRUE(writeFixtureZip(backupFile, {{abc + s("/dane.db"), readFile(database)},
                                             {abc + s("/dane.db.lck"), QByteArray(64, 'L')},
                                             {s("ogolne.db.lck"), QByteArray(64, 'L')}}));
    // The archive was made with one entry; the live file now has two.
    addEntry(s("FV/2"));

    // another program's connection, open on the company's file throughout
    std::shared_ptr<store::Database> other = store::Database::open(database, store::Database::Mode::OpenExisting);
    // Counts through the other connection, which stays open across the restore.
    auto count = [&other] {
        sqlite3_stmt* stmt = other->statement(s("SELECT count(*) FROM oper"));
        store::StatementScope scope(stmt);
        sqlite3_step(stmt);
        return sqlite3_column_int(stmt, 0);
    };
    ASSERT_EQ(count(), 2);
    struct stat lockBefore;
    // The lock file's inode is kept to check that the restore does not replace the file.
    ASSERT_EQ(::stat(QFile::encodeName(database + s(".lck")).constData(), &lockBefore), 0);

    const QJsonArray restored = ok(program, {s("backup"), s("restore"), s("--file"), backupFile}).json().array();
    // Only the database is reported; both lock entries are skipped.
    EXPECT_EQ(restored, QJsonArray{abc + s("/dane.db")});
    // The open connection sees the restored single entry, so the restore wrote into the file it
    // holds.
    EXPECT_EQ(count(), 1);
    struct stat lockAfter;
    ASSERT_EQ(::stat(QFile::encodeName(database + s(".lck")).constData(), &lockAfter), 0);
    EXPECT_EQ(lockAfter.st_ino, lockBefore.st_ino);
    // Neither lock file got the archive's 64 'L' bytes.
    EXPECT_NE(readFile(database + s(".lck")), QByteArray(64, 'L'));
    EXPECT_NE(readFile(QDir(program).filePath(s("ogolne.db.lck"))), QByteArray(64, 'L'));
}

TEST_F(ArchiveChecks, APartThatIsNoRegularFileIsRefused)
{
    const QString parts = tmp.file(s("parts"));
    QDir().mkpath(parts);
    // One part is a link to a device that never ends, not a regular file.
    ASSERT_TRUE(QFile::link(s("/dev/zero"), QDir(parts).filePath(s("kopiaaks.x01"))));
    writeFile(QDir(parts).filePath(s("kopiaaks.z02")), "PK");
    const auto before = folderState(program);
    // --parts takes a folder of split-archive parts; the ".z02" part lets the set be found.
    const CliRun run = runIn(program, {s("backup"), s("restore"), s("--parts"), parts});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(s("to nie jest zwykły plik"))) << run.err.toStdString();
    EXPECT_EQ(folderState(program), before);
    EXPECT_TRUE(QDir(QDir(program).filePath(s("archiwum"))).entryList({s("odtw*")}).isEmpty());
}

TEST_F(ArchiveChecks, ThreeBackupsMadeAtOnceAllSucceedOrWaitAndSaySo)
{
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 3; ++i) {
        runs.push_back(std::make_unique<QProcess>());
        // Runs the binary directly with --program-folder, so the three processes run at the same
        // time against one folder.
        runs.back()->start(s(KSIEGA_CLI_BINARY), {s("--program-folder"), program, s("backup"), s("create"), s("--type"), s("F+O"),
                                                  s("--comment"), s("równolegle %1").arg(i)});
    }
    int made = 0;
    for (auto& run : runs) {
        ASSERT_TRUE(run->waitForFinished(120000));
        const QString err = QString::fromUtf8(run->readAllStandardError());
        // Each run either makes its backup or is refused with "Another program is writing"; no
        // other outcome passes.
        if (run->exitCode() == 0)
            ++made;
        else
            EXPECT_TRUE(err.contains(s("Inny program zapisuje"))) << err.toStdString();
    }
    EXPECT_GE(made, 1);
    const QJsonArray listed = ok(program, {s("backup"), s("list")}).json().array();
    // Every successful run, and only those, appears in the list.
    EXPECT_EQ(listed.size(), made);
    // every backup holds the whole data, and no working file is left
    for (const QJsonValue& backup : listed) {
        // ':' is replaced in the time so it can serve as part of a file name.
        const QString out = tmp.file(s("out-%1").arg(backup.toObject().value(s("Czas")).toString().replace(':', '-')));
        const QString file = ok(program, {s("backup"), s("export"), backup.toObject().value(s("Czas")).toString(), s("--file"), out})
                                 .json().array().at(0).toString();
        EXPECT_TRUE(zipNames(file).contains(abc + s("/dane.db")));
    }
    const QStringList archiveFolder = QDir(QDir(program).filePath(s("archiwum"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& name : archiveFolder)
        EXPECT_FALSE(name.startsWith(s("kopia"))) << name.toStdString();
}
