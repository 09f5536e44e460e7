// The backup windows offscreen: making, commenting, deleting and writing out backups, restoring
// from the archive and from a file, and the two windows that carry parts to and from removable
// media.

#include "backup/backup_archive.h"
#include "backup/backup_folders.h"
#include "backup/diskette_parts.h"
#include "backup/ui/backup_window.h"
#include "backup/ui/diskette_restore_window.h"
#include "backup/ui/diskette_save_window.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "support/message_recorder.h"
#include "support/test_folder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Makes the parent folders first, so a part can be written into a folder that does not exist yet.
// It truncates, so a second write replaces the old bytes. The ASSERT only leaves this helper, not
// the test that calls it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty bytes, so a comparison with the expected contents
// fails instead of stopping the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Row texts in display order, so a test can compare a whole list, order included, with one
// QStringList.
QStringList names(const QListWidget* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// A prepared program folder whose working and removable-media folders lie inside the test's folder.
class BackupWindows : public ::testing::Test {
protected:
    TestFolder folder;
    // Declared after `folder`, so it is built after it and destroyed before it; the program never
    // outlives its folder.
    std::unique_ptr<shell::Program> program;
    MessageRecorder recorder;
    // Saved in SetUp in this order as the working, removable-media and documents folders. Parts go
    // in `working`, `media` stands for the diskette and backup files are written to `files`.
    QString working, media, files;

    void SetUp() override
    {
        program = std::make_unique<shell::Program>(folder.file(s("program")));
        program->prepareProgramFolder();
        // Only `media` and `files` are created here; the first test checks that opening the window
        // makes `working`.
        working = folder.file(s("robocze"));
        media = folder.file(s("nosnik"));
        files = folder.file(s("dokumenty"));
        QDir().mkpath(media);
        QDir().mkpath(files);
        backup::saveBackupFolders(*program, {working, media, files});
    }

    // Reads the records through a new BackupArchive, so it sees what the window stored, even after
    // the window has been closed.
    std::vector<backup::BackupRecord> backups()
    {
        backup::BackupArchive archive(*program);
        return archive.list();
    }

    // Uses a new catalogue on each call, so the count follows restores done by the windows.
    int companies() { return static_cast<int>(shell::CompanyCatalogue(*program).list().size()); }

    // The window lives only for this call. Its exec and the test's steps go to driveModal, so any
    // check after it must read stored data, for example through backups().
    void openArch(const std::function<void(backup::ui::TFoArch&)>& steps)
    {
        backup::ui::TFoArch window(*program);
        driveModal<backup::ui::TFoArch>([&] { window.exec(); }, steps);
    }
};

} // namespace

