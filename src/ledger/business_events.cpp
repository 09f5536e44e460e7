/*
 * Implements the catalogue of business events over the `zdarzenia` table of the company database.
 * Reads (list, find, nearest) each open a fresh cursor that computes the yearly totals. Writes go
 * through store() or remove() inside a unit of work. chooseEvent applies the register rules when a
 * caller picks an event. UpdateEventStatistics moves one month's value and count of an event as a
 * step of the caller's own operation. Between calls the class keeps only the program reference, so
 * no cursor outlives a call.
 */
#include "ledger/business_events.h"

#include "ledger/ledger_columns.h"
#include "ledger/ledger_entry.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <QVariant>

namespace ledger {

namespace {

const QString Konto = QStringLiteral("Konto");

// Builds a month field name with a two-digit month: prefix "Wart" with month 3 gives "Wart03", and
// month 12 gives "Wart12".
QString monthField(const char* prefix, int month)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

// Every read opens its cursor here, so each record it returns carries WartRok and IlRok.
std::unique_ptr<store::Cursor> openEvents(shell::Program& program)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, EventTable);
    cursor->setCalcFields(computeEventFields);
    return cursor;
}

} // namespace

const std::vector<EventColumnOption>& eventColumnOptions()
{
    // A function-local static, built on the first call; the vector's order is the order of the
    // editor's options.
    static const std::vector<EventColumnOption> options{
        {QStringLiteral("Nie księgować do księgi"), 0},
        {QStringLiteral("7 - Sprzedaż"), 7},
        {QStringLiteral("8 - Inne przychody"), 8},
        {QStringLiteral("10 - Zakupy"), 10},
        {QStringLiteral("11 - Koszty uboczne"), 11},
        {QStringLiteral("12 - Reprezentacja,reklama"), 12},
        {QStringLiteral("13 - Wynagrodzenia"), 13},
        {QStringLiteral("14 - Pozostałe wydatki"), 14},
        {QStringLiteral("16 - Pusta kolumna"), 16},
    };
    return options;
}

// Sums the twelve month fields, starting from a default-constructed Money. For example, Il01 = 2,
// Il07 = 3 and the other months 0 give IlRok 5.
void computeEventFields(store::Record& event)
{
    Money value;
    int count = 0;
    for (int month = 1; month <= 12; ++month) {
        value += event.money(monthField("Wart", month));
        count += event.integer(monthField("Il", month));
    }
    event.setCalculated(QStringLiteral("WartRok"), QVariant::fromValue(value));
    event.setCalculated(QStringLiteral("IlRok"), count);
}

// The checks run in this order, so a register event booking to a wrong column gets the column
// message before the stock-taking check. From "RZ", an event with DoKol 7 raises
// WrongPurchaseColumnMessage. Any context other than "RS" or "RZ" passes every check.
SelectedEvent chooseEvent(const store::Record& event, const QString& callerContext)
{
    const int column = event.integer(QStringLiteral("DoKol"));
    const QString code = event.text(Konto);
    using Kind = shell::CatalogueRefusal::Kind;
    if (callerContext == SalesRegisterContext && column >= 10 && column <= 14)
        throw LedgerRefusal(Kind::Information, InformationCaption, WrongSalesColumnMessage);
    if (callerContext == PurchaseRegisterContext && (column == 7 || column == 8))
        throw LedgerRefusal(Kind::Information, InformationCaption, WrongPurchaseColumnMessage);
    if ((callerContext == SalesRegisterContext || callerContext == PurchaseRegisterContext)
        && isStockTakingCode(code))
        throw LedgerRefusal(Kind::Error, ErrorCaption, StockTakingInRegisterMessage);
    return {code, event.text(QStringLiteral("TRESC")), column};
}

