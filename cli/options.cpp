/*
 * Parses the command line in two stages. parseGlobalOptions walks the leading arguments until the
 * first word that is not an option, or until a "--", and hands everything from there on over as
 * the command. A CommandArguments then consumes that command's own arguments: each option, flag
 * and positional it takes is removed from its list, so expectEnd can refuse whatever no one took.
 * Both stages accept "--name VALUE" and "--name=VALUE" through matchOption.
 */
#include "options.h"

#include "errors.h"

namespace cli {

namespace {

// Splits "--name=value" into name and value.
bool matchOption(const QString& arg, const QString& name, std::optional<QString>& inlineValue)
{
    // An exact match leaves the value to the next argument, so inlineValue is reset and the caller
    // sees no inline value.
    if (arg == name) {
        inlineValue.reset();
        return true;
    }
    // The '=' must follow the name directly, so "--companyX" does not match "--company". For
    // example, "--company=ABC" gives inlineValue "ABC", and "--company=" gives an empty string
    // rather than a missing value.
    if (arg.startsWith(name + QLatin1Char('='))) {
        inlineValue = arg.mid(name.size() + 1);
        return true;
    }
    return false;
}

} // namespace

GlobalOptions parseGlobalOptions(const QStringList& args)
{
    GlobalOptions options;
    qsizetype i = 0;
    // valueOf consumes the value by advancing the shared index i, so the loop's own ++i then lands
    // on the argument after the value. It throws when the option is the last argument.
    auto valueOf = [&](const QString& name, const std::optional<QString>& inlineValue) {
        if (inlineValue)
            return *inlineValue;
        if (i + 1 >= args.size())
            throw UsageError(QStringLiteral("Opcja %1 wymaga wartości.").arg(name));
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const QString& arg = args[i];
        std::optional<QString> inlineValue;
        if (matchOption(arg, QStringLiteral("--program-folder"), inlineValue)) {
            options.programFolder = valueOf(QStringLiteral("--program-folder"), inlineValue);
            // Only --program-folder refuses an empty value; an empty --company is kept as given.
            if (options.programFolder.isEmpty())
                throw UsageError(QStringLiteral("Opcja --program-folder wymaga nazwy folderu."));
        } else if (matchOption(arg, QStringLiteral("--company"), inlineValue)) {
            options.company = valueOf(QStringLiteral("--company"), inlineValue);
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == QLatin1String("--")) {
            // Skips the "--" itself, so it does not become part of the command.
            ++i;
            break;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            throw UsageError(QStringLiteral("Nieznana opcja: %1").arg(arg));
        } else {
            break;
        }
    }
    // When every argument was an option, i equals args.size() and the command list is empty.
    options.command = args.mid(i);
    return options;
}

std::optional<QString> CommandArguments::takeOption(const QString& name)
{
    // Only the first occurrence is taken. A repeated option stays in the list, and expectEnd later
    // refuses it as unknown.
    for (qsizetype i = 0; i < args_.size(); ++i) {
        std::optional<QString> inlineValue;
        if (!matchOption(args_[i], name, inlineValue))
            continue;
        if (inlineValue) {
            args_.removeAt(i);
            return inlineValue;
        }
        if (i + 1 >= args_.size())
            throw UsageError(QStringLiteral("Opcja %1 wymaga wartości.").arg(name));
        QString value = args_[i + 1];
        // Removes the name and its value together: ["--month", "3", "x"] leaves ["x"].
        args_.remove(i, 2);
        return value;
    }
    return std::nullopt;
}

bool CommandArguments::takeFlag(const QString& name)
{
    // removeOne drops only the first exact match, so "--name=value" is not taken as the flag.
    return args_.removeOne(name);
}

QString CommandArguments::takePositional(const QString& what)
{
    if (std::optional<QString> value = takeOptionalPositional())
        return *value;
    throw UsageError(QStringLiteral("Brak argumentu %1.").arg(what));
}

std::optional<QString> CommandArguments::takeOptionalPositional()
{
    if (args_.isEmpty())
        return std::nullopt;
    const QString& next = args_.first();
    // Positionals come from the front of the list, so options must be taken first; an option still
    // in front is reported as unknown. Only a "--" prefix is refused, so a word such as "-5"
    // passes as a positional.
    if (next.startsWith(QLatin1String("--")))
        throw UsageError(QStringLiteral("Nieznana opcja: %1").arg(next));
    return args_.takeFirst();
}

void CommandArguments::expectEnd() const
{
    if (args_.isEmpty())
        return;
    // The first leftover is named as an unknown option when it looks like one; otherwise every
    // leftover is listed.
    if (args_.first().startsWith(QLatin1String("--")))
        throw UsageError(QStringLiteral("Nieznana opcja: %1").arg(args_.first()));
    throw UsageError(QStringLiteral("Nadmiarowe argumenty: %1").arg(args_.join(QLatin1Char(' '))));
}

} // namespace cli
