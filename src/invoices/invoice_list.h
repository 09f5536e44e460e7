#pragma once
// What the invoice list reads: the five orders of its index box with the search field each shows,
// a view of the invoice headers in the chosen order with their calculated fields and the search
// of each order (a nearest-key seek in the order's index), and the catalogue records the list
// shows beside the current invoice: its payer's and buyer's contractors.

#include "invoices/invoice_records.h"
#include "store/cursor.h"
#include "store/record.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace invoices {

inline const QString InvoiceListCaption = QStringLiteral("Fakturowanie - przeglądanie");
// Shown on the payer's pages when the invoice names no payer the contractor catalogue has.
inline const QString MissingPayerNotice = QStringLiteral(
    "Brak symbolu płatnika lub brak symbolu w katalogu kontrahentów.\nDane z katalogu kontrahentów niedostępne !!!");

// The field a search of an order takes: a series and number, a date, a contractor symbol.
enum class InvoiceSearchField { Number, Date, Symbol };

struct InvoiceOrder {
    QString item;  // the text in the index box
    QString index; // the index of `fadok`; empty for the primary index (series, then number)
    InvoiceSearchField search;
};

// "Wg najnowszych", "Data wystawienia", "Data sprzedaży", "Symbol odbiorcy", "Symbol płatnika".
const std::vector<InvoiceOrder>& invoiceOrders();
inline constexpr int IssueDateOrder = 1; // the order the list opens with

// The invoice headers in one of the orders, with their calculated fields.
class InvoiceListView {
public:
    explicit InvoiceListView(shell::Program& program);

    // A choice outside the list is the primary order. Moves to the first invoice.
    void setOrder(int choice);
    int order() const { return order_; }
    InvoiceSearchField searchField() const { return invoiceOrders()[static_cast<size_t>(order_)].search; }

    store::Cursor& cursor() { return *cursor_; }

    // The search button: the first invoice whose key in the current order equals or follows the
    // value; the last invoice when every key precedes it; nothing when there is no invoice. Each
    // search belongs to the orders of its field (searchNumber to the primary order, searchDate to
    // the two date orders, searchSymbol to the buyer's and payer's); the view stands on the invoice
    // found.
    std::optional<store::Record> searchNumber(const InvoiceNumber& number);
    std::optional<store::Record> searchDate(const QDate& date);
    std::optional<store::Record> searchSymbol(const QString& symbol);

private:
    std::optional<store::Record> nearest(const QVariantList& key);

    std::unique_ptr<store::Cursor> cursor_;
    int order_ = 0;
};

// The contractor an invoice's payer or buyer symbol names: the catalogue's contractor with exactly
// that symbol (the first by record number when two share it); nothing for a blank symbol or one
// the catalogue does not have, when the list shows the invoice's own copy of the data instead.
std::optional<store::Record> invoiceContractor(shell::Program& program, const QString& symbol);

} // namespace invoices
