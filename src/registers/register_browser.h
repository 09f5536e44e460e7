#pragma once
// What the two register browsers show: their sort choices with the index and search field of
// each, and a view of `rejs` or `rejz` with the calculated fields and the month filter (on the
// issue date of a sale, on the receipt date of a purchase).

#include "ledger/month_view.h"
#include "store/money.h"

#include <QString>

#include <vector>

namespace shell {
class Program;
}

namespace registers {

enum class RegisterKind { Sales, Purchase };

inline const QString SalesBrowserCaption =
    QStringLiteral("Dokumenty zaksięgowane w rejestrze sprzedaży VAT - przeglądanie");
inline const QString PurchaseBrowserCaption =
    QStringLiteral("Dokumenty zaksięgowane w rejestrze zakupów VAT - przeglądanie");

// The table of a register and the date whose month places a document in the register.
QString registerTable(RegisterKind kind);
QString registerMonthField(RegisterKind kind); // `DataWyst` for sales, `DataKsieg` for purchases

// The twelve sort choices, item 0 (the register's primary order) first. Items 0 and 1 differ
// between the registers: a sale is ordered by issue date and then by sale date, a purchase by
// receipt date and then by issue date.
const std::vector<ledger::LedgerSortChoice>& registerSortChoices(RegisterKind kind);

// A VAT rate in per cent as the windows label the additional rates: "3", "5,5".
QString ratePercentText(Money rate);

// A view of one register as its browser has it: filtered on `registerMonthField`, sort choices
// 0..11.
class RegisterView : public ledger::MonthView {
public:
    RegisterView(shell::Program& program, RegisterKind kind, int month);

    RegisterKind kind() const { return kind_; }

    // Every document the view shows, in its order.
    std::vector<store::Record> documents() { return records(); }

private:
    RegisterKind kind_;
};

} // namespace registers
