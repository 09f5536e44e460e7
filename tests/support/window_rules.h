#pragma once
// The rules every window keeps, checked at its opening size: it fits a 1366×768 screen (less the
// task bar and its own title bar) with its buttons on it; no caption, heading, label or value is
// cut; every amount, percentage and rate stands on the right; and Tab from the first control
// reaches the window's default button without being caught on the way.
// With KSIEGA_WINDOW_PICTURES naming a folder, each window checked is saved there as a PNG, to be
// looked at.

#include "shell/ui/window_picture.h"
#include "support/window_driving.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// Whether a text is an amount, a percentage or a rate as the program writes them: "1 234,56",
// "-0,5000", "22,00 %", "12,5".
inline bool isDecimalNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,3}( [0-9]{3})*,[0-9]{1,4}( ?(%|zł))?$"));
    return number.match(text.trimmed()).hasMatch();
}

// The columns of grids and the fields that show such a number on the left, as "kind: heading or
// name".
inline QStringList leftAlignedNumbers(QWidget* window)
{
    QStringList left;
    for (QAbstractItemView* grid : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = grid->model();
        if (!grid->isVisibleTo(window) || !model)
            continue;
        for (int column = 0; column < model->columnCount(); ++column)
            for (int row = 0; row < std::min(model->rowCount(), 30); ++row) {
                const QModelIndex at = model->index(row, column);
                if (!isDecimalNumber(at.data().toString()))
                    continue;
                if (!(Qt::Alignment(at.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight))
                    left << grid->objectName() + QStringLiteral(" column: ") +
                                model->headerData(column, Qt::Horizontal).toString();
                break;
            }
    }
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisibleTo(window) && isDecimalNumber(field->text()) && !(field->alignment() & Qt::AlignRight))
            left << QStringLiteral("field: ") +
                        (field->objectName().isEmpty() ? field->parentWidget()->objectName() : field->objectName());
    for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>())
        if (box->isVisibleTo(window) && !(box->alignment() & Qt::AlignRight))
            left << QStringLiteral("field: ") + box->objectName();
    return left;
}

// Where Tab, from the first control of the window, is caught before the default button (a grid
// that walks its cells, a text box that takes Tab as a character), or where the default button is
// never reached; empty when Tab gets there.
inline QString tabTrap(QWidget* window)
{
    QPushButton* goal = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisibleTo(window))
            goal = b;
    if (!goal)
        return {};
    const auto stops = [window](QWidget* w) {
        return w->window() == window && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
               !w->focusProxy();
    };
    QWidget* w = window;
    for (int step = 0; step < 1000; ++step) {
        w = w->nextInFocusChain();
        if (w == window)
            break;
        if (w == goal) // reached, even while it waits for a change to be enabled
            return {};
        if (!stops(w))
            continue;
        if (const auto* grid = qobject_cast<QAbstractItemView*>(w); grid && grid->tabKeyNavigation())
            return QStringLiteral("grid ") + w->objectName();
        if (const auto* text = qobject_cast<QPlainTextEdit*>(w); text && !text->tabChangesFocus() && !text->isReadOnly())
            return QStringLiteral("text ") + w->objectName();
        if (const auto* text = qobject_cast<QTextEdit*>(w); text && !text->tabChangesFocus() && !text->isReadOnly())
            return QStringLiteral("text ") + w->objectName();
    }
    return QStringLiteral("never reaches ") + goal->text();
}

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
    const QStringList left = leftAlignedNumbers(window);
    EXPECT_TRUE(left.isEmpty()) << pictureName.toStdString() << ": " << left.join(QStringLiteral(" | ")).toStdString();
    const QString trap = tabTrap(window);
    EXPECT_TRUE(trap.isEmpty()) << pictureName.toStdString() << ": Tab is caught by " << trap.toStdString();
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
