/*
 * Reads and writes the contractor catalogue `kontrah`, opening a fresh cursor for each call.
 * ContractorOrder picks both an index name and the field that index keys on, so the two switches
 * must list the cases alike. Lookups position the cursor with findNearest on that index and then
 * compare the order field exactly. Every write goes through store. It first normalises and checks
 * the typed record with contractorInput. Then, inside a unit of work, it checks the NIP and
 * appends or edits the record.
 */
#include "catalogues/contractors.h"

#include "shell/company_catalogue.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace catalogues {

namespace {

const QString LP = QStringLiteral("LP");
const QString SODB = QStringLiteral("SODB");
const QString RODB = QStringLiteral("RODB");

// No cursor is kept between calls, so each method sees the table as it stands when called.
std::unique_ptr<store::Cursor> openContractors(shell::Program& program)
{
    return program.tables().open(store::Alias::RORODIROFIRMA, ContractorTable);
}

// A number of 0 or below is never looked up. add passes 0 to store to mean a new record, and that
// value must never match a stored contractor.
bool locate(store::Cursor& cursor, int lp)
{
    return lp > 0 && cursor.findKey({lp});
}

// Fields the editor keeps in capitals; the codes among them also without blanks around them.
const QStringList UpperCaseFields = {QStringLiteral("BANk"), QStringLiteral("KONTo"), QStringLiteral("UMOWA")};
// These go through shell::capitalCode rather than toUpper, so surrounding blanks are dropped
// before the length check.
const QStringList CodeFields = {QStringLiteral("RODB"), QStringLiteral("SODB"), QStringLiteral("SPLA")};
const QString PostalCode = QStringLiteral("Kod_poczt");
const QString PaymentTerm = QStringLiteral("DNIPLAT");

} // namespace

QStringList contractorOrderItems()
{
    return {QStringLiteral("Symbol"), QStringLiteral("NIP"), QStringLiteral("Nazwa")};
}

QString contractorOrderIndex(ContractorOrder order)
{
    switch (order) {
    case ContractorOrder::Symbol: return QStringLiteral("ixSymbol");
    case ContractorOrder::Nip: return QStringLiteral("ixNIP");
    case ContractorOrder::Name: return QStringLiteral("ixNazwa");
    }
    // Reached only for a value outside the enum; the empty index name is then handed to setIndex.
    return {};
}

QString contractorOrderField(ContractorOrder order)
{
    switch (order) {
    case ContractorOrder::Symbol: return SODB;
    case ContractorOrder::Nip: return RODB;
    case ContractorOrder::Name: return QStringLiteral("NAZOD");
    }
    // Reached only for a value outside the enum; match then compares against an empty field name.
    return {};
}

// Each part is trimmed but the separators are always added. A record with every part empty gives "
// ,  ".
QString ContractorAddress(const store::Record& c)
{
    return c.text(QStringLiteral("Kod_poczt")).trimmed() + QLatin1Char(' ') + c.text(QStringLiteral("Miejsce")).trimmed()
           + QStringLiteral(", ") + c.text(QStringLiteral("Ulica")).trimmed() + QLatin1Char(' ')
           + c.text(QStringLiteral("Nr_domu")).trimmed();
}

// Every value except the address is copied as stored, without trimming.
SelectedContractor contractorSelection(const store::Record& c)
{
    SelectedContractor s;
    s.symbol = c.text(SODB);
    s.nip = c.text(RODB);
    s.name = c.text(QStringLiteral("NAZOD"));
    s.secondName = c.text(QStringLiteral("KOMORKA"));
    s.address = ContractorAddress(c);
    s.payerSymbol = c.text(QStringLiteral("SPLA"));
    s.exportContractor = c.boolean(QStringLiteral("EXPORT"));
    s.business = c.boolean(QStringLiteral("Firma"));
    s.paymentMethod = c.text(QStringLiteral("ZAPLAT"));
    s.paymentDays = c.integer(QStringLiteral("DNIPLAT"));
    s.lp = c.integer(LP);
    return s;
}

