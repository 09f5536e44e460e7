/*
 * Reads, normalizes, checks and writes the single firma record of the open company.
 * saveCompanyData normalizes the typed record. Inside one unit of work it compares that record
 * with the normalized stored one, so only changed values are checked. It then appends or edits,
 * copies every field by index and commits. The field rule tables are built once on first use,
 * keyed by lower-case names, so lookups ignore case, and both read paths give an empty record of
 * the table when it has no row.
 */
#include "shell/company_data.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/unit_of_work.h"

#include <QHash>
#include <QSet>

namespace shell {

namespace {

const QString Firma = QStringLiteral("firma");

const QSet<QString>& capitalsFields()
{
    static const QSet<QString> fields = [] {
        QSet<QString> set;
        for (const char* name : {"Nazwa", "Wojewod", "Powiat", "Gmina", "Miejsce", "Ulica", "Dom", "Lokal",
                                 "Poczta", "Skrytka", "Kod", "WojewodProw", "PowiatProw", "GminaProw",
                                 "KodProw", "MiejsceProw", "UlicaProw", "DomProw", "LokalProw", "PocztaProw",
                                 "SkrytkaProw", "NazwaSkrot", "Bank", "LK", "NrBank", "NrKonta"})
            set.insert(QString::fromLatin1(name).toLower());
        return set;
    }();
    return fields;
}

const QHash<QString, int>& typedLengths()
{
    static const QHash<QString, int> lengths = [] {
        QHash<QString, int> map;
        const auto put = [&map](std::initializer_list<const char*> names, int length) {
            for (const char* name : names)
                map.insert(QString::fromLatin1(name).toLower(), length);
        };
        // A field absent here gets 0 from companyTypedLength, which checkCompanyInput takes as no
        // limit.
        put({"Nazwa"}, 80);
        put({"Wojewod", "Powiat", "Gmina", "Miejsce", "Ulica", "Poczta", "WojewodProw", "PowiatProw", "GminaProw",
             "MiejsceProw", "UlicaProw", "PocztaProw"},
            20);
        put({"Dom", "Lokal", "Skrytka", "DomProw", "LokalProw", "SkrytkaProw"}, 5);
        put({"Telefon"}, 30);
        put({"Fax", "Telex"}, 10);
        put({"Email"}, 40);
        put({"NumRej"}, 15);
        put({"NIP", "Pelnomocnik"}, 25);
        put({"NazwaSkrot"}, 60);
        put({"REGON"}, 35);
        put({"RodzDzial"}, 40);
        put({"KGN", "EKD"}, 8);
        put({"Bank"}, 30);
        put({"NrKonta"}, 35);
        put({"NrBank"}, 8);
        put({"LK"}, 2);
        put({"Organ", "Rejestr"}, 60); // as the registration body catalogue holds them
        return map;
    }();
    return lengths;
}

const QStringList PostalCodeFields = {QStringLiteral("Kod"), QStringLiteral("KodProw")};
const QStringList TaxOfficeCodeFields = {QStringLiteral("USkod"), QStringLiteral("USkodProw")};
const QStringList TrimmedFields = {QStringLiteral("NIP"), QStringLiteral("REGON")};

// Compares by the field's declared type; every other type, strings included, is compared as text.
bool sameValue(const store::Record& a, const store::Record& b, const QString& field)
{
    switch (a.table().field(field).type) {
    case store::FieldType::Boolean: return a.boolean(field) == b.boolean(field);
    case store::FieldType::Integer:
    case store::FieldType::SmallInt: return a.integer(field) == b.integer(field);
    default: return a.text(field) == b.text(field);
    }
}

// The record as typed, refused where the window's controls would not have let it through; the
// stored record tells which values the user changed (a stored value that no longer fits its box
// may be saved again as it is).
void checkCompanyInput(const store::Record& stored, const store::Record& typed)
{
    // Any difference in these three fields is refused, whatever the new value.
    for (const QString& field : {QStringLiteral("Ryczalt"), QStringLiteral("NrFakt"), QStringLiteral("H")})
        if (!sameValue(stored, typed, field))
            throw InputRefusal(field, QStringLiteral("Pola %1 nie zmienia się w danych firmy.").arg(field));
    for (const store::FieldDef& field : typed.table().fields) {
        const int length = companyTypedLength(field.name);
        // Only a changed text is measured, so a stored value longer than its box can be saved
        // again untouched.
        if (length > 0 && typed.text(field.name) != stored.text(field.name))
            checkTypedLength(typed.text(field.name), length, field.name);
    }
    // Postal and tax office codes are checked against the postal mask only when they changed.
    for (const QString& field : PostalCodeFields + TaxOfficeCodeFields)
        if (typed.text(field) != stored.text(field))
            postalCodeInput(typed.text(field), field);
    if (typed.integer(QStringLiteral("LpKsiegi")) != stored.integer(QStringLiteral("LpKsiegi")))
        checkRange(typed.integer(QStringLiteral("LpKsiegi")), 0, HighestLedgerStartNumber, QStringLiteral("LpKsiegi"));
}

} // namespace

int companyTypedLength(const QString& fieldName)
{
    return typedLengths().value(fieldName.toLower(), 0);
}

bool isUnchangeableCompanyField(const QString& fieldName)
{
    for (const char* name : {"Ryczalt", "NrFakt", "H"})
        if (fieldName.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isCapitalsCompanyField(const QString& fieldName)
{
    return capitalsFields().contains(fieldName.toLower());
}

store::Record normalizedCompanyRecord(const store::Record& record)
{
    store::Record result = record;
    const auto& fields = record.table().fields;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const store::FieldDef& field = fields[static_cast<size_t>(i)];
        // Only String fields change; a null value stays null rather than becoming empty text.
        if (field.type != store::FieldType::String)
            continue;
        const QVariant value = record.value(i);
        if (value.isNull())
            continue;
        QString text = value.toString();
        if (isCapitalsCompanyField(field.name))
            text = text.toUpper();
        // NIP and REGON lose the blanks around them through trimmedCode.
        if (TrimmedFields.contains(field.name, Qt::CaseInsensitive))
            text = trimmedCode(text);
        result.setValue(i, text);
    }
    for (const QString& field : PostalCodeFields + TaxOfficeCodeFields) {
        // A code that does not fit the mask stays as it is here; saving refuses it when changed.
        const QString text = result.text(field);
        // A code that fits the mask once trimmed, such as " 00-950 ", is stored trimmed as
        // "00-950".
        if (fitsPostalMask(text.trimmed()))
            result.setText(field, text.trimmed());
    }
    // An empty postal code, or one that is only a dash (the masked blank trims to "-"), becomes
    // EmptyPostalCode; tax office codes are not filled.
    for (const QString& field : PostalCodeFields)
        if (result.text(field).trimmed().isEmpty() || result.text(field).trimmed() == QLatin1String("-"))
            result.setText(field, EmptyPostalCode);
    return result;
}

store::Record readCompanyData(Program& program)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, Firma);
    if (cursor->isEmpty())
        return store::Record(&cursor->table());
    return cursor->record();
}

