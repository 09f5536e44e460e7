#include "month_option.h"

#include "errors.h"

namespace cli {

int takeMonth(CommandContext& context, int lowest)
{
    const std::optional<QString> text = context.args.takeOption(QStringLiteral("--month"));
    const QString range = QStringLiteral("%1..12").arg(lowest);
    if (!text)
        throw UsageError(QStringLiteral("Podaj miesiąc: --month %1.").arg(range));
    bool ok = false;
    const int month = text->toInt(&ok);
    if (!ok || month < lowest || month > 12)
        throw UsageError(QStringLiteral("--month przyjmuje miesiąc %1, podano %2.").arg(range, *text));
    return month;
}

} // namespace cli