TEST_F(BackupWindows, MakesCommentsAndDeletesBackups)
{
    openArch([&](backup::ui::TFoArch& w) {
        EXPECT_EQ(w.PageControl->currentIndex(), 0);
        EXPECT_TRUE(w.RadioFO->isChecked());
        EXPECT_TRUE(w.NaDyskietke->isChecked());
        EXPECT_TRUE(w.ZDyskietki->isChecked());
        EXPECT_EQ(w.ButKopiuj->toolTip(), s("Zapisanie kopii plików w archiwum"));
        EXPECT_TRUE(QFileInfo(working).isDir()); // made when the window opens
        checkOpeningSize(&w, s("TFoArch_Kopiowanie"));

        // The O backup is made before the F+O one, so row 0 shows type "O" and row 1 shows "F+O".
        // The newest row is the one left selected.
        w.RadioO->click();
        w.ButKopiuj->click();
        w.RadioFO->click();
        w.ButKopiuj->click();
        ASSERT_EQ(w.backupCount(), 2);
        const QAbstractItemModel* grid = w.DBGrid1->model();
        EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), s("Data utworzenia kopii"));
        EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), s("Wersją programu"));
        EXPECT_EQ(grid->data(grid->index(0, 2)).toString(), s("O"));
        EXPECT_EQ(grid->data(grid->index(1, 2)).toString(), s("F+O"));
        EXPECT_EQ(grid->data(grid->index(1, 1)).toString(), s("2.01.1g"));
        EXPECT_TRUE(grid->data(grid->index(1, 3)).toString().endsWith(s(" B")));
        EXPECT_EQ(w.DBGrid1->currentIndex().row(), 1); // the new backup

        // a comment being edited is kept by the next action of the window
        w.selectBackup(0);
        EXPECT_TRUE(w.Komentarz->isReadOnly());
        w.ButEdytujKom->click();
        EXPECT_FALSE(w.Komentarz->isReadOnly());
        EXPECT_TRUE(w.ButZapamietajKom->isVisible());
        EXPECT_FALSE(w.ButEdytujKom->isVisible());
        retype(w.Komentarz, s("przed zamknięciem roku"));
        // Changing the radio button is the "next action" here. It stores the comment on backup 0,
        // the O backup that survives the deletion below and is checked after the window closes.
        w.RadioF->click();
        EXPECT_TRUE(w.Komentarz->isReadOnly());
        // "Pozostaw bez zmian" leaves the comment as it was
        w.selectBackup(1);
        w.ButEdytujKom->click();
        retype(w.Komentarz, s("nie to"));
        w.ButPozostawKom->click();
        // Backup 1 had no comment, so leaving it unchanged shows empty text again.
        EXPECT_EQ(w.Komentarz->text(), QString());

        w.selectBackup(1);
        // Answers are queued before each click. No keeps both backups; Yes then deletes row 1
        // (F+O). The last message shown is the confirmation, whose default button is No.
        recorder.answers.push_back(QMessageBox::No);
        w.ButUsun->click();
        EXPECT_EQ(w.backupCount(), 2);
        recorder.answers.push_back(QMessageBox::Yes);
        w.ButUsun->click();
        EXPECT_EQ(w.backupCount(), 1);
        EXPECT_EQ(recorder.shown.back().caption, s("UWAGA !!!"));
        EXPECT_EQ(recorder.shown.back().text, s("Usunąć wybraną kopię ?"));
        EXPECT_EQ(recorder.shown.back().defaultButton, QMessageBox::No);

        // Switches to the restore page only to check that page's opening size.
        w.PageControl->setCurrentIndex(1);
        checkOpeningSize(&w, s("TFoArch_Przywracanie"));
    });
    const std::vector<backup::BackupRecord> left = backups();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Typ, s("O"));
    EXPECT_EQ(left[0].Komentarz, s("przed zamknięciem roku"));
}

TEST_F(BackupWindows, WritesABackupOutAsAFileOrAsPartsAndRestoresFromTheArchiveAndFromAFile)
{
    shell::CompanyCatalogue(*program).add();
    ASSERT_EQ(companies(), 1);
    int partsOffered = 0;
    QString fileWritten;
    openArch([&](backup::ui::TFoArch& w) {
        // Replaces the media window: it records the offered part count and reports acceptance
        // without showing anything.
        w.saveToMedia = [&](int parts) {
            partsOffered = parts;
            return int(QDialog::Accepted);
        };
        w.ButKopiuj->click();
        ASSERT_EQ(w.backupCount(), 1);

        // The backup fits in one part, written to `working` as kopiaaks.z01.
        w.ButZapisz->click(); // "Na dyskietkę"
        EXPECT_EQ(partsOffered, 1);
        EXPECT_EQ(backup::partFiles(working), QStringList{s("kopiaaks.z01")});

        w.NaDysk->click();
        // A folder that does not exist gives a message, and nothing is written until an existing
        // folder is typed in.
        retype(w.FolderZapisu, folder.file(s("brak")));
        w.ButZapisz->click();
        EXPECT_EQ(recorder.shown.back().text, s("Brak podanego folderu. Utwórz go najpierw lub wybierz inny folder."));
        retype(w.FolderZapisu, files);
        w.ButZapisz->click();
        // The expected file name comes from backupFileName for today's date.
        fileWritten = QDir(files).filePath(backup::backupFileName(QDate::currentDate()));
        EXPECT_TRUE(QFileInfo::exists(fileWritten));
        EXPECT_TRUE(w.StatusLine->text().isEmpty());

        // a company added after the backup goes when the backup is restored
        shell::CompanyCatalogue(*program).add();
        ASSERT_EQ(companies(), 2);
        w.PageControl->setCurrentIndex(1);
        w.ZArchiwum->click();
        // The archive backup was made with one company, so restoring it drops the second one: 2
        // becomes 1.
        w.ButPrzywroc->click();
        EXPECT_EQ(w.StatusLine->text(), s("Przywracanie zakończone"));
        EXPECT_EQ(companies(), 1);

        shell::CompanyCatalogue(*program).add();
        w.ZDysku->click();
        // The field starts as a name pattern in the documents folder, not as a real file.
        // Restoring from it shows the "file does not exist" message and keeps both companies.
        EXPECT_EQ(w.PlikKopii->text(), QDir(files).filePath(s("kopiaaks*.z01")));
        w.ButPrzywroc->click();
        EXPECT_EQ(recorder.shown.back().text, s("Wskazany plik nie istnieje. Wybierz plik z okna wyboru pliku."));
        EXPECT_EQ(companies(), 2);
        retype(w.PlikKopii, fileWritten);
        w.ButPrzywroc->click();
        EXPECT_EQ(w.StatusLine->text(), s("Przywracanie zakończone"));
        EXPECT_EQ(companies(), 1);

        // a file that is no backup: the message, and the data as they were
        shell::CompanyCatalogue(*program).add();
        writeFile(folder.file(s("zly.z01")), "nie archiwum");
        retype(w.PlikKopii, folder.file(s("zly.z01")));
        // The count is taken first so the test can require exactly one new message for the bad
        // file.
        const size_t shown = recorder.shown.size();
        w.ButPrzywroc->click();
        ASSERT_EQ(recorder.shown.size(), shown + 1);
        EXPECT_TRUE(recorder.shown.back().text.contains(s("nie jest archiwum kopii danych"))) << recorder.shown.back().text.toStdString();
        EXPECT_EQ(companies(), 2);
    });
}

