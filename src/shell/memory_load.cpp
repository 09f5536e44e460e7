#include "shell/memory_load.h"

#include <QFile>
#include <QRegularExpression>

namespace shell {

namespace {

qint64 kilobytes(const QString& text, const QString& name)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+)").arg(name), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

int memoryLoadFromMeminfo(const char* meminfo)
{
    const QString text = QString::fromLatin1(meminfo);
    const qint64 total = kilobytes(text, QStringLiteral("MemTotal"));
    const qint64 available = kilobytes(text, QStringLiteral("MemAvailable"));
    if (total <= 0 || available < 0 || available > total)
        return 0;
    return static_cast<int>((200 * (total - available) + total) / (2 * total));
}

int MemoryLoad()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return memoryLoadFromMeminfo(file.readAll().constData());
}

} // namespace shell
