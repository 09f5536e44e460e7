#pragma once
// The folders the backups use besides the archive: the working folder where a backup is cut into
// parts and gathered parts are joined, the removable-media folder the parts are copied to and
// from, and the folder a backup is written out to as one file. Each is a setting of the program
// folder ("ksiega.ini", group "kopie") with a default a user would expect.

#include <QString>

namespace shell {
class Program;
}

namespace backup {

struct BackupFolders {
    QString working;   // default: ArchiveFolder + "/robocze"
    QString removable; // default: the user's folder of mounted media ("/media/<user>") when it exists, else ArchiveFolder + "/nosnik"
    QString fileCopy;  // default: the user's documents folder
};

BackupFolders backupFolders(const shell::Program& program);
void saveBackupFolders(const shell::Program& program, const BackupFolders& folders);

} // namespace backup
