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

// Lists the archive's entries and makes the copies of the databases they need, "rob.tmp" (the
// copy of "tab.db") among them, in `snapshots`, a folder of this process's own. Throws
// BackupRefusal (or store::StoreError) when a database cannot be copied or a company's folder in
// the catalogue leads out of the program folder. A company folder missing on disk contributes
// nothing.
std::vector<ZipItem> gatherBackupFiles(shell::Program& program, BackupType type, const QString& snapshots);

// Whether a file is a working file of the store or of the program (a lock, a database's journal,
// a file being written under a passing name, a restore's work folder or journal), which a backup
// leaves out and a restore never writes.
bool isWorkingFile(const QString& fileName);

} // namespace backup
