/*
 * Splits a file into fixed-size numbered parts and joins such parts back into one file, returning
 * any problem as a Polish message for the user rather than failing. SplitFile reads the whole
 * source into memory, then writes each slice to stem.xNN, the last one as stem.zNN, and gives
 * every part the source's modification time. JoinFiles appends the named parts from one folder in
 * list order through a 64 KiB buffer. It stops at the first part it cannot open or write.
 */
#include "shell/file_split.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace shell {

QString SplitFile(const QString& source, const QString& folder, const QString& base, qint64 partSize)
{
    // The stem is the base up to its first dot, so "kopia.tar.gz" gives "kopia".
    const QString stem = base.section(QLatin1Char('.'), 0, 0);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("Błąd odczytu pliku\n") + QDir::toNativeSeparators(source);
    const qint64 size = in.size();
    const QByteArray bytes = in.readAll();
    // Getting fewer bytes than the size reported at opening counts as a read error.
    if (bytes.size() < size)
        return QStringLiteral("Błąd czytania pliku");
    // An empty source or a part size that is not positive writes nothing and still reports no
    // message.
    if (size == 0 || partSize <= 0)
        return {};
    const QDateTime modified = QFileInfo(source).lastModified();
    // Ceiling division: 2500 bytes in parts of 1000 give 3 parts, named .x01, .x02 and .z03. Past
    // 99 parts the number simply grows wider.
    const qint64 count = (size + partSize - 1) / partSize;
    for (qint64 k = 1; k <= count; ++k) {
        const QString extension = QStringLiteral(".%1%2")
                                      .arg(k == count ? QLatin1Char('z') : QLatin1Char('x'))
                                      .arg(k, 2, 10, QLatin1Char('0'));
        const QString partPath = QDir(folder).filePath(stem + extension);
        QFile part(partPath);
        // mid clamps the last slice to what remains, 500 bytes in that example.
        const QByteArray chunk = bytes.mid((k - 1) * partSize, partSize);
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate) || part.write(chunk) != chunk.size())
            return QStringLiteral("Błąd tworzenia ") + QDir::toNativeSeparators(partPath);
        part.flush(); // written before the time is set, so closing does not change it
        part.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    return {};
}

QString JoinFiles(const QStringList& names, const QString& folder, const QString& target)
{
    const QString targetPath = QDir(folder).filePath(target);
    QFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("Błąd otwarcia pliku\n") + QDir::toNativeSeparators(targetPath);
    QStringList messages;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        // Only a regular file is a part: a link, a device or a pipe could be read without end.
        const QFileInfo info(path);
        QFile part(path);
        // A path that does not exist passes this check and is reported when it fails to open.
        if (info.isSymLink() || (info.exists() && !info.isFile())) {
            messages << QStringLiteral("Błąd otwarcia pliku\n") + QDir::toNativeSeparators(path)
                            + QStringLiteral("\n(to nie jest zwykły plik)");
            break;
        }
        if (!part.open(QIODevice::ReadOnly)) {
            messages << QStringLiteral("Błąd otwarcia pliku\n") + QDir::toNativeSeparators(path);
            break;
        }
        // Read piece by piece, never more than the part's size when it was opened.
        const qint64 expected = part.size();
        qint64 copied = 0;
        bool written = true;
        while (copied < expected) {
            const qint64 read = part.read(buffer.data(), std::min<qint64>(buffer.size(), expected - copied));
            // A part that ends early keeps the bytes already copied. It is reported below, and
            // joining goes on with the next part.
            if (read <= 0)
                break;
            if (out.write(buffer.constData(), read) != read) {
                written = false;
                break;
            }
            copied += read;
        }
        if (!written) {
            messages << QStringLiteral("Błąd zapisu do ") + QDir::toNativeSeparators(targetPath);
            break;
        }
        if (copied < expected)
            messages << QStringLiteral("Błąd czytania pliku");
    }
    // The target is kept even after an error and holds whatever was written to it.
    out.close();
    return messages.join(QLatin1Char('\n'));
}

} // namespace shell
