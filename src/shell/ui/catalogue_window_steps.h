#pragma once
// What the catalogue windows (tax offices, registration bodies, contractors, business events,
// VAT register symbols, vehicles, routes, mileage rates, products, phrases, owners, income
// sources, the tax scale) and their editors do alike.

#include <QString>

#include <functional>
#include <vector>

class QDialog;
class QPushButton;
class QTableWidget;
class QWidget;

namespace shell::ui {

// The delete of a catalogue window, for a grid standing on a record: asks "Usunąć wybrany zapis"
// ("UWAGA !!!", no as the default); on yes runs `remove` (a store error is shown, the grid is read
// again all the same), runs `reload`, and stands on the row where the deleted record stood, or on
// the last one.
void deleteCurrentRow(QWidget* parent, QTableWidget* grid, const std::function<void()>& remove,
                      const std::function<void()>& reload);

// OK of a catalogue editor: runs `store`. A refusal is shown and `refused` puts the cursor back
// where the user must change something; a store error is shown. Returns whether the record was
// stored (the editor then closes with OK); otherwise the editor stays open with what was typed.
bool storeFromEditor(QWidget* editor, const std::function<void()>& store, const std::function<void()>& refused);

// OK of a catalogue editor that stores: runs `store` as storeFromEditor does, putting the cursor
// on `refusedField` after a refusal, and closes the editor with OK once stored.
void storeAndClose(QDialog* editor, const std::function<void()>& store, QWidget* refusedField);

// Makes any edit of the fields (text typed, a number or a choice changed) enable the button, an
// editor's OK that waits for a change. Takes edit fields, spin boxes and combo boxes.
void enableOnEdit(QPushButton* button, const std::vector<QWidget*>& fields);

// Runs an editor that stores through its own `store` member, set for this run to `write` (which
// writes what was typed and gives back the key of the record written) and cleared after it.
// Returns the key of the record stored, or `current` when nothing was.
template <class Editor, class Key, class Write>
Key runStoringEditor(Editor* editor, Key current, const Write& write)
{
    editor->store = [&](const auto& typed) { current = write(typed); };
    editor->exec();
    editor->store = nullptr;
    return current;
}

// Runs a dialog that only gathers what is typed: each OK runs `store`; a refusal or a store error
// is shown and the dialog opens again with what was typed. Returns once stored or cancelled.
void execUntilStored(QDialog* dialog, const std::function<void()>& store);

} // namespace shell::ui