const QStringList& contractorEditorFields()
{
    static const QStringList fields = {
        QStringLiteral("SODB"),     QStringLiteral("RODB"),    QStringLiteral("NAZOD"),   QStringLiteral("Kod_poczt"),
        QStringLiteral("Miejsce"),  QStringLiteral("Ulica"),   QStringLiteral("Nr_domu"), QStringLiteral("BANk"),
        QStringLiteral("KONTo"),    QStringLiteral("Uwagi"),   QStringLiteral("UMOWA"),   QStringLiteral("TEL1"),
        QStringLiteral("Tel2"),     QStringLiteral("FAX"),     QStringLiteral("Email"),   QStringLiteral("NAZWISKO"),
        QStringLiteral("SPLA"),     QStringLiteral("EXPORT"),  QStringLiteral("ODBIera"), QStringLiteral("KOMORKA"),
        QStringLiteral("ZAPLAT"),   QStringLiteral("DNIPLAT"), QStringLiteral("Firma"),
    };
    return fields;
}

store::Record contractorInput(const store::Record& input)
{
    store::Record r = input;
    // Fields that are not strings (EXPORT, Firma, DNIPLAT) skip this loop and pass through
    // unchanged. Null strings also skip it, so they stay null instead of becoming empty text.
    for (const QString& field : contractorEditorFields()) {
        const store::FieldDef& def = input.table().field(field);
        if (def.type != store::FieldType::String || input.isNull(field))
            continue;
        QString text = input.text(field);
        if (CodeFields.contains(field))
            text = shell::capitalCode(text);
        else if (UpperCaseFields.contains(field))
            text = text.toUpper();
        // The postal code is both checked and rewritten by the mask rule. Every other field is
        // only length-checked against its own width, after any capitalising.
        if (field == PostalCode)
            text = shell::postalCodeInput(text, field);
        else // every box of the editor takes as many characters as its field holds
            shell::checkTypedLength(text, def.width, field);
        r.setText(field, text);
    }
    // The term is checked after the loop, on the integer exactly as typed.
    shell::checkRange(input.integer(PaymentTerm), 0, LongestPaymentTerm, PaymentTerm);
    return r;
}

store::Record newContractorInput(const QString& nip)
{
    store::Record r(store::findTable(ContractorTable));
    r.setText(RODB, nip);
    r.setText(QStringLiteral("ZAPLAT"), QStringLiteral("gotówka"));
    r.setInteger(QStringLiteral("DNIPLAT"), 0);
    r.setBoolean(QStringLiteral("EXPORT"), false);
    r.setBoolean(QStringLiteral("Firma"), true);
    return r;
}

// Only "-" is removed; blanks and letter case stay as typed.
QString proposedSymbol(const QString& nip)
{
    QString symbol = nip;
    symbol.remove(QLatin1Char('-'));
    return symbol;
}

Contractors::Contractors(shell::Program& program) : program_(program) {}

// Records come out in index order, walking from first to end of file.
std::vector<store::Record> Contractors::list(ContractorOrder order) const
{
    auto cursor = openContractors(program_);
    cursor->setIndex(contractorOrderIndex(order));
    std::vector<store::Record> records;
    for (cursor->first(); !cursor->eof(); cursor->next())
        records.push_back(cursor->record());
    return records;
}

