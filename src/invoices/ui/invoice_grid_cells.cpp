/*
 * Builds single cells for the invoice windows' small grids and fills an items grid with one row
 * per item. Each cell is a new QTableWidgetItem, and the grid takes ownership of it once setItem
 * places it.
 */
#include "invoices/ui/invoice_grid_cells.h"

#include "invoices/item_arithmetic.h"
#include "shell/amount_format.h"

#include <QTableWidget>

namespace invoices::ui {

QTableWidgetItem* gridCell(const QString& text, bool rightAligned)
{
    // A cell made here but never placed with setItem stays owned by the caller.
    auto* item = new QTableWidgetItem(text);
    if (rightAligned)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString quantityShown(Quantity q)
{
    // toDecimalString writes a decimal point. It is swapped for the comma users type, so "2.5"
    // shows as "2,5".
    return q.toDecimalString().replace(QLatin1Char('.'), QLatin1Char(','));
}

void showInvoiceItems(QTableWidget* grid, const std::vector<InvoiceItem>& items)
{
    // Setting the row count first drops any rows past the new count, so a shorter item list leaves
    // no rows from before.
    grid->setRowCount(static_cast<int>(items.size()));
    for (int r = 0; r < static_cast<int>(items.size()); ++r) {
        const InvoiceItem& i = items[size_t(r)];
        const QStringList cells = {i.BIDENT,
                                   i.BJM,
                                   quantityShown(i.BIL),
                                   shell::groupedAmount(i.BCES),
                                   shell::groupedAmount(i.BWARTP),
                                   i.BPODATEK,
                                   shell::groupedAmount(i.BWARTPVAT),
                                   shell::groupedAmount(i.BCDE),
                                   shell::groupedAmount(i.BWARTPBRUT),
                                   i.BSWW,
                                   priceModeCode(i.BWYLICZ)};
        // Columns 2 to 8, from the quantity through the gross value with the rate included, are
        // right-aligned. The product, unit, classification and price mode stay left-aligned.
        for (int c = 0; c < cells.size(); ++c)
            grid->setItem(r, c, gridCell(cells[c], c >= 2 && c <= 8));
    }
}

} // namespace invoices::ui
