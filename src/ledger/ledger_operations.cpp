/*
 * Carries out the browser's insert, modify and delete of ledger entries, along with the date and
 * origin checks that guard them. Each operation opens the ledger with its calculated fields and
 * checks the entry's origin and the editor's input. It then hands the write to appendCounted,
 * rewriteCounted or removeCounted together with callbacks: typedEntry fills the record buffer, and
 * count takes a stored entry out of, or puts it into, its event's statistics and, unless it is
 * stock-taking, its month's sums. Insert counts in the month it computes; modify and remove count
 * in the month of the stored booking date.
 */
#include "ledger/ledger_operations.h"

#include "ledger/business_events.h"
#include "ledger/numbered_record_writes.h"
#include "shell/input_rules.h"
#include "shell/month_sums.h"
#include "shell/program.h"
#include "shell/typed_date.h"

namespace ledger {

namespace {

using Kind = shell::CatalogueRefusal::Kind;

// The ledger in its primary order (booking date, entry number), with the calculated fields.
std::unique_ptr<store::Cursor> openLedger(shell::Program& program)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable);
    cursor->setCalcFields(computeLedgerFields);
    return cursor;
}

QString noEntryMessage(int lp)
{
    return QStringLiteral("W księdze nie ma zapisu numer %1.").arg(lp);
}

// Gives the magnitude of an amount, so that checkDeletable can add columns by their size.
Money absolute(Money m)
{
    return m < Money() ? -m : m;
}

// The entry's own values as the browser writes them from the editor.
LedgerEntryValues valuesFor(const LedgerEntryInput& input, const QDate& booked)
{
    LedgerEntryValues v;
    v.DataKsieg = booked;
    v.DataDok = input.DataDok;
    v.SODB = shell::capitalCode(input.SODB);
    v.NAZWA = input.NAZWA;
    v.ADRES = input.ADRES;
    v.KONTO = shell::capitalCode(input.KONTO);
    v.TRESC = input.TRESC;
    v.DoKol = input.DoKol;
    v.amounts = input.amounts;
    v.UWAGI = input.UWAGI;
    v.ZAPLAT_WAR = input.ZAPLAT_WAR;
    v.ZAPLAT_SPO = input.ZAPLAT_SPO;
    v.ZAPLAT_TER = input.ZAPLAT_TER;
    return v;
}

// Puts a stored entry into, or takes it out of, its event's statistics and its month's sums; the
// month is that of `booked`.
void count(shell::Program& program, const store::Record& entry, const QDate& booked, bool in)
{
    const QString code = entry.text(QStringLiteral("KONTO"));
    const LedgerAmounts amounts = ledgerAmountsOf(entry);
    UpdateEventStatistics(program, code, booked.month(), in, in, amounts.netValue());
    // A stock-taking entry still moves its event's statistics but never the monthly sums.
    if (!isStockTakingCode(code))
        shell::UpdateMonthSums(program, booked.month(), in, monthSumAmounts(amounts));
}

// Writes an entry typed into the ledger editor.
RecordFill typedEntry(const LedgerEntryInput& input, const LedgerEntryValues& values)
{
    // The fill holds references to `input` and `values`, so both must stay alive until the
    // returned fill has run.
    return [&input, &values](store::Record& buffer) {
        // The document number is upper-cased as typed, while the symbol goes through capitalCode
        // like the code and NIP in valuesFor.
        FillLedgerEntry(QStringLiteral("KSIEGA"), input.NUMER_DOK.toUpper(), shell::capitalCode(input.RODB), values, buffer);
    };
}

} // namespace

QString modifyElsewhereMessage(const QString& origin)
{
    return QStringLiteral("Ten dokument może być modyfikowany tylko tam gdzie powstał ") + QLatin1Char('\n')
           + QStringLiteral("(źródło=") + origin + QLatin1Char(')');
}

QString deleteElsewhereMessage(const QString& origin)
{
    return QStringLiteral("Ten dokument może być usunięty tylko tam gdzie powstał ") + QLatin1Char('\n')
           + QStringLiteral("(źródło=") + origin + QLatin1Char(')');
}

