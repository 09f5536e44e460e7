// Backups cut into parts for small media: how many parts a size needs, the seven-part limit,
// when a gathered set is complete, and a backup carried as parts restored again.

#include "backup/backup_archive.h"
#include "backup/backup_refusal.h"
#include "backup/diskette_parts.h"
#include "cli/cli_run.h"
#include "shell/program.h"
#include "store/blob_io.h"
#include "store/cursor.h"
#include "store/unit_of_work.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// ASSERT_TRUE and ASSERT_EQ inside a void helper return only from this helper, so a failed open or
// a short write marks the test failed but the caller keeps running. Truncate replaces a file that
// already exists.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The result of open is not checked; a file that cannot be opened gives an empty array, which then
// fails the caller's byte comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The fixed seed 7 makes every run produce the same bytes. Only the low byte of each 32-bit value
// from generate() is kept.
QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(generator.generate() & 0xff);
    return bytes;
}

// A record of the archive table whose archive is the given bytes, made at `time`.
void putBackup(shell::Program& program, const QDateTime& time, const QString& contentsFile)
{
    // The archive password is added to the Arch session only for this write and removed again
    // after the commit.
    store::TableStore& tables = program.tables();
    const QString password = tables.requiredPassword(s("archiwum"));
    tables.addPassword(store::Session::Arch, password);
    auto cursor = tables.open(store::Alias::BAZYARCH, s("archiwum"));
    // The appended record and its blob go into one unit of work, so they are committed together.
    store::UnitOfWork unit(cursor->database());
    cursor->append();
    cursor->buffer().setValue(s("Czas"), time);
    cursor->buffer().setText(s("Typ"), s("F"));
    cursor->post();
    // The blob is written after post because it is keyed by the row id of the record that post
    // just stored.
    store::blobFromFile(cursor->database(), cursor->table(), s("Kopia"), cursor->record().rowId(), contentsFile);
    unit.commit();
    tables.removePassword(store::Session::Arch, password);
}

} // namespace

TEST(DisketteParts, SevenPartsAtMostAndTheLastOneNamedWithTheirNumber)
{
    TestFolder tmp;
    ASSERT_EQ(runIn(tmp.path(), {s("init")}).code, 0);
    shell::Program program(tmp.path());
    const QDateTime fits(QDate(2026, 3, 5), QTime(10, 0));
    const QDateTime tooLarge(QDate(2026, 3, 6), QTime(10, 0));
    // One byte more than seven whole parts: "seven.bin" takes exactly seven parts, and "eight.bin"
    // needs an eighth part for its last byte.
    const QByteArray bytes = randomBytes(7 * backup::DiskettePartSize + 1);
    writeFile(tmp.file(s("seven.bin")), bytes.left(7 * backup::DiskettePartSize));
    writeFile(tmp.file(s("eight.bin")), bytes);
    putBackup(program, fits, tmp.file(s("seven.bin")));
    putBackup(program, tooLarge, tmp.file(s("eight.bin")));

    // 10,080,000 is seven times 1,440,000, which is the largest size that still fits in one part;
    // one byte more needs an eighth part.
    EXPECT_EQ(backup::partsNeeded(10'080'000), 7);
    EXPECT_EQ(backup::partsNeeded(10'080'001), 8);
    EXPECT_EQ(backup::partsNeeded(1), 1);
    EXPECT_EQ(backup::partsNeeded(1'440'000), 1);

    backup::BackupArchive archive(program);
    const QString parts = tmp.file(s("czesci"));
    // a part of an earlier set that the new one does not have goes first
    QDir().mkpath(parts);
    // This stale "z02" part must be gone after the write, because the listing below holds only the
    // new seven parts.
    writeFile(QDir(parts).filePath(s("kopiaaks.z02")), "old");
    EXPECT_EQ(backup::writeBackupParts(archive, fits, parts), 7);
    // Every part but the last is named with "x" and its number, and the last one with "z", so the
    // last part's name gives the size of the whole set.
    EXPECT_EQ(backup::partFiles(parts), (QStringList{s("kopiaaks.x01"), s("kopiaaks.x02"), s("kopiaaks.x03"), s("kopiaaks.x04"),
                                                     s("kopiaaks.x05"), s("kopiaaks.x06"), s("kopiaaks.z07")}));
    for (const QString& name : backup::partFiles(parts)) {
        EXPECT_EQ(QFileInfo(QDir(parts).filePath(name)).size(), backup::DiskettePartSize) << name.toStdString();
        // Each part takes the backup's time as its modification time.
        EXPECT_EQ(QFileInfo(QDir(parts).filePath(name)).lastModified(), fits) << name.toStdString();
    }
    // joinPartSet returns the path of the rejoined file, whose bytes must equal the archived ones.
    EXPECT_EQ(readFile(backup::joinPartSet(parts)), bytes.left(7 * backup::DiskettePartSize));

    const QString refusedFolder = tmp.file(s("za_duzo"));
    try {
        // Eight parts are refused before anything is written; the target folder is not even
        // created.
        backup::writeBackupParts(archive, tooLarge, refusedFolder);
        ADD_FAILURE() << "eight parts were written";
    } catch (const backup::BackupRefusal& e) {
        EXPECT_EQ(e.message(), s("Plik kopii przekracza dopuszczalny rozmiar do składowania na dyskietki. "
                                 "Wybierz zapisywanie \"na dysk\""));
    }
    EXPECT_FALSE(QFileInfo::exists(refusedFolder));
}

