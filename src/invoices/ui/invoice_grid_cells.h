#pragma once
// Cells of the invoice windows' small grids, and the items grid that the invoice list and the
// invoice editor show alike.

#include "invoices/invoice_content.h"

#include <QString>

#include <vector>

class QTableWidget;
class QTableWidgetItem;

namespace invoices::ui {

// A grid cell showing `text`, to the right for an amount or a number.
QTableWidgetItem* gridCell(const QString& text, bool rightAligned = false);

// A quantity as it is typed, with a decimal comma.
QString quantityShown(Quantity q);

// One row for each item: product, unit, quantity, price, net value, rate, VAT, discount, gross
// value, classification and price mode. The current row, and blocking the grid's signals while
// it is filled, are left to the caller.
void showInvoiceItems(QTableWidget* grid, const std::vector<InvoiceItem>& items);

} // namespace invoices::ui
