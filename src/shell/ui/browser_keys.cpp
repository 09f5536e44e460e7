/*
 * Two event filters, each a child of the widget it watches and deleted with it, turn key presses
 * into actions. One maps Insert, Space and Delete to insert, modify and remove. The other maps
 * Return and the keypad's Enter to a search. Both hand every event that is not a key press to the
 * base filter and let unhandled keys go on to the widget.
 */
#include "shell/ui/browser_keys.h"

#include "shell/ui/keyboard_rules.h"

#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace shell::ui {

namespace {

class BrowserKeys : public QObject {
public:
    BrowserKeys(QWidget* target, std::function<void()> insert, std::function<void()> modify,
                std::function<void()> remove)
        : QObject(target), insert_(std::move(insert)), modify_(std::move(modify)), remove_(std::move(remove))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys pressed on the keypad carry the keypad modifier and still count; Shift+Delete or
        // Ctrl+Space go on to the widget untouched.
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false;
        switch (key->key()) {
        // Returning true swallows the key, so the grid does not also act on it, for instance by
        // moving or typing a space.
        case Qt::Key_Insert: insert_(); return true;
        case Qt::Key_Space: modify_(); return true;
        case Qt::Key_Delete: remove_(); return true;
        default: return false;
        }
    }

private:
    std::function<void()> insert_, modify_, remove_;
};

class OnEnter : public QObject {
public:
    OnEnter(QWidget* field, std::function<void()> search) : QObject(field), search_(std::move(search)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // Modifiers are not checked here, unlike for the browser keys, so Shift+Enter searches
        // too.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        search_();
        return true;
    }

private:
    std::function<void()> search_;
};

} // namespace

void onEnter(QWidget* field, std::function<void()> search)
{
    markOwnEnter(field);
    field->installEventFilter(new OnEnter(field, std::move(search)));
}

void installBrowserKeys(QWidget* target, std::function<void()> insert, std::function<void()> modify,
                        std::function<void()> remove)
{
    // The filter is parented to the target, so it lives exactly as long as the widget does.
    target->installEventFilter(new BrowserKeys(target, std::move(insert), std::move(modify), std::move(remove)));
}

} // namespace shell::ui
