#pragma once
// Small builders of the controls every window uses.

#include "store/money.h"

#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidgetItem;
class QTabWidget;
class QToolButton;
class QWidget;

namespace shell::ui {

// A push button with an object name that Enter in an edit field never presses; the hint, when
// given, is its tool tip.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint = {});
// The button Enter presses anywhere in its dialog (OK, "&Zapisz").
QPushButton* defaultButton(QWidget* parent, const QString& name, const QString& caption);

// An edit field of at most `maxLength` characters.
QLineEdit* textEdit(QWidget* parent, const QString& name, int maxLength);
// An edit field that turns what is typed into capitals, at most `maxLength` characters.
QLineEdit* upperEdit(QWidget* parent, const QString& name, int maxLength);

// A right-aligned amount field that takes digits grouped by blanks, a sign and up to four
// decimals after "." or ","; leaving it shows what was typed as `showAmount` does.
QLineEdit* amountEdit(QWidget* parent, const QString& name);
// The amount an amount field holds; zero when it is empty.
Money amountIn(const QLineEdit* field);
// Puts an amount into a field with two decimals, or with four when it has parts of a grosz, so
// that reading the field back gives the same amount.
void showAmount(QLineEdit* field, Money value);

// Sets up a grid as every grid of the program is: whole rows chosen one at a time, nothing edited in
// place, one Tab stop, no row numbers, each row one line high, and columns the user may drag wider or narrower,
// the last one taking the width that is left.
void setUpGrid(QTableView* grid);

// Sizes each column of the grid to the widest of its heading and the values of the rows it shows
// (its first page), unless the widths the user left it with were put back (window_memory.h).
void fitColumnsToContents(QTableView* grid);
// Makes a column of the grid wide enough for `sample` ("88.88.8888", an amount) and its heading.
void fitColumnTo(QTableView* grid, int column, const QString& sample);

// A grid cell holding a number (an amount, a percentage, a rate): right-aligned, as every number.
QTableWidgetItem* numberItem(const QString& text);

// As many characters as the widest amount a field shows: "-99 999 999,99".
inline constexpr int AmountDigits = 15;

// Makes the field wide enough to show `characters` digits whole (an account number, an amount).
void fitDigits(QLineEdit* field, int characters);

// Makes a field that holds a folder or a file path as wide as the path it holds, so that it shows
// the path whole, but never wider than a window on a 1366-pixel screen leaves room for; the whole
// path is its hint too. It follows every change of the path.
void fitPath(QLineEdit* field);

// Makes Ctrl+Tab and Ctrl+Shift+Tab (and Ctrl+PgDown, Ctrl+PgUp) turn the pages anywhere in the
// window, wherever the cursor stands, going round from the last page to the first.
void turnPagesWithKeys(QTabWidget* pages);

// Sets the Tab order of a window's fields: each stop after the one before it.
void chainTabs(const std::vector<QWidget*>& stops);

// The "..." button beside an edit field that opens a catalogue to choose from.
QToolButton* pickerButton(QWidget* parent, const QString& name);
// A small red marker that draws the eye to a field (the editors' "Zapłacono").
QLabel* markerShape(QWidget* parent, const QString& name);

} // namespace shell::ui