TEST_F(BackupWindows, TheSavingWindowOffersThePartsThereAreAndCopiesThemToTheMedium)
{
    // Two parts with different letters before their numbers (x01, z02). The window is told there
    // are 2 parts.
    writeFile(QDir(working).filePath(s("kopiaaks.x01")), "first");
    writeFile(QDir(working).filePath(s("kopiaaks.z02")), "second");
    writeFile(QDir(media).filePath(s("stary.txt")), "old");
    backup::ui::TFoArchFDD window(*program, 2);
    driveModal<backup::ui::TFoArchFDD>([&] { window.exec(); }, [&](backup::ui::TFoArchFDD& w) {
        // The window has seven part buttons. With a count of 2, only buttons 0 and 1 are enabled.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(w.PartButtons[k]->isEnabled(), k < 2) << k;
        EXPECT_EQ(w.PartButtons[6]->text(), s("Część 7 >>>"));
        EXPECT_EQ(names(w.ListaDyskietki), QStringList{s("stary.txt")});
        checkOpeningSize(&w, s("TFoArchFDD"));

        // The Yes answer confirms clearing the medium, which removes stary.txt before a part is
        // copied.
        recorder.answers.push_back(QMessageBox::Yes);
        w.ButUsunPliki->click();
        EXPECT_EQ(recorder.shown.back().text, s("Usunąć pliki z dyskietki ?"));
        EXPECT_TRUE(names(w.ListaDyskietki).isEmpty());
        EXPECT_EQ(w.StatusPanel[0]->text(), s("Usuwanie plików zakończone"));

        // The second button copies the part numbered 02, kopiaaks.z02, byte for byte, onto the
        // medium.
        w.PartButtons[1]->click();
        EXPECT_EQ(w.StatusPanel[0]->text(), s("Zapisywanie zakończone"));
        EXPECT_EQ(names(w.ListaDyskietki), QStringList{s("kopiaaks.z02")});
        EXPECT_EQ(readFile(QDir(media).filePath(s("kopiaaks.z02"))), QByteArray("second"));

        // a medium that cannot be written
        retype(w.FolderNosnika, folder.file(s("robocze/kopiaaks.x01/nie")));
        w.PartButtons[0]->click();
        EXPECT_TRUE(recorder.shown.back().text.startsWith(s("Zapisywanie zakończyło się NIEPRAWIDŁOWO !!!"))) << recorder.shown.back().text.toStdString();
    });
}

