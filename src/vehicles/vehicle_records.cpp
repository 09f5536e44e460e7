/*
 * Checks and stores the trips and cost documents of the working year. The free functions build a
 * new record's editor input and turn typed input into what is stored. VehicleRecords reads and
 * writes the one table its kind selects, through cursors on the company database. A record is
 * identified by its creation moment: add assigns it, and modify and remove locate the record by
 * it. Each write calls commit on its UnitOfWork only after the cursor has posted or removed the
 * row.
 */
#include "vehicles/vehicle_records.h"

#include "ledger/ledger_operations.h"
#include "shell/creation_moment.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"
#include "vehicles/route_catalogue.h"
#include "vehicles/vehicle_catalogue.h"

#include <QDate>

#include <algorithm>

namespace vehicles {

namespace {

// A typed amount of a document as it is stored: within the input limit, to the grosz.
Money documentAmount(const store::Record& input, const QString& field)
{
    // The typed amount is tested against the input limit before rounding, so an amount that is too
    // large is refused rather than rounded.
    const Money amount = input.money(field);
    amount.checkInputLimit(field);
    // Rounded to whole grosze, with halves moving away from zero: 12.345 becomes 12.35 and -12.345
    // becomes -12.35.
    return amount.roundedTo(100, Rounding::HalfAwayFromZero);
}

void setEditorFields(VehicleRecordKind kind, store::Record& target, const store::Record& checked)
{
    // Only the editor's fields are copied. MC and the creation moment in the target are left
    // alone, which is how modify keeps a record's month.
    for (const QString& field : recordEditorFields(kind))
        target.setValue(field, checked.value(field));
    // Brutto is not among the editor fields because recordInput computes it. Without this line a
    // document's gross would never be written.
    if (kind == VehicleRecordKind::Costs)
        target.setMoney(QStringLiteral("Brutto"), checked.money(QStringLiteral("Brutto")));
}

} // namespace

QString noRecordMessage(VehicleRecordKind kind, const QDateTime& created)
{
    return (kind == VehicleRecordKind::Trips ? QStringLiteral("W ewidencji nie ma przejazdu wprowadzonego %1.")
                                             : QStringLiteral("W ewidencji nie ma dokumentu wprowadzonego %1."))
        .arg(shell::creationMomentText(created));
}

QString recordTable(VehicleRecordKind kind)
{
    return kind == VehicleRecordKind::Trips ? TripTable : CostTable;
}

QString chooseMonthMessage(VehicleRecordKind kind)
{
    return kind == VehicleRecordKind::Trips ? QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać przejazd")
                                            : QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać dokument");
}

const QStringList& recordEditorFields(VehicleRecordKind kind)
{
    static const QStringList trips{QStringLiteral("DZIEN"), QStringLiteral("NRREJ"), QStringLiteral("NRKOL"),
                                   QStringLiteral("Start"), QStringLiteral("Stop"),  QStringLiteral("CEL"),
                                   QStringLiteral("KM")};
    static const QStringList costs{QStringLiteral("DZIEN"), QStringLiteral("NRREJ"), QStringLiteral("NRDok"),
                                   QStringLiteral("Opis"),  QStringLiteral("Netto"), QStringLiteral("VAT")};
    return kind == VehicleRecordKind::Trips ? trips : costs;
}

int daysInMonth(int workingYear, int month)
{
    // A working year of zero or below means none is set. It is refused here before any QDate is
    // built from it.
    if (workingYear <= 0)
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"),
                                      ledger::NoWorkingYearMessage);
    // The result depends on the year: (2024, 2) gives 29 and (2023, 2) gives 28.
    return QDate(workingYear, month, 1).daysInMonth();
}

int preparedDay(int lastUsedDay, int workingYear, int month)
{
    // The lower bound also turns a last-used day of 0 into 1. Example: (31, 2023, 2) is clamped to
    // 28.
    return std::clamp(lastUsedDay, 1, daysInMonth(workingYear, month));
}

store::Record newRecordInput(VehicleRecordKind kind, const std::optional<store::Record>& current, int day)
{
    // The record is built on the table's own layout, so every field the editor and setEditorFields
    // touch exists in it.
    store::Record input(store::findTable(recordTable(kind)));
    input.setInteger(QStringLiteral("DZIEN"), day);
    // Only the vehicle (and, for documents, the description) is carried over from the current row.
    // Numbers, route and amounts start empty or zero.
    input.setText(QStringLiteral("NRREJ"), current ? current->text(QStringLiteral("NRREJ")) : QString());
    if (kind == VehicleRecordKind::Trips) {
        input.setInteger(QStringLiteral("KM"), 0);
    } else {
        input.setText(QStringLiteral("Opis"), current ? current->text(QStringLiteral("Opis")) : QString());
        input.setMoney(QStringLiteral("Netto"), Money());
        input.setMoney(QStringLiteral("VAT"), Money());
    }
    return input;
}

