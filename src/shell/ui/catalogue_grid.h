#pragma once
// What the catalogue windows (tax offices, registration bodies, contractors, business events,
// VAT register symbols) do alike on their grid of records.

#include <QString>

#include <functional>

class QTableWidget;
class QWidget;

namespace shell::ui {

// The delete of a catalogue window, for a grid standing on a record: asks "Usunąć wybrany zapis"
// ("UWAGA !!!", no as the default); on yes runs `remove` (a store error is shown, the grid is read
// again all the same), runs `reload`, and stands on the row where the deleted record stood, or on
// the last one.
void deleteCurrentRow(QWidget* parent, QTableWidget* grid, const std::function<void()>& remove,
                      const std::function<void()>& reload);

} // namespace shell::ui
