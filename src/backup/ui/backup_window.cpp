/*
 * Builds and runs the TFoArch dialog. Its first tab creates, deletes, comments and exports backups
 * kept in the archive table; its second tab restores from the archive, from diskette parts or from
 * a file. Both grids share one model and one selection model, so the selected backup and the shown
 * comments match on both tabs, and each model row has the same index as its entry in records_. The
 * BackupArchive is opened in FormShow and dropped in done; each action checks that it is there,
 * runs its work through busy so a StoreError appears as a message box, and reloads the list. A
 * comment being edited is saved by postPendingComment before any other action.
 */
#include "backup/ui/backup_window.h"

#include "backup/backup_folders.h"
#include "backup/diskette_parts.h"
#include "backup/restore.h"
#include "backup/restore_journal.h"
#include "backup/ui/diskette_restore_window.h"
#include "backup/ui/diskette_save_window.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace backup::ui {

using shell::ui::messages;

namespace {

const QString ErrorCaption = QStringLiteral("Błąd");
const QString InformationCaption = QStringLiteral("Informacja");
const QString VersionNote = QStringLiteral("Dane mogą być przywracane tylko tą wersją programu którą były kopiowane.");

// "### ### ##0 B"
QString sizeText(qint64 bytes)
{
    // For example, 1234567 gets a space at index 4 and then at index 1, giving "1 234 567 B".
    // Inserting from the right keeps the earlier positions valid.
    QString digits = QString::number(bytes);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits + QStringLiteral(" B");
}

QLabel* wrapped(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QTableView* archiveGrid(QWidget* parent, const QString& name, QStandardItemModel* model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    shell::ui::setUpGrid(grid);
    grid->setMinimumHeight(150);
    return grid;
}

// Runs a file operation with the busy cursor, showing a refusal in an error box.
template <typename Work>
bool busy(QWidget* parent, Work work)
{
    // Only StoreError is caught. The cursor is restored on both the success and the error path,
    // and the result tells the caller whether to go on to the next step.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        work();
    } catch (const store::StoreError& e) {
        QApplication::restoreOverrideCursor();
        messages().error(parent, ErrorCaption, e.message());
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

} // namespace

TFoArch::TFoArch(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("FoArch"));
    setWindowTitle(QStringLiteral("Tworzenie/Odtwarzanie kopii awaryjnej danych"));
    setModal(true);
    // The folders are read once here, only to fill in the initial path texts.
    const BackupFolders folders = backupFolders(program);

    // One model serves both grids, with four columns matching the cells reload appends.
    model_ = new QStandardItemModel(0, 4, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Data utworzenia kopii"), QStringLiteral("Wersją programu"),
                                       QStringLiteral("Typ"), QStringLiteral("Wielkość kopii")});

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));

    // ---- "Kopiowanie"
    auto* copying = new QWidget(PageControl);
    copying->setObjectName(QStringLiteral("TabKopiowanie"));
    DBGrid1 = archiveGrid(copying, QStringLiteral("DBGrid1"), model_);
    Komentarz = shell::ui::textEdit(copying, QStringLiteral("Komentarz"), 150);
    Komentarz->setReadOnly(true);
    ButEdytujKom = shell::ui::button(copying, QStringLiteral("ButEdytujKom"), QStringLiteral("Edytuj komentarz"));
    ButZapamietajKom = shell::ui::button(copying, QStringLiteral("ButZapamietajKom"), QStringLiteral("Zapamiętaj komentarz"));
    ButPozostawKom = shell::ui::button(copying, QStringLiteral("ButPozostawKom"), QStringLiteral("Pozostaw bez zmian"));
    ButZapamietajKom->hide();
    ButPozostawKom->hide();
    RadioFO = new QRadioButton(QStringLiteral("Wszystkie dane firm i katalogi ogólne (F+O)"), copying);
    RadioF = new QRadioButton(QStringLiteral("Wszytkie dane firm (F)"), copying);
    RadioO = new QRadioButton(QStringLiteral("Tylko katalogi ogólne (O)"), copying);
    RadioFO->setChecked(true);
    // the two choices of the page are separate groups
    auto* whatGroup = new QButtonGroup(copying);
    for (QRadioButton* choice : {RadioFO, RadioF, RadioO})
        whatGroup->addButton(choice);
    ButKopiuj = shell::ui::button(copying, QStringLiteral("ButKopiuj"), QStringLiteral("Kopiuj"),
                                  QStringLiteral("Zapisanie kopii plików w archiwum"));
    ButUsun = shell::ui::button(copying, QStringLiteral("ButUsun"), QStringLiteral("Usuń kopię"),
                                QStringLiteral("Usuwa zaznaczoną kopię z archiwum"));
    NaDyskietke = new QRadioButton(QStringLiteral("Na dyskietkę"), copying);
    NaDysk = new QRadioButton(QStringLiteral("Na dysk"), copying);
    // Diskette is the default export target, so ButZapiszClick takes the diskette branch unless
    // "Na dysk" is chosen.
    NaDyskietke->setChecked(true);
    auto* whereGroup = new QButtonGroup(copying);
    whereGroup->addButton(NaDyskietke);
    whereGroup->addButton(NaDysk);
    FolderZapisu = shell::ui::textEdit(copying, QStringLiteral("FolderZapisu"), 255);
    FolderZapisu->setText(folders.fileCopy);
    shell::ui::fitPath(FolderZapisu);
    ButZapisz = shell::ui::button(copying, QStringLiteral("ButZapisz"), QStringLiteral("Zapisz"),
                                  QStringLiteral("Zapis kopii na wskazany dysk"));

    auto* copyingLayout = new QVBoxLayout(copying);
    copyingLayout->addWidget(wrapped(copying,
        QStringLiteral("Funkcja kopiująca kompresuje wskazane pliki i zapisuje je w pliku archiwum tworząc kolejne kopie "
                       "danych. Poniżej pokazano zawartość pliku archiwum. W dowolnym momencie można dowolną kopię z "
                       "archiwum zapisać na dowolnym dysku. Dla bezpieczeństwa danych należy jak najczęściej zapisywać "
                       "kopie na innym dysku niż dysk na którym jest program.\n")
            + VersionNote));
    auto* archiveBox = new QGroupBox(QStringLiteral("Archiwum kopii"), copying);
    auto* archiveLayout = new QVBoxLayout(archiveBox);
    archiveLayout->addWidget(DBGrid1);
    auto* commentRow = new QHBoxLayout;
    commentRow->addWidget(new QLabel(QStringLiteral("Komentarz:"), archiveBox));
    commentRow->addWidget(Komentarz, 1);
    commentRow->addWidget(ButEdytujKom);
    commentRow->addWidget(ButZapamietajKom);
    commentRow->addWidget(ButPozostawKom);
    archiveLayout->addLayout(commentRow);
    copyingLayout->addWidget(archiveBox, 1);
    auto* lower = new QHBoxLayout;
    auto* whatBox = new QGroupBox(QStringLiteral("Co kopiować do archiwum ?"), copying);
    auto* whatLayout = new QVBoxLayout(whatBox);
    for (QRadioButton* choice : {RadioFO, RadioF, RadioO})
        whatLayout->addWidget(choice);
    auto* copyButtons = new QHBoxLayout;
    copyButtons->addWidget(ButKopiuj);
    copyButtons->addWidget(ButUsun);
    whatLayout->addLayout(copyButtons);
    lower->addWidget(whatBox);
    auto* writeBox = new QGroupBox(QStringLiteral("Zapisz wybraną kopię z archiwum na dyskietce lub dysku"), copying);
    auto* writeLayout = new QGridLayout(writeBox);
    writeLayout->addWidget(NaDyskietke, 0, 0);
    writeLayout->addWidget(NaDysk, 1, 0);
    writeLayout->addWidget(FolderZapisu, 1, 1);
    writeLayout->addWidget(ButZapisz, 2, 1, Qt::AlignRight);
    lower->addWidget(writeBox, 1);
    copyingLayout->addLayout(lower);
    PageControl->addTab(copying, QStringLiteral("Kopiowanie"));

    // ---- "Przywracanie"
    auto* restoring = new QWidget(PageControl);
    restoring->setObjectName(QStringLiteral("TabPrzywracanie"));
    ZArchiwum = new QRadioButton(QStringLiteral("Z archiwum"), restoring);
    ZDyskietki = new QRadioButton(QStringLiteral("Z dyskietki"), restoring);
    ZDysku = new QRadioButton(QStringLiteral("Z dysku"), restoring);
    ZDyskietki->setChecked(true);
    DBGrid2 = archiveGrid(restoring, QStringLiteral("DBGrid2"), model_);
    // With a shared selection model, choosing a row in either grid selects it in both; selected()
    // reads it through DBGrid1.
    DBGrid2->setSelectionModel(DBGrid1->selectionModel());
    Komentarz2 = shell::ui::textEdit(restoring, QStringLiteral("Komentarz2"), 150);
    Komentarz2->setReadOnly(true);
    PlikKopii = shell::ui::textEdit(restoring, QStringLiteral("PlikKopii"), 255);
    // The default text is a wildcard pattern, which ButPrzywrocClick refuses, so a file-based
    // restore first needs a real file chosen.
    PlikKopii->setText(QDir(folders.fileCopy).filePath(QStringLiteral("kopiaaks*.z01")));
    shell::ui::fitPath(PlikKopii);
    ButWybierzPlik = shell::ui::pickerButton(restoring, QStringLiteral("ButWybierzPlik"));
    ButPrzywroc = shell::ui::button(restoring, QStringLiteral("ButPrzywroc"), QStringLiteral("Przywróć"),
                                    QStringLiteral("Przywrócenie danych ze wskazanego miejsca"));

    auto* restoringLayout = new QVBoxLayout(restoring);
    restoringLayout->addWidget(wrapped(restoring,
        QStringLiteral("Funkcja przywracająca dane odczytuje kopię ze wskazanego miejsca i wykonuje dekompresję danych. "
                       "Aby przywrócić dane musisz wskazać skąd je odczytać.\n")
            + VersionNote));
    auto* whereBox = new QGroupBox(QStringLiteral("Skąd przywrócić dane ?"), restoring);
    auto* whereLayout = new QVBoxLayout(whereBox);
    whereLayout->addWidget(ZArchiwum);
    whereLayout->addWidget(DBGrid2, 1);
    auto* comment2Row = new QHBoxLayout;
    comment2Row->addWidget(new QLabel(QStringLiteral("Komentarz"), whereBox));
    comment2Row->addWidget(Komentarz2, 1);
    whereLayout->addLayout(comment2Row);
    whereLayout->addWidget(ZDyskietki);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(ZDysku);
    fileRow->addWidget(PlikKopii, 1);
    fileRow->addWidget(ButWybierzPlik);
    whereLayout->addLayout(fileRow);
    restoringLayout->addWidget(whereBox, 1);
    auto* restoreButtons = new QHBoxLayout;
    restoreButtons->addStretch();
    restoreButtons->addWidget(ButPrzywroc);
    restoringLayout->addLayout(restoreButtons);
    PageControl->addTab(restoring, QStringLiteral("Przywracanie"));
    shell::ui::turnPagesWithKeys(PageControl);

    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* ButZakoncz = shell::ui::button(this, QStringLiteral("ButZakoncz"), QStringLiteral("Zakończ"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StatusLine, 1);
    bottom->addWidget(ButZakoncz);
    layout->addLayout(bottom);
    resize(820, 600);

    connect(ButKopiuj, &QPushButton::clicked, this, &TFoArch::ButKopiujClick);
    connect(ButUsun, &QPushButton::clicked, this, &TFoArch::ButUsunClick);
    connect(ButEdytujKom, &QPushButton::clicked, this, &TFoArch::ButEdytujKomClick);
    connect(ButZapamietajKom, &QPushButton::clicked, this, &TFoArch::ButZapamietajKomClick);
    connect(ButPozostawKom, &QPushButton::clicked, this, &TFoArch::ButPozostawKomClick);
    connect(ButZapisz, &QPushButton::clicked, this, &TFoArch::ButZapiszClick);
    connect(ButPrzywroc, &QPushButton::clicked, this, &TFoArch::ButPrzywrocClick);
    connect(ButZakoncz, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButWybierzPlik, &QToolButton::clicked, this, [this] {
        postPendingComment();
        // The dialog opens in the folder of the current text and is read-only; cancelling returns
        // an empty string and changes nothing.
        const QString chosen = QFileDialog::getOpenFileName(
            this, QStringLiteral("Wybierz plik z kopią danych do przywrócenia"), QFileInfo(PlikKopii->text()).absolutePath(),
            QStringLiteral("Kopia danych Kalvox-Księga (kopiaaks*.z01)"), nullptr, QFileDialog::ReadOnly);
        if (!chosen.isEmpty()) {
            PlikKopii->setText(chosen);
            // Choosing a file also selects restoring from disk, so the next restore uses it.
            ZDysku->setChecked(true);
        }
    });
    // This signal comes from the shared selection model, so a row change in either grid refreshes
    // both comment boxes.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showComment(); });
    // Every other action first keeps a comment being edited, as "Zapamiętaj komentarz" does.
    for (QRadioButton* choice : {RadioFO, RadioF, RadioO, NaDyskietke, NaDysk, ZArchiwum, ZDyskietki, ZDysku})
        connect(choice, &QRadioButton::clicked, this, &TFoArch::postPendingComment);
    connect(FolderZapisu, &QLineEdit::textEdited, this, &TFoArch::postPendingComment);
    connect(DBGrid1, &QTableView::clicked, this, &TFoArch::postPendingComment);
    connect(DBGrid2, &QTableView::clicked, this, [this] {
        postPendingComment();
        ZArchiwum->setChecked(true);
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        postPendingComment();
        // Index 1 is the restoring tab.
        if (page == 1 && backupCount() > 0)
            selectBackup(backupCount() - 1); // the newest backup
    });

    // Called by ButZapiszClick with the part count once the parts are written; the dialog's result
    // is not used there.
    saveToMedia = [this](int parts) {
        TFoArchFDD window(program_, parts, this);
        return window.exec();
    };
    // ButPrzywrocClick goes on only when this returns QDialog::Accepted.
    gatherFromMedia = [this] {
        TFoOdtwFDD window(program_, this);
        return window.exec();
    };
}

