/*
 * Keeps register symbols in kat_rej, with the side's code in Strona. Each operation opens a fresh
 * cursor that openSide limits to one side's range. Lookups use the key formed by the side code and
 * the normalized symbol. add and modify go through store, which checks lengths, then within one
 * unit of work refuses duplicates, edits or appends, posts and commits. remove deletes within a
 * unit of its own.
 */
#include "registers/register_catalogue.h"

#include "shell/company_catalogue.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace registers {

namespace {

const QString Strona = QStringLiteral("Strona");
const QString SymbRej = QStringLiteral("SYMB_REJ");
const QString Opis = QStringLiteral("OPIS");

std::unique_ptr<store::Cursor> openSide(shell::Program& program, RegisterSide side)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, RegisterCatalogueTable);
    // The range runs from the side code to itself, so the cursor sees exactly the records of that
    // side.
    cursor->setRange({sideCode(side)}, {sideCode(side)});
    return cursor;
}

RegisterSymbol fromRecord(const store::Record& r)
{
    return {r.text(SymbRej), r.text(Opis)};
}

bool locate(store::Cursor& cursor, RegisterSide side, const QString& symbol)
{
    // The symbol is normalized before the key lookup, so a differently typed form of a stored
    // symbol still finds it.
    return cursor.findKey({sideCode(side), normalizedRegisterSymbol(symbol)});
}

} // namespace

QString sideCode(RegisterSide side)
{
    return side == RegisterSide::Purchase ? QStringLiteral("Z") : QStringLiteral("S");
}

std::optional<RegisterSide> sideFromCode(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    if (c == QLatin1String("S"))
        return RegisterSide::Sales;
    if (c == QLatin1String("Z"))
        return RegisterSide::Purchase;
    return std::nullopt;
}

QStringList registerSideNames()
{
    return {QStringLiteral("Rejestry sprzedaży"), QStringLiteral("Rejestry zakupów")};
}

QString normalizedRegisterSymbol(const QString& symbol)
{
    // left cuts to the four-character width after capitalCode.
    return shell::capitalCode(symbol).left(RegisterSymbolWidth);
}

RegisterCatalogue::RegisterCatalogue(shell::Program& program) : program_(program) {}

std::vector<RegisterSymbol> RegisterCatalogue::list(RegisterSide side) const
{
    auto cursor = openSide(program_, side);
    std::vector<RegisterSymbol> symbols;
    for (cursor->first(); !cursor->eof(); cursor->next())
        symbols.push_back(fromRecord(cursor->record()));
    return symbols;
}

std::optional<RegisterSymbol> RegisterCatalogue::find(RegisterSide side, const QString& symbol) const
{
    auto cursor = openSide(program_, side);
    if (!locate(*cursor, side, symbol))
        return std::nullopt;
    return fromRecord(cursor->record());
}

std::optional<RegisterSymbol> RegisterCatalogue::nearest(RegisterSide side, const QString& text) const
{
    auto cursor = openSide(program_, side);
    if (cursor->isEmpty())
        return std::nullopt;
    // The search key is the text in capitals and is not cut to the symbol width.
    cursor->findNearest({sideCode(side), text.toUpper()});
    // When the search falls past the side's last record, the cursor moves back to that last
    // record, so a non-empty side always yields a symbol.
    if (!cursor->hasRecord() || cursor->eof())
        cursor->last();
    return fromRecord(cursor->record());
}

bool RegisterCatalogue::isTaken(RegisterSide side, const QString& symbol, const std::optional<QString>& changing) const
{
    const QString wanted = normalizedRegisterSymbol(symbol);
    // When modifying, keeping the record's own symbol, even typed differently, is not counted as a
    // duplicate.
    if (changing && normalizedRegisterSymbol(*changing) == wanted)
        return false;
    return find(side, wanted).has_value();
}

RegisterSymbol RegisterCatalogue::add(RegisterSide side, const QString& symbol, const QString& description)
{
    return store(side, std::nullopt, symbol, description);
}

RegisterSymbol RegisterCatalogue::modify(RegisterSide side, const QString& oldSymbol, const QString& symbol,
                                         const QString& description)
{
    return store(side, oldSymbol, symbol, description);
}

RegisterSymbol RegisterCatalogue::store(RegisterSide side, const std::optional<QString>& oldSymbol, const QString& symbol,
                                        const QString& description)
{
    // Lengths are checked before any unit opens, so an over-long entry writes nothing. A
    // description of up to 60 characters passes here and is cut to 40 when stored.
    shell::checkTypedLength(shell::capitalCode(symbol), RegisterSymbolWidth, SymbRej);
    shell::checkTypedLength(description, RegisterDescriptionTyped, Opis);
    auto cursor = openSide(program_, side);
    // The symbol is checked inside the unit, so another program cannot take it in between.
    store::UnitOfWork work(cursor->databasePtr());
    // isTaken looks the symbol up through find on its own cursor, under this unit.
    if (isTaken(side, symbol, oldSymbol))
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"), DuplicateRegisterMessage);
    if (oldSymbol) {
        // A missing old symbol throws before commit, leaving the unit uncommitted.
        if (!locate(*cursor, side, *oldSymbol))
            throw store::StoreError(QStringLiteral("W katalogu nie ma rejestru %1.").arg(*oldSymbol));
        cursor->edit();
    } else {
        cursor->append();
        // Strona is set only on a new record; an edited record keeps its side.
        cursor->buffer().setText(Strona, sideCode(side));
    }
    store::Record& r = cursor->buffer();
    r.setText(SymbRej, normalizedRegisterSymbol(symbol));
    r.setText(Opis, description.left(RegisterDescriptionWidth));
    cursor->post();
    work.commit();
    // Returns the record as posted, so the caller sees the normalized symbol and the shortened
    // description.
    return fromRecord(cursor->record());
}

void RegisterCatalogue::remove(RegisterSide side, const QString& symbol)
{
    auto cursor = openSide(program_, side);
    // The record is found inside the unit, so another program's change cannot fall in between.
    store::UnitOfWork work(cursor->databasePtr());
    // Removing a symbol that is not there returns quietly without committing.
    if (!locate(*cursor, side, symbol))
        return;
    cursor->remove();
    work.commit();
}

} // namespace registers
