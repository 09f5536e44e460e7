// The main window's two states and its company choice through the catalogue.

#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/fo_firma.h"
#include "shell/ui/main_form.h"
#include "support/test_folder.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using shell::ui::TFoFirma;
using shell::ui::TMainForm;

namespace {

// Display text of one cell in the catalogue grid, read through its model.
QString cell(const TFoFirma& window, int row, int column)
{
    return window.DBGrid1->model()->index(row, column).data().toString();
}

// True when FileCloseItem appears in any menu the form currently shows.
bool offersClosing(const TMainForm& form)
{
    for (QMenu* menu : form.shownMenus())
        if (menu->actions().contains(form.FileCloseItem))
            return true;
    return false;
}

// No company open: the status panel shows the fixed text, ComboBox1 is disabled, only PlikiMenu is
// shown and closing is not offered.
void expectNoCompanyState(const TMainForm& form)
{
    EXPECT_EQ(form.StatusPanel0->text(), QStringLiteral("Żadna firma nie jest otwarta"));
    EXPECT_FALSE(form.ComboBox1->isEnabled());
    EXPECT_EQ(form.shownMenus(), QList<QMenu*>{form.PlikiMenu});
    EXPECT_FALSE(offersClosing(form));
}

// A company is open: the status panel shows its symbol, ComboBox1 is enabled, PlikiFirmaMenu
// replaces PlikiMenu and closing is offered.
void expectCompanyState(const TMainForm& form, const QString& symbol)
{
    EXPECT_EQ(form.StatusPanel0->text(), symbol);
    EXPECT_TRUE(form.ComboBox1->isEnabled());
    EXPECT_EQ(form.shownMenus(), QList<QMenu*>{form.PlikiFirmaMenu});
    EXPECT_TRUE(offersClosing(form));
}

// The members are built in declaration order. The program needs the folder's path and the form
// needs the program, so this order must be kept. The form is shown before each test begins.
class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() { form.show(); }

    // Opens the catalogue from the menu and chooses the company with this symbol.
    void openCompany(const QString& symbol)
    {
        // The ASSERT inside the lambda only leaves the lambda. If the search lands on another row,
        // ButWybierz is skipped and the failure is recorded.
        driveModal<TFoFirma>([&] { form.FileOpenItem->trigger(); }, [&](TFoFirma& window) {
            window.EditSzukaj->setText(symbol);
            window.ButSzukaj->click();
            ASSERT_EQ(cell(window, window.DBGrid1->currentIndex().row(), 0), symbol);
            window.ButWybierz->click();
        });
    }

    // Adds a company straight through CompanyCatalogue, without the UI, and gives it the
    // description "Opis " plus its symbol. It returns the number that add handed out.
    int addCompany(const QString& symbol)
    {
        shell::CompanyCatalogue catalogue(program);
        const int numFir = catalogue.add();
        catalogue.modify(numFir, symbol, QStringLiteral("Opis ") + symbol);
        return numFir;
    }

    TestFolder folder;
    shell::Program program{folder.path()};
    MessageRecorder messages;
    TMainForm form{program};
};