TFoArch::~TFoArch() = default;

void TFoArch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on un-minimising, so the
    // archive is opened only when the program shows the dialog.
    if (!event->spontaneous())
        FormShow();
}

void TFoArch::FormShow()
{
    PageControl->setCurrentIndex(0);
    try {
        // If opening fails, make_unique throws before assigning, so archive_ keeps its earlier
        // value, empty on a first show or after done, and actions that need it return early.
        archive_ = std::make_unique<BackupArchive>(program_);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    const QString working = backupFolders(program_).working;
    // mkpath succeeds when the folder already exists, so the warning appears only when it cannot
    // be created.
    if (!QDir().mkpath(working))
        messages().warning(this, QStringLiteral("Ostrzeżenie"),
                           QStringLiteral("Nie mogę utworzyć folderu %1\n\rAby archiwizować dane załóż ten folder ręcznie !!!")
                               .arg(QDir::toNativeSeparators(working)));
    reload();
    DBGrid1->setFocus();
}

void TFoArch::done(int result)
{
    // Every way of closing the dialog passes through done, so a comment being edited is stored
    // while the archive is still open.
    postPendingComment();
    archive_.reset(); // the table is closed and its password withdrawn
    QDialog::done(result);
}

int TFoArch::backupCount() const { return static_cast<int>(records_.size()); }

void TFoArch::selectBackup(int row)
{
    DBGrid1->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFoArch::reload(std::optional<QDateTime> select)
{
    // The current selection is read before records_ is cleared, since selected() indexes into
    // records_.
    const std::optional<BackupRecord> current = selected();
    records_.clear();
    if (archive_) {
        try {
            records_ = archive_->list();
        } catch (const store::StoreError& e) {
            messages().error(this, ErrorCaption, e.message());
        }
    }
    // Removing every row clears the current index, so a row is chosen again below.
    model_->removeRows(0, model_->rowCount());
    int row = -1;
    for (const BackupRecord& record : records_) {
        QList<QStandardItem*> cells{new QStandardItem(record.Czas.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))),
                                    new QStandardItem(record.Wersja), new QStandardItem(record.Typ),
                                    new QStandardItem(sizeText(record.RozmiarPliku))};
        cells[3]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->appendRow(cells);
        // Rows are matched by creation time. A requested time wins; without one, the previously
        // selected backup is found again by its time.
        if ((select && record.Czas == *select) || (!select && current && record.Czas == current->Czas))
            row = model_->rowCount() - 1;
    }
    if (row < 0 && !records_.empty())
        row = select ? backupCount() - 1 : 0;
    if (row >= 0)
        selectBackup(row);
    showComment();
}

