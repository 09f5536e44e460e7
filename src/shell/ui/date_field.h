#pragma once
// The date field of every window: one Tab stop that shows "dd.mm.rrrr" and takes the date typed
// over it ("20052026" or "20.05.2026"), with Home, Ctrl+A, Backspace and Delete as in any text
// field. An optional field may be cleared; a required one may not. What the field holds is checked
// when it is left: a text that is no date, or a date outside the program's range, is refused with
// a message and the cursor goes back into the field. F4 or Alt+Down opens a calendar.

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace shell::ui {

class DateField : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Required, Optional };

    DateField(QWidget* parent, const QString& name, Kind kind);

    // The date the field shows; invalid while it is blank or holds no date.
    QDate date() const;
    // Shows the date; an invalid date blanks the field.
    void setDate(const QDate& date);
    bool isOptional() const { return kind_ == Kind::Optional; }
    // Empty when what the field holds may stand; otherwise why not.
    QString refusal() const;
    // Opens the calendar under the field.
    void showCalendar();

signals:
    // The text changed; `date` is what it now holds (invalid while blank or incomplete).
    void dateChanged(const QDate& date);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void checkLeft();

    Kind kind_;
    QCalendarWidget* calendar_ = nullptr;
};

// OK of a window: checks its date fields in Tab order, those on a page not shown too. The first
// refusal is shown, its page turned to, the cursor put into that field, and the result is false.
bool checkDateFields(QWidget* window);

} // namespace shell::ui
