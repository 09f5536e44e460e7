#pragma once
// The invoice list's page about the product of the current item: its sales of the year ("Sumy")
// and of each month ("I" … "XII"): quantity, average price, value and the number of items.

#include "store/record.h"

#include <QTabWidget>

#include <array>
#include <optional>

class QLabel;

namespace invoices::ui {

class ProductStatisticsPages : public QTabWidget {
    Q_OBJECT
public:
    explicit ProductStatisticsPages(QWidget* parent);

    // A product with its calculated fields, or nothing (an item without a catalogue product).
    void showProduct(const std::optional<store::Record>& product);

    // The four values of a page: 0 is "Sumy", 1 … 12 the months.
    struct Values {
        QLabel* quantity = nullptr;
        QLabel* averagePrice = nullptr;
        QLabel* value = nullptr;
        QLabel* items = nullptr;
    };
    const Values& values(int page) const { return values_[static_cast<size_t>(page)]; }

private:
    std::array<Values, 13> values_;
};

} // namespace invoices::ui