std::optional<BackupRecord> TFoArch::selected() const
{
    // With no current index, row() is -1, which is then reported as no selection.
    const int row = DBGrid1->selectionModel() ? DBGrid1->selectionModel()->currentIndex().row() : -1;
    if (row < 0 || row >= backupCount())
        return std::nullopt;
    return records_[static_cast<size_t>(row)];
}

void TFoArch::showComment()
{
    // While a comment is being edited, a row change does not overwrite the text being typed.
    if (editingComment_)
        return;
    const std::optional<BackupRecord> record = selected();
    Komentarz->setText(record ? record->Komentarz : QString());
    Komentarz2->setText(Komentarz->text());
}

void TFoArch::setStatus(const QString& text)
{
    StatusLine->setText(text);
    // repaint draws the text at once, because the work that follows runs without returning to the
    // event loop.
    StatusLine->repaint();
}

void TFoArch::ButKopiujClick()
{
    postPendingComment();
    if (!archive_)
        return;
    // Neither F nor O checked means F+O, the default choice.
    const BackupType type = RadioF->isChecked() ? BackupType::Companies
                            : RadioO->isChecked() ? BackupType::Program
                                                  : BackupType::CompaniesAndProgram;
    setStatus(QStringLiteral("Tworzenie kopii"));
    std::optional<QDateTime> made;
    // made is set only when create succeeds. Otherwise reload gets no time and keeps the earlier
    // selection.
    busy(this, [&] { made = archive_->create(type, QString(), QDateTime::currentDateTime()).Czas; });
    reload(made);
    setStatus(QString());
}

