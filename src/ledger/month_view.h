#pragma once
// What every month browser (the ledger and the two VAT registers) has in common: the month list and
// filter, sort choices with the index and search field of each, and a view of one table with its
// calculated fields that moves between months, orders and searched keys.

#include "store/cursor.h"
#include "store/record.h"

#include <QDate>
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

// The month list: "> Cały rok <" followed by the twelve month names. Item 0 is the whole table,
// items 1..12 the months.
QStringList ledgerMonthItems(const QStringList& monthNames);

// The search field each sort choice shows.
enum class LedgerSearchField { Date, Text, Contractor, Event, PaymentMethod };

struct LedgerSortChoice {
    QString item;  // the list's text
    QString index; // the index of the table; empty for the primary index
    QString field; // the leading field of that index, which the search value is looked up in
    LedgerSearchField search;
};

// The nine sort choices every browser has after its two date orders, from "Numer dokumentu" to
// "Źródło".
const std::vector<LedgerSortChoice>& documentSortChoices();
// The two date orders of a browser followed by the nine above and then `tail`.
std::vector<LedgerSortChoice> sortChoicesAround(std::vector<LedgerSortChoice> dates,
                                                const std::vector<LedgerSortChoice>& tail = {});

// A view of one table as a month browser has it.
class MonthView {
public:
    virtual ~MonthView() = default;

    // The month (0 = the whole table; 1..12 a month of the working year, never an empty date) and
    // the sort choice; each moves to the first record.
    // A choice outside the list is the primary order.
    void setMonth(int month);
    int month() const { return month_; }
    void setSortChoice(int choice);
    int sortChoice() const { return sortChoice_; }

    // The search button: the first record, among those passing the month filter, whose key in the
    // current order equals or follows `value` (a QDate for date choices, text otherwise); the last
    // such record when every key precedes it. Returns where the view stands afterwards.
    std::optional<store::Record> search(const QVariant& value);

    store::Cursor& cursor() { return *cursor_; }

    // Every record the view shows, in its order, each handed over as it is read.
    void forEachRecord(const std::function<void(const store::Record&)>& visit);

protected:
    // The table is opened with its calculated fields; `monthField` is the date whose month places a
    // record in a month.
    MonthView(shell::Program& program, const QString& table, std::function<void(store::Record&)> calcFields,
              QString monthField, const std::vector<LedgerSortChoice>& choices, int month);
    // Every record the view shows, in its order.
    std::vector<store::Record> records();

private:
    shell::Program& program_;
    std::unique_ptr<store::Cursor> cursor_;
    QString monthField_;
    const std::vector<LedgerSortChoice>& choices_;
    int month_ = 0;
    int sortChoice_ = 0;
};

} // namespace ledger
