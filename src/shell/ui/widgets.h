#pragma once
// Small builders of the controls every window uses.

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

} // namespace shell::ui
