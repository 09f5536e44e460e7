#pragma once
// Cutting a file into numbered parts of a given size (for carrying a backup on small media) and
// joining the parts again.

#include <QString>
#include <QStringList>

namespace shell {

// Cuts `source` into parts named base (up to its first ".") + ".x01", ".x02", ... and ".zNN" for
// the last one, in `folder`; every part gets the source's modification time. An empty source
// gives no part. Returns the message for the user, empty when all went well:
// "Błąd odczytu pliku\n<source>", "Błąd czytania pliku", "Błąd tworzenia <part>".
QString SplitFile(const QString& source, const QString& folder, const QString& base, qint64 partSize);

// Concatenates the parts, in list order, from `folder` into `folder`/`target`, piece by piece.
// Returns the messages for the user, one per line, empty when all went well. A part that cannot be
// read whole is reported (what was read of it stays); a part that is not a regular file (a link,
// a device), failing to open the target or a part, or to write, stops the joining.
QString JoinFiles(const QStringList& names, const QString& folder, const QString& target);

} // namespace shell
