/*
 * Keeps the tax office catalogue `urzedy`. The BANK field packs two values: the bank name, padded
 * or cut to 28 characters, followed by the VAT account's two check digits. composeBank builds that
 * field on write. computeTaxOfficeFields, set on every cursor opened here, and taxOfficeInputFrom
 * split it back. Offices are addressed by Lp, and store keeps their postal codes unique within a
 * unit of work.
 */
#include "catalogues/tax_offices.h"

#include "shell/company_catalogue.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace catalogues {

namespace {

const QString Table = QStringLiteral("urzedy");
const QString PostalCodeIndex = QStringLiteral("ixKodPoczty");
// This width is where BANK splits into the bank name and the VAT check digits.
constexpr int BankNameWidth = 28;

std::unique_ptr<store::Cursor> openOffices(shell::Program& program)
{
    auto cursor = program.tables().open(store::Alias::RORODIRO, Table);
    // With this set, every record read through the cursor carries Bank28 and BankLKVAT.
    cursor->setCalcFields(computeTaxOfficeFields);
    return cursor;
}

// The office numbered `lp`, found by its number in one query.
bool locate(store::Cursor& cursor, int lp)
{
    if (lp <= 0)
        return false;
    // Lookups by number switch the cursor's key to Lp, whatever index was set before.
    cursor.setIndexFields(QStringLiteral("Lp"));
    return cursor.findKey({lp});
}

} // namespace

QString composeBank(const QString& bankName, const QString& vatCheckDigits)
{
    // Truncation is on, so a longer name is cut. "NBP" with digits "12" gives "NBP", 25 blanks and
    // "12": 30 characters in all.
    return bankName.trimmed().leftJustified(BankNameWidth, QLatin1Char(' '), true) + vatCheckDigits;
}

void computeTaxOfficeFields(store::Record& office)
{
    const QString bank = office.text(QStringLiteral("BANK"));
    office.setCalculated(QStringLiteral("Bank28"), bank.left(BankNameWidth));
    // mid returns an empty string when BANK is 28 characters or shorter.
    office.setCalculated(QStringLiteral("BankLKVAT"), bank.mid(BankNameWidth, 2));
}

QString incomeTaxAccount(const store::Record& office)
{
    // The three fields are joined as stored, without trimming.
    return office.text(QStringLiteral("BankLK")) + QLatin1Char('-') + office.text(QStringLiteral("NrBank"))
           + QLatin1Char('-') + office.text(QStringLiteral("KONTODOCH"));
}

QString vatAccount(const store::Record& office)
{
    // The check digits come from positions 28 and 29 of BANK, not from a field of their own.
    return office.text(QStringLiteral("BANK")).mid(BankNameWidth, 2) + QLatin1Char('-')
           + office.text(QStringLiteral("NrBank")) + QLatin1Char('-') + office.text(QStringLiteral("KONTOVAT"));
}

SelectedTaxOffice taxOfficeSelection(const store::Record& office)
{
    return {office.text(QStringLiteral("MIEJSC_US")), office.text(QStringLiteral("URZAD")),
            office.text(QStringLiteral("KOD_POCZT"))};
}

TaxOfficeInput taxOfficeInput(const TaxOfficeInput& typed)
{
    TaxOfficeInput in;
    // Each box is uppercased before its length is counted. The field name given to the check is
    // the editor box's name, which is why the calculated Bank28 and BankLKVAT appear.
    const auto box = [](const QString& text, int length, const char* field) {
        const QString upper = text.toUpper();
        shell::checkTypedLength(upper, length, QString::fromLatin1(field));
        return upper;
    };
    in.town = box(typed.town, 20, "MIEJSC_US");
    in.name = box(typed.name, 25, "URZAD");
    in.street = box(typed.street, 20, "ULICA");
    in.houseNumber = box(typed.houseNumber, 5, "NR_DOMU");
    const QString code = shell::postalCodeInput(typed.postalCode, QStringLiteral("KOD_POCZT"));
    // A code left empty is stored as the blank mask, which has the same shape as "99-999".
    in.postalCode = code.isEmpty() ? QStringLiteral("  -   ") : code;
    in.bankName = box(typed.bankName, BankNameWidth, "Bank28");
    in.incomeCheckDigits = box(typed.incomeCheckDigits, 2, "BankLK");
    in.bankNumber = box(typed.bankNumber, 8, "NrBank");
    in.incomeAccount = box(typed.incomeAccount, 35, "KONTODOCH");
    in.vatCheckDigits = box(typed.vatCheckDigits, 2, "BankLKVAT");
    in.vatAccount = box(typed.vatAccount, 35, "KONTOVAT");
    return in;
}

TaxOfficeInput newTaxOfficeInput()
{
    TaxOfficeInput input;
    input.bankName = QStringLiteral("NBP");
    return input;
}

