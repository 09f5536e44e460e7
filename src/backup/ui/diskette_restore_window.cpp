/*
 * Moves a backup's part files from the removable-media folder into the working folder and restores
 * from them once the set there is complete. The left list shows the part files found in the folder
 * typed in FolderNosnika, and the right list shows the parts already gathered in the working
 * folder. "Dołącz" copies every part from the medium, and each change to the working folder goes
 * through checkCompleteness, the only place that enables "Przywróć". Restoring checks completeness
 * again, joins the set and accepts the dialog only when joinPartSet throws no BackupRefusal.
 */
#include "backup/ui/diskette_restore_window.h"

#include "backup/backup_folders.h"
#include "backup/backup_refusal.h"
#include "backup/diskette_parts.h"
#include "backup/ui/media_files.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace backup::ui {

using shell::ui::messages;

namespace {

// Creates an empty list owned by parent and sets its object name, so the widget can be found by
// that name.
QListWidget* list(QWidget* parent, const QString& name)
{
    auto* widget = new QListWidget(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace

TFoOdtwFDD::TFoOdtwFDD(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("FoOdtwFDD"));
    setWindowTitle(QStringLiteral("Przywracanie kopii danych z dyskietek"));
    setModal(true);

    auto* text = new QLabel(
        QStringLiteral("Aby przywrócić kopię z dyskietki/dyskietek, trzeba najpierw skompletować części kopii z "
                       "poszczególnych dyskietek. Kompletowane części powinny pochodzić z jednego kompletu. Powinieneś "
                       "wiedzieć które dyskietki stanowią komplet (jeżeli jest więcej niż jedna część), kiedy utworzono "
                       "kopię i którą wersją programu.\n\n"
                       "Aby sprawdzić czy na dyskietce jest część kopii do przywrócenia, naciśnij przycisk \"Odśwież "
                       "widok\". W razie znalezienia na dyskietce którejś z części kopii do przywrócenia uaktywni się "
                       "przycisk \"Dołącz do kompletu\" i wtedy należy go nacisnąć.\n\n"
                       "Po skompletowaniu wszystkich części uaktywni się przycisk \"Przywróć\". Naciśnięcie go spowoduje "
                       "przywrócenie danych."),
        this);
    text->setWordWrap(true);

    // Only the folder line edit is kept as a member; the choose button is placed next to it in the
    // layout below.
    const MediaFolderField media = mediaFolderField(this, program);
    FolderNosnika = media.folder;
    ListaDyskietki = list(this, QStringLiteral("ListaDyskietki"));
    ListaKompletu = list(this, QStringLiteral("ListaKompletu"));
    Niekompletna = new QLabel(QStringLiteral("Kopia niekompletna"), this);
    Niekompletna->setObjectName(QStringLiteral("Niekompletna"));
    Niekompletna->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Stays hidden until checkCompleteness first runs, and showEvent does not call it, so right
    // after opening the warning is hidden and Restore is disabled even if the gathered set is
    // already complete.
    Niekompletna->hide();
    ButDolacz = shell::ui::button(this, QStringLiteral("ButDolacz"), QStringLiteral("Dołącz do kompletu >>>"));
    ButPrzywroc = shell::ui::button(this, QStringLiteral("ButPrzywroc"), QStringLiteral("Przywróć"));
    ButOdswiez = shell::ui::button(this, QStringLiteral("ButOdswiez"), QStringLiteral("Odśwież widok dyskietki"));
    ButUsunCzesci = shell::ui::button(this, QStringLiteral("ButUsunCzesci"), QStringLiteral("Usuń skompletowane części"));
    ButZarzadzaj = shell::ui::button(this, QStringLiteral("ButZarzadzaj"), QStringLiteral("Zarządzaj plikami"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("Anuluj"));
    // Join is enabled later by showEvent or Refresh when the medium lists a part; Restore is
    // enabled only by checkCompleteness.
    ButDolacz->setEnabled(false);
    ButPrzywroc->setEnabled(false);
    // Panel 0 shows the current step; panel 1 shows problems with single files.
    const StatusPanels panels = statusPanels(this);
    StatusPanel[0] = panels.panel[0];
    StatusPanel[1] = panels.panel[1];

    auto* mediaBox = new QGroupBox(QStringLiteral("Zawartość dyskietki"), this);
    auto* mediaLayout = new QVBoxLayout(mediaBox);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderNosnika, 1);
    folderRow->addWidget(media.choose);
    mediaLayout->addLayout(folderRow);
    mediaLayout->addWidget(ListaDyskietki, 1);
    mediaLayout->addWidget(ButOdswiez);
    auto* setBox = new QGroupBox(QStringLiteral("Skompletowane części kopii"), this);
    auto* setLayout = new QVBoxLayout(setBox);
    setLayout->addWidget(ListaKompletu, 1);
    setLayout->addWidget(Niekompletna);
    setLayout->addWidget(ButUsunCzesci);
    auto* middleButtons = new QVBoxLayout;
    middleButtons->addStretch();
    middleButtons->addWidget(ButDolacz);
    middleButtons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    auto* middle = new QHBoxLayout;
    middle->addWidget(mediaBox, 1);
    middle->addLayout(middleButtons);
    middle->addWidget(setBox, 1);
    layout->addLayout(middle, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButZarzadzaj);
    buttons->addStretch();
    buttons->addWidget(ButPrzywroc);
    buttons->addWidget(ButAnuluj);
    layout->addLayout(buttons);
    layout->addWidget(panels.bar);
    resize(820, 580);

    connect(ButOdswiez, &QPushButton::clicked, this, &TFoOdtwFDD::ButOdswiezClick);
    connect(ButDolacz, &QPushButton::clicked, this, &TFoOdtwFDD::ButDolaczClick);
    connect(ButUsunCzesci, &QPushButton::clicked, this, &TFoOdtwFDD::ButUsunCzesciClick);
    connect(ButPrzywroc, &QPushButton::clicked, this, &TFoOdtwFDD::ButPrzywrocClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Rereads only the media list after the file manager closes; the gathered list and the enabled
    // state of Join stay as they were until the next Refresh.
    connect(ButZarzadzaj, &QPushButton::clicked, this, [this] {
        manageFiles(this, FolderNosnika->text(), program_.ProgramFolder());
        readMediaList();
    });
    // Leaving the folder field acts as a full Refresh, so the lists and buttons follow the newly
    // typed folder.
    connect(FolderNosnika, &QLineEdit::editingFinished, this, &TFoOdtwFDD::ButOdswiezClick);
}

// Recomputed on every call, so no path is cached between steps.
QString TFoOdtwFDD::working() const { return backupFolders(program_).working; }

void TFoOdtwFDD::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events from the window system, such as restoring a minimized window, skip the reload;
    // only a show requested by the program rereads both folders.
    if (event->spontaneous())
        return;
    StatusPanel[0]->clear();
    readMediaList();
    showNames(ListaKompletu, partFiles(working()));
    // Join is useful only when the medium holds at least one part file.
    ButDolacz->setEnabled(ListaDyskietki->count() > 0);
}

void TFoOdtwFDD::readMediaList() { showNames(ListaDyskietki, partFiles(FolderNosnika->text())); }

void TFoOdtwFDD::checkCompleteness()
{
    showNames(ListaKompletu, partFiles(working()));
    // partSetComplete decides the state; for example, an incomplete set shows the red label and
    // disables Restore.
    const bool complete = partSetComplete(working());
    Niekompletna->setVisible(!complete);
    ButPrzywroc->setEnabled(complete);
}

void TFoOdtwFDD::ButOdswiezClick()
{
    readMediaList();
    checkCompleteness();
    // Unlike showEvent, Refresh also updates the incomplete label and Restore through
    // checkCompleteness.
    ButDolacz->setEnabled(ListaDyskietki->count() > 0);
    StatusPanel[0]->clear();
}

void TFoOdtwFDD::ButDolaczClick()
{
    // Creates the working folder and any missing parents, so the first copy has a target.
    QDir().mkpath(working());
    const QDir media(FolderNosnika->text());
    // Each part is copied on its own. When one copy fails, an error is shown and the loop goes on
    // with the next file, so a set can be partly gathered.
    for (const QString& name : partFiles(media.path())) {
        StatusPanel[0]->setText(QStringLiteral("Dołączam do kompletu plik ") + name);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool copied = copyIntoFolder(media.filePath(name), working());
        // The wait cursor is restored before any message box, so the box shows a normal cursor.
        QApplication::restoreOverrideCursor();
        if (!copied)
            messages().error(this, QStringLiteral("Błąd"),
                             QStringLiteral("Dołączanie zakończyło się NIEPRAWIDŁOWO !!!\n"
                                            "Możliwe że jest problem z odczytem dyskietki lub jest za mało miejsca na dysku C:.\n"
                                            "Spróbuj odtworzyć plik z drugiego egzemplarza tej dyskietki lub sprawdź ilość "
                                            "miejsca na dysku C:."));
    }
    // The set is checked once after all copies, including failed ones, so Restore reflects what
    // actually arrived.
    checkCompleteness();
    StatusPanel[0]->setText(QStringLiteral("Dołączanie zakończone"));
}

void TFoOdtwFDD::ButUsunCzesciClick()
{
    // Answering No leaves every gathered part in place.
    if (!messages().askYesNo(this, QStringLiteral("UWAGA !!!"), QStringLiteral("Usunąć skompletowane części kopii ?")))
        return;
    const QDir folder(working());
    for (const QString& name : partFiles(folder.path())) {
        StatusPanel[0]->setText(QStringLiteral("Usuwam ") + name);
        // Each failure overwrites panel 1; when several files fail, only the last failing name
        // stays visible.
        if (!QFile::remove(folder.filePath(name)))
            StatusPanel[1]->setText(QStringLiteral("Problem z plikiem ") + name);
    }
    StatusPanel[0]->setText(QStringLiteral("Usuwanie części kopii zakończone"));
    checkCompleteness();
}

void TFoOdtwFDD::ButPrzywrocClick()
{
    // Checks the folder again instead of trusting the button state, which may be stale if files
    // were changed since the last check.
    checkCompleteness();
    if (!ButPrzywroc->isEnabled())
        return;
    StatusPanel[0]->setText(QStringLiteral("Przywracanie danych z kopii"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The cursor is restored on both the throwing path and the normal path; a refusal leaves
        // the dialog open with the parts kept.
        joinPartSet(working());
    } catch (const BackupRefusal& e) {
        QApplication::restoreOverrideCursor();
        messages().error(this, QStringLiteral("Błąd"), e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    // The caller sees Accepted only after the join returned normally.
    accept();
}

} // namespace backup::ui