TEST(DisketteParts, ASetIsCompleteWhenThePartsCountUpToTheLastOne)
{
    TestFolder tmp;
    const QString folder = tmp.path();
    auto put = [&](const char* name, const char* contents) { writeFile(QDir(folder).filePath(s(name)), contents); };

    // An empty folder has no last part, so the set is not complete.
    EXPECT_FALSE(backup::partSetComplete(folder)); // nothing gathered
    put("kopiaaks.x01", "AAA");
    // "z03" announces three parts, so with only "x01" present the set is short by "x02". The file
    // "notatka.txt" is not a part name and is ignored.
    put("kopiaaks.z03", "CCC");
    put("notatka.txt", "not a part");
    EXPECT_FALSE(backup::partSetComplete(folder));
    EXPECT_THROW(backup::joinPartSet(folder), backup::BackupRefusal);

    put("kopiaaks.x02", "BBB");
    EXPECT_TRUE(backup::partSetComplete(folder));
    // The parts are joined in the order of their numbers: x01, x02, z03.
    EXPECT_EQ(readFile(backup::joinPartSet(folder)), QByteArray("AAABBBCCC"));

    // a part left over from an older, longer set spoils the count until the parts are removed
    put("kopiaaks.x04", "DDD");
    EXPECT_FALSE(backup::partSetComplete(folder));
    // Only files with part names are deleted; the note file stays.
    backup::removePartFiles(folder);
    EXPECT_TRUE(backup::partFiles(folder).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(s("notatka.txt"))));

    // A lone "z01" is a complete set of one part.
    put("kopiaaks.z01", "ONE");
    EXPECT_TRUE(backup::partSetComplete(folder));
}

TEST(DisketteParts, ABackupCarriedAsPartsRestoresTheCompanies)
{
    TestFolder tmp;
    const QString program = tmp.file(s("program"));
    ASSERT_EQ(runIn(program, {s("init")}).code, 0);
    ASSERT_EQ(runIn(program, {s("params"), s("set"), s("ParamRok"), s("2026")}).code, 0);
    ASSERT_EQ(runIn(program, {s("company"), s("add"), s("ABC")}).code, 0);
    ASSERT_EQ(runIn(program, {s("--company"), s("ABC"), s("ledger"), s("add")},
                    s(R"({"DataKsieg": "2026-03-01", "NUMER_DOK": "FV/1", "SPRZED_WYR": "100"})")).code, 0);
    // The backup's time, read from the "Czas" field of the JSON output, is what identifies it to
    // export.
    const CliRun made = runIn(program, {s("backup"), s("create"), s("--type"), s("F+O")});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    const QString time = made.json().object().value(s("Czas")).toString();

    const QString parts = tmp.file(s("czesci"));
    const CliRun exported = runIn(program, {s("backup"), s("export"), time, s("--parts"), parts});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    // A backup this small fits in one part, so the only file reported is "z01".
    EXPECT_EQ(exported.json().array(), QJsonArray{QDir(parts).filePath(s("kopiaaks.z01"))});

    const QString other = tmp.file(s("other"));
    ASSERT_EQ(runIn(other, {s("init")}).code, 0);
    const CliRun restored = runIn(other, {s("backup"), s("restore"), s("--parts"), parts});
    ASSERT_EQ(restored.code, 0) << restored.err.toStdString();
    // The restore leaves no "odtwaks.tmp" behind in the parts folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(parts).filePath(s("odtwaks.tmp"))));
    const CliRun ledger = runIn(other, {s("--company"), s("ABC"), s("ledger"), s("list")});
    ASSERT_EQ(ledger.code, 0) << ledger.err.toStdString();
    // The one ledger entry made in the first program shows that company ABC came across.
    EXPECT_EQ(ledger.json().array().size(), 1);

    // a set that is not whole is not restored
    QFile::rename(QDir(parts).filePath(s("kopiaaks.z01")), QDir(parts).filePath(s("kopiaaks.z02")));
    const CliRun incomplete = runIn(other, {s("backup"), s("restore"), s("--parts"), parts});
    // With only "z02" present, part x01 is missing; the restore exits with code 1 and the message
    // on stderr.
    EXPECT_EQ(incomplete.code, 1);
    EXPECT_EQ(incomplete.err.trimmed(), s("Kopia niekompletna"));
}
