#pragma once
// What the ledger browser shows: the month list, the month filter, the sort choices with their
// indexes and search fields, and a view of `oper` with the calculated fields.

#include "store/cursor.h"
#include "store/record.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace ledger {

inline const QString WholeYearItem = QStringLiteral("> Cały rok <");
// The printouts of a browser are made for one month.
inline const QString PrintoutsNeedAMonthMessage = QStringLiteral("Wybierz miesiąc dla zestawienia");
inline const QString LedgerBrowserCaption = QStringLiteral("Dokumenty zaksięgowane w księdze - przeglądanie");

// The month list: "> Cały rok <" followed by the twelve month names. Item 0 is the whole table,
// items 1..12 the months.
QStringList ledgerMonthItems(const QStringList& monthNames);

// Whether an entry passes the month filter: with month 0 every entry does (also entries dated
// outside the working year); with a month 1..12 an entry passes when its booking date lies in that
// month of the working year.
bool passesMonthFilter(const store::Record& entry, int workingYear, int month);
// The same test on any date: month 0 passes everything, a month 1..12 a date in that month of the
// working year (never an empty date).
bool dateInMonthFilter(const QDate& date, int workingYear, int month);

// The search field each sort choice shows.
enum class LedgerSearchField { Date, Text, Contractor, Event, PaymentMethod };

struct LedgerSortChoice {
    QString item;  // the list's text
    QString index; // the index of `oper`; empty for the primary index
    QString field; // the leading field of that index, which the search value is looked up in
    LedgerSearchField search;
};
// The eleven sort choices, item 0 ("Dzień księgowania", primary order) first.
const std::vector<LedgerSortChoice>& ledgerSortChoices();

// A view of the ledger as the browser has it.
class LedgerView {
public:
    LedgerView(shell::Program& program, int month);

    // The month filter (0 = whole table) and the sort choice (0..10); each moves to the first entry.
    void setMonth(int month);
    int month() const { return month_; }
    void setSortChoice(int choice);
    int sortChoice() const { return sortChoice_; }

    // The search button: the first entry, among those passing the month filter, whose key in the
    // current order equals or follows `value` (a QDate for date choices, text otherwise); the last
    // such entry when every key precedes it. Returns the entry the view stands on afterwards.
    std::optional<store::Record> search(const QVariant& value);

    // Every entry the view shows, in its order.
    std::vector<store::Record> entries();

    store::Cursor& cursor() { return *cursor_; }

private:
    shell::Program& program_;
    std::unique_ptr<store::Cursor> cursor_;
    int month_ = 0;
    int sortChoice_ = 0;
};

} // namespace ledger
