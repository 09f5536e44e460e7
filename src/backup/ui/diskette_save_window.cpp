/*
 * Writes the parts of a backup, already split in the working folder, one at a time to a
 * removable-media folder. Refresh scans the working folder for parts 1 to 7 and stores each found
 * path in partFile_, which enables the matching part button. A part button copies the stored path,
 * so a click acts on the state of the last Refresh. The media list shows every file in the target
 * folder, and "Usuń pliki" deletes exactly the names shown there. OK accepts the dialog.
 */
#include "backup/ui/diskette_save_window.h"

#include "backup/backup_folders.h"
#include "backup/diskette_parts.h"
#include "backup/ui/media_files.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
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

// parts_ is used only in the status text, as the total in "część k/parts".
TFoArchFDD::TFoArchFDD(shell::Program& program, int parts, QWidget* parent)
    : QDialog(parent), program_(program), parts_(parts)
{
    setObjectName(QStringLiteral("FoArchFDD"));
    setWindowTitle(QStringLiteral("Zapisywanie kopii danych na dyskietkach"));
    setModal(true);

    auto* text = new QLabel(
        QStringLiteral("Aby zapisać część z kompletu na dyskietkę, musi być na niej co najmniej 1440000 bajtów wolnej "
                       "przestrzeni. Stanowi to prawie całkowitą przestrzeń dyskietki.\n"
                       "W razie potrzeby usuń z niej wszystkie pliki i dopiero wtedy naciśnij klawisz zapisywania "
                       "odpowiedniej części.\n"
                       "Dla zwiększenia bezpieczeństwa należy poszczególne części zapisywać w co najmniej dwóch "
                       "ezgemplarzach czyli zapisywać tą samą część kopii na dwóch dyskietkach.\n"
                       "Nie zapomnij opisać dyskietek. Powinieneś wiedzieć które dyskietki stanowią komplet (jeżeli jest "
                       "więcej niż jedna część), kiedy utworzono kopię i którą wersją programu."),
        this);
    text->setWordWrap(true);

    auto* partsBox = new QGroupBox(QStringLiteral("Wybierz część z kompletu do zapisania na dyskietce"), this);
    auto* partsLayout = new QVBoxLayout(partsBox);
    // Seven buttons are always created; k is captured by value, so each button passes its own
    // number, 1 to 7.
    for (int k = 1; k <= 7; ++k) {
        PartButtons[k - 1] = shell::ui::button(partsBox, QStringLiteral("ButCzesc%1").arg(k),
                                               QStringLiteral("Część %1 >>>").arg(k));
        partsLayout->addWidget(PartButtons[k - 1]);
        connect(PartButtons[k - 1], &QPushButton::clicked, this, [this, k] { PartClick(k); });
    }
    partsLayout->addStretch();

    const MediaFolderField media = mediaFolderField(this, program);
    FolderNosnika = media.folder;
    ListaDyskietki = new QListWidget(this);
    ListaDyskietki->setObjectName(QStringLiteral("ListaDyskietki"));
    auto* mediaBox = new QGroupBox(QStringLiteral("Zawartość dyskietki"), this);
    auto* mediaLayout = new QVBoxLayout(mediaBox);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderNosnika, 1);
    folderRow->addWidget(media.choose);
    mediaLayout->addLayout(folderRow);
    mediaLayout->addWidget(ListaDyskietki, 1);

    ButOdswiez = shell::ui::button(this, QStringLiteral("ButOdswiez"), QStringLiteral("Odśwież widok"));
    ButUsunPliki = shell::ui::button(this, QStringLiteral("ButUsunPliki"), QStringLiteral("Usuń pliki"));
    ButZarzadzaj = shell::ui::button(this, QStringLiteral("ButZarzadzaj"), QStringLiteral("Zarządzaj plikami"));
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("OK"));
    const StatusPanels panels = statusPanels(this);
    StatusPanel[0] = panels.panel[0];
    StatusPanel[1] = panels.panel[1];

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    auto* middle = new QHBoxLayout;
    middle->addWidget(partsBox);
    middle->addWidget(mediaBox, 1);
    layout->addLayout(middle, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButOdswiez);
    buttons->addWidget(ButUsunPliki);
    buttons->addWidget(ButZarzadzaj);
    buttons->addStretch();
    buttons->addWidget(ButOK);
    layout->addLayout(buttons);
    layout->addWidget(panels.bar);
    resize(760, 560);

    connect(ButOdswiez, &QPushButton::clicked, this, &TFoArchFDD::ButOdswiezClick);
    connect(ButUsunPliki, &QPushButton::clicked, this, &TFoArchFDD::ButUsunPlikiClick);
    connect(ButZarzadzaj, &QPushButton::clicked, this, [this] {
        manageFiles(this, FolderNosnika->text(), program_.ProgramFolder());
        readMediaList();
    });
    // Leaving the folder field rereads only the media list; the part buttons keep their state.
    connect(FolderNosnika, &QLineEdit::editingFinished, this, &TFoArchFDD::readMediaList);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFoArchFDD::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program triggers a rescan; window-system shows keep the current
    // state.
    if (!event->spontaneous())
        ButOdswiezClick();
}

