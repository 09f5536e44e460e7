#pragma once
// What a backup holds: the files of every company folder named in the catalogue (each under its
// folder's name), the program-wide data (parameter and settings files, the program-wide
// database, and "rob.tmp", the copy of "tab.db"), or both. Databases go in as copies taken at one
// moment, never as live files; the store's lock and journal files stay out.

#include "backup/zip_archive.h"

#include <QString>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace backup {

enum class BackupType {
    CompaniesAndProgram, // "F+O"
    Companies,           // "F"
    Program,             // "O"
};

QString typeCode(BackupType type);
std::optional<BackupType> typeFromCode(const QString& code);

// The working folder of the archive being built: ArchiveFolder + "/kopia.tmp".
QString snapshotFolder(const shell::Program& program);

// Lists the archive's entries and makes the copies of the databases they need (in the snapshot
// folder, and "rob.tmp" in the program folder). Throws BackupRefusal (or store::StoreError) when a
// database cannot be copied or a company's folder in the catalogue leads out of the program
// folder. A company folder missing on disk contributes nothing.
std::vector<ZipItem> gatherBackupFiles(shell::Program& program, BackupType type);

// Whether a file of a folder is the store's own working file (a lock or a journal), which a
// backup leaves out.
bool isStoreWorkingFile(const QString& fileName);

} // namespace backup
