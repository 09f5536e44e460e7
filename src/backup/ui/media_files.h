#pragma once
// What the two diskette windows share: the removable-media folder field with its chooser, a
// file list, a status bar of two panels, and the "Zarządzaj plikami" file dialog.

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QStatusBar;
class QToolButton;
class QWidget;

namespace shell {
class Program;
}

namespace backup::ui {

struct MediaFolderField {
    QLineEdit* folder;
    QToolButton* choose;
};

// The field of the removable-media folder, showing the setting and saving it when changed.
MediaFolderField mediaFolderField(QWidget* parent, shell::Program& program);

// The two panels of a diskette window's status bar.
struct StatusPanels {
    QStatusBar* bar;
    QLabel* panel[2];
};
StatusPanels statusPanels(QWidget* parent);

// Fills the list with the names.
void showNames(QListWidget* list, const QStringList& names);

// All files in a folder, in name order.
QStringList filesIn(const QString& folder);

// "Zarządzaj plikami": a file dialog on the folder, through which the user can look at and
// handle its files; the current directory is the program folder again afterwards.
void manageFiles(QWidget* parent, const QString& folder, const QString& programFolder);

} // namespace backup::ui
