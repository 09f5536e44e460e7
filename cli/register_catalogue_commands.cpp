// The catalogue of VAT register symbols `kat_rej`: list one side or both, and add, modify and
// delete a symbol as the catalogue window's editor and delete do.

#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "record_input.h"
#include "registers/register_catalogue.h"
#include "shell/program.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace cli {

namespace {

using registers::RegisterSide;

// The JSON keys of a symbol, used both by toJson for output and for matching input keys, where
// letter case does not matter.
const QString Strona = QStringLiteral("Strona");
const QString SymbRej = QStringLiteral("SYMB_REJ");
const QString Opis = QStringLiteral("OPIS");

// Turns a side code into a RegisterSide; a code sideFromCode does not know is a usage error
// quoting the text given.
RegisterSide sideOf(const QString& code)
{
    const auto side = registers::sideFromCode(code);
    if (!side)
        throw UsageError(QStringLiteral("Strona rejestru to S (sprzedaż) albo Z (zakupy), nie \"%1\".").arg(code));
    return *side;
}

// One output object per symbol; the side is written back as its code, so a listed object carries
// the same Strona key that add reads.
QJsonObject toJson(RegisterSide side, const registers::RegisterSymbol& s)
{
    return QJsonObject{{Strona, registers::sideCode(side)}, {SymbRej, s.symbol}, {Opis, s.description}};
}

// Sales symbols first, then purchase ones; each side in symbol order.
int list(CommandContext& context)
{
    const std::optional<QString> sideOption = context.args.takeOption(QStringLiteral("--side"));
    context.args.expectEnd();
    // Without --side both sides are listed, sales first; with it, only the named side is listed,
    // and sideOf refuses a bad code.
    std::vector<RegisterSide> sides{RegisterSide::Sales, RegisterSide::Purchase};
    if (sideOption)
        sides = {sideOf(*sideOption)};
    registers::RegisterCatalogue catalogue(context.program);
    QJsonArray array;
    for (RegisterSide side : sides)
        for (const registers::RegisterSymbol& s : catalogue.list(side))
            array.append(toJson(side, s));
    writeJson(context.out, array);
    return ExitSuccess;
}

// The text of a field the object names, if it names it.
std::optional<QString> textOf(const QJsonObject& object, const QString& field)
{
    // Keys are matched ignoring case, and the first match in the object's iteration order wins; a
    // matching key whose value is not a string is a usage error, not an absence.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0) {
            if (!it.value().isString())
                throw UsageError(QStringLiteral("Pole %1 ma być tekstem.").arg(field));
            return it.value().toString();
        }
    return std::nullopt;
}

// {"Strona": "S" or "Z", "SYMB_REJ": ..., "OPIS": ...}; the side and the symbol are required.
int add(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    // Unknown keys are refused before any field is read, so a misspelt field is never silently
    // ignored.
    allowOnlyFields(object, {Strona, SymbRej, Opis}, QStringLiteral("edytor katalogu rejestrów"));
    const std::optional<QString> sideText = textOf(object, Strona);
    const std::optional<QString> symbol = textOf(object, SymbRej);
    if (!sideText)
        throw UsageError(QStringLiteral("Brak pola Strona (S albo Z)."));
    // A symbol of only spaces counts as missing, though a symbol that passes is handed on
    // untrimmed.
    if (!symbol || symbol->trimmed().isEmpty())
        throw UsageError(QStringLiteral("Brak symbolu rejestru (pole SYMB_REJ)."));
    const RegisterSide side = sideOf(*sideText);
    registers::RegisterCatalogue catalogue(context.program);
    // A left-out OPIS becomes an empty description; the object written out is the one add returns.
    writeJson(context.out, toJson(side, catalogue.add(side, *symbol, textOf(object, Opis).value_or(QString()))));
    return ExitSuccess;
}

// The symbol named by the command's SIDE and SYMBOL arguments; refused when the side has none.
std::pair<RegisterSide, registers::RegisterSymbol> namedSymbol(CommandContext& context,
                                                               const registers::RegisterCatalogue& catalogue)
{
    // The side comes first, then the symbol, and nothing may follow them; e.g. `registers modify S
    // FV` looks up FV on the sales side.
    const RegisterSide side = sideOf(context.args.takePositional(QStringLiteral("SIDE (S albo Z)")));
    const QString symbol = context.args.takePositional(QStringLiteral("SYMBOL"));
    context.args.expectEnd();
    const std::optional<registers::RegisterSymbol> found = catalogue.find(side, symbol);
    if (!found)
        throw Refusal(QStringLiteral("W katalogu nie ma rejestru %1 po stronie %2.").arg(symbol, registers::sideCode(side)));
    return {side, *found};
}

// The editor opened on the symbol: {"SYMB_REJ": ..., "OPIS": ...}, each kept when left out.
int modify(CommandContext& context)
{
    // The catalogue is made first because namedSymbol looks the symbol up in it, and the same
    // catalogue then applies the change.
    registers::RegisterCatalogue catalogue(context.program);
    const auto [side, stored] = namedSymbol(context, catalogue);
    const QJsonObject object = readJsonObject(context.in);
    // Strona is not among the allowed keys here, so a symbol cannot move to the other side.
    allowOnlyFields(object, {SymbRej, Opis}, QStringLiteral("edytor katalogu rejestrów"));
    const QString symbol = textOf(object, SymbRej).value_or(stored.symbol);
    const QString description = textOf(object, Opis).value_or(stored.description);
    // The stored symbol identifies the entry; the new symbol may differ, renaming it, and the
    // object written back is what modify returns.
    writeJson(context.out, toJson(side, catalogue.modify(side, stored.symbol, symbol, description)));
    return ExitSuccess;
}

// The delete question answered yes; documents keep the symbol.
int remove(CommandContext& context)
{
    registers::RegisterCatalogue catalogue(context.program);
    const auto [side, stored] = namedSymbol(context, catalogue);
    // Removes under the symbol as stored, as found by namedSymbol, rather than as typed.
    catalogue.remove(side, stored.symbol);
    return ExitSuccess;
}

} // namespace

// Four commands under the word registers, every one needing a company; modify and delete take the
// side and symbol as positional arguments.
CommandTable registerCatalogueCommands()
{
    const QString registersWord = QStringLiteral("registers");
    return {
        Command{.words = {registersWord, QStringLiteral("list")},
                .arguments = QStringLiteral("[--side S|Z]"),
                .summary = QStringLiteral("symbole rejestrów VAT (tabela kat_rej) jednej strony albo obu jako tablica JSON"),
                .needsCompany = true,
                .run = list},
        Command{.words = {registersWord, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje symbol rejestru VAT podany obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = add},
        Command{.words = {registersWord, QStringLiteral("modify")},
                .arguments = QStringLiteral("S|Z SYMBOL"),
                .summary = QStringLiteral("zmienia symbol i opis rejestru VAT polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = modify},
        Command{.words = {registersWord, QStringLiteral("delete")},
                .arguments = QStringLiteral("S|Z SYMBOL"),
                .summary = QStringLiteral("usuwa symbol rejestru VAT"),
                .needsCompany = true,
                .run = remove},
    };
}

} // namespace cli
