/*
 * Checks, stores and deletes the company's owners together with the records that hang on them, and
 * reads and checks their monthly shares. add and change pass the typed record through ownerInput
 * before opening a unit of work, then copy every field except the auto-increment number by
 * position. add also creates twelve month records for the new number, and remove deletes the
 * owner's sources and month records before the owner, each in one unit of work. The share field
 * names and their positions in the owners table are found once and kept in statics.
 */
#include "incometax/owners.h"

#include "catalogues/tax_offices.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <array>

namespace incometax {

namespace {

// Describes one text box: its field, the longest text checkTypedLength accepts, and whether
// ownerInput turns it into capitals.
struct TypedField {
    const char* name;
    int length;
    bool capitals;
};

// The dialog's text boxes in the order of its groups.
constexpr TypedField TextFields[] = {
    {"Nazwisko", 25, true},  {"Imie1", 15, true},      {"Imie2", 15, true},     {"PESEL", 11, true},
    {"NIP", 13, true},       {"MIEJSC_UR", 20, true},  {"NAZWA_RODU", 30, true}, {"IMIE_O", 15, true},
    {"IMIE_M", 15, true},    {"NUMER_DOK", 9, true},   {"OBYWATEL", 22, true},  {"MIEJSC_ZAM", 20, true},
    {"ULICA", 20, true},     {"NR_DOMU", 10, true},    {"NR_MIESZK", 10, true}, {"POCZTA", 20, true},
    {"GMINA", 20, true},     {"POWIAT", 20, true},     {"WOJEWOD", 20, true},   {"TELEFON", 20, false},
    {"Email", 40, false},    {"BankLK", 2, true},      {"BankNr", 8, true},     {"BankNrKonta", 35, true},
};

std::unique_ptr<store::Cursor> openTable(shell::Program& program, const QString& table)
{
    return program.tables().open(store::Alias::RORODIROFIRMA, table);
}

// A number of 0 or less is refused without a search; the index is switched to Lp so that findKey
// looks up the owner's number.
bool locateOwner(store::Cursor& owners, int lp)
{
    if (lp <= 0)
        return false;
    owners.setIndexFields(QStringLiteral("Lp"));
    return owners.findKey({lp});
}

QString unknownOwner(int lp)
{
    return QStringLiteral("Nie ma właściciela numer %1.").arg(lp);
}

// Deletes every record of the cursor's range (its order leading with the owner's number).
void removeOwnersRecords(store::Cursor& cursor, int lp)
{
    // The range limits the cursor to the owner's records, and the loop ends once the range holds
    // no record.
    cursor.setRange({lp}, {lp});
    while (cursor.hasRecord() && !cursor.eof())
        cursor.remove();
}

} // namespace

const QString& ownerShareField(int month)
{
    // Built once: the shares are read for every owner in every computation and check.
    static const std::array<QString, 12> names = [] {
        std::array<QString, 12> built;
        for (int m = 1; m <= 12; ++m)
            built[static_cast<size_t>(m - 1)] = QStringLiteral("UDZIAL") + QString::number(m).rightJustified(2, QLatin1Char('0'));
        return built;
    }();
    // Month 1 gives "UDZIAL01" and month 12 gives "UDZIAL12"; at() throws std::out_of_range for a
    // month outside 1 … 12.
    return names.at(static_cast<size_t>(month - 1));
}

float ownerShare(const store::Record& owner, int month)
{
    // The shares are read for every owner and month: their positions are found once.
    static const store::TableDef* const table = store::findTable(OwnersTable);
    static const std::array<int, 12> positions = [] {
        std::array<int, 12> found{};
        for (int m = 1; m <= 12; ++m)
            found[static_cast<size_t>(m - 1)] = table->fieldIndex(ownerShareField(m));
        return found;
    }();
    // The cached positions hold only for the owners table definition, so a record of any other
    // definition is read by field name instead.
    if (&owner.table() != table)
        return static_cast<float>(owner.real(ownerShareField(month)));
    return static_cast<float>(owner.value(positions.at(static_cast<size_t>(month - 1))).toDouble());
}

void computeOwnerFields(store::Record& owner)
{
    // Any RODZ_DOK other than "D" shows "Paszport".
    owner.setCalculated(QStringLiteral("Dokument"), owner.text(QStringLiteral("RODZ_DOK")) == QLatin1String("D")
                                                        ? QStringLiteral("Dowód osob")
                                                        : QStringLiteral("Paszport"));
    // Each part is trimmed, but both blanks are always added: surname X and first name Y with no
    // second name give "X Y " with a trailing blank.
    owner.setCalculated(QStringLiteral("NazwiskoImie12"),
                        owner.text(QStringLiteral("Nazwisko")).trimmed() + QLatin1Char(' ')
                            + owner.text(QStringLiteral("Imie1")).trimmed() + QLatin1Char(' ')
                            + owner.text(QStringLiteral("Imie2")).trimmed());
}

// The text boxes come first in TextFields order, then DATA_UR, RODZ_DOK, PLEC, KOD_POCZT, SKARB
// and Kwota_Wolna, then the twelve shares.
QStringList ownerTypedFields()
{
    QStringList fields;
    for (const TypedField& f : TextFields)
        fields << QString::fromLatin1(f.name);
    fields << QStringLiteral("DATA_UR") << QStringLiteral("RODZ_DOK") << QStringLiteral("PLEC")
           << QStringLiteral("KOD_POCZT") << QStringLiteral("SKARB") << QStringLiteral("Kwota_Wolna");
    for (int month = 1; month <= 12; ++month)
        fields << ownerShareField(month);
    return fields;
}

store::Record newOwnerRecord(shell::Program& program, const QString& currentOffice)
{
    store::Record owner(store::findTable(OwnersTable));
    owner.setText(QStringLiteral("RODZ_DOK"), QStringLiteral("D"));
    owner.setText(QStringLiteral("PLEC"), QStringLiteral("M"));
    // With an empty province list, WOJEWOD keeps the record's initial value.
    const QStringList& provinces = program.lists().VoivodeshipList;
    if (!provinces.isEmpty())
        owner.setText(QStringLiteral("WOJEWOD"), provinces.first());
    owner.setText(QStringLiteral("OBYWATEL"), QStringLiteral("POLSKIE"));
    for (int month = 1; month <= 12; ++month)
        owner.setValue(ownerShareField(month), 0.0);
    owner.setMoney(QStringLiteral("Kwota_Wolna"), program.parameters().ParamKwo);
    owner.setText(QStringLiteral("SKARB"), currentOffice);
    return owner;
}

store::Record ownerInput(shell::Program& program, const store::Record& typed)
{
    // Starting from a copy lets fields not handled below, such as DATA_UR, pass through as typed.
    store::Record owner = typed;
    for (const TypedField& f : TextFields) {
        const QString name = QString::fromLatin1(f.name);
        const QString text = f.capitals ? typed.text(name).toUpper() : typed.text(name);
        // The length is checked on the text after it is put in capitals, and the codes below are
        // trimmed only after this check, so surrounding blanks count against the box.
        shell::checkTypedLength(text, f.length, name);
        owner.setText(name, text);
    }
    for (const char* code : {"PESEL", "NIP", "BankLK", "BankNr", "BankNrKonta"})
        owner.setText(QString::fromLatin1(code), shell::trimmedCode(owner.text(QString::fromLatin1(code))));
    owner.setText(QStringLiteral("KOD_POCZT"),
                  shell::postalCodeInput(typed.text(QStringLiteral("KOD_POCZT")), QStringLiteral("KOD_POCZT")));

    // The value is trimmed and put in capitals before the test, so " d" is accepted and stored as
    // "D".
    const QString kind = typed.text(QStringLiteral("RODZ_DOK")).trimmed().toUpper();
    if (kind != QLatin1String("D") && kind != QLatin1String("P"))
        throw shell::InputRefusal(QStringLiteral("RODZ_DOK"),
                                  QStringLiteral("Pole RODZ_DOK przyjmuje \"D\" (dowód osobisty) albo \"P\" (paszport)."));
    owner.setText(QStringLiteral("RODZ_DOK"), kind);
    const QString sex = typed.text(QStringLiteral("PLEC")).trimmed().toUpper();
    if (sex != QLatin1String("M") && sex != QLatin1String("K"))
        throw shell::InputRefusal(QStringLiteral("PLEC"),
                                  QStringLiteral("Pole PLEC przyjmuje \"M\" (mężczyzna) albo \"K\" (kobieta)."));
    owner.setText(QStringLiteral("PLEC"), sex);

    for (int month = 1; month <= 12; ++month) {
        const QString field = ownerShareField(month);
        const double share = typed.real(field);
        // The negated test refuses a NaN as well as any value outside 0 … 100.
        if (!(share >= 0 && share <= 100))
            throw shell::InputRefusal(field, QStringLiteral("Pole %1 przyjmuje udział od 0 do 100 %, podano %2.")
                                                 .arg(field)
                                                 .arg(share));
        owner.setValue(field, share);
    }
    // Kwota_Wolna is only checked; the typed amount stays in the copy.
    typed.money(QStringLiteral("Kwota_Wolna")).checkInputLimit(QStringLiteral("Kwota_Wolna"));

    const QString office = typed.text(QStringLiteral("SKARB")).trimmed();
    // An empty office is allowed; any other must be a postal code that the tax-office catalogue
    // finds, and it is stored trimmed.
    if (!office.isEmpty() && !catalogues::TaxOffices(program).findByPostalCode(office))
        throw shell::InputRefusal(QStringLiteral("SKARB"),
                                  QStringLiteral("Pole SKARB: w katalogu nie ma urzędu skarbowego o kodzie %1.").arg(office));
    owner.setText(QStringLiteral("SKARB"), office);
    return owner;
}

void copyShareForward(store::Record& owner, int month)
{
    // Month 3 copies its share into months 4 … 12; month 12 copies nothing.
    const QVariant share = owner.value(ownerShareField(month));
    for (int later = month + 1; later <= 12; ++later)
        owner.setValue(ownerShareField(later), share);
}

QString ownerSharesMessage(const std::vector<store::Record>& owners)
{
    // Each addition is rounded back to float and compared exactly with 100.0f, so a month whose
    // rounded sum lands slightly off 100 still gets a line; an empty owner list gives twelve
    // "mniejsze" lines.
    float sums[12] = {};
    for (const store::Record& owner : owners)
        for (int month = 1; month <= 12; ++month)
            sums[month - 1] = sums[month - 1] + ownerShare(owner, month); // stored back in single precision
    QString message;
    for (int month = 1; month <= 12; ++month) {
        const float sum = sums[month - 1];
        if (sum > 100.0f)
            message += QStringLiteral("Udziały w miesiącu %1 są większe od 100%. Popraw udziały !!!\r\n").arg(month);
        else if (sum < 100.0f)
            message += QStringLiteral("Udziały w miesiącu %1 są mniejsze od 100%. Popraw udziały !!!\r\n").arg(month);
    }
    return message;
}

Owners::Owners(shell::Program& program) : program_(program) {}

std::vector<store::Record> Owners::list() const
{
    auto cursor = openTable(program_, OwnersTable);
    cursor->setCalcFields(computeOwnerFields);
    return cursor->readAll();
}

std::optional<store::Record> Owners::find(int lp) const
{
    auto cursor = openTable(program_, OwnersTable);
    cursor->setCalcFields(computeOwnerFields);
    if (!locateOwner(*cursor, lp))
        return std::nullopt;
    return cursor->record();
}

QString Owners::sharesMessage() const
{
    return ownerSharesMessage(list());
}

store::Record Owners::add(const store::Record& typed)
{
    // The input is checked before the unit of work begins, so a refusal writes nothing.
    const store::Record input = ownerInput(program_, typed);
    auto owners = openTable(program_, OwnersTable);
    store::UnitOfWork work(owners->databasePtr());
    owners->append();
    // Fields are copied by position, skipping the auto-increment Lp, so the owner's number is read
    // back from the posted record.
    for (int field = 0; field < static_cast<int>(input.table().fields.size()); ++field)
        if (input.table().fields[static_cast<size_t>(field)].type != store::FieldType::AutoInc)
            owners->buffer().setValue(field, input.value(field));
    owners->post();
    const int lp = owners->record().integer(QStringLiteral("Lp"));
    auto months = openTable(program_, MonthDataTable);
    // The twelve month records carry only the owner and the month; their other fields keep the
    // record's initial values.
    for (int month = 1; month <= 12; ++month) {
        months->append();
        months->buffer().setInteger(QStringLiteral("LpSpolki"), lp);
        months->buffer().setInteger(QStringLiteral("MC"), month);
        months->post();
    }
    work.commit();
    // The owner is read again after the commit so the returned record has its calculated fields.
    return *find(lp);
}

store::Record Owners::change(int lp, const store::Record& typed)
{
    const store::Record input = ownerInput(program_, typed);
    auto owners = openTable(program_, OwnersTable);
    store::UnitOfWork work(owners->databasePtr());
    // The owner is looked up inside the unit, so an unknown number is refused with a StoreError
    // before anything is written.
    if (!locateOwner(*owners, lp))
        throw store::StoreError(unknownOwner(lp));
    owners->edit();
    // Every field except Lp is overwritten, so the typed record must carry all fields, not only
    // the changed ones.
    for (int field = 0; field < static_cast<int>(input.table().fields.size()); ++field)
        if (input.table().fields[static_cast<size_t>(field)].type != store::FieldType::AutoInc)
            owners->buffer().setValue(field, input.value(field));
    owners->post();
    work.commit();
    return *find(lp);
}

void Owners::remove(int lp)
{
    auto owners = openTable(program_, OwnersTable);
    store::UnitOfWork work(owners->databasePtr());
    if (!locateOwner(*owners, lp))
        throw store::StoreError(unknownOwner(lp));
    // Sources and month records are deleted first, inside the same unit as the owner.
    auto sources = openTable(program_, SourcesTable);
    removeOwnersRecords(*sources, lp);
    auto months = openTable(program_, MonthDataTable);
    removeOwnersRecords(*months, lp);
    owners->remove();
    work.commit();
}

} // namespace incometax
