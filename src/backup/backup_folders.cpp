/*
 * Reads and writes the three folders the backup window uses, kept under group `kopie` in
 * `ksiega.ini` in the program folder. When a key is missing, backupFolders falls back to a
 * default: the working and removable-media folders derive from the archive folder or the user's
 * media mount, and the file-copy folder from the user's documents or home.
 */
#include "backup/backup_folders.h"

#include "shell/program.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace backup {

namespace {

QString settingsFile(const shell::Program& program)
{
    return QDir(program.ProgramFolder()).filePath(QStringLiteral("ksiega.ini"));
}

// The folder where removable media of the user are mounted; otherwise a folder of the archive,
// never one that holds other files of the user (the diskette window can delete every file in it).
QString defaultRemovableFolder(const shell::Program& program)
{
    // Used only when USER is set and `/media/<user>` exists as a folder.
    const QString user = qEnvironmentVariable("USER");
    const QString media = QStringLiteral("/media/") + user;
    if (!user.isEmpty() && QFileInfo(media).isDir())
        return media;
    return QDir(program.ArchiveFolder()).filePath(QStringLiteral("nosnik"));
}

QString defaultFileCopyFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform reports no documents location.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace

BackupFolders backupFolders(const shell::Program& program)
{
    QSettings settings(settingsFile(program), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("kopie"));
    BackupFolders folders;
    // The default for the working folder is `robocze` inside the archive folder.
    folders.working = settings.value(QStringLiteral("folder_roboczy"),
                                     QDir(program.ArchiveFolder()).filePath(QStringLiteral("robocze")))
                          .toString();
    folders.removable = settings.value(QStringLiteral("folder_nosnika"), defaultRemovableFolder(program)).toString();
    folders.fileCopy = settings.value(QStringLiteral("folder_kopii"), defaultFileCopyFolder()).toString();
    return folders;
}

void saveBackupFolders(const shell::Program& program, const BackupFolders& folders)
{
    QSettings settings(settingsFile(program), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("kopie"));
    settings.setValue(QStringLiteral("folder_roboczy"), folders.working);
    settings.setValue(QStringLiteral("folder_nosnika"), folders.removable);
    // All three keys are always written; QSettings saves them to the file no later than its
    // destruction at the end of this function.
    settings.setValue(QStringLiteral("folder_kopii"), folders.fileCopy);
}

} // namespace backup
