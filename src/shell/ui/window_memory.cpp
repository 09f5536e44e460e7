/*
 * An event filter on the whole application stores each program window's geometry, and the column
 * widths of its named grids, in QSettings under a key made from the window's class name. On a
 * window's first Show, it puts these back. If nothing is stored, a main window is maximized and
 * any other window is centred with placeOnScreen on the main window's screen. On a Hide caused by
 * the program, it saves them and syncs. Dynamic properties on the window and on each grid record
 * that restoring has happened; eventFilter and hasRememberedWidths read them.
 */
#include "shell/ui/window_memory.h"

#include "shell/ui/window_rules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QWidget>

namespace shell::ui {

namespace {

// This property is set on a window once restore has run. A window without it is restored on Show
// and is never saved on Hide.
const char* const Restored = "windowMemoryRestored";
// This property is set on a grid whose widths were put back, which makes fitColumnsToContents
// leave them as they are.
const char* const WidthsRestored = "windowMemoryWidthsRestored";

QString windowKey(const QWidget* window)
{
    // For example, the class name "a::B" gives the key "a.B".
    return QString::fromLatin1(window->metaObject()->className()).replace(QLatin1String("::"), QLatin1String("."));
}

QList<QTableView*> namedGrids(QWidget* window)
{
    QList<QTableView*> grids;
    // Only grids with an object name are kept, because the name is part of the settings key. Grids
    // inside another window owned by this one are left out.
    for (QTableView* grid : window->findChildren<QTableView*>())
        if (!grid->objectName().isEmpty() && grid->window() == window)
            grids.append(grid);
    return grids;
}

// The height a window manager adds above a window for its title bar.
constexpr int TitleBarHeight = 30;

// The screen of the program's main window: the one the window's owner stands on, else the one a
// shown main window of the program stands on, else the first.
QScreen* mainWindowScreen(const QWidget* window)
{
    // A window with a parent opens on the screen of its parent's top-level window.
    if (const QWidget* parent = window->parentWidget())
        return parent->window()->screen();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && qobject_cast<QMainWindow*>(top) && isProgramWindow(top))
            return top->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

bool hasRememberedWidths(const QTableView* grid)
{
    return grid->property(WidthsRestored).toBool();
}

void placeOnScreen(QWidget* window, const QRect& available)
{
    // The window's frame where the platform knows it already; the title bar at least above it.
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const int left = inner.left() - frame.left(), right = frame.right() - inner.right();
    // When the platform does not yet report a frame, the frame equals the geometry. Even then, at
    // least 30 pixels are kept above the window for the title bar.
    const int top = std::max(inner.top() - frame.top(), TitleBarHeight), bottom = frame.bottom() - inner.bottom();
    const int width = std::min(window->width(), available.width() - left - right);
    // Example: an available height of 700 with top 30 and bottom 0 limits an 800-pixel window to
    // 670 pixels. The resize then never goes below the minimum size.
    const int height = std::min(window->height(), available.height() - top - bottom);
    if (width != window->width() || height != window->height())
        window->resize(std::max(width, window->minimumWidth()), std::max(height, window->minimumHeight()));
    const int outerWidth = window->width() + left + right;
    const int outerHeight = window->height() + top + bottom;
    // move() places the frame's corner; the title bar is counted above the window.
    const int x = available.left() + std::max(0, (available.width() - outerWidth) / 2);
    // Adding top and subtracting the frame's real top margin keeps room for a title bar the
    // platform has not yet reported. The max(0, ...) keeps the corner inside the area when the
    // window is still larger than the area.
    const int y = available.top() + std::max(0, (available.height() - outerHeight) / 2) + top - (inner.top() - frame.top());
    window->move(x, y);
}

WindowMemory::WindowMemory(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings))
{
}

WindowMemory::~WindowMemory() = default;

void WindowMemory::restore(QWidget* window)
{
    // The window is marked first, so later Show events skip restoring and a Hide may save.
    window->setProperty(Restored, true);
    const QString key = windowKey(window);
    const QByteArray geometry = settings_->value(key + QStringLiteral("/geometry")).toByteArray();
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
    else if (qobject_cast<QMainWindow*>(window))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    else if (const QScreen* screen = mainWindowScreen(window))
        placeOnScreen(window, screen->availableGeometry());
    for (QTableView* grid : namedGrids(window)) {
        const QList<QVariant> widths = settings_->value(key + QLatin1Char('/') + grid->objectName()).toList();
        QHeaderView* header = grid->horizontalHeader();
        if (widths.size() != header->count())
            continue; // the grid's columns changed since: its own widths stand
        for (int column = 0; column < widths.size(); ++column)
            if (const int width = widths[column].toInt(); width > 0)
                header->resizeSection(column, width);
        grid->setProperty(WidthsRestored, true);
    }
}

void WindowMemory::save(QWidget* window)
{
    const QString key = windowKey(window);
    settings_->setValue(key + QStringLiteral("/geometry"), window->saveGeometry());
    for (QTableView* grid : namedGrids(window)) {
        QList<QVariant> widths;
        const QHeaderView* header = grid->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            widths.append(header->sectionSize(column));
        settings_->setValue(key + QLatin1Char('/') + grid->objectName(), widths);
    }
    // sync writes the values out now instead of waiting for QSettings to write them later.
    settings_->sync();
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && isProgramWindow(watched)) {
        // isProgramWindow only lets widgets through, so the cast holds.
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::Show && !window->property(Restored).toBool())
            restore(window);
        else if (type == QEvent::Hide && !event->spontaneous() && window->property(Restored).toBool())
            save(window);
    }
    return QObject::eventFilter(watched, event);
}

void rememberWindows()
{
    // qApp owns the memory, so it lives as long as the application. The two names choose the
    // user's settings store.
    auto* memory = new WindowMemory(std::make_unique<QSettings>(QStringLiteral("Kalvox"), QStringLiteral("Kalvox-Ksiega")),
                                    qApp);
    qApp->installEventFilter(memory);
}

} // namespace shell::ui
