/*
 * Cuts a backup into numbered part files in a folder, checks that the part files gathered in a
 * folder form a whole set, and joins them back into one file. writeBackupParts clears any earlier
 * set with removePartFiles, writes the whole backup to a temporary file, splits it and deletes the
 * temporary file. joinPartSet joins only what partSetComplete accepts, using the same name filter
 * as partFiles.
 */
#include "backup/diskette_parts.h"

#include "backup/backup_refusal.h"
#include "shell/file_split.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace backup {

int partsNeeded(qint64 size)
{
    // Rounds up, for example 1 440 001 bytes gives (1 440 001 + 1 439 999) / 1 440 000 = 2 parts,
    // and exactly 1 440 000 gives 1.
    return static_cast<int>((size + DiskettePartSize - 1) / DiskettePartSize);
}

QString tooManyPartsText()
{
    return QStringLiteral("Plik kopii przekracza dopuszczalny rozmiar do składowania na dyskietki. Wybierz zapisywanie "
                          "\"na dysk\"");
}

void removePartFiles(const QString& folder)
{
    const QDir dir(folder);
    for (int k = 1; k <= MaxDisketteParts; ++k) {
        // Only the last part is named ".z", so a seventh part is never ".x07".
        if (k < MaxDisketteParts)
            QFile::remove(dir.filePath(QStringLiteral("%1.x%2").arg(PartBaseName).arg(k, 2, 10, QLatin1Char('0'))));
        QFile::remove(dir.filePath(QStringLiteral("%1.z%2").arg(PartBaseName).arg(k, 2, 10, QLatin1Char('0'))));
    }
    QFile::remove(dir.filePath(JoinedFileName));
}

int writeBackupParts(const BackupArchive& archive, const QDateTime& time, const QString& folder)
{
    const BackupRecord record = archive.find(time);
    const int parts = partsNeeded(record.RozmiarPliku);
    // Checked before the folder is made, so a refused backup writes nothing.
    if (parts > MaxDisketteParts)
        throw BackupRefusal(tooManyPartsText());
    if (!QDir().mkpath(folder))
        throw BackupRefusal(QStringLiteral("Nie można utworzyć folderu %1.").arg(folder));
    // A leftover part would be counted by partSetComplete and joined into the wrong file.
    removePartFiles(folder);
    const QString whole = QDir(folder).filePath(PartBaseName + QStringLiteral(".tmp"));
    archive.writeArchive(time, whole);
    {
        // the parts carry the time the backup was made
        QFile file(whole);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(time, QFileDevice::FileModificationTime);
    }
    const QString problem = shell::SplitFile(whole, folder, PartBaseName, DiskettePartSize);
    // The temporary file is deleted whether or not splitting succeeded.
    QFile::remove(whole);
    if (!problem.isEmpty())
        throw BackupRefusal(problem);
    return parts;
}

QStringList partFiles(const QString& folder)
{
    // "kopiaaks.tmp" does not match, because its second character after the dot is not "0".
    static const QRegularExpression pattern(QStringLiteral("^kopiaaks\\..0.$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name))
        if (pattern.match(name).hasMatch())
            names << name;
    return names;
}

bool partSetComplete(const QString& folder)
{
    const QStringList names = partFiles(folder);
    int last = 0;
    for (const QString& name : names)
        if (name.mid(8, 3).compare(QLatin1String(".z0"), Qt::CaseInsensitive) == 0)
            last = name.mid(11, 1).toInt();
    return !names.isEmpty() && last == names.size();
}

QString joinPartSet(const QString& folder, const QString& target)
{
    if (!partSetComplete(folder))
        throw BackupRefusal(QStringLiteral("Kopia niekompletna"));
    const QString joined = target.isEmpty() ? QDir(folder).filePath(JoinedFileName) : target;
    QFile::remove(joined);
    QStringList parts;
    for (const QString& name : partFiles(folder))
        parts << QDir(folder).filePath(name);
    const QString problem = shell::JoinFiles(parts, QFileInfo(joined).absolutePath(), QFileInfo(joined).fileName());
    if (!problem.isEmpty()) {
        // Removed so that a half-joined file is not left behind.
        QFile::remove(joined);
        throw BackupRefusal(problem);
    }
    return joined;
}

QString backupFileName(const QDate& day)
{
    return QStringLiteral("%1%2%3%4.z01").arg(PartBaseName).arg(day.year()).arg(day.month()).arg(day.day());
}

} // namespace backup

namespace backup {

bool copyIntoFolder(const QString& file, const QString& folder)
{
    const QString target = QDir(folder).filePath(QFileInfo(file).fileName());
    const QString partial = target + QStringLiteral(".kopiowanie");
    QFile::remove(partial);
    if (!QFile::copy(file, partial))
        return false;
    // QFile::rename does not overwrite an existing file, so the old target is removed only after
    // the copy is whole.
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace backup
