#pragma once
// Small builders of the controls every window uses.

#include "store/money.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace shell::ui {

// A push button with an object name that Enter in an edit field never presses; the hint, when
// given, is its tool tip.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint = {});

// An edit field that turns what is typed into capitals, at most `maxLength` characters.
QLineEdit* upperEdit(QWidget* parent, const QString& name, int maxLength);

// A right-aligned amount field that takes digits grouped by blanks, a sign and up to four
// decimals after "." or ",".
QLineEdit* amountEdit(QWidget* parent, const QString& name);
// The amount an amount field holds; zero when it is empty.
Money amountIn(const QLineEdit* field);
// Puts an amount into a field with two decimals, or with four when it has parts of a grosz, so
// that reading the field back gives the same amount.
void showAmount(QLineEdit* field, Money value);

} // namespace shell::ui
