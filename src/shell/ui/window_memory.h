#pragma once
// Every window of the program keeps its size and place, and the column widths of its grids,
// from one run to the next. A main window without a stored place opens maximized. The memory
// watches the whole application, so a window needs nothing of its own for it; Qt's own dialogs
// (message boxes, file and printer dialogs) are left alone.

#include <QObject>
#include <QString>

#include <memory>

class QSettings;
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

// Watches every window of the running application, remembering in the user's settings of the
// program.
void rememberWindows();

} // namespace shell::ui