void TFoArch::ButUsunClick()
{
    postPendingComment();
    const std::optional<BackupRecord> record = selected();
    if (!record || !archive_)
        return;
    setStatus(QStringLiteral("Usuwanie kopii"));
    if (messages().askYesNo(this, QStringLiteral("UWAGA !!!"), QStringLiteral("Usunąć wybraną kopię ?"))) {
        // The backup is removed by its creation time, the same key reload uses to match rows.
        busy(this, [&] { archive_->remove(record->Czas); });
        reload();
    }
    setStatus(QString());
}

void TFoArch::ButEdytujKomClick()
{
    if (!selected())
        return;
    // This flag stops showComment from overwriting the box and makes postPendingComment save the
    // text.
    editingComment_ = true;
    Komentarz->setReadOnly(false);
    ButEdytujKom->hide();
    ButZapamietajKom->show();
    ButPozostawKom->show();
    Komentarz->setFocus();
}

void TFoArch::postPendingComment()
{
    if (!editingComment_)
        return;
    // Saving also reloads the list, so any action that calls postPendingComment may see the rows
    // rebuilt.
    ButZapamietajKomClick();
}

void TFoArch::ButZapamietajKomClick()
{
    if (editingComment_) {
        // The flag is cleared before saving, so the reload's showComment fills both boxes from the
        // stored record; if saving fails, the typed text gives way to the stored comment.
        editingComment_ = false;
        const std::optional<BackupRecord> record = selected();
        if (record && archive_)
            busy(this, [&] { archive_->setComment(record->Czas, Komentarz->text()); });
    }
    Komentarz->setReadOnly(true);
    ButZapamietajKom->hide();
    ButPozostawKom->hide();
    ButEdytujKom->show();
    reload();
}