// The first start on an empty program folder: the catalogue creates FIRMA1, the user names it and
// chooses it, and the main window works on it. Both ways of opening the catalogue do this.
class FirstStart : public MainFormTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FirstStart, CreatesNamesAndOpensTheFirstCompany)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kalvox-Księga"));
    expectNoCompanyState(form);
    // The parameter "menu" picks FileOpenItem; any other value, here "speedbar", picks SymbolFir.
    QAction* trigger = QString::fromLatin1(GetParam()) == QLatin1String("menu") ? form.FileOpenItem : form.SymbolFir;

    driveModal<TFoFirma>([&] { trigger->trigger(); }, [&](TFoFirma& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Katalog firm - przeglądanie"));
        // On an empty program folder the catalogue adds FIRMA1 by itself and enters modifying
        // state, so the test waits for that before checking the edit fields.
        ASSERT_TRUE(waitUntil([&] { return window.isModifying(); })) << "no company was added at once";
        EXPECT_TRUE(window.DBEditSymbol->isVisible());
        EXPECT_TRUE(window.DBEditOpis->isVisible());
        EXPECT_TRUE(window.ButZapamietaj->isVisible());
        EXPECT_TRUE(window.ButPozostaw->isVisible());
        EXPECT_TRUE(window.DBEditSymbol->hasFocus());
        ASSERT_EQ(window.DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(cell(window, 0, 0), QStringLiteral("FIRMA1"));
        EXPECT_EQ(cell(window, 0, 1), QStringLiteral("Opis firmy"));

        // The symbol is typed in lower case; after ButZapamietaj the grid shows it in capitals,
        // "KOWALSKI".
        retype(window.DBEditSymbol, QStringLiteral("kowalski"));
        retype(window.DBEditOpis, QStringLiteral("Jan Kowalski, usługi"));
        window.ButZapamietaj->click();
        EXPECT_FALSE(window.DBEditSymbol->isVisible());
        EXPECT_EQ(cell(window, 0, 0), QStringLiteral("KOWALSKI"));
        EXPECT_EQ(cell(window, 0, 1), QStringLiteral("Jan Kowalski, usługi"));
        window.ButWybierz->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    });

    expectCompanyState(form, QStringLiteral("KOWALSKI"));
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    const shell::ProgramState& state = program.state();
    EXPECT_TRUE(state.CompanyOpen);
    EXPECT_EQ(state.CompanyDescription, QStringLiteral("Jan Kowalski, usługi"));
    EXPECT_TRUE(QFileInfo(state.CompanyFolder).isDir());
    // Opening a company points the RORODIROFIRMA alias at the company's folder.
    EXPECT_EQ(QDir(program.tables().aliasPath(store::Alias::RORODIROFIRMA)), QDir(state.CompanyFolder));
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(MainForm, FirstStart, ::testing::Values("menu", "speedbar"));

TEST_F(MainFormTest, LeavingTheCatalogueWithoutChoosingChangesNothing)
{
    addCompany(QStringLiteral("ALFA"));
    // ButNieWybieraj leaves the catalogue without choosing, so the added ALFA stays unopened.
    driveModal<TFoFirma>([&] { form.SymbolFir->trigger(); },
                         [&](TFoFirma& window) { window.ButNieWybieraj->click(); });
    expectNoCompanyState(form);
    EXPECT_FALSE(program.state().CompanyOpen);
}

TEST_F(MainFormTest, ClosingTheCompanyReturnsToTheNoCompanyState)
{
    addCompany(QStringLiteral("ALFA"));
    openCompany(QStringLiteral("ALFA"));
    expectCompanyState(form, QStringLiteral("ALFA"));

    form.FileCloseItem->trigger();

    expectNoCompanyState(form);
    EXPECT_FALSE(program.state().CompanyOpen);
    // After closing, CompanyDescription holds the same text that the no-company status panel
    // shows.
    EXPECT_EQ(program.state().CompanyDescription, QStringLiteral("Żadna firma nie jest otwarta"));
    EXPECT_TRUE(program.state().CompanyFolder.isEmpty());
}

// Deleting a company that was not opened in this run closes the open company first; the main
// window follows at once, while the catalogue is still open.
TEST_F(MainFormTest, DeletingAnotherCompanyInTheCatalogueClosesTheOpenOne)
{
    addCompany(QStringLiteral("ALFA"));
    addCompany(QStringLiteral("BETA"));
    openCompany(QStringLiteral("ALFA"));

    driveModal<TFoFirma>([&] { form.FileOpenItem->trigger(); }, [&](TFoFirma& window) {
        window.EditSzukaj->setText(QStringLiteral("BETA"));
        window.ButSzukaj->click();
        // Queued as the answer to the confirmation question that ButUsun raises.
        messages.answers.push_back(QMessageBox::Yes);
        window.ButUsun->click();
        // BETA is gone and the main window is already in the no-company state while the catalogue
        // is still open.
        EXPECT_EQ(window.DBGrid1->model()->rowCount(), 1);
        expectNoCompanyState(form);
        window.ButNieWybieraj->click();
    });

    expectNoCompanyState(form);
    EXPECT_FALSE(program.state().CompanyOpen);
}

TEST_F(MainFormTest, TheMonthBoxSetsTheCurrentMonth)
{
    EXPECT_EQ(form.ComboBox1->count(), 12);
    EXPECT_EQ(form.ComboBox1->itemText(11), QStringLiteral("Grudzień"));
    addCompany(QStringLiteral("ALFA"));
    openCompany(QStringLiteral("ALFA"));

    // Items are months from index 0, so index 4 sets CurrentMonth 5.
    form.ComboBox1->setCurrentIndex(4);
    EXPECT_EQ(program.state().CurrentMonth, 5);

    // Opening a company again starts it on January.
    openCompany(QStringLiteral("ALFA"));
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(program.state().CurrentMonth, 1);
}

TEST_F(MainFormTest, ExitClosesTheWindowAndDisconnectsTheAliases)
{
    addCompany(QStringLiteral("ALFA"));
    openCompany(QStringLiteral("ALFA"));
    // Tables are opened on two aliases while ALFA is open; the asserts show RORODIRO is connected
    // too, so exit has three connections to drop.
    program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("firma"));
    program.tables().open(store::Alias::RORODIROPUSTE, QStringLiteral("firma"));
    ASSERT_TRUE(program.tables().isConnected(store::Alias::RORODIROFIRMA));
    ASSERT_TRUE(program.tables().isConnected(store::Alias::RORODIRO));
    ASSERT_TRUE(program.tables().isConnected(store::Alias::RORODIROPUSTE));

    form.FileExitItem->trigger();

    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(program.tables().isConnected(store::Alias::RORODIROFIRMA));
    EXPECT_FALSE(program.tables().isConnected(store::Alias::RORODIRO));
    EXPECT_FALSE(program.tables().isConnected(store::Alias::RORODIROPUSTE));
}

} // namespace