store::Record loadCompanyData(Program& program)
{
    store::Record record = readCompanyData(program);
    program.setCompanyRecord(record);
    return record;
}

store::Record saveCompanyData(Program& program, const store::Record& record)
{
    const store::Record values = normalizedCompanyRecord(record);
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, Firma);
    store::UnitOfWork work(cursor->databasePtr());
    // Against the normalized stored record, a value that differs only in case or surrounding
    // blanks does not count as a change; with no row, every value is compared with an empty
    // record.
    checkCompanyInput(cursor->isEmpty() ? store::Record(&cursor->table()) : normalizedCompanyRecord(cursor->record()),
                      values);
    // The check runs before append or edit, so a refusal throws before the buffer is touched.
    if (cursor->isEmpty())
        cursor->append();
    else
        cursor->edit();
    const auto count = static_cast<int>(values.table().fields.size());
    // Copies by position, so the given record must have the same firma field layout as the
    // cursor's table.
    for (int i = 0; i < count; ++i)
        cursor->buffer().setValue(i, values.value(i));
    cursor->post();
    work.commit();
    // Read back after post, so the program keeps what the store actually holds, such as texts cut
    // to their widths.
    const store::Record stored = cursor->record();
    program.setCompanyRecord(stored);
    return stored;
}

} // namespace shell
