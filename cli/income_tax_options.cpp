/*
 * Checks the owner number the income-tax commands use: requireOwner looks it up through Owners and
 * throws a Refusal when it is absent. takeOwner reads the required --owner option, refuses text
 * that is not a positive integer, then confirms the owner exists before returning its number.
 */
#include "income_tax_options.h"

#include "errors.h"
#include "incometax/owners.h"

namespace cli {

store::Record requireOwner(shell::Program& program, int lp)
{
    const std::optional<store::Record> owner = incometax::Owners(program).find(lp);
    if (!owner)
        throw Refusal(QStringLiteral("Firma nie ma właściciela numer %1.").arg(lp));
    return *owner;
}

int takeOwner(CommandContext& context)
{
    const std::optional<QString> text = context.args.takeOption(QStringLiteral("--owner"));
    if (!text)
        throw UsageError(QStringLiteral("Podaj właściciela: --owner LP."));
    bool ok = false;
    const int lp = text->toInt(&ok);
    if (!ok || lp <= 0)
        throw UsageError(QStringLiteral("--owner przyjmuje numer właściciela (liczbę dodatnią), podano %1.").arg(*text));
    requireOwner(context.program, lp);
    return lp;
}

} // namespace cli