void UpdateEventStatistics(shell::Program& program, const QString& code, int month, bool add, bool count,
                           Money amount)
{
    auto events = program.tables().open(store::Alias::RORODIROFIRMA, EventTable);
    // Exact comparison: the primary index of the catalogue compares codes as they stand.
    if (code.isEmpty() || !events->findKey({code}) || events->record().text(Konto) != code)
        return;
    // The record is edited and posted even when the month is out of range, so an out-of-range
    // month writes the record back unchanged.
    events->edit();
    if (month >= 1 && month <= 12) {
        store::Record& r = events->buffer();
        const QString value = monthField("Wart", month);
        const QString number = monthField("Il", month);
        // For a purchase document added in month 5 with amount 100 (add false, count true), Wart05
        // drops by 100 and Il05 rises by 1.
        r.setMoney(value, add ? r.money(value) + amount : r.money(value) - amount);
        r.setInteger(number, r.integer(number) + (count ? 1 : -1));
    }
    events->post();
}

BusinessEvents::BusinessEvents(shell::Program& program) : program_(program) {}

std::vector<store::Record> BusinessEvents::list() const
{
    auto cursor = openEvents(program_);
    std::vector<store::Record> records;
    for (cursor->first(); !cursor->eof(); cursor->next())
        records.push_back(cursor->record());
    return records;
}

// A code that is empty after trimming returns nothing without searching.
std::optional<store::Record> BusinessEvents::find(const QString& typedCode) const
{
    const QString code = shell::trimmedCode(typedCode);
    auto cursor = openEvents(program_);
    if (code.isEmpty() || !cursor->findKey({code}))
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> BusinessEvents::nearest(const QString& searchText) const
{
    auto cursor = openEvents(program_);
    // The search text is used as typed, untrimmed. An empty catalogue leaves the cursor without a
    // record.
    cursor->findNearest({searchText});
    if (!cursor->hasRecord())
        return std::nullopt;
    return cursor->record();
}

bool BusinessEvents::isCodeTaken(const QString& code, const QString& ownCode) const
{
    const std::optional<store::Record> hit = find(code);
    // When changing an event, a hit whose code exactly equals ownCode is the event itself and does
    // not count as taken.
    return hit && (ownCode.isEmpty() || hit->text(Konto) != ownCode);
}

store::Record BusinessEvents::add(const EventInput& input)
{
    // An empty ownCode is what makes store() append instead of edit.
    return store({}, input);
}

store::Record BusinessEvents::modify(const QString& code, const EventInput& input)
{
    return store(code, input);
}

store::Record BusinessEvents::store(const QString& ownCode, const EventInput& input)
{
    using Kind = shell::CatalogueRefusal::Kind;
    // The code is capitalised before the length check and the duplicate lookup, so codes are
    // compared in capitals.
    const QString code = shell::capitalCode(input.code);
    shell::checkTypedLength(code, EventCodeWidth, Konto);
    shell::checkTypedLength(input.description, EventDescriptionWidth, QStringLiteral("TRESC"));
    auto cursor = openEvents(program_);
    // The code is checked inside the unit, so another program cannot take it in between.
    store::UnitOfWork work(cursor->databasePtr());
    if (isCodeTaken(code, ownCode))
        throw LedgerRefusal(Kind::Error, ErrorCaption, DuplicateEventMessage, Konto);
    if (!isLedgerColumn(input.column))
        throw LedgerRefusal(Kind::Warning, WarningCaption, InvalidColumnMessage, QStringLiteral("DoKol"));
    if (ownCode.isEmpty()) {
        cursor->append();
    } else {
        // An event deleted in the meantime throws here, before the unit is committed.
        if (!cursor->findKey({ownCode}))
            throw store::StoreError(QStringLiteral("W katalogu nie ma zdarzenia o kodzie %1.").arg(ownCode));
        cursor->edit();
    }
    store::Record& r = cursor->buffer();
    r.setText(Konto, code);
    r.setText(QStringLiteral("TRESC"), input.description);
    r.setInteger(QStringLiteral("DoKol"), input.column);
    cursor->post();
    work.commit();
    // Read after post, so the returned record includes the calculated fields.
    return cursor->record();
}

void BusinessEvents::remove(const QString& code)
{
    auto cursor = openEvents(program_);
    // The record is found inside the unit, so another program's change cannot fall in between.
    store::UnitOfWork work(cursor->databasePtr());
    // An empty or unknown code returns before commit() is reached.
    if (code.isEmpty() || !cursor->findKey({code}))
        return;
    cursor->remove();
    work.commit();
}

} // namespace ledger
