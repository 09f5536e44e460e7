/*
 * Reads --month and checks that it lies in lowest..12, throwing UsageError with the allowed range
 * and the text given.
 */
#include "month_option.h"

#include "errors.h"

namespace cli {

namespace {

int monthOf(const QString& text, int lowest)
{
    bool ok = false;
    const int month = text.toInt(&ok);
    if (!ok || month < lowest || month > 12)
        throw UsageError(QStringLiteral("--month przyjmuje miesiąc %1..12, podano %2.").arg(lowest).arg(text));
    return month;
}

} // namespace

int takeMonth(CommandContext& context, int lowest)
{
    const std::optional<QString> text = context.args.takeOption(QStringLiteral("--month"));
    if (!text)
        throw UsageError(QStringLiteral("Podaj miesiąc: --month %1..12.").arg(lowest));
    return monthOf(*text, lowest);
}

int takeOptionalMonth(CommandContext& context)
{
    const std::optional<QString> text = context.args.takeOption(QStringLiteral("--month"));
    // A missing --month gives 0, which for ledger list means the whole table.
    return text ? monthOf(*text, 1) : 0;
}

} // namespace cli