void TFoArch::ButPozostawKomClick()
{
    // Leaving the edit drops the typed text: showComment refills the box from the selected record.
    editingComment_ = false;
    Komentarz->setReadOnly(true);
    ButZapamietajKom->hide();
    ButPozostawKom->hide();
    ButEdytujKom->show();
    showComment();
    DBGrid1->setFocus();
}

void TFoArch::ButZapiszClick()
{
    postPendingComment();
    const std::optional<BackupRecord> record = selected();
    if (!record || !archive_) {
        messages().information(this, InformationCaption, QStringLiteral("Wybierz kopię z archiwum."));
        return;
    }
    if (NaDyskietke->isChecked()) {
        const int parts = partsNeeded(record->RozmiarPliku);
        // A backup needing too many parts is refused before any part file is written.
        if (parts > MaxDisketteParts) {
            messages().information(this, InformationCaption, tooManyPartsText());
            return;
        }
        setStatus(QStringLiteral("Zapisywanie kopii na dyskietce"));
        const QString working = backupFolders(program_).working;
        // The part files are written into the working folder first; the diskette window opens only
        // if that succeeded.
        if (busy(this, [&] { writeBackupParts(*archive_, record->Czas, working); }))
            saveToMedia(parts);
        setStatus(QString());
        return;
    }
    const QString folder = FolderZapisu->text().trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        messages().information(this, InformationCaption,
                               QStringLiteral("Brak podanego folderu. Utwórz go najpierw lub wybierz inny folder."));
        return;
    }
    BackupFolders folders = backupFolders(program_);
    // A folder different from the stored one is saved as the new default.
    if (folders.fileCopy != folder) {
        folders.fileCopy = folder;
        saveBackupFolders(program_, folders);
    }
    const QString path = QDir(folder).filePath(backupFileName(QDate::currentDate()));
    setStatus(QStringLiteral("Zapisywanie kopii jako plik ") + QDir::toNativeSeparators(path));
    busy(this, [&] { archive_->writeArchive(record->Czas, path); });
    setStatus(QString());
}

