#pragma once
// Every window of the program keeps its size and place, and the column widths of its grids,
// from one run to the next. A main window without a stored place opens maximized; any other
// window without one opens centred on the main window's screen, made smaller where it would not
// fit, so that the whole of it, title bar included, is on that screen. The memory
// watches the whole application, so a window needs nothing of its own for it; Qt's own dialogs
// (message boxes, file and printer dialogs) are left alone.

#include <QObject>
#include <QString>

#include <memory>

class QSettings;
class QTableView;
class QWidget;

namespace shell::ui {

class WindowMemory : public QObject {
public:
    // Remembers in the given settings, which it keeps.
    explicit WindowMemory(std::unique_ptr<QSettings> settings, QObject* parent = nullptr);
    ~WindowMemory() override;

    // Puts back what is stored for the window (done when it is first shown).
    void restore(QWidget* window);
    // Stores the window's size and place and its grids' column widths (done when it is hidden).
    void save(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QSettings> settings_;
};

// Whether the grid's column widths were put back from what the user left them.
bool hasRememberedWidths(const QTableView* grid);

// Puts the window in the middle of the screen's available area `available`, its title bar
// included, first making it smaller (down to its minimum size) where it would not fit.
void placeOnScreen(QWidget* window, const QRect& available);

// Watches every window of the running application, remembering in the user's settings of the
// program.
void rememberWindows();

} // namespace shell::ui
