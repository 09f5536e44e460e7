#pragma once
// What the ledger printouts share: the month's entries in the ledger's order, the first printed
// entry number, the company line, the period, the common page header, the ten printed amount
// columns of an entry with their headers, and the cells that print them.

#include "ledger/ledger_entry.h"
#include "report/report.h"
#include "store/cursor.h"
#include "store/money.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace shell {
class Program;
}

namespace ledger {

inline const QString LedgerPrintoutTitle = QStringLiteral("Księga Przychodów i Rozchodów za okres");
inline const QString EndOfListing = QStringLiteral("KONIEC ZESTAWIENIA");

// The entries booked in `month` of `year`, in the ledger's order (booking date, then LP).
std::unique_ptr<store::Cursor> openMonthEntries(shell::Program& program, int year, int month);

// The number the first entry of the month prints with: the company's starting number `LpKsiegi`
// plus the entries of the year booked in earlier months. A company that never set its starting
// number (0) starts at 1.
int firstEntryNumber(shell::Program& program, int year, int month);

// The company line of a page header: name; postal code and town; street, house/flat. Empty
// parts are left out with their separators.
QString companyLine(const store::Record& company);

// The period of a page header: the month's name, a dot and the year ("Marzec.2026").
QString periodText(const QStringList& monthNames, int month, int year);

// The printed amount columns 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, in this order.
inline constexpr int PrintedColumnCount = 10;
using PrintedColumns = std::array<Money, PrintedColumnCount>;
inline constexpr std::array<int, PrintedColumnCount> PrintedColumnNumbers{7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// An entry's printed columns: 9 is 7 + 8 and 15 is 12 + 13 + 14.
PrintedColumns printedColumns(const LedgerAmounts& amounts);
void addColumns(PrintedColumns& sums, const PrintedColumns& add);

// The column headers of columns 7..16 as printed, lines separated by line breaks; and of the
// remarks column (17).
const std::array<QString, PrintedColumnCount>& amountColumnHeaders();
inline const QString RemarksColumnHeader = QStringLiteral("UWAGI\n(17)");
inline const QString IncomeGroupHeader = QStringLiteral("PRZYCHODY");
inline const QString ExpensesGroupHeader = QStringLiteral("Wydatki (koszty)");

// The common page header across `width` millimetres: the company line and "str." with the page
// number, the title with the period and the mark ("Strony lewe", or nothing). Its height is PageHeaderHeight.
inline constexpr double PageHeaderHeight = 13;
void addPageHeader(report::Report& r, double width, const QString& company, const QString& title,
                   const QString& period, const QString& mark = QString());

// A cell of an amount: right-aligned, and set smaller rather than broken when the amount is wider
// than the cell, so that it never leaves its frame.
report::TextItem& addAmountCell(report::Band& band, const QString& name, const QRectF& rect, report::TextStyle style,
                                bool framed = false);
// Fills the cell of an amount in an entry row with the row form of the amount and frames it when
// the amount is not zero.
void setRowAmount(report::TextItem& cell, Money value);

// A header cell: its text at the top of a framed rectangle, centred.
report::TextItem& addHeaderCell(report::Band& band, const QRectF& rect, const QString& text, double pointSize);

} // namespace ledger
