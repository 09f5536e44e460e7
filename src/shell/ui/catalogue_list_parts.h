#pragma once
// The parts the catalogue lists build alike: the three buttons that add, change and delete,
// answered also by Insert, Space and Delete on the grid; the row of tool buttons above the grid
// and the row of closing buttons below it; and the key the grid keeps with each row.

#include <QTableWidget>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace shell::ui {

// "Dopisz", "Zmień" and "Usuń" (`ButDopisz`, `ButZmien`, `ButUsun`) in that order, each with its
// hint.
std::tuple<QPushButton*, QPushButton*, QPushButton*> catalogueButtons(QWidget* parent, const QString& addHint,
                                                                      const QString& changeHint,
                                                                      const QString& removeHint);

// The buttons that add, change and delete.
struct CatalogueButtons {
    QPushButton* add;
    QPushButton* change;
    QPushButton* remove;
};

// Makes the three buttons, and Insert, Space and Delete on the grid, run the three actions; the
// window opens with the cursor in the grid.
void connectCatalogueActions(const CatalogueButtons& buttons, QWidget* grid, const std::function<void()>& add,
                             const std::function<void()>& change, const std::function<void()>& remove);

// The tool row above a grid: the widgets from the left, the width that is left empty.
QHBoxLayout* toolRow(const std::vector<QWidget*>& widgets);
// The row of a window's closing buttons (OK, "&Anuluj"), standing on the right.
QHBoxLayout* closingRow(const std::vector<QWidget*>& buttons);

// The first cell of the row the grid stands on; null when it stands on none.
QTableWidgetItem* currentFirstCell(const QTableWidget* grid);

// The key a grid keeps with the first cell of each row (Qt::UserRole), for the row it stands on;
// nothing when it stands on none.
template <class Key>
std::optional<Key> currentRowKey(const QTableWidget* grid)
{
    if (const QTableWidgetItem* cell = currentFirstCell(grid))
        return cell->data(Qt::UserRole).value<Key>();
    return std::nullopt;
}

} // namespace shell::ui
