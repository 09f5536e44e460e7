/*
 * Reads a command's single positional KEY as a record's creation moment, rejecting trailing
 * arguments and unreadable text with a UsageError (exit 2).
 */
#include "creation_moment_argument.h"

#include "errors.h"
#include "shell/creation_moment.h"

namespace cli {

QDateTime takeCreationMoment(CommandContext& context, const QString& field)
{
    const QString text = context.args.takePositional(QStringLiteral("KLUCZ"));
    context.args.expectEnd();
    const std::optional<QDateTime> moment = shell::readCreationMoment(text);
    // The message names the field the key stands for: DataZal unless the caller passes another.
    if (!moment)
        throw UsageError(QStringLiteral("KLUCZ to chwila wprowadzenia zapisu (%1) tak, jak wypisuje ją list, "
                                        "na przykład 2026-03-05T10:15:30.250; podano %2.")
                             .arg(field, text));
    return *moment;
}

} // namespace cli