QString placingDateCaption(const QString& dateField)
{
    // The match ignores case; any other field name, including DataKsieg, is captioned "Data
    // księgowania".
    if (dateField.compare(QLatin1String("DataWyst"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Data wystawienia");
    return QStringLiteral("Data księgowania");
}

QString bookingDateOutsideYearMessage(const QDate& date, int workingYear, const QString& dateField)
{
    // With no working year there is no year to compare against, so the message names the missing
    // setting instead of the date.
    if (workingYear <= 0)
        return NoWorkingYearMessage;
    return QStringLiteral("%1 %2 nie leży w roku ewidencyjnym %3")
        .arg(placingDateCaption(dateField), shell::DateText(date))
        .arg(workingYear);
}

void checkModifiable(const store::Record& entry)
{
    if (!isTypedEntry(entry))
        throw LedgerRefusal(Kind::Information, InformationCaption,
                            modifyElsewhereMessage(entry.text(QStringLiteral("Zrodlo"))));
}

void checkDeletable(const store::Record& entry)
{
    if (isTypedEntry(entry))
        return;
    // Every column counts by its own size, so amounts that cancel out within a total do not make
    // an entry of a register deletable here.
    const LedgerAmounts a = ledgerAmountsOf(entry);
    Money total;
    for (int column : {7, 8, 10, 11, 12, 13, 14, 16})
        total += absolute(*a.column(column));
    // Rounding is applied to the sum of magnitudes. For example, columns holding +50.00 and −50.00
    // give 100.00, not zero, so the delete is refused.
    if (!total.roundedTo(100, Rounding::HalfAwayFromZero).isZero())
        throw LedgerRefusal(Kind::Information, InformationCaption,
                            deleteElsewhereMessage(entry.text(QStringLiteral("Zrodlo"))));
}

QDate bookingDate(int workingYear, int month, int day, const QString& dateField)
{
    if (workingYear <= 0)
        throw LedgerRefusal(Kind::Error, ErrorCaption, NoWorkingYearMessage);
    // Month 0, which the browser uses for the whole year, is turned back as information rather
    // than as an error.
    if (month < 1 || month > 12)
        throw LedgerRefusal(Kind::Information, InformationCaption, ChooseMonthMessage);
    const int last = lastDayOfMonth(workingYear, month);
    // The message takes the caption's second word. For day 31 in April under DataKsieg it reads
    // "Dzień księgowania musi leżeć między 1 a 30" and focuses the date field.
    if (day < 1 || day > last)
        throw LedgerRefusal(Kind::Error, ErrorCaption,
                            QStringLiteral("Dzień %1 musi leżeć między 1 a %2")
                                .arg(placingDateCaption(dateField).section(QLatin1Char(' '), 1))
                                .arg(last),
                            dateField);
    return QDate(workingYear, month, day);
}

void checkBookingDateInYear(const QDate& date, int workingYear, const QString& dateField)
{
    // An invalid or empty date is refused as well, with the message built from that date.
    if (workingYear <= 0 || !date.isValid() || date.year() != workingYear)
        throw LedgerRefusal(Kind::Error, ErrorCaption, bookingDateOutsideYearMessage(date, workingYear, dateField),
                            dateField);
}

LedgerOperations::LedgerOperations(shell::Program& program) : program_(program) {}

std::optional<store::Record> LedgerOperations::find(int lp) const
{
    return findNumber(*openLedger(program_), lp);
}

store::Record LedgerOperations::insert(int month, const LedgerEntryInput& input)
{
    // The date is computed before the input checks, so a missing year or month is reported ahead
    // of any field error.
    const QDate booked = bookingDate(program_.state().WorkingYear, month, input.day);
    checkLedgerEntryInput(input);
    const LedgerEntryValues values = valuesFor(input, booked);

    auto cursor = openLedger(program_);
    return appendCounted(program_, *cursor, typedEntry(input, values),
                         [&](const store::Record& stored) { count(program_, stored, booked, true); });
}

store::Record LedgerOperations::modify(int lp, const LedgerEntryInput& input)
{
    auto cursor = openLedger(program_);
    // Refused before anything is locked; checked again on the entry as stored when it is written.
    checkModifiable(recordNumbered(*cursor, lp, noEntryMessage(lp)));
    checkLedgerEntryInput(input);

    // The rewrite callback fills `values`, including the stored booking date, and both count
    // callbacks read that date as their month. The stored date is kept, so the old counts are
    // removed from, and the new counts added to, the same month.
    LedgerEntryValues values;
    return rewriteCounted(
        program_, *cursor, lp, noEntryMessage(lp),
        [&](const store::Record& stored) {
            checkModifiable(stored);
            values = valuesFor(input, stored.date(QStringLiteral("DataKsieg")));
            return typedEntry(input, values);
        },
        [&](const store::Record& entry) { count(program_, entry, values.DataKsieg, false); },
        [&](const store::Record& stored) { count(program_, stored, values.DataKsieg, true); });
}

bool LedgerOperations::remove(int lp, const std::function<bool(const QString&)>& confirm)
{
    auto cursor = openLedger(program_);
    // An unknown number returns false without asking anything.
    const std::optional<store::Record> old = findNumber(*cursor, lp);
    if (!old)
        return false;
    // Refusing before `confirm` means the user is never asked about a delete that cannot happen.
    checkDeletable(*old);
    if (!confirm(DeleteEntryQuestion))
        return false;

    // checkDeletable is passed again so that the entry is re-checked as stored when the delete is
    // written.
    removeCounted(program_, *cursor, lp, noEntryMessage(lp), checkDeletable, [&](const store::Record& entry) {
        // A register's entry was never counted by the ledger: its register counted each of its
        // documents in the statistics and the month's count, and its amounts are zero by now.
        if (isTypedEntry(entry))
            count(program_, entry, entry.date(QStringLiteral("DataKsieg")), false);
    });
    return true;
}

} // namespace ledger
