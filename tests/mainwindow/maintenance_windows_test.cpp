// Re-indexing and the deletion of a year's turnover in their windows, opened from the main
// window's menus, and the backup window from the no-company menu.

#include "backup/backup_archive.h"
#include "backup/backup_folders.h"
#include "backup/ui/backup_window.h"
#include "backup/ui/progress_list.h"
#include "backup/ui/reindexing_window.h"
#include "backup/ui/turnover_deletion_window.h"
#include "ledger/ledger_fixture.h"
#include "mainwindow/main_window.h"
#include "shell/month_sums.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"
#include "support/in_unit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Texts here carry Polish letters, so they are read as UTF-8.
QString s(const char* text) { return QString::fromUtf8(text); }

class MaintenanceWindows : public CompanyTest {
protected:
    MessageRecorder recorder;

    void SetUp() override
    {
        CompanyTest::SetUp();
        // Three backup folders inside the test folder, so deleting the turnover has somewhere to
        // write its backup.
        backup::saveBackupFolders(program, {folder.file(s("robocze")), folder.file(s("nosnik")), folder.file(s("dok"))});
        // One March document and 100 zł of March sales in the month sums give the deletion
        // something to empty, as its test checks.
        auto oper = program.tables().open(store::Alias::RORODIROFIRMA, s("oper"));
        oper->append();
        oper->buffer().setDate(s("DataKsieg"), QDate(2026, 3, 1));
        oper->buffer().setText(s("Numer_Dok"), s("FV/1"));
        inUnit(*oper, [&] { oper->post(); });
        shell::LedgerColumnAmounts march;
        march.SPRZED_WYR = Money::fromZloty(100);
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, true, march); });
    }

    // Counts the archive's backups: 0 after a withdrawn deletion, 1 after a deletion with a backup
    // first.
    int backups()
    {
        backup::BackupArchive archive(program);
        return static_cast<int>(archive.list().size());
    }
};

} // namespace

TEST_F(MaintenanceWindows, ReindexingTheCompanyTicksEveryTableAndEnds)
{
    mainwindow::TMainForm window(program);
    window.show();
    // Indexing runs on its own once the window is up; ButOK appearing marks its end.
    driveModal<backup::ui::TIndeks>([&] { window.IndexCompanyItem->trigger(); }, [&](backup::ui::TIndeks& w) {
        ASSERT_TRUE(waitUntil([&] { return w.ButOK->isVisible(); }));
        EXPECT_TRUE(w.finished());
        EXPECT_EQ(w.windowTitle(), s("Indeksowanie plików"));
        EXPECT_EQ(w.Label1->text(), s("Indeksowanie zakończono"));
        // 22 rows: the "*** Tabele firmy ***" heading, then the company tables from ASORT on;
        // every row ticked and no message means each table was indexed.
        ASSERT_EQ(w.CheckList->count(), 22);
        EXPECT_EQ(w.CheckList->item(0)->text(), s("*** Tabele firmy ***"));
        EXPECT_EQ(w.CheckList->item(1)->text(), s("ASORT"));
        for (int row = 0; row < w.CheckList->count(); ++row)
            EXPECT_TRUE(w.CheckList->isTicked(row)) << row;
        EXPECT_TRUE(recorder.shown.empty());
        checkOpeningSize(&w, s("TIndeks"));
        w.ButOK->click();
    });
}

TEST_F(MaintenanceWindows, ReindexingStopsWithTheStoresMessageAtATableAWindowHolds)
{
    // A cursor on "kontrah" held open for the whole test keeps the table in use while it is being
    // indexed.
    auto browser = program.tables().open(store::Alias::RORODIROFIRMA, s("kontrah"));
    backup::ui::TIndeks window(program, backup::ReindexMode::CompanyTables);
    driveModal<backup::ui::TIndeks>([&] { window.exec(); }, [&](backup::ui::TIndeks& w) {
        ASSERT_TRUE(waitUntil([&] { return w.ButOK->isVisible(); }));
        EXPECT_FALSE(w.finished());
        ASSERT_FALSE(recorder.shown.empty());
        EXPECT_TRUE(recorder.shown.back().text.contains(s("kontrah"))) << recorder.shown.back().text.toStdString();
        // The heading row stays unticked and the last row listed is KONTRAH, the table where
        // indexing stopped.
        EXPECT_FALSE(w.CheckList->isTicked(0));
        EXPECT_EQ(w.CheckList->item(w.CheckList->count() - 1)->text(), s("KONTRAH"));
        w.ButOK->click();
    });
}

