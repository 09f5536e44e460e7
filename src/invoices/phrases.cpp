/*
 * Reads and writes the phrase table through a cursor that each call opens afresh from the
 * program's tables. Reads turn records into Phrase values. add and modify first normalise and
 * width-check the typed phrase. Then, inside a UnitOfWork, they test for a duplicate symbol, write
 * both fields, post and commit, and return the record the cursor holds after posting.
 */
#include "invoices/phrases.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace invoices {

namespace {

const QString Symbol = QStringLiteral("Symbol");
const QString Formulka = QStringLiteral("Formulka");

std::unique_ptr<store::Cursor> openPhrases(shell::Program& program)
{
    return program.tables().open(store::Alias::RORODIROFIRMA, PhraseTable);
}

Phrase phraseOf(const store::Record& r)
{
    return Phrase{r.text(Symbol), r.text(Formulka)};
}

Phrase phraseInput(const Phrase& typed)
{
    // Widths are checked after normalising, so the limits apply to the symbol and text as they
    // will be stored.
    Phrase p{shell::capitalCode(typed.symbol), store::withoutControlCharacters(typed.text, true)};
    shell::checkTypedLength(p.symbol, PhraseSymbolWidth, Symbol);
    shell::checkTypedLength(p.text, PhraseWidth, Formulka);
    return p;
}

[[noreturn]] void refuseDuplicate()
{
    throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"), DuplicatePhraseMessage);
}

} // namespace

std::vector<Phrase> Phrases::list() const
{
    auto cursor = openPhrases(program_);
    std::vector<Phrase> all;
    for (cursor->first(); !cursor->eof(); cursor->next())
        all.push_back(phraseOf(cursor->record()));
    return all;
}

std::optional<Phrase> Phrases::find(const QString& symbol) const
{
    auto cursor = openPhrases(program_);
    if (!cursor->findKey({symbol}))
        return std::nullopt;
    return phraseOf(cursor->record());
}

std::optional<Phrase> Phrases::nearest(const QString& text) const
{
    auto cursor = openPhrases(program_);
    cursor->findNearest({text});
    if (!cursor->hasRecord())
        return std::nullopt;
    return phraseOf(cursor->record());
}

Phrase Phrases::add(const Phrase& typed)
{
    const Phrase p = phraseInput(typed);
    auto cursor = openPhrases(program_);
    store::UnitOfWork work(cursor->databasePtr());
    if (cursor->findKey({p.symbol}))
        refuseDuplicate();
    cursor->append();
    cursor->buffer().setText(Symbol, p.symbol);
    cursor->buffer().setText(Formulka, p.text);
    cursor->post();
    work.commit();
    return phraseOf(cursor->record());
}

Phrase Phrases::modify(const QString& symbol, const Phrase& typed)
{
    const Phrase p = phraseInput(typed);
    auto cursor = openPhrases(program_);
    store::UnitOfWork work(cursor->databasePtr());
    // A symbol left unchanged skips the duplicate test, which would otherwise find the phrase
    // itself. This search runs before the one below because each findKey moves the cursor, and the
    // edit must start on the old record.
    if (p.symbol != symbol && cursor->findKey({p.symbol}))
        refuseDuplicate();
    if (!cursor->findKey({symbol}))
        throw store::StoreError(QStringLiteral("Nie ma formułki o symbolu „%1”.").arg(symbol));
    cursor->edit();
    cursor->buffer().setText(Symbol, p.symbol);
    cursor->buffer().setText(Formulka, p.text);
    cursor->post();
    work.commit();
    return phraseOf(cursor->record());
}

void Phrases::remove(const QString& symbol)
{
    auto cursor = openPhrases(program_);
    store::UnitOfWork work(cursor->databasePtr());
    // An unknown symbol is no error: the call returns without deleting or committing.
    if (!cursor->findKey({symbol}))
        return;
    cursor->remove();
    work.commit();
}

} // namespace invoices