// Lists all files in the folder, not only part files, because the medium must be emptied before a
// part fits.
void TFoArchFDD::readMediaList() { showNames(ListaDyskietki, filesIn(FolderNosnika->text())); }

void TFoArchFDD::ButOdswiezClick()
{
    StatusPanel[0]->clear();
    const QDir working(backupFolders(program_).working);
    for (int k = 1; k <= 7; ++k) {
        // Names are PartBaseName, then ".x" or ".z", then a two-digit number; for example, part 3
        // looks for "<PartBaseName>.x03" and then "<PartBaseName>.z03".
        const QString x = working.filePath(QStringLiteral("%1.x%2").arg(PartBaseName).arg(k, 2, 10, QLatin1Char('0')));
        const QString z = working.filePath(QStringLiteral("%1.z%2").arg(PartBaseName).arg(k, 2, 10, QLatin1Char('0')));
        // the seventh part can only be the last one
        const bool xExists = k < 7 && QFileInfo::exists(x);
        // The .x file wins when both exist; for k equal to 7 only the .z file counts. When neither
        // file exists, the path is empty and the button is disabled.
        partFile_[k - 1] = xExists ? x : QFileInfo::exists(z) ? z : QString();
        PartButtons[k - 1]->setEnabled(!partFile_[k - 1].isEmpty());
    }
    readMediaList();
}

void TFoArchFDD::PartClick(int part)
{
    // Uses the path stored by the last Refresh; an empty path means the part was not found, so
    // nothing is written.
    const QString file = partFile_[part - 1];
    if (file.isEmpty())
        return;
    StatusPanel[0]->setText(QStringLiteral("Zapisuję część %1/%2 na dyskietkę").arg(part).arg(parts_));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The copy is attempted only when the target folder exists or could be created; a failure of
    // either step leads to the same error.
    const bool copied = QDir().mkpath(FolderNosnika->text()) && copyIntoFolder(file, FolderNosnika->text());
    if (!copied) {
        QApplication::restoreOverrideCursor();
        messages().error(this, QStringLiteral("Błąd"),
                         QStringLiteral("Zapisywanie zakończyło się NIEPRAWIDŁOWO !!!\n"
                                        "Możliwe że jest za mało miejsca na dyskietce lub dyskietka jest uszkodzona.\n"
                                        "Sformatuj tą dyskietkę lub spróbuj zapisywać na inną dyskietkę."));
        // The wait cursor is set again, so the single restore below balances it and the list
        // reread runs under the wait cursor on both paths.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    readMediaList();
    QApplication::restoreOverrideCursor();
    // This text is shown even after a failed copy; the error box is the only sign of failure.
    StatusPanel[0]->setText(QStringLiteral("Zapisywanie zakończone"));
}

void TFoArchFDD::ButUsunPlikiClick()
{
    if (!messages().askYesNo(this, QStringLiteral("UWAGA !!!"), QStringLiteral("Usunąć pliki z dyskietki ?")))
        return;
    const QDir media(FolderNosnika->text());
    // Deletes by the names last shown, which may differ from the folder if it changed since the
    // last read. Each failure overwrites panel 1, so only the last failing name stays visible.
    for (int row = 0; row < ListaDyskietki->count(); ++row) {
        const QString name = ListaDyskietki->item(row)->text();
        StatusPanel[0]->setText(QStringLiteral("Usuwam ") + name);
        if (!QFile::remove(media.filePath(name)))
            StatusPanel[1]->setText(QStringLiteral("Problem z plikiem ") + name);
    }
    StatusPanel[0]->setText(QStringLiteral("Usuwanie plików zakończone"));
    readMediaList();
}

} // namespace backup::ui
