#include "shell/parameter_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace shell {

ParameterFileLock::ParameterFileLock(const QString& path)
{
    fd_ = ::open(QFile::encodeName(path + QStringLiteral(".lck")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    while (fcntl(fd_, F_SETLKW, &lock) != 0 && errno == EINTR) {
    }
}

ParameterFileLock::~ParameterFileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing releases the lock
}

QString writeParameterFileIfChanged(const QString& path, const QByteArray& bytes)
{
    const auto writeError = [&](const QString& why) {
        return QStringLiteral("Nie można zapisać pliku parametrów \"%1\": %2").arg(QDir::toNativeSeparators(path), why);
    };
    QFile current(path);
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
