#pragma once
// The keys of a browser's grid: Insert inserts, Space modifies, Delete deletes.

#include <functional>

class QWidget;

namespace shell::ui {

// Makes the widget (a grid, or a page showing one record) answer the three keys, pressed without
// Shift, Ctrl or Alt, with the given actions; other keys go on as before.
void installBrowserKeys(QWidget* target, std::function<void()> insert, std::function<void()> modify,
                        std::function<void()> remove);

} // namespace shell::ui