store::Record recordInput(VehicleRecordKind kind, const store::Record& input, int month, int workingYear)
{
    // Zero means no month was chosen. It is tested before the range check so the user gets the
    // "choose a month" message instead of a range refusal.
    if (month == 0)
        throw shell::InputRefusal(QStringLiteral("MC"), chooseMonthMessage(kind));
    shell::checkRange(month, 1, 12, QStringLiteral("MC"));
    // The day range depends on both the month and the working year, so 29 February passes only in
    // a leap year.
    shell::checkRange(input.integer(QStringLiteral("DZIEN")), 1, daysInMonth(workingYear, month), QStringLiteral("DZIEN"));
    store::Record checked = input;
    const QString plate = shell::capitalCode(input.text(QStringLiteral("NRREJ")));
    // PlateWidth is the catalogue field's own width, so a trip or document cannot hold a number
    // longer than a vehicle's.
    shell::checkTypedLength(plate, PlateWidth, QStringLiteral("NRREJ"));
    checked.setText(QStringLiteral("NRREJ"), plate);
    if (kind == VehicleRecordKind::Trips) {
        const QString number = shell::capitalCode(input.text(QStringLiteral("NRKOL")));
        shell::checkTypedLength(number, 2, QStringLiteral("NRKOL"));
        checked.setText(QStringLiteral("NRKOL"), number);
        // Start, Stop, CEL and KM are checked by checkRouteInput. They keep their typed values in
        // `checked`, since only NRKOL is rewritten here.
        checkRouteInput(input);
    } else {
        const QString number = shell::capitalCode(input.text(QStringLiteral("NRDok")));
        shell::checkTypedLength(number, 20, QStringLiteral("NRDok"));
        checked.setText(QStringLiteral("NRDok"), number);
        shell::checkTypedLength(input.text(QStringLiteral("Opis")), 40, QStringLiteral("Opis"));
        const Money net = documentAmount(input, QStringLiteral("Netto"));
        const Money vat = documentAmount(input, QStringLiteral("VAT"));
        checked.setMoney(QStringLiteral("Netto"), net);
        checked.setMoney(QStringLiteral("VAT"), vat);
        // Gross is the sum of the already rounded net and VAT, so the three printed amounts always
        // add up. Example: 100.004 and 23.005 are stored as 100.00, 23.01 and 123.01.
        checked.setMoney(QStringLiteral("Brutto"), net + vat);
    }
    return checked;
}

VehicleRecords::VehicleRecords(shell::Program& program, VehicleRecordKind kind) : program_(program), kind_(kind) {}

void VehicleRecords::forEach(int month, const std::function<void(const store::Record&)>& visit) const
{
    // Without a month restriction the cursor yields every month's records in the table's order.
    auto cursor = program_.tables().open(store::Alias::RORODIROFIRMA, recordTable(kind_));
    if (month != 0)
        cursor->restrictEqual(QStringLiteral("MC"), month);
    for (; !cursor->eof(); cursor->next())
        visit(cursor->record());
}

std::optional<store::Record> VehicleRecords::find(const QDateTime& created) const
{
    // A null cursor means no record has that creation moment.
    auto cursor = shell::openAtCreationMoment(program_, recordTable(kind_), created);
    if (!cursor)
        return std::nullopt;
    return cursor->record();
}

store::Record VehicleRecords::add(int month, const store::Record& input)
{
    // Input is checked before any cursor or unit of work is opened, so a refusal leaves the table
    // untouched.
    const store::Record checked = recordInput(kind_, input, month, program_.state().WorkingYear);
    const QString table = recordTable(kind_);
    auto cursor = program_.tables().open(store::Alias::RORODIROFIRMA, table);
    store::UnitOfWork work(cursor->databasePtr());
    // The creation moment is taken inside the unit of work and before the append. It becomes the
    // key that find, modify and remove use later.
    const QDateTime created = shell::freeCreationMoment(program_, table);
    cursor->append();
    // The month comes from the list, not from the editor, and is set only here.
    cursor->buffer().setInteger(QStringLiteral("MC"), month);
    setEditorFields(kind_, cursor->buffer(), checked);
    cursor->buffer().setValue(shell::CreationMomentField, created);
    cursor->post();
    work.commit();
    // Returns the posted row, which includes the month, the computed gross and the creation
    // moment.
    return cursor->record();
}

store::Record VehicleRecords::modify(const QDateTime& created, const store::Record& input)
{
    // The unit of work is opened before the record is located, so reading the month and writing
    // the change happen inside it.
    store::UnitOfWork work(program_.tables().database(store::Alias::RORODIROFIRMA));
    auto cursor = shell::openAtCreationMoment(program_, recordTable(kind_), created);
    if (!cursor)
        throw store::StoreError(noRecordMessage(kind_, created));
    // The day is checked against the stored record's own month, because a change cannot move the
    // record to another month.
    const int month = cursor->record().integer(QStringLiteral("MC"));
    const store::Record checked = recordInput(kind_, input, month, program_.state().WorkingYear);
    cursor->edit();
    setEditorFields(kind_, cursor->buffer(), checked);
    cursor->post();
    work.commit();
    return cursor->record();
}

bool VehicleRecords::remove(const QDateTime& created)
{
    store::UnitOfWork work(program_.tables().database(store::Alias::RORODIROFIRMA));
    auto cursor = shell::openAtCreationMoment(program_, recordTable(kind_), created);
    // False means nothing matched that creation moment; commit is not reached.
    if (!cursor)
        return false;
    cursor->remove();
    work.commit();
    return true;
}

} // namespace vehicles
