#pragma once
// A backup carried on small removable media: cut into numbered parts of 1 440 000 bytes
// ("kopiaaks.x01", "kopiaaks.x02", …, the last one "kopiaaks.zNN" with NN the number of parts), at
// most seven of them, and joined again into "odtwaks.tmp" once every part has been gathered.

#include "backup/backup_archive.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace backup {

inline constexpr qint64 DiskettePartSize = 1'440'000;
inline constexpr int MaxDisketteParts = 7;
inline const QString PartBaseName = QStringLiteral("kopiaaks");
inline const QString JoinedFileName = QStringLiteral("odtwaks.tmp");

// How many parts a backup of this size needs (its size divided by the part size, rounded up).
int partsNeeded(qint64 size);

// The message for a backup that needs more than seven parts.
QString tooManyPartsText();

// Deletes the parts "kopiaaks.x01" … ".x06" and ".z01" … ".z07" and the joined file from the
// folder, where they exist.
void removePartFiles(const QString& folder);

// "Na dyskietkę": writes the backup as parts into the folder (created when missing), after
// removing the parts of an earlier set. Returns the number of parts. Refuses a backup needing
// more than seven parts, before writing anything.
int writeBackupParts(const BackupArchive& archive, const QDateTime& time, const QString& folder);

// The part files in a folder: names "kopiaaks." + any character + "0" + any character, in name
// order.
QStringList partFiles(const QString& folder);

// Whether the parts in the folder make a whole set: the number of part files equals the number
// of the last part ("kopiaaks.z0N").
bool partSetComplete(const QString& folder);

// Joins the parts of the folder, in name order, into `target` (by default the folder's
// "odtwaks.tmp") and returns its path. Refuses an incomplete set ("Kopia niekompletna"), a part
// that is not a regular file and a part that cannot be read; the parts are read piece by piece,
// never whole.
QString joinPartSet(const QString& folder, const QString& target = {});

// "Na dysk": the file name of a backup written out on that day, "kopiaaks" + year + month + day
// without leading zeros + ".z01" (kopiaaks200535.z01 on 5 March 2005).
QString backupFileName(const QDate& day);

} // namespace backup

namespace backup {

// Copies a file into a folder under its own name, replacing a file there only once the copy is
// whole. Returns whether it succeeded.
bool copyIntoFolder(const QString& file, const QString& folder);

} // namespace backup
