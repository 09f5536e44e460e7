#include "shell/ui/window_rules.h"

#include "shell/ui/keyboard_rules.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QTableView>
#include <QToolBar>
#include <QWidget>

namespace shell::ui {

namespace {

const char* const CaptionFitted = "windowRulesCaptionFitted";

class WindowRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A hint under the mouse would take the status bar's place and hide its panels (the open
        // company's, the month's); the hint shows as a tool tip instead.
        if (event->type() == QEvent::StatusTip && qobject_cast<QMainWindow*>(watched) && isProgramWindow(watched))
            return true;
        if (event->type() == QEvent::Show && isProgramWindow(watched) && !watched->property(CaptionFitted).toBool()) {
            auto* window = static_cast<QWidget*>(watched);
            window->setProperty(CaptionFitted, true);
            const QScreen* screen = window->screen();
            const int available = screen ? screen->availableGeometry().width() : 1366;
            const int wanted = std::min(captionWidth(window), available);
            if (window->width() < wanted && !window->isMaximized())
                window->resize(wanted, window->height());
            // A tool bar button shows the "&" of its caption underlined and answers Alt with that
            // letter, as every other button does.
            for (QToolBar* bar : window->findChildren<QToolBar*>())
                for (QAction* action : bar->actions())
                    if (QString text = action->text(); text.remove(QLatin1String("&&")).contains(QLatin1Char('&')))
                        action->setIconText(action->text());
            // Every column of a grid at least as wide as its heading, so the headings read whole.
            for (QTableView* grid : window->findChildren<QTableView*>()) {
                QHeaderView* header = grid->horizontalHeader();
                for (int column = 0; column < header->count(); ++column)
                    if (header->sectionSize(column) < header->sectionSizeHint(column))
                        header->resizeSection(column, header->sectionSizeHint(column));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool isProgramWindow(const QObject* object)
{
    const auto* w = qobject_cast<const QWidget*>(object);
    if (!w || !w->isWindow() || !(qobject_cast<const QDialog*>(w) || qobject_cast<const QMainWindow*>(w)))
        return false;
    // Qt's own dialogs are named Q…; ours live in namespaces.
    return !QByteArray(w->metaObject()->className()).startsWith('Q');
}

int captionWidth(const QWidget* window)
{
    QFont bold = window->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 140;
}

void keepWindowRules()
{
    qApp->installEventFilter(new WindowRules(qApp));
    keepKeyboardRules();
}

} // namespace shell::ui