TEST_F(BackupWindows, TheRestoringWindowGathersPartsUntilTheSetIsCompleteAndJoinsThem)
{
    // Parts 01 and 03 are on the first medium. inny.txt does not have a part's name, so it is not
    // listed.
    writeFile(QDir(media).filePath(s("kopiaaks.x01")), "AAA");
    writeFile(QDir(media).filePath(s("kopiaaks.z03")), "CCC");
    writeFile(QDir(media).filePath(s("inny.txt")), "not a part");
    backup::ui::TFoOdtwFDD window(*program);
    driveModal<backup::ui::TFoOdtwFDD>([&] { window.exec(); }, [&](backup::ui::TFoOdtwFDD& w) {
        EXPECT_EQ(names(w.ListaDyskietki), (QStringList{s("kopiaaks.x01"), s("kopiaaks.z03")}));
        EXPECT_TRUE(w.ButDolacz->isEnabled());
        EXPECT_FALSE(w.ButPrzywroc->isEnabled());
        EXPECT_FALSE(w.Niekompletna->isVisible());
        checkOpeningSize(&w, s("TFoOdtwFDD"));

        // Joining gathers both parts. Part 02 is still missing, so the set is marked incomplete
        // and restoring stays disabled.
        w.ButDolacz->click();
        EXPECT_EQ(names(w.ListaKompletu), (QStringList{s("kopiaaks.x01"), s("kopiaaks.z03")}));
        EXPECT_TRUE(w.Niekompletna->isVisible());
        EXPECT_FALSE(w.ButPrzywroc->isEnabled());
        EXPECT_EQ(w.StatusPanel[0]->text(), s("Dołączanie zakończone"));

        // the second diskette
        QFile::remove(QDir(media).filePath(s("kopiaaks.x01")));
        QFile::remove(QDir(media).filePath(s("kopiaaks.z03")));
        writeFile(QDir(media).filePath(s("kopiaaks.x02")), "BBB");
        w.ButOdswiez->click();
        EXPECT_EQ(names(w.ListaDyskietki), QStringList{s("kopiaaks.x02")});
        w.ButDolacz->click();
        // With 01, 02 and 03 gathered, the set is complete and restoring is enabled.
        EXPECT_FALSE(w.Niekompletna->isVisible());
        EXPECT_TRUE(w.ButPrzywroc->isEnabled());
        w.ButPrzywroc->click();
    });
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The parts are joined by number, not by the order in which they were gathered: AAA + BBB +
    // CCC, even though 02 came last.
    EXPECT_EQ(readFile(QDir(working).filePath(s("odtwaks.tmp"))), QByteArray("AAABBBCCC"));
}

TEST_F(BackupWindows, RemovingTheGatheredPartsStartsTheSetAgain)
{
    // Parts 01 and 04 are already gathered in `working`, while the medium folder is empty.
    writeFile(QDir(working).filePath(s("kopiaaks.z01")), "ONE");
    writeFile(QDir(working).filePath(s("kopiaaks.x04")), "STALE");
    backup::ui::TFoOdtwFDD window(*program);
    driveModal<backup::ui::TFoOdtwFDD>([&] { window.exec(); }, [&](backup::ui::TFoOdtwFDD& w) {
        EXPECT_FALSE(w.ButDolacz->isEnabled()); // nothing on the medium
        // Refreshing shows the parts 01 and 04 gathered in `working` as an incomplete set. The Yes
        // answer then lets the removal clear that list.
        w.ButOdswiez->click();
        EXPECT_TRUE(w.Niekompletna->isVisible());
        recorder.answers.push_back(QMessageBox::Yes);
        w.ButUsunCzesci->click();
        EXPECT_EQ(recorder.shown.back().text, s("Usunąć skompletowane części kopii ?"));
        EXPECT_TRUE(names(w.ListaKompletu).isEmpty());
        EXPECT_EQ(w.StatusPanel[0]->text(), s("Usuwanie części kopii zakończone"));
        // Cancelling closes the window without restoring, so its result is Rejected.
        w.ButAnuluj->click();
    });
    EXPECT_EQ(window.result(), QDialog::Rejected);
}
