#pragma once
// The rules every window keeps, checked at its opening size: it fits a 1366×768 screen (less the
// task bar and its own title bar) with its buttons on it, and no caption, heading or label is cut.
// With KSIEGA_WINDOW_PICTURES naming a folder, each window checked is saved there as a PNG, to be
// looked at.

#include "shell/ui/window_picture.h"
#include "support/window_driving.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

inline void checkOpeningSize(QWidget* window, const QString& pictureName)
{
    QApplication::processEvents();
    const int screenWidth = 1366;
    const int screenHeight = 768 - 40 - 30; // less a task bar and the window's title bar
    EXPECT_LE(window->width(), screenWidth) << pictureName.toStdString();
    EXPECT_LE(window->height(), screenHeight) << pictureName.toStdString();
    EXPECT_LE(window->minimumSizeHint().height(), screenHeight) << pictureName.toStdString();
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window))
            continue;
        const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(at)) << pictureName.toStdString() << ": " << button->text().toStdString();
    }
    const QStringList cut = shell::ui::cutTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << pictureName.toStdString() << ": " << cut.join(QStringLiteral(" | ")).toStdString();
    const QString folder = qEnvironmentVariable("KSIEGA_WINDOW_PICTURES");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shell::ui::saveWindowPicture(window, QDir(folder).filePath(pictureName + QStringLiteral(".png"))));
    }
}

// The object names of the widgets the Tab key goes through from the one that has the focus, as
// many as asked (the first is the one with the focus).
inline QStringList tabWalk(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        names << focus->objectName();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        QApplication::processEvents();
    }
    return names;
}

// Shows the window, waits until it is active, puts the focus on `first` and walks the Tab key
// from there: the object names tabWalk gives, separated by blanks.
inline std::string tabWalkFrom(QWidget* window, QWidget* first, int count)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    first->setFocus();
    return tabWalk(count).join(QLatin1Char(' ')).toStdString();
}
