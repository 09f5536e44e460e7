#pragma once
// The keys of a browser: Insert inserts, Space modifies, Delete deletes on its grid; Enter in a
// search field searches.

#include <functional>

class QWidget;

namespace shell::ui {

// Makes the widget (a grid, or a page showing one record) answer the three keys, pressed without
// Shift, Ctrl or Alt, with the given actions; other keys go on as before.
void installBrowserKeys(QWidget* target, std::function<void()> insert, std::function<void()> modify,
                        std::function<void()> remove);

// Makes Enter (Return or the keypad's Enter) in the widget run the action instead of pressing the
// window's default button: a search field searches, a grid chooses its row.
void onEnter(QWidget* field, std::function<void()> search);

} // namespace shell::ui
