// The program parameters of "Param.par": showing them and changing one at a time.

#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "shell/program.h"
#include "shell/program_parameters.h"

#include <QJsonObject>
#include <QVariant>

#include <algorithm>

namespace cli {

namespace {

// The password is shown only as whether one is set, never its text or hash.
QJsonObject parametersToJson(const shell::ProgramParameters& p)
{
    // Money values go through variantToJson, as record fields do. ParamRok is trimmed, so the four
    // spaces that setParameter stores for an empty year show as an empty string.
    return QJsonObject{
        {QStringLiteral("ParamHas"), p.passwordIsSet()},
        {QStringLiteral("ParamRok"), p.ParamRok.trimmed()},
        {QStringLiteral("ParamWoj"), p.ParamWoj},
        {QStringLiteral("ParamKwo"), variantToJson(QVariant::fromValue(p.ParamKwo))},
        {QStringLiteral("ParamVAT"), variantToJson(QVariant::fromValue(p.ParamVAT))},
        {QStringLiteral("ParamVAT1"), variantToJson(QVariant::fromValue(p.ParamVAT1))},
        {QStringLiteral("ParamVAT2"), variantToJson(QVariant::fromValue(p.ParamVAT2))},
    };
}

int show(CommandContext& context)
{
    context.args.expectEnd();
    writeJson(context.out, parametersToJson(context.program.parameters()));
    return ExitSuccess;
}

// Checks one value as the parameters window does and sets it.
void setParameter(shell::ProgramParameters& p, const QString& key, const QString& value)
{
    // Keys are compared case-sensitively. A password longer than 10 characters is refused before
    // setPassword is reached.
    if (key == QStringLiteral("ParamHas")) {
        if (value.size() > 10)
            throw UsageError(QStringLiteral("Hasło może mieć najwyżej 10 znaków."));
        p.setPassword(value); // only spaces: no password
    } else if (key == QStringLiteral("ParamRok")) {
        // For example, " 2024 " trims to "2024" and is stored. Empty or all-space input stores
        // four spaces. "24" or "20a4" is refused.
        const QString year = value.trimmed();
        if (year.isEmpty())
            p.ParamRok = QStringLiteral("    ");
        else if (year.size() == 4 && std::all_of(year.begin(), year.end(), [](QChar c) { return c.isDigit(); }))
            p.ParamRok = year;
        else
            throw UsageError(QStringLiteral("Rok ewidencyjny musi mieć cztery cyfry albo pozostać pusty."));
    } else if (key == QStringLiteral("ParamWoj")) {
        // Trimming comes first, so spaces around the name do not count toward the 20-character
        // limit.
        const QString voivodeship = value.trimmed();
        if (voivodeship.size() > 20)
            throw UsageError(QStringLiteral("Województwo może mieć najwyżej 20 znaków."));
        p.ParamWoj = voivodeship;
    } else {
        // Any other key must name one of the four money parameters. The chained conditional picks
        // a pointer to that field, or nullptr for an unknown key, so one parse-and-store path
        // serves all four.
        Money* target = key == QStringLiteral("ParamKwo")    ? &p.ParamKwo
                        : key == QStringLiteral("ParamVAT")  ? &p.ParamVAT
                        : key == QStringLiteral("ParamVAT1") ? &p.ParamVAT1
                        : key == QStringLiteral("ParamVAT2") ? &p.ParamVAT2
                                                             : nullptr;
        if (!target)
            throw UsageError(QStringLiteral("Nieznany parametr %1; są: ParamHas ParamRok ParamWoj ParamKwo ParamVAT "
                                            "ParamVAT1 ParamVAT2.")
                                 .arg(key));
        // readDecimalText yields nullopt for text that is not a number; the target field is then
        // left as it was.
        const std::optional<Money> number = shell::readDecimalText(value);
        if (!number)
            throw UsageError(QStringLiteral("\"%1\" nie jest liczbą.").arg(value));
        *target = *number;
    }
}

int set(CommandContext& context)
{
    const QString key = context.args.takePositional(QStringLiteral("KLUCZ"));
    const QString value = context.args.takePositional(QStringLiteral("WARTOŚĆ"));
    context.args.expectEnd();
    // setParameter works on a copy. It may throw, and it does so before setParameters is called,
    // so a refused value never reaches the program.
    shell::ProgramParameters parameters = context.program.parameters();
    setParameter(parameters, key, value);
    context.program.setParameters(parameters);
    // An empty message means the save succeeded. Any other message becomes a Refusal, and nothing
    // is printed.
    const QString error = context.program.saveParameters();
    if (!error.isEmpty())
        throw Refusal(error);
    // Prints the parameters as the program holds them after the save, not the local copy.
    writeJson(context.out, parametersToJson(context.program.parameters()));
    return ExitSuccess;
}

} // namespace

CommandTable paramsCommands()
{
    return {
        Command{.words = {QStringLiteral("params"), QStringLiteral("show")},
                .summary = QStringLiteral("parametry programu (Param.par) jako obiekt JSON"),
                .run = show},
        Command{.words = {QStringLiteral("params"), QStringLiteral("set")},
                .arguments = QStringLiteral("KLUCZ WARTOŚĆ"),
                .summary = QStringLiteral("zmienia jeden parametr programu i zapisuje Param.par"),
                .run = set},
    };
}

} // namespace cli
