// The invoice phrases `formulki`: list, and add, modify and delete as the phrase window does.

#include "commands.h"
#include "errors.h"
#include "invoices/phrases.h"
#include "json_io.h"
#include "record_input.h"
#include "shell/program.h"

#include <QJsonArray>
#include <QJsonObject>

namespace cli {

namespace {

// These two names serve both as the output keys and as the only input fields the phrase window
// accepts.
const QString Symbol = QStringLiteral("Symbol");
const QString Formulka = QStringLiteral("Formulka");

QJsonObject toJson(const invoices::Phrase& p)
{
    return QJsonObject{{Symbol, p.symbol}, {Formulka, p.text}};
}

int list(CommandContext& context)
{
    context.args.expectEnd();
    QJsonArray array;
    // A temporary Phrases object serves the listing; each phrase becomes a {Symbol, Formulka}
    // object in catalogue order.
    for (const invoices::Phrase& p : invoices::Phrases(context.program).list())
        array.append(toJson(p));
    writeJson(context.out, array);
    return ExitSuccess;
}

// The field name is matched case-insensitively and the first match is returned. A present value
// that is not a string, null included, throws. nullopt means the field was left out, so the caller
// keeps the opening value.
std::optional<QString> textOf(const QJsonObject& object, const QString& field)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0) {
            if (!it.value().isString())
                throw UsageError(QStringLiteral("Pole %1 ma być tekstem.").arg(field));
            return it.value().toString();
        }
    return std::nullopt;
}

// Reads the JSON object from input, and allowOnlyFields refuses any other field. Each field left
// out keeps the opening phrase's value. For add, the opening phrase is value-initialised, so a
// field left out comes from that.
invoices::Phrase typedPhrase(CommandContext& context, const invoices::Phrase& opening)
{
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, {Symbol, Formulka}, QStringLiteral("okno formułki"));
    return {textOf(object, Symbol).value_or(opening.symbol), textOf(object, Formulka).value_or(opening.text)};
}

int add(CommandContext& context)
{
    context.args.expectEnd();
    invoices::Phrases phrases(context.program);
    // expectEnd has already run, so an argument error is reported before input is read.
    writeJson(context.out, toJson(phrases.add(typedPhrase(context, {}))));
    return ExitSuccess;
}

invoices::Phrase namedPhrase(CommandContext& context)
{
    // Looks the phrase up by its symbol, and expectEnd runs before the lookup, so extra arguments
    // are refused first.
    const QString symbol = context.args.takePositional(QStringLiteral("SYMBOL"));
    context.args.expectEnd();
    const std::optional<invoices::Phrase> phrase = invoices::Phrases(context.program).find(symbol);
    if (!phrase)
        throw Refusal(QStringLiteral("Nie ma formułki o symbolu „%1”.").arg(symbol));
    return *phrase;
}

int modify(CommandContext& context)
{
    const invoices::Phrase stored = namedPhrase(context);
    invoices::Phrases phrases(context.program);
    // The stored symbol is the key and the typed phrase carries the new values, so a Symbol field
    // in the input renames the phrase.
    writeJson(context.out, toJson(phrases.modify(stored.symbol, typedPhrase(context, stored))));
    return ExitSuccess;
}

int remove(CommandContext& context)
{
    // Prints nothing on success; an unknown symbol is refused by namedPhrase.
    invoices::Phrases(context.program).remove(namedPhrase(context).symbol);
    return ExitSuccess;
}

} // namespace

// Every phrase command needs a company.
CommandTable phraseCommands()
{
    const QString word = QStringLiteral("phrases");
    return {
        Command{.words = {word, QStringLiteral("list")},
                .summary = QStringLiteral("formułki do faktur (tabela formulki) jako tablica JSON"),
                .needsCompany = true,
                .run = list},
        Command{.words = {word, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje formułkę {\"Symbol\", \"Formulka\"} z wejścia"),
                .needsCompany = true,
                .run = add},
        Command{.words = {word, QStringLiteral("modify")},
                .arguments = QStringLiteral("SYMBOL"),
                .summary = QStringLiteral("zmienia symbol i treść formułki polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = modify},
        Command{.words = {word, QStringLiteral("delete")},
                .arguments = QStringLiteral("SYMBOL"),
                .summary = QStringLiteral("usuwa formułkę"),
                .needsCompany = true,
                .run = remove},
    };
}

} // namespace cli
