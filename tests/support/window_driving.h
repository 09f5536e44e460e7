#pragma once
// Driving windows in tests as a user would: keys, typing, clicks on grid rows, and modal windows
// worked from inside their own event loop.

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Lets events run until the condition holds; false when it did not within a few seconds.
inline bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Qt's own entry to the shortcut map for a key press, as used by its test library: a key event
// sent straight to a widget does not reach the shortcuts.
bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods, const QString& text,
                                  bool autorep, ushort count);

// Presses a key combination as the keyboard does, so that the shortcuts of the window `target`
// belongs to answer it while that window is the active one.
inline void pressShortcut(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
{
    qt_sendShortcutOverrideEvent(target, 0, key, modifiers, QString(), false, 1);
}

inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        pressKey(target, key, Qt::NoModifier, QString(c));
    }
}

// Selects what the field holds and types over it.
inline void retype(QLineEdit* field, const QString& text)
{
    pressKey(field, Qt::Key_A, Qt::ControlModifier);
    typeText(field, text);
}

inline QPoint rowCentre(QAbstractItemView* view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

inline void clickRow(QAbstractItemView* view, int row)
{
    const QPoint at = rowCentre(view, row);
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
}

inline void doubleClickRow(QAbstractItemView* view, int row)
{
    clickRow(view, row);
    const QPoint at = rowCentre(view, row);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
}

// Starts a modal window with `open` and works it with `steps` from inside its own event loop.
// When the steps leave the window open it is rejected, so that a failing test does not hang.
template <class Window>
void driveModal(const std::function<void()>& open, const std::function<void(Window&)>& steps)
{
    QObject scope; // cancels the timer should `open` never enter an event loop
    bool found = false;
    QTimer::singleShot(0, &scope, [&] {
        Window* window = nullptr;
        waitUntil([&] { return (window = qobject_cast<Window*>(QApplication::activeModalWidget())) != nullptr; });
        if (!window)
            return;
        found = true;
        steps(*window);
        if (window->isVisible())
            window->reject();
    });
    open();
    EXPECT_TRUE(found) << "the modal window did not open";
}
