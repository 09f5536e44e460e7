#pragma once
// What the keyboard does in every window of the program without code of its own:
// - A field the cursor comes to by Tab, by Shift+Tab, by a mnemonic or by the program's own move
//   (after a lookup fills the fields before it, after a refused value), and the field a window
//   opens in, shows its whole text selected, so what is typed replaces it; a click puts the cursor
//   where it was clicked, and coming back from another window leaves the field as it was.
// - A grid is one Tab stop: Tab leaves it, the arrow keys move inside it, and where a cell may be
//   edited in place Enter edits it as F2 does.
// - Enter in a drop-down whose list is closed presses the window's default button and leaves the
//   choice as it is; a field that runs its own action on Enter (a search field) keeps it.
// Qt's own dialogs (message boxes, file and printer dialogs) are left alone.

class QWidget;

namespace shell::ui {

// Makes every window of the running application keep the rules above.
void keepKeyboardRules();

// Makes one grid a single Tab stop (done for every grid a program window shows).
void makeOneTabStop(QWidget* grid);

// Marks a field whose Enter runs an action of its own, so that the rule above leaves it alone.
void markOwnEnter(QWidget* field);

} // namespace shell::ui
