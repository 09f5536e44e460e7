/*
 * Reads memory figures from Linux /proc/meminfo text. Each figure is the kilobyte number after its
 * label, and a kind number picks the figure or derived load to return. MemoryLoad reads the file
 * and caps the result to an int. An unreadable file or implausible totals give 0.
 */
#include "shell/memory_load.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace shell {

namespace {

qint64 kilobytes(const QString& text, const QString& name)
{
    // The label must start a line and be followed by a colon. A missing label gives -1, which the
    // swap figures below turn into 0.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+)").arg(name), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

long long memoryStatusFromMeminfo(const char* meminfo, int kind)
{
    const QString text = QString::fromLatin1(meminfo);
    const qint64 total = kilobytes(text, QStringLiteral("MemTotal"));
    const qint64 available = kilobytes(text, QStringLiteral("MemAvailable"));
    const qint64 swapTotal = std::max<qint64>(0, kilobytes(text, QStringLiteral("SwapTotal")));
    const qint64 swapFree = std::max<qint64>(0, kilobytes(text, QStringLiteral("SwapFree")));
    // Kind 1 and every other kind give 0 when the totals are missing or inconsistent.
    if (total <= 0 || available < 0 || available > total)
        return 0;
    switch (kind) {
    case 1:
        // This is the percentage in use, rounded half up. Total 1000 with 255 available gives used
        // 745 and (149000 + 1000) / 2000 = 75.
        return (200 * (total - available) + total) / (2 * total);
    case 2: return total;
    case 3: return available;
    case 4: return swapTotal;
    case 5: return swapFree;
    case 6: return total + swapTotal;
    case 7: return available + swapFree;
    default: return 0;
    }
}

int memoryLoadFromMeminfo(const char* meminfo)
{
    return static_cast<int>(memoryStatusFromMeminfo(meminfo, 1));
}

int MemoryLoad(int kind)
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const long long figure = memoryStatusFromMeminfo(file.readAll().constData(), kind);
    // Kilobyte figures above INT32_MAX are capped at INT32_MAX instead of wrapping.
    return static_cast<int>(std::min<long long>(figure, INT32_MAX));
}

} // namespace shell