void TFoArch::restoreFrom(const QString& path)
{
    // Success shows the finished status; a refusal has already been shown by busy, so the status
    // is simply cleared.
    if (busy(this, [&] { restoreArchive(program_, path); }))
        setStatus(QStringLiteral("Przywracanie zakończone"));
    else
        setStatus(QString());
}

void TFoArch::ButPrzywrocClick()
{
    postPendingComment();
    if (ZArchiwum->isChecked()) {
        const std::optional<BackupRecord> record = selected();
        if (!record || !archive_) {
            messages().information(this, InformationCaption, QStringLiteral("Wybierz kopię z archiwum."));
            return;
        }
        setStatus(QStringLiteral("Przywracanie kopii z archiwum"));
        // The archive copy goes to a file named with this process number and is removed afterwards
        // whatever the outcome. If the process stops before then, removeLeftovers deletes it at
        // the next start.
        const QString path = ownRestoreArchive(program_.ArchiveFolder());
        if (busy(this, [&] { archive_->writeArchive(record->Czas, path); }))
            restoreFrom(path);
        QFile::remove(path);
        return;
    }
    if (ZDyskietki->isChecked()) {
        setStatus(QStringLiteral("Przywracanie kopii z dyskietki"));
        const QString working = backupFolders(program_).working;
        removePartFiles(working);
        // Cancelling the diskette window ends the restore and clears the status.
        if (gatherFromMedia() != QDialog::Accepted) {
            setStatus(QString());
            return;
        }
        const QString joined = QDir(working).filePath(JoinedFileName);
        // The window can be accepted without a joined file appearing, so its presence is checked
        // before restoring.
        if (!QFileInfo::exists(joined)) {
            messages().information(this, InformationCaption, QStringLiteral("Scalony plik nie istnieje."));
            setStatus(QString());
            return;
        }
        setStatus(QStringLiteral("Przywracanie kopii z dysku"));
        restoreFrom(joined);
        QFile::remove(joined);
        return;
    }
    const QString file = PlikKopii->text().trimmed();
    // Names with * or ?, such as the constructor's default pattern, are refused even if such a
    // file exists, so the user must pick a real file.
    if (file.contains(QLatin1Char('*')) || file.contains(QLatin1Char('?')) || !QFileInfo(file).isFile()) {
        messages().information(this, InformationCaption,
                               QStringLiteral("Wskazany plik nie istnieje. Wybierz plik z okna wyboru pliku."));
        return;
    }
    setStatus(QStringLiteral("Przywracanie kopii z dysku"));
    restoreFrom(file);
}

} // namespace backup::ui