std::optional<store::Record> Contractors::find(int lp) const
{
    auto cursor = openContractors(program_);
    if (!locate(*cursor, lp))
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> Contractors::nearest(ContractorOrder order, const QString& text) const
{
    return match(order, text).nearest;
}

// The index search ignores letter case, but `exact` compares the order field with case. Typing
// "abc" against a stored "ABC" therefore stands on ABC with exact false, and the list opens. Only
// the following record is checked for ambiguity: with symbols "ABC", "ABC", "ABD", an exact "ABC"
// is ambiguous.
ContractorMatch Contractors::match(ContractorOrder order, const QString& text) const
{
    auto cursor = openContractors(program_);
    cursor->setIndex(contractorOrderIndex(order));
    cursor->findNearest({text});
    ContractorMatch result;
    // For an empty catalogue every member stays at its default.
    if (!cursor->hasRecord())
        return result;
    const QString field = contractorOrderField(order);
    result.nearest = cursor->record();
    result.exact = result.nearest->text(field) == text;
    if (result.exact) {
        cursor->next();
        result.ambiguous = !cursor->eof() && cursor->record().text(field) == text;
    }
    return result;
}

std::vector<store::Record> Contractors::withSymbol(const QString& symbol) const
{
    auto cursor = openContractors(program_);
    cursor->setIndex(contractorOrderIndex(ContractorOrder::Symbol));
    std::vector<store::Record> records;
    // Keys equal except for letter case lie next to each other on the index. The walk therefore
    // stops at the first key that differs ignoring case, and it keeps only exact-case matches: for
    // "ABC" among "abc", "ABC", "Abc", it keeps only "ABC".
    for (cursor->findNearest({symbol}); !cursor->eof() && cursor->hasRecord(); cursor->next()) {
        if (cursor->record().text(SODB).compare(symbol, Qt::CaseInsensitive) != 0)
            break;
        if (cursor->record().text(SODB) == symbol)
            records.push_back(cursor->record());
    }
    return records;
}

bool Contractors::isNipTaken(const QString& typedNip, int lp) const
{
    const QString nip = shell::capitalCode(typedNip);
    // No lookup is made when the normalised NIP is empty, so any number of contractors may leave
    // their NIP empty.
    if (nip.isEmpty())
        return false;
    auto cursor = openContractors(program_);
    cursor->setIndex(contractorOrderIndex(ContractorOrder::Nip));
    for (cursor->findNearest({nip}); !cursor->eof() && cursor->hasRecord(); cursor->next()) {
        const store::Record& r = cursor->record();
        if (r.text(RODB).compare(nip, Qt::CaseInsensitive) != 0)
            break;
        // The contractor being edited is skipped by its LP, so saving an unchanged NIP is not
        // refused.
        if (r.integer(LP) != lp)
            return true;
    }
    return false;
}

bool Contractors::isSymbolShared(const QString& symbol, int lp) const
{
    // Exact letter case counts here, as in withSymbol.
    for (const store::Record& r : withSymbol(symbol))
        if (r.integer(LP) != lp)
            return true;
    return false;
}

store::Record Contractors::add(const store::Record& input)
{
    return store(0, input);
}

store::Record Contractors::modify(int lp, const store::Record& input)
{
    // Without this check, modify(0) would reach store with 0 and append a new contractor instead
    // of changing one.
    if (lp <= 0)
        throw store::StoreError(QStringLiteral("W katalogu nie ma kontrahenta numer %1.").arg(lp));
    return store(lp, input);
}

store::Record Contractors::store(int lp, const store::Record& typed)
{
    // Normalising happens before the unit is opened, so an InputRefusal leaves no unit behind.
    const store::Record input = contractorInput(typed);
    auto cursor = openContractors(program_);
    // The NIP is checked inside the unit, so another program cannot take it in between.
    store::UnitOfWork work(cursor->databasePtr());
    if (isNipTaken(input.text(RODB), lp))
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"), DuplicateNipMessage);
    if (lp == 0) {
        cursor->append();
    } else {
        if (!locate(*cursor, lp))
            throw store::StoreError(QStringLiteral("W katalogu nie ma kontrahenta numer %1.").arg(lp));
        cursor->edit();
    }
    store::Record& r = cursor->buffer();
    // Only editor fields are written. On an edit, LP and the reserved fields keep their stored
    // values.
    for (const QString& field : contractorEditorFields())
        r.setValue(field, input.value(field));
    cursor->post();
    work.commit();
    // The record is returned as the cursor holds it after posting and committing.
    return cursor->record();
}

void Contractors::remove(int lp)
{
    auto cursor = openContractors(program_);
    // The record is found inside the unit, so another program's change cannot fall in between.
    store::UnitOfWork work(cursor->databasePtr());
    // An unknown number returns before commit, and nothing has been changed.
    if (!locate(*cursor, lp))
        return;
    cursor->remove();
    work.commit();
}

} // namespace catalogues