TEST_F(MaintenanceWindows, AnsweringThatYouWithdrawChangesNothing)
{
    mainwindow::TMainForm window(program);
    window.show();
    driveModal<backup::ui::TFoKasujObroty>([&] { window.DeleteYearItem->trigger(); }, [&](backup::ui::TFoKasujObroty& w) {
        EXPECT_EQ(w.windowTitle(), s("Kasowanie obrotów roku"));
        // The window opens on the "no change" choice with focus on it and without ButOK or the
        // list.
        EXPECT_TRUE(w.NieZmieniaj->isChecked());
        EXPECT_EQ(w.focusWidget(), w.NieZmieniaj);
        EXPECT_FALSE(w.ButOK->isVisible());
        EXPECT_FALSE(w.CheckList->isVisible());
        EXPECT_EQ(w.ButKasuj->toolTip(), s("Uruchomienie kasowania"));
        checkOpeningSize(&w, s("TFoKasujObroty"));
        // Answering Yes to "withdraw?" closes the window rejected: the document stays and no
        // backup is made.
        recorder.answers.push_back(QMessageBox::Yes);
        w.ButKasuj->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    });
    ASSERT_FALSE(recorder.shown.empty());
    EXPECT_EQ(recorder.shown.front().caption, s("UWAGA !!!"));
    EXPECT_TRUE(recorder.shown.front().text.endsWith(s("Czy chcesz się wycofać z operacji kasowania obrotów roku ?")));
    EXPECT_EQ(count(s("oper")), 1);
    EXPECT_EQ(backups(), 0);
}

TEST_F(MaintenanceWindows, DeletingTheTurnoverMakesABackupFirstAndEmptiesTheDashboard)
{
    mainwindow::TMainForm window(program);
    window.show();
    driveModal<backup::ui::TFoKasujObroty>([&] { window.DeleteYearItem->trigger(); }, [&](backup::ui::TFoKasujObroty& w) {
        // "Backup first" is on by default, which is why one backup exists afterwards.
        EXPECT_TRUE(w.KopiaNajpierw->isChecked());
        // Wpisz moves focus to the tax amount field, which is then filled with 46,80.
        w.Wpisz->click();
        EXPECT_EQ(w.focusWidget(), w.KwotaPodatku);
        retype(w.KwotaPodatku, s("46,80"));
        // No to "withdraw?" lets the deletion run; on finishing, only ButOK remains usable and the
        // 16 tables are all ticked.
        recorder.answers.push_back(QMessageBox::No);
        w.ButKasuj->click();
        EXPECT_TRUE(w.ButOK->isVisible());
        EXPECT_FALSE(w.ButKasuj->isEnabled());
        EXPECT_FALSE(w.ButAnuluj->isEnabled());
        EXPECT_EQ(w.Label1->text(), s("Kasowanie obrotów roku zakończono"));
        EXPECT_EQ(w.CheckList->count(), 16);
        for (int row = 0; row < w.CheckList->count(); ++row)
            EXPECT_TRUE(w.CheckList->isTicked(row)) << row;
        w.ButOK->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    });
    EXPECT_EQ(count(s("oper")), 0);
    // March's sales sum is back to an empty amount along with the document.
    EXPECT_EQ(sumsRow(3).money(s("SPRZED_WYR")), Money());
    EXPECT_EQ(backups(), 1);
}

TEST_F(MaintenanceWindows, TheBackupWindowComesFromTheMenuShownWithoutACompany)
{
    mainwindow::TMainForm window(program);
    window.show();
    // Closing the company first, so the backup item is taken from the menu shown without one.
    window.FileCloseItem->trigger();
    ASSERT_TRUE(window.BackupsItem->isVisible() || window.BackupsItem->isEnabled());
    driveModal<backup::ui::TFoArch>([&] { window.BackupsItem->trigger(); }, [&](backup::ui::TFoArch& w) {
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(w.windowTitle(), s("Tworzenie/Odtwarzanie kopii awaryjnej danych"));
    });
    driveModal<backup::ui::TIndeks>([&] { window.IndexProgramItem->trigger(); }, [&](backup::ui::TIndeks& w) {
        ASSERT_TRUE(waitUntil([&] { return w.ButOK->isVisible(); }));
        // Program-wide indexing lists the general tables, from their heading down to ARCHIWUM.
        EXPECT_EQ(w.CheckList->item(0)->text(), s("*** Tabele ogólne ***"));
        EXPECT_EQ(w.CheckList->item(w.CheckList->count() - 1)->text(), s("ARCHIWUM"));
        EXPECT_TRUE(w.finished());
        w.ButOK->click();
    });
}
