/*
 * Decides what a backup holds and prepares it. gatherBackupFiles recreates an empty snapshot
 * folder and then, by type, adds the company folders' files, the program folder's files, or both.
 * Databases are first copied into the snapshot folder with snapshotDatabase, and their ZIP items
 * point at those copies; other files point at their live path. Entry names are paths inside the
 * archive: company files go under their folder's name, program files at the root.
 */
#include "backup/backup_contents.h"

#include "backup/backup_refusal.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/database_copy.h"
#include "store/store_error.h"
#include "store/table_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace backup {

namespace {

const QString RobTmp = QStringLiteral("rob.tmp");

bool isDatabaseFile(const QString& fileName)
{
    // The suffix is compared without regard to case, so `DANE.DB` also counts as a database.
    return fileName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
}

// The regular files directly in a folder (no links, no subfolders), in name order.
QFileInfoList plainFiles(const QString& folder)
{
    QDir dir(folder);
    QFileInfoList files;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
        if (!info.isSymLink() && info.isFile())
            files << info;
    return files;
}

// A database as it stands now, copied into the snapshot folder under the entry's name.
ZipItem snapshotItem(const QString& snapshots, const QString& entryName, const QString& source)
{
    const QString target = QDir(snapshots).filePath(entryName);
    // The entry name may hold a company folder, so that subfolder is created inside the snapshot
    // folder before copying.
    QDir().mkpath(QFileInfo(target).absolutePath());
    store::snapshotDatabase(source, target);
    return ZipItem{entryName, target};
}

void addCompanies(shell::Program& program, const QString& snapshots, std::vector<ZipItem>& items)
{
    QSet<QString> taken;
    for (const store::Record& company : shell::CompanyCatalogue(program).list()) {
        const QString folderName = company.text(QStringLiteral("Folder")).trimmed();
        const QString folder = program.confinedCompanyFolder(folderName);
        // Catalogue entries that share a folder add its files only once, and a folder missing on
        // disk is skipped without an error.
        if (taken.contains(folderName) || !QFileInfo(folder).isDir())
            continue;
        taken.insert(folderName);
        for (const QFileInfo& file : plainFiles(folder)) {
            // Locks, journals and half-written files are left out of the archive.
            if (isWorkingFile(file.fileName()))
                continue;
            const QString entryName = folderName + QLatin1Char('/') + file.fileName();
            if (isDatabaseFile(file.fileName()))
                items.push_back(snapshotItem(snapshots, entryName, file.absoluteFilePath()));
            else
                items.push_back(ZipItem{entryName, file.absoluteFilePath()});
        }
    }
}

void addProgramData(shell::Program& program, const QString& snapshots, std::vector<ZipItem>& items)
{
    const QString programDatabase = store::databaseFileName(store::Alias::RORODIRO);
    for (const QFileInfo& file : plainFiles(program.ProgramFolder())) {
        const QString name = file.fileName();
        // Only `.par` and `.ini` files are taken from the program folder, without regard to case;
        // its databases are handled below.
        if (name.endsWith(QLatin1String(".par"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            items.push_back(ZipItem{name, file.absoluteFilePath()});
    }
    // The catalogues' database (companies, offices, registration bodies, tax scale, mileage rates).
    const QString catalogues = QDir(program.ProgramFolder()).filePath(programDatabase);
    // The catalogues' database is added only when the file exists.
    if (QFileInfo::exists(catalogues))
        items.push_back(snapshotItem(snapshots, programDatabase, catalogues));
    // "rob.tmp": the program user's table as it stands now; left out when it cannot be copied.
    const QString tab = QDir(program.ProgramFolder()).filePath(store::databaseFileName(store::Alias::BAZYTAB));
    const QString rob = QDir(snapshots).filePath(RobTmp);
    try {
        store::snapshotDatabase(tab, rob);
        items.push_back(ZipItem{RobTmp, rob});
    } catch (const store::StoreError&) {
    }
}

} // namespace

QString typeCode(BackupType type)
{
    switch (type) {
    case BackupType::CompaniesAndProgram: return QStringLiteral("F+O");
    case BackupType::Companies: return QStringLiteral("F");
    case BackupType::Program: return QStringLiteral("O");
    }
    // A value outside the three cases gives an empty code.
    return {};
}

std::optional<BackupType> typeFromCode(const QString& code)
{
    for (BackupType type : {BackupType::CompaniesAndProgram, BackupType::Companies, BackupType::Program})
        if (typeCode(type).compare(code.trimmed(), Qt::CaseInsensitive) == 0)
            return type;
    return std::nullopt;
}

bool isWorkingFile(const QString& fileName)
{
    for (const char* suffix : {".lck", "-journal", "-wal", "-shm", ".new", ".kopiowanie"})
        if (fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    // The suffixes ignore case, but this prefix is matched exactly.
    return fileName.startsWith(QLatin1String(".odtwarzanie"));
}

std::vector<ZipItem> gatherBackupFiles(shell::Program& program, BackupType type, const QString& snapshots)
{
    // Copies left by an earlier run are deleted before new ones are made.
    QDir(snapshots).removeRecursively();
    if (!QDir().mkpath(snapshots))
        throw BackupRefusal(QStringLiteral("Nie można utworzyć folderu %1.").arg(snapshots));
    std::vector<ZipItem> items;
    // "F" skips the program data, "O" skips the companies, and "F+O" takes both, company entries
    // first.
    if (type != BackupType::Program)
        addCompanies(program, snapshots, items);
    if (type != BackupType::Companies)
        addProgramData(program, snapshots, items);
    return items;
}

} // namespace backup
