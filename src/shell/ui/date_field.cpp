#include "shell/ui/date_field.h"

#include "shell/typed_date.h"
#include "shell/ui/messages.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

namespace shell::ui {

namespace {

const QString DateCaption = QStringLiteral("Ostrzeżenie");
const QString RequiredDateMessage = QStringLiteral("Podaj datę (dzień.miesiąc.rok, np. 20.05.2026).");

} // namespace

DateField::DateField(QWidget* parent, const QString& name, Kind kind) : QLineEdit(parent), kind_(kind)
{
    setObjectName(name);
    // Day, month and year; the dots stand, and typing over the field fills it from the left.
    setInputMask(QStringLiteral("99.99.9999;_"));
    QAction* open = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("Kalendarz (F4)"));
    connect(open, &QAction::triggered, this, &DateField::showCalendar);
    // As wide as a date and the calendar's button, wherever the layout puts it.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    connect(this, &QLineEdit::textChanged, this, [this] { emit dateChanged(date()); });
}

QDate DateField::date() const
{
    const TypedDate typed = ReadTypedDate(text());
    return typed.blank || !typed.refusal.isEmpty() ? QDate() : typed.date;
}

void DateField::setDate(const QDate& date)
{
    setText(DateText(date));
}

QString DateField::refusal() const
{
    const TypedDate typed = ReadTypedDate(text());
    if (typed.blank)
        return isOptional() ? QString() : RequiredDateMessage;
    return typed.refusal;
}

void DateField::showCalendar()
{
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setFirstDayOfWeek(Qt::Monday);
        calendar_->setDateRange(EarliestDate(), LatestDate());
        connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& chosen) {
            setDate(chosen);
            calendar_->hide();
            setFocus();
        });
        connect(calendar_, &QCalendarWidget::clicked, calendar_, &QCalendarWidget::activated);
    }
    calendar_->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier)) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    // Checked once the focus has settled: a window closing (Esc, "Anuluj") asks nothing.
    QTimer::singleShot(0, this, &DateField::checkLeft);
}

void DateField::checkLeft()
{
    if (!isVisible() || !window()->isVisible() || hasFocus() || (calendar_ && calendar_->isVisible()))
        return;
    const QString why = refusal();
    if (why.isEmpty())
        return;
    messages().warning(this, DateCaption, why);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

bool checkDateFields(QWidget* window)
{
    // Tab order, so the first field the user meets is the one named. A field on a page not shown
    // is checked too, and its page is turned to; a field the window has put away is not.
    QWidget* w = window;
    do {
        if (auto* field = qobject_cast<DateField*>(w); field && !field->isHidden() && field->isEnabled()) {
            const QString why = field->refusal();
            if (!why.isEmpty()) {
                for (QWidget* page = field; page && page != window; page = page->parentWidget())
                    if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget()))
                        pages->setCurrentWidget(page);
                messages().warning(window, DateCaption, why);
                field->setFocus(Qt::OtherFocusReason);
                field->selectAll();
                return false;
            }
        }
        w = w->nextInFocusChain();
    } while (w && w != window);
    return true;
}

} // namespace shell::ui
