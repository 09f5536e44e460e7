/*
 * Reads a parameter file as lines, builds its bytes back from lines, and writes them through a
 * temporary file only when they differ. ParameterFileLock serialises writers with a POSIX record
 * lock on a side file. Reading and building are inverse: lines joined with '\n' plus a final break
 * read back as the same lines.
 */
#include "shell/parameter_file.h"

#include "shell/code_page_1250.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace shell {

ParameterFileLock::ParameterFileLock(const QString& path)
{
    // When the lock file cannot be opened, fd_ stays negative and no lock is taken.
    fd_ = ::open(QFile::encodeName(path + QStringLiteral(".lck")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    // F_SETLKW waits until the first byte can be locked; a wait interrupted by a signal is
    // retried.
    while (fcntl(fd_, F_SETLKW, &lock) != 0 && errno == EINTR) {
    }
}

ParameterFileLock::~ParameterFileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing releases the lock
}

ParameterFileLines readParameterFileLines(const QString& path)
{
    ParameterFileLines result;
    QFile file(path);
    if (!file.exists())
        return result;
    result.found = true;
    result.size = file.size();
    if (result.size > ParameterFileSizeLimit) {
        result.tooLarge = true;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.readError = file.errorString();
        return result;
    }
    // Reading at most the limit keeps the text bounded even if the file grew after its size was
    // taken.
    result.lines = fromCodePage1250(file.read(ParameterFileSizeLimit)).split(QLatin1Char('\n'));
    for (QString& line : result.lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // For example, "a\nb\n" splits into a, b and an empty string; dropping that leaves two lines,
    // and an empty file leaves none.
    if (result.lines.last().isEmpty())
        result.lines.removeLast(); // the break after the last line
    return result;
}

QByteArray parameterFileBytes(const QStringList& lines)
{
    return toCodePage1250(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

QString writeParameterFileIfChanged(const QString& path, const QByteArray& bytes)
{
    const auto writeError = [&](const QString& why) {
        return QStringLiteral("Nie można zapisać pliku parametrów \"%1\": %2").arg(QDir::toNativeSeparators(path), why);
    };
    QFile current(path);
    // Comparing sizes first skips reading when they differ; a missing file fails to open and falls
    // through to writing.
    if (current.size() == bytes.size() && current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return {};
    current.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeError(file.errorString());
    file.write(bytes);
    if (!file.commit())
        return writeError(file.errorString());
    return {};
}

} // namespace shell
