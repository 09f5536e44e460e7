#pragma once
// What every window of the program does without code of its own: it opens at least as wide as
// its caption needs, so that the title bar shows the caption whole, and its grids' columns at
// least as wide as their headings; its tool bar buttons answer Alt with the letter marked by "&"
// in their captions; and a main window's status bar keeps its panels while the mouse rests on
// something with a hint; and the keyboard works as keyboard_rules.h tells. The rules watch the whole
// application; Qt's own dialogs (message boxes, file and printer dialogs) are left alone.

class QObject;
class QWidget;

namespace shell::ui {

// Whether the object is one of the program's own windows (a dialog or main window of ours).
bool isProgramWindow(const QObject* object);

// The width the window needs to show its caption whole in a title bar: the caption in a bold
// face beside the window's icon and its three buttons.
int captionWidth(const QWidget* window);

// Makes every window of the running application keep the rules above.
void keepWindowRules();

} // namespace shell::ui
