#include "shell/ui/window_memory.h"

#include "shell/ui/window_rules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QMainWindow>
#include <QSettings>
#include <QTableView>
#include <QWidget>

namespace shell::ui {

namespace {

const char* const Restored = "windowMemoryRestored";

QString windowKey(const QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className()).replace(QLatin1String("::"), QLatin1String("."));
}

QList<QTableView*> namedGrids(QWidget* window)
{
    QList<QTableView*> grids;
    for (QTableView* grid : window->findChildren<QTableView*>())
        if (!grid->objectName().isEmpty() && grid->window() == window)
            grids.append(grid);
    return grids;
}

} // namespace

WindowMemory::WindowMemory(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings))
{
}

WindowMemory::~WindowMemory() = default;

void WindowMemory::restore(QWidget* window)
{
    window->setProperty(Restored, true);
    const QString key = windowKey(window);
    const QByteArray geometry = settings_->value(key + QStringLiteral("/geometry")).toByteArray();
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
    else if (qobject_cast<QMainWindow*>(window))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    for (QTableView* grid : namedGrids(window)) {
        const QList<QVariant> widths = settings_->value(key + QLatin1Char('/') + grid->objectName()).toList();
        QHeaderView* header = grid->horizontalHeader();
        if (widths.size() != header->count())
            continue; // the grid's columns changed since: its own widths stand
        for (int column = 0; column < widths.size(); ++column)
            if (const int width = widths[column].toInt(); width > 0)
                header->resizeSection(column, width);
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
    settings_->sync();
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && isProgramWindow(watched)) {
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
    auto* memory = new WindowMemory(std::make_unique<QSettings>(QStringLiteral("Kalvox"), QStringLiteral("Kalvox-Ksiega")),
                                    qApp);
    qApp->installEventFilter(memory);
}

} // namespace shell::ui
