/*
 * Reads, checks and writes the month's typed VAT data, one record per month keyed by `MC`.
 * readVatMonthData gives the stored record or an unsaved one carrying only the month.
 * saveVatMonthData checks the month and then the record, edits or appends inside one unit of work,
 * copies the amount fields and the trimmed `Okres`, commits and reads the record back.
 */
#include "vat/vat_month_data.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/unit_of_work.h"

#include <stdexcept>

namespace vat {

namespace {

const QString MonthField = QStringLiteral("MC");
const QString PeriodField = QStringLiteral("Okres");

// Both public entry points call this before opening the table, so a bad month throws
// std::invalid_argument rather than an input refusal.
void checkMonth(int month)
{
    if (month < 1 || month > 12)
        throw std::invalid_argument("month outside 1..12");
}

std::unique_ptr<store::Cursor> openMonthData(shell::Program& program)
{
    return program.tables().open(store::Alias::RORODIROFIRMA, VatMonthTable);
}

} // namespace

const QStringList& vatMonthAmountFields()
{
    // Built once on first use. Checking and saving both walk this list, so a field added here is
    // both checked and copied.
    static const QStringList fields{
        QStringLiteral("Reman"),        QStringLiteral("NaliczNadwyzka"), QStringLiteral("NaliczZFaktur"),
        QStringLiteral("STopodNET"),    QStringLiteral("STopodVAT"),      QStringLiteral("STmieszNET"),
        QStringLiteral("STmieszVAT"),   QStringLiteral("POopodNET"),      QStringLiteral("POopodVAT"),
        QStringLiteral("POmieszNET"),   QStringLiteral("POmieszVAT"),     QStringLiteral("STSprzedOpod"),
        QStringLiteral("STSprzedOgol"), QStringLiteral("ZakupyKasy"),     QStringLiteral("Zaniechane"),
        QStringLiteral("ZwrotZaKasy"),  QStringLiteral("ZwrotNaKonto")};
    return fields;
}

store::Record readVatMonthData(shell::Program& program, int month)
{
    checkMonth(month);
    auto cursor = openMonthData(program);
    if (cursor->findKey({month}))
        return cursor->record();
    // Bound to the table's layout with only `MC` set; nothing is written until it is saved.
    store::Record empty(&cursor->table());
    empty.setInteger(MonthField, month);
    return empty;
}

void checkVatMonthData(const store::Record& record, int month)
{
    if (record.integer(MonthField) != month)
        throw shell::InputRefusal(MonthField, QStringLiteral("Numeru miesiąca (MC) nie można zmienić."));
    for (const QString& field : vatMonthAmountFields())
        record.money(field).checkInputLimit(field);
    const QString period = record.text(PeriodField).trimmed();
    // Compared after trimming, so " 2 " passes, but the refusal quotes the text as typed.
    if (!period.isEmpty() && period != PeriodUpToFive && period != PeriodSix && period != PeriodOverSix)
        throw shell::InputRefusal(PeriodField,
                                  QStringLiteral("Pole Okres przyjmuje 1, 2, 3 albo pozostaje puste, podano „%1”.")
                                      .arg(record.text(PeriodField)));
}

store::Record saveVatMonthData(shell::Program& program, int month, const store::Record& record)
{
    checkMonth(month);
    checkVatMonthData(record, month);
    auto cursor = openMonthData(program);
    // If post throws, commit is never reached.
    store::UnitOfWork unit(cursor->databasePtr());
    if (cursor->findKey({month})) {
        cursor->edit();
    } else {
        // `MC` is set only here; the loop below copies amount fields only.
        cursor->append();
        cursor->buffer().setInteger(MonthField, month);
    }
    store::Record& buffer = cursor->buffer();
    for (const QString& field : vatMonthAmountFields())
        buffer.setMoney(field, record.money(field));
    buffer.setText(PeriodField, record.text(PeriodField).trimmed());
    cursor->post();
    unit.commit();
    // Found again after the commit so the caller gets the record as stored.
    cursor->findKey({month});
    return cursor->record();
}

} // namespace vat
