#pragma once
// The figures of the monthly VAT declaration that the registers do not hold and the user types
// once a month: table `daneVAT`, one record per month (`MC` 1..12). The monthly data dialog and
// `ksiega-cli vatdata` read and write them here, with the same checks.

#include "store/money.h"
#include "store/record.h"

#include <QString>
#include <QStringList>

namespace shell {
class Program;
}

namespace vat {

inline const QString VatMonthTable = QStringLiteral("daneVAT");

// The amount fields in stored order, after `MC`.
const QStringList& vatMonthAmountFields();

// `Okres`, the months since the first taxed activity: "1" not more than five, "2" six, "3" more
// than six; blank while never chosen.
inline const QString PeriodUpToFive = QStringLiteral("1");
inline const QString PeriodSix = QStringLiteral("2");
inline const QString PeriodOverSix = QStringLiteral("3");

// The month's record. A month whose record is missing reads as an empty record of that month
// (every amount 0, `Okres` blank), which saving then creates.
store::Record readVatMonthData(shell::Program& program, int month);

// Refuses an amount beyond what may be typed (store::StoreError naming the field), an `Okres`
// other than blank, "1", "2" or "3" and a changed month number `MC` (shell::InputRefusal).
void checkVatMonthData(const store::Record& record, int month);

// Writes the record's fields into the month's record (creating it when missing) in one unit of
// work and returns the stored record. Checks it first (checkVatMonthData).
store::Record saveVatMonthData(shell::Program& program, int month, const store::Record& record);

} // namespace vat
