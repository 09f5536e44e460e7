#pragma once
// Small builders of the controls every window uses.

#include "store/money.h"

#include <QDate>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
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
// decimals after "." or ",".
QLineEdit* amountEdit(QWidget* parent, const QString& name);
// The amount an amount field holds; zero when it is empty.
Money amountIn(const QLineEdit* field);
// Puts an amount into a field with two decimals, or with four when it has parts of a grosz, so
// that reading the field back gives the same amount.
void showAmount(QLineEdit* field, Money value);

// A date field with a calendar that may be left empty: it shows blank while it holds its lowest
// date, which stands for "no date".
QDateEdit* optionalDateEdit(QWidget* parent, const QString& name);
// The date such a field holds; invalid while it is blank.
QDate optionalDateIn(const QDateEdit* field);
// Puts a date into such a field; an invalid date blanks it.
void showOptionalDate(QDateEdit* field, const QDate& date);

// The "..." button beside an edit field that opens a catalogue to choose from.
QToolButton* pickerButton(QWidget* parent, const QString& name);
// A small red marker that draws the eye to a field (the editors' "Zapłacono").
QLabel* markerShape(QWidget* parent, const QString& name);

} // namespace shell::ui