TaxOfficeInput taxOfficeInputFrom(const store::Record& office)
{
    const QString bank = office.text(QStringLiteral("BANK"));
    TaxOfficeInput input;
    input.town = office.text(QStringLiteral("MIEJSC_US"));
    input.name = office.text(QStringLiteral("URZAD"));
    input.street = office.text(QStringLiteral("ULICA"));
    input.houseNumber = office.text(QStringLiteral("NR_DOMU"));
    input.postalCode = office.text(QStringLiteral("KOD_POCZT"));
    // The name keeps its padding blanks here; composeBank trims it again on write, so editing and
    // saving keeps the same BANK.
    input.bankName = bank.left(BankNameWidth);
    input.incomeCheckDigits = office.text(QStringLiteral("BankLK"));
    input.bankNumber = office.text(QStringLiteral("NrBank"));
    input.incomeAccount = office.text(QStringLiteral("KONTODOCH"));
    input.vatCheckDigits = bank.mid(BankNameWidth, 2);
    input.vatAccount = office.text(QStringLiteral("KONTOVAT"));
    return input;
}

TaxOffices::TaxOffices(shell::Program& program) : program_(program) {}

std::vector<store::Record> TaxOffices::list() const
{
    auto cursor = openOffices(program_);
    std::vector<store::Record> records;
    for (; !cursor->eof(); cursor->next())
        records.push_back(cursor->record());
    return records;
}

std::vector<store::Record> TaxOffices::listByPostalCode() const
{
    auto cursor = openOffices(program_);
    cursor->setIndex(PostalCodeIndex);
    std::vector<store::Record> records;
    for (; !cursor->eof(); cursor->next())
        records.push_back(cursor->record());
    return records;
}

// The result is the office's Lp rather than the record. Without byPostalCode the cursor keeps the
// key it was opened with.
std::optional<int> TaxOffices::nearest(bool byPostalCode, const QString& text) const
{
    auto cursor = openOffices(program_);
    if (byPostalCode)
        cursor->setIndex(PostalCodeIndex);
    cursor->findNearest({text});
    if (!cursor->hasRecord())
        return std::nullopt;
    return cursor->record().integer(QStringLiteral("Lp"));
}

std::optional<store::Record> TaxOffices::findByPostalCode(const QString& postalCode) const
{
    auto cursor = openOffices(program_);
    cursor->setIndex(PostalCodeIndex);
    if (!cursor->findKey({postalCode}))
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> TaxOffices::find(int lp) const
{
    auto cursor = openOffices(program_);
    if (!locate(*cursor, lp))
        return std::nullopt;
    return cursor->record();
}

bool TaxOffices::isPostalCodeTaken(const QString& postalCode, int lp) const
{
    const std::optional<store::Record> hit = findByPostalCode(postalCode);
    // With lp 0 any office holding the code counts; otherwise the office being changed is
    // excepted.
    return hit && (lp == 0 || hit->integer(QStringLiteral("Lp")) != lp);
}

store::Record TaxOffices::add(const TaxOfficeInput& input)
{
    return store(0, input);
}

store::Record TaxOffices::change(int lp, const TaxOfficeInput& input)
{
    return store(lp, input);
}

// lp 0 appends a new office. Any other number, negative ones included, must name an existing
// office, or a StoreError is raised.
store::Record TaxOffices::store(int lp, const TaxOfficeInput& typed)
{
    const TaxOfficeInput input = taxOfficeInput(typed);
    auto cursor = openOffices(program_);
    // The postal code is checked inside the unit, so another program cannot take it in between.
    store::UnitOfWork work(cursor->databasePtr());
    if (isPostalCodeTaken(input.postalCode, lp))
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, ErrorCaption, DuplicatePostalCodeMessage);
    if (lp == 0) {
        cursor->append();
    } else {
        if (!locate(*cursor, lp))
            throw store::StoreError(QStringLiteral("W katalogu nie ma urzędu numer %1.").arg(lp));
        cursor->edit();
    }
    store::Record& r = cursor->buffer();
    r.setText(QStringLiteral("MIEJSC_US"), input.town);
    r.setText(QStringLiteral("URZAD"), input.name);
    r.setText(QStringLiteral("KOD_POCZT"), input.postalCode);
    r.setText(QStringLiteral("ULICA"), input.street);
    r.setText(QStringLiteral("NR_DOMU"), input.houseNumber);
    r.setText(QStringLiteral("BankLK"), input.incomeCheckDigits);
    r.setText(QStringLiteral("NrBank"), input.bankNumber);
    r.setText(QStringLiteral("KONTODOCH"), input.incomeAccount);
    r.setText(QStringLiteral("KONTOVAT"), input.vatAccount);
    // The packed BANK is rebuilt from the bank name and the VAT check digits on every save.
    r.setText(QStringLiteral("BANK"), composeBank(input.bankName, input.vatCheckDigits));
    cursor->post();
    work.commit();
    return cursor->record();
}

void TaxOffices::remove(int lp)
{
    auto cursor = openOffices(program_);
    // The record is found inside the unit, so another program's change cannot fall in between.
    store::UnitOfWork work(cursor->databasePtr());
    // An unknown number returns before commit, and nothing has been changed.
    if (!locate(*cursor, lp))
        return;
    cursor->remove();
    work.commit();
}

} // namespace catalogues
