/*
 * Moves a ledger entry from its record into the editor's input and checks what was typed.
 * checkLedgerEntryInput runs the checks in a fixed order: text lengths, column, stock-taking,
 * amount limits, then the paid amount. Each check throws a LedgerRefusal naming the field to fix,
 * so the first failure stops the rest. The date helpers keep the booking day inside the month.
 */
#include "ledger/ledger_entry_input.h"

#include "ledger/ledger_columns.h"
#include "shell/input_rules.h"

#include <algorithm>

namespace ledger {

LedgerEntryInput ledgerEntryInputOf(const store::Record& entry)
{
    LedgerEntryInput input;
    const QDate booked = entry.date(QStringLiteral("DataKsieg"));
    // The editor works with a day of the month, and an entry without a valid booking date starts
    // on day 1.
    input.day = booked.isValid() ? booked.day() : 1;
    input.NUMER_DOK = entry.text(QStringLiteral("NUMER_DOK"));
    input.DataDok = entry.date(QStringLiteral("DataDok"));
    input.RODB = entry.text(QStringLiteral("RODB"));
    input.SODB = entry.text(QStringLiteral("SODB"));
    input.NAZWA = entry.text(QStringLiteral("NAZWA"));
    input.ADRES = entry.text(QStringLiteral("ADRES"));
    input.KONTO = entry.text(QStringLiteral("KONTO"));
    input.TRESC = entry.text(QStringLiteral("TRESC"));
    input.DoKol = entry.integer(QStringLiteral("DoKol"));
    input.amounts = ledgerAmountsOf(entry);
    input.UWAGI = entry.text(QStringLiteral("UWAGI"));
    input.ZAPLAT_WAR = entry.money(QStringLiteral("ZAPLAT_WAR"));
    input.ZAPLAT_SPO = entry.text(QStringLiteral("ZAPLAT_SPO"));
    input.ZAPLAT_TER = entry.date(QStringLiteral("ZAPLAT_TER"));
    return input;
}

int lastDayOfMonth(int year, int month)
{
    // February of a leap year gives 29.
    return QDate(year, month, 1).daysInMonth();
}

int clampBookingDay(int year, int month, int day)
{
    // Day 31 in a 30-day month becomes 30, and day 0 becomes 1.
    return std::clamp(day, 1, lastDayOfMonth(year, month));
}

Money proposedPaidAmount(const LedgerAmounts& amounts)
{
    const Money net = amounts.netValue();
    // Takes the absolute net value: income 100 against costs 150 gives a net of -50 and a proposal
    // of 50.
    return net < Money() ? -net : net;
}

int columnFromText(const QString& text)
{
    const std::optional<int> number = parseColumnText(text);
    // Text that is no number is an error, while a number that is no column is only a warning,
    // raised by checkColumn.
    if (!number)
        throw LedgerRefusal(shell::CatalogueRefusal::Kind::Error, ErrorCaption,
                            QStringLiteral("„%1” nie jest poprawną liczbą całkowitą").arg(text.trimmed()),
                            QStringLiteral("DoKol"));
    checkColumn(*number);
    return *number;
}

void checkColumn(int column)
{
    if (!isLedgerColumn(column))
        throw LedgerRefusal(shell::CatalogueRefusal::Kind::Warning, WarningCaption, InvalidColumnMessage,
                            QStringLiteral("DoKol"));
}

void checkStockTaking(const QString& eventCode, const LedgerAmounts& amounts)
{
    if (!isStockTakingCode(eventCode))
        return;
    // Column 10, goods, is left out because a stock-taking entry may carry only that amount.
    // column() is never null for these numbers.
    for (int column : {7, 8, 11, 12, 13, 14, 16}) {
        if (!amounts.column(column)->isZero())
            throw LedgerRefusal(shell::CatalogueRefusal::Kind::Error, ErrorCaption, StockTakingColumnsMessage,
                                ledgerColumnField(column));
    }
}

void checkLedgerEntryTexts(const LedgerEntryInput& input)
{
    // Lengths are checked on the text as typed, except the code fields, which go through
    // shell::trimmedCode first.
    const struct {
        QString text;
        int length;
        const char* field;
    } boxes[] = {
        {input.NUMER_DOK, 20, "NUMER_DOK"}, {shell::trimmedCode(input.RODB), 25, "RODB"},
        {shell::trimmedCode(input.SODB), 10, "SODB"}, {input.NAZWA, 60, "NAZWA"},
        {shell::trimmedCode(input.KONTO), 10, "KONTO"}, {input.TRESC, 40, "TRESC"},
        {input.UWAGI, 40, "UWAGI"}, {input.ZAPLAT_SPO, 10, "ZAPLAT_SPO"},
    };
    for (const auto& box : boxes)
        shell::checkTypedLength(box.text, box.length, QString::fromLatin1(box.field));
}

void checkLedgerEntryInput(const LedgerEntryInput& input)
{
    checkLedgerEntryTexts(input);
    checkColumn(input.DoKol);
    // The account text `KONTO` serves as the event code here.
    checkStockTaking(input.KONTO, input.amounts);
    // Every one of the eight stored columns, goods included, is held to the input limit.
    for (int column : {7, 8, 10, 11, 12, 13, 14, 16})
        input.amounts.column(column)->checkInputLimit(ledgerColumnField(column));
    input.ZAPLAT_WAR.checkInputLimit(QStringLiteral("ZAPLAT_WAR"));
}

} // namespace ledger
