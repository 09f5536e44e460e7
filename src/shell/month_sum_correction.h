#pragma once
// Correcting one month's sums by hand: when the monthly sums have drifted from the ledger, the
// user overwrites the seven column totals of a month with the figures typed. Nothing is
// recomputed from the ledger; the other totals of the row and its entry count stay as they are.

#include "store/money.h"

#include <QString>

#include <optional>

namespace store {
class Record;
class TableStore;
}

namespace shell {

// The column totals of a month that the correction lets the user overwrite.
struct MonthSumCorrection {
    Money SPRZED_WYR, SPRZED_USL, TOWARY, UBOCZNE, REKLAMA, PLACE, KOSZTY;
    bool operator==(const MonthSumCorrection&) const = default;
};

// The seven totals as a row of `suma_mc` holds them.
MonthSumCorrection monthSumCorrectionOf(const store::Record& row);

// "Nie znaleziono danych miesiąca " followed by the month number.
QString monthSumsMissingMessage(int month);

// The totals of `month` (1..12) as the open company's `suma_mc` holds them; nothing when the
// table has no row for the month.
std::optional<MonthSumCorrection> readMonthSumCorrection(store::TableStore& tables, int month);

// Writes the totals into the row of `month` exactly as given and writes the row through.
// `SPRZED_TOW`, `PUSTA` and `POZYCJE` are left alone. False, with nothing written, when the
// table has no row for the month. Throws StoreError when the table cannot be written.
bool writeMonthSumCorrection(store::TableStore& tables, int month, const MonthSumCorrection& totals);

} // namespace shell
