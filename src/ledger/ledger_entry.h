#pragma once
// One ledger entry (`oper`) as the rest of the program sees it: its column amounts and the totals
// computed from them, its origin, whether it is a stock-taking entry, and the one operation that
// writes an entry's fields, `FillLedgerEntry`.

#include "shell/month_sums.h"
#include "store/money.h"
#include "store/record.h"
#include "store/schema_fields.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ledger {

inline const QString LedgerTable = QStringLiteral("oper");

// Origin codes (`Zrodlo`): blank for an entry typed in the ledger, "RS" for the month's sales
// summary entry, "RZ" for the entry of one purchase document.
inline const QString OriginSales = QStringLiteral("RS");
inline const QString OriginPurchases = QStringLiteral("RZ");

// Event codes of stock-taking entries: opening stock and closing stock.
inline const QString OpeningStockCode = QStringLiteral("REM-P");
inline const QString ClosingStockCode = QStringLiteral("REM-K");

// Whether an event code, trimmed and in capitals, is "REM-P" or "REM-K" ("rem-k " is one too).
bool isStockTakingCode(const QString& eventCode);

// Whether an entry belongs to the ledger itself (its `Zrodlo`, trimmed, is blank). Entries of
// another origin change only through the posting of the registers.
bool isTypedEntry(const store::Record& entry);

// The eight column amounts of an entry that screens show and enter. `SPRZED_TOW`, the third
// income amount, is carried only in the record and the monthly sums and is in none of the totals.
struct LedgerAmounts {
    Money SPRZED_WYR; // column 7, sales
    Money SPRZED_USL; // column 8, other income
    Money TOWARY;     // column 10, goods and materials
    Money UBOCZNE;    // column 11, incidental purchase costs
    Money REKLAMA;    // column 12, representation and advertising
    Money PLACE;      // column 13, wages
    Money KOSZTY;     // column 14, other expenses
    Money PUSTA;      // column 16, the free column

    Money income() const { return SPRZED_WYR + SPRZED_USL; }        // `SUMA_PRZYCH`, column 9
    Money purchases() const { return TOWARY + UBOCZNE; }            // `SUMA_ZAK`
    Money costs() const { return REKLAMA + PLACE + KOSZTY; }        // `SUMA_KOSZT`, column 15
    // Income less purchases, costs and the free column: what the entry adds to its event's value.
    Money netValue() const { return income() - (purchases() + costs() + PUSTA); }

    // The amount of a column number (7, 8, 10..14, 16); nullptr for any other number.
    Money* column(int number);
    const Money* column(int number) const;
    bool operator==(const LedgerAmounts&) const = default;
};

LedgerAmounts ledgerAmountsOf(const store::Record& entry);

// The amounts of an entry as the monthly sums take them: its stored columns, `SPRZED_TOW` as zero.
shell::LedgerColumnAmounts monthSumAmounts(const LedgerAmounts& amounts);

// The net value of a stored entry (see LedgerAmounts::netValue).
Money ledgerNetValue(const store::Record& entry);

// Sets the calculated fields of an `oper` record (db::oper::calculated): `SUMA_PRZYCH`,
// `SUMA_ZAK`, `SUMA_KOSZT` and `DzienKsieg` (the day of `DataKsieg`, 1..31; null when there is no
// date). Give it to a cursor with Cursor::setCalcFields.
void computeLedgerFields(store::Record& entry);
inline const QStringList LedgerCalculatedFields = db::oper::table.def().calculatedNames();

// The values `FillLedgerEntry` writes, besides the document number and the contractor's NIP.
struct LedgerEntryValues {
    QDate DataKsieg;
    QDate DataDok;
    QString SODB, NAZWA, ADRES, KONTO, TRESC;
    int DoKol = 0;
    LedgerAmounts amounts;
    QString UWAGI;
    Money ZAPLAT_WAR;
    QString ZAPLAT_SPO;
    QDate ZAPLAT_TER;
    QString Zrodlo;
    int ZrodloLP = 0;
};

// Writes one entry's fields into `buffer` (an `oper` record the caller has appended or is
// editing; the caller posts it afterwards). `target`, compared in capitals, says who writes:
// "KSIEGA" (the ledger browser) writes every field but the two origin fields, which a typed entry
// keeps empty; "REJS" and "REJZ" (the registers' posting) write the origin fields as well, last.
// Any other target writes nothing and false is returned. `SPRZED_TOW` is never written: a new entry
// leaves it empty, an edited one keeps its value.
bool FillLedgerEntry(const QString& target, const QString& documentNumber, const QString& contractorNip,
                     const LedgerEntryValues& values, store::Record& buffer);

// The values of a stored entry, as FillLedgerEntry would take them back.
LedgerEntryValues ledgerEntryValuesOf(const store::Record& entry);

} // namespace ledger
