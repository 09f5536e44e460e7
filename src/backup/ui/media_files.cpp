/*
 * Builds the widgets that the diskette windows share and a few file helpers they use.
 * mediaFolderField shows the stored removable-media folder in a line edit and writes it back
 * whenever the text really changes, whether it was typed or picked with the chooser button.
 * statusPanels makes a status bar of two stretching labels. filesIn and showNames list a folder's
 * files into a list widget, and manageFiles opens a file dialog on a folder and then resets the
 * process's current directory.
 */
#include "backup/ui/media_files.h"

#include "backup/backup_folders.h"
#include "shell/program.h"
#include "shell/ui/widgets.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QToolButton>

namespace backup::ui {

MediaFolderField mediaFolderField(QWidget* parent, shell::Program& program)
{
    MediaFolderField field{shell::ui::textEdit(parent, QStringLiteral("FolderNosnika"), 255),
                           shell::ui::pickerButton(parent, QStringLiteral("ButFolderNosnika"))};
    field.folder->setText(backupFolders(program).removable);
    shell::ui::fitPath(field.folder);
    // Compares the trimmed text with the stored setting and writes only when they differ, so
    // finishing an edit without changing anything saves nothing.
    auto save = [&program, edit = field.folder] {
        BackupFolders folders = backupFolders(program);
        if (folders.removable != edit->text().trimmed()) {
            folders.removable = edit->text().trimmed();
            saveBackupFolders(program, folders);
        }
    };
    QObject::connect(field.folder, &QLineEdit::editingFinished, parent, save);
    QObject::connect(field.choose, &QToolButton::clicked, parent, [parent, edit = field.folder, save] {
        const QString chosen = QFileDialog::getExistingDirectory(parent, QStringLiteral("Folder nośnika"), edit->text());
        // An empty result means the chooser was cancelled, and the field keeps its text.
        if (!chosen.isEmpty()) {
            edit->setText(chosen);
            // Saves first, then emits editingFinished so other connections on the field can react.
            // The second save, triggered through the connection above, finds no difference and
            // writes nothing.
            save();
            emit edit->editingFinished();
        }
    });
    return field;
}

StatusPanels statusPanels(QWidget* parent)
{
    StatusPanels panels{new QStatusBar(parent), {new QLabel(parent), new QLabel(parent)}};
    panels.bar->setObjectName(QStringLiteral("StatusBar1"));
    panels.bar->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        panels.panel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels.panel[i]->setMinimumWidth(220);
        panels.bar->addWidget(panels.panel[i], 1);
    }
    return panels;
}

void showNames(QListWidget* list, const QStringList& names)
{
    list->clear();
    list->addItems(names);
}

QStringList filesIn(const QString& folder)
{
    // Lists regular files only, sorted by name. A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void manageFiles(QWidget* parent, const QString& folder, const QString& programFolder)
{
    // The dialog is only for looking at and handling the folder's files. Whatever the user selects
    // is not used.
    QFileDialog dialog(parent, QString(), folder, QStringLiteral("*.*"));
    dialog.setObjectName(QStringLiteral("ZarzadzajPlikami"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.exec();
    // The current directory is set back to the program folder whatever it was while the dialog was
    // open.
    QDir::setCurrent(programFolder);
}

} // namespace backup::ui
