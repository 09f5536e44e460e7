/*
 * Builds the invoice list's fixed table of orders once and keeps a cursor on the invoice headers
 * whose index follows the chosen order. Searches are nearest-key seeks on that cursor, so the
 * value passed must match the current order's index. invoiceContractor looks up a contractor by
 * symbol for the list's side pages.
 */
#include "invoices/invoice_list.h"

#include "catalogues/contractors.h"
#include "shell/program.h"

namespace invoices {

const std::vector<InvoiceOrder>& invoiceOrders()
{
    using S = InvoiceSearchField;
    static const std::vector<InvoiceOrder> orders{
        {QStringLiteral("Wg najnowszych"), QString(), S::Number},
        {QStringLiteral("Data wystawienia"), QStringLiteral("ixDataFa"), S::Date},
        {QStringLiteral("Data sprzedaży"), QStringLiteral("ixDatasFa"), S::Date},
        {QStringLiteral("Symbol odbiorcy"), QStringLiteral("ixOdb"), S::Symbol},
        {QStringLiteral("Symbol płatnika"), QStringLiteral("ixPla"), S::Symbol},
    };
    return orders;
}

InvoiceListView::InvoiceListView(shell::Program& program)
    : cursor_(program.tables().open(store::Alias::RORODIROFIRMA, InvoiceTable))
{
    cursor_->setCalcFields(computeInvoiceFields);
}

void InvoiceListView::setOrder(int choice)
{
    // A choice out of range, such as -1 or 5, falls back to 0, the primary order.
    order_ = (choice >= 0 && choice < static_cast<int>(invoiceOrders().size())) ? choice : 0;
    cursor_->setIndex(invoiceOrders()[static_cast<size_t>(order_)].index);
}

std::optional<store::Record> InvoiceListView::nearest(const QVariantList& key)
{
    cursor_->findNearest(key); // past the end it stands on the last invoice
    // No record only when the table holds no invoice.
    if (!cursor_->hasRecord())
        return std::nullopt;
    return cursor_->record();
}

std::optional<store::Record> InvoiceListView::searchNumber(const InvoiceNumber& number)
{
    return nearest(invoiceKeyValues(number));
}

std::optional<store::Record> InvoiceListView::searchDate(const QDate& date)
{
    return nearest({date});
}

std::optional<store::Record> InvoiceListView::searchSymbol(const QString& symbol)
{
    return nearest({symbol});
}

std::optional<store::Record> invoiceContractor(shell::Program& program, const QString& symbol)
{
    // A blank symbol returns nothing without querying the catalogue; of several matches the first
    // is taken.
    if (symbol.trimmed().isEmpty())
        return std::nullopt;
    const std::vector<store::Record> found = catalogues::Contractors(program).withSymbol(symbol);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

} // namespace invoices
