#include "shell/ui/keyboard_rules.h"

#include "shell/ui/window_rules.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace shell::ui {

namespace {

const char* const OwnEnter = "keyboardRulesOwnEnter";
const char* const Entered = "keyboardRulesEntered";

bool inProgramWindow(const QWidget* widget)
{
    return widget && isProgramWindow(widget->window());
}

// Whether the cursor came by the keyboard or by the program, or stands in the first field of a
// window just opened; not by a click, nor back in a field after another window was closed.
bool selectingFocus(QWidget* field, Qt::FocusReason reason)
{
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
        reason == Qt::OtherFocusReason)
        return true;
    QWidget* window = field->window();
    if (reason != Qt::ActiveWindowFocusReason || window->property(Entered).toBool())
        return false;
    window->setProperty(Entered, true);
    return true;
}

void selectWholeText(QObject* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        // A field with an input mask puts the cursor on its first blank instead.
        if (edit->inputMask().isEmpty())
            edit->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        if (combo->lineEdit())
            combo->lineEdit()->selectAll();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
        spin->selectAll();
    }
}

QPushButton* defaultButtonOf(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault() && button->window() == window && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier);
}

// Enter in a closed drop-down: the default button, as in any other field of the window.
bool enterInDropDown(QComboBox* combo)
{
    if (combo->view()->isVisible() || combo->property(OwnEnter).toBool() ||
        (combo->lineEdit() && combo->lineEdit()->property(OwnEnter).toBool()))
        return false;
    QPushButton* button = defaultButtonOf(combo->window());
    if (!button)
        return false;
    button->click();
    return true;
}

// Enter on a grid whose cells may be edited in place edits the current cell, as F2 does.
bool enterInGrid(QAbstractItemView* grid)
{
    if (!grid->editTriggers().testFlag(QAbstractItemView::EditKeyPressed) || grid->property(OwnEnter).toBool())
        return false;
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid() || !current.flags().testFlag(Qt::ItemIsEditable))
        return false;
    grid->edit(current);
    return true;
}

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (auto* field = qobject_cast<QWidget*>(watched);
                inProgramWindow(field) && selectingFocus(field, static_cast<QFocusEvent*>(event)->reason()))
                selectWholeText(watched);
            break;
        case QEvent::KeyPress:
            if (isEnter(static_cast<QKeyEvent*>(event)) && inProgramWindow(qobject_cast<QWidget*>(watched))) {
                if (auto* combo = qobject_cast<QComboBox*>(watched))
                    return enterInDropDown(combo);
                if (auto* grid = qobject_cast<QAbstractItemView*>(watched))
                    return enterInGrid(grid);
            }
            break;
        case QEvent::Show:
            if (isProgramWindow(watched))
                for (QAbstractItemView* grid : static_cast<QWidget*>(watched)->findChildren<QAbstractItemView*>())
                    makeOneTabStop(grid);
            break;
        case QEvent::Hide:
            // A window shown again (a dialog kept for the next item) opens as a new one.
            if (isProgramWindow(watched))
                watched->setProperty(Entered, false);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void makeOneTabStop(QWidget* grid)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(grid))
        view->setTabKeyNavigation(false);
}

void markOwnEnter(QWidget* field)
{
    field->setProperty(OwnEnter, true);
}

void keepKeyboardRules()
{
    qApp->installEventFilter(new KeyboardRules(qApp));
}

} // namespace shell::ui
