// The company catalogue window, shown without blocking and worked with its buttons and keys.

#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/company_catalogue_window.h"
#include "support/test_folder.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

using shell::ui::MessageIcon;
using shell::ui::TFoFirma;

namespace {

// Companies are added before openWindow, so the grid shows them when the window is built. Messages
// are answered from the recorder's queue, so tests that expect a question must first push an
// answer.
class CatalogueWindow : public ::testing::Test {
protected:
    // A company in the catalogue with its folder, named as the user would have named it.
    int addCompany(const QString& symbol)
    {
        // add gives the new company's number. modify then sets its symbol and a description of
        // "Opis " followed by the symbol.
        const int numFir = catalogue.add();
        catalogue.modify(numFir, symbol, QStringLiteral("Opis ") + symbol);
        return numFir;
    }

    // A field of a company's record; empty when the company is not in the catalogue.
    QString field(std::optional<int> numFir, const QString& name) const
    {
        // A missing number and an unknown company both give an empty field.
        const std::optional<store::Record> record = numFir ? catalogue.find(*numFir) : std::nullopt;
        return record ? record->text(name) : QString();
    }

    // The Folder field holds only a name, which program.companyFolderPath turns into a full path.
    // An empty name fails the calling test and gives an empty path.
    QString folderOf(std::optional<int> numFir) const
    {
        const QString name = field(numFir, QStringLiteral("Folder"));
        EXPECT_FALSE(name.isEmpty()) << "no such company";
        return name.isEmpty() ? QString() : program.companyFolderPath(name);
    }

    // Any earlier window is replaced. The wait for activation lets the key presses and focus
    // checks that follow reach the window.
    TFoFirma& openWindow()
    {
        window = std::make_unique<TFoFirma>(program);
        window->show();
        EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow(); })) << "the window did not become active";
        return *window;
    }

    // The grid as "SYMBOL|Opis" rows.
    QStringList gridRows() const
    {
        // Reads columns 0 and 1 straight from the grid's model, in the model's row order.
        QStringList rows;
        const QAbstractItemModel* model = window->DBGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString() + QLatin1Char('|') + model->index(row, 1).data().toString();
        return rows;
    }

    QString currentSymbol() const
    {
        // The symbol comes from column 0 of the current row, whatever column the cursor is in.
        return window->DBGrid1->currentIndex().siblingAtColumn(0).data().toString();
    }

    // The lookup goes through the window's own search field and button. A failed ASSERT here
    // leaves only this helper, and the calling test goes on.
    void selectSymbol(const QString& symbol)
    {
        window->EditSzukaj->setText(symbol);
        window->ButSzukaj->click();
        ASSERT_EQ(currentSymbol(), symbol);
    }

    // Members are built in declaration order: the folder first, then the program on its path, then
    // the catalogue on the program. Reordering them would hand an unbuilt object to the next one.
    TestFolder folder;
    shell::Program program{folder.path()};
    shell::CompanyCatalogue catalogue{program};
    MessageRecorder messages;
    std::unique_ptr<TFoFirma> window;
};

// GAMMA is added before ALFA yet shows after it, so the order comes from the symbols. The edit
// panel stays hidden, and the grid starts on the first row.
TEST_F(CatalogueWindow, ShowsTheCompaniesInSymbolOrderReadOnly)
{
    addCompany(QStringLiteral("GAMMA"));
    addCompany(QStringLiteral("ALFA"));
    openWindow();

    EXPECT_EQ(gridRows(), (QStringList{QStringLiteral("ALFA|Opis ALFA"), QStringLiteral("GAMMA|Opis GAMMA")}));
    EXPECT_EQ(window->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Symbol"));
    EXPECT_EQ(window->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Opis"));
    EXPECT_FALSE(window->PanelEdycji->isVisible());
    EXPECT_FALSE(window->isModifying()); // a catalogue with companies adds none by itself
    EXPECT_EQ(currentSymbol(), QStringLiteral("ALFA"));
}

// The symbol field turns Polish letters into capitals and stops at 15 characters. The description
// stops at 40. The saved record and the grid both show the cut values.
TEST_F(CatalogueWindow, ModifyingTypesTheSymbolInCapitalsAndCutsBothFields)
{
    const int numFir = addCompany(QStringLiteral("ALFA"));
    openWindow();

    window->ButModyfikuj->click();
    ASSERT_TRUE(window->PanelEdycji->isVisible());
    EXPECT_TRUE(window->DBEditSymbol->hasFocus());
    EXPECT_EQ(window->DBEditSymbol->text(), QStringLiteral("ALFA"));
    retype(window->DBEditSymbol, QStringLiteral("żółw i syn spółka"));
    retype(window->DBEditOpis, QString(45, QLatin1Char('x')));
    EXPECT_EQ(window->DBEditSymbol->text(), QStringLiteral("ŻÓŁW I SYN SPÓŁ")); // 15 characters
    window->ButZapamietaj->click();

    EXPECT_FALSE(window->PanelEdycji->isVisible());
    EXPECT_EQ(field(numFir, QStringLiteral("Symbol")), QStringLiteral("ŻÓŁW I SYN SPÓŁ"));
    EXPECT_EQ(field(numFir, QStringLiteral("Opis")), QString(40, QLatin1Char('x')));
    EXPECT_EQ(gridRows(), QStringList{QStringLiteral("ŻÓŁW I SYN SPÓŁ|") + QString(40, QLatin1Char('x'))});
}

// ButPozostaw drops the typed symbol, so both the record and the grid keep ALFA.
TEST_F(CatalogueWindow, LeavingUnchangedDiscardsWhatWasTyped)
{
    const int numFir = addCompany(QStringLiteral("ALFA"));
    openWindow();

    window->ButModyfikuj->click();
    retype(window->DBEditSymbol, QStringLiteral("OMEGA"));
    window->ButPozostaw->click();

    EXPECT_FALSE(window->PanelEdycji->isVisible());
    EXPECT_EQ(field(numFir, QStringLiteral("Symbol")), QStringLiteral("ALFA"));
    EXPECT_EQ(gridRows(), QStringList{QStringLiteral("ALFA|Opis ALFA")});
}

// Moving to another row keeps what was typed, even when the new symbol moves the record in the
// order, and the grid stands on the row the user moved to.
TEST_F(CatalogueWindow, MovingToAnotherRowKeepsTheModification)
{
    // ZETA sorts last, so after saving, row 1 holds GAMMA. The current row is still BETA, the row
    // the user clicked, and not whatever now stands at index 1.
    const int alfa = addCompany(QStringLiteral("ALFA"));
    addCompany(QStringLiteral("BETA"));
    addCompany(QStringLiteral("GAMMA"));
    openWindow();

    window->ButModyfikuj->click(); // ALFA
    retype(window->DBEditSymbol, QStringLiteral("ZETA"));
    clickRow(window->DBGrid1, 1); // BETA

    EXPECT_FALSE(window->isModifying());
    EXPECT_FALSE(window->PanelEdycji->isVisible());
    EXPECT_EQ(field(alfa, QStringLiteral("Symbol")), QStringLiteral("ZETA"));
    EXPECT_EQ(gridRows(), (QStringList{QStringLiteral("BETA|Opis BETA"), QStringLiteral("GAMMA|Opis GAMMA"),
                                       QStringLiteral("ZETA|Opis ALFA")}));
    EXPECT_EQ(currentSymbol(), QStringLiteral("BETA"));

    // The keyboard moves the same way.
    window->ButModyfikuj->click(); // BETA
    retype(window->DBEditOpis, QStringLiteral("Nowy opis"));
    // Down from BETA, now at row 0, saves the new description and moves the grid to GAMMA.
    pressKey(window->DBGrid1, Qt::Key_Down);
    EXPECT_FALSE(window->isModifying());
    EXPECT_EQ(gridRows().at(0), QStringLiteral("BETA|Nowy opis"));
    EXPECT_EQ(currentSymbol(), QStringLiteral("GAMMA"));
}

// Space opens the current company, ALFA, for change. With ALFA and BETA present, Insert adds
// FIRMA3 and the grid moves onto it. The queued No answers Delete's question, so nothing is
// removed.
TEST_F(CatalogueWindow, TheGridKeysAddModifyAndDelete)
{
    addCompany(QStringLiteral("ALFA"));
    addCompany(QStringLiteral("BETA"));
    openWindow();

    pressKey(window->DBGrid1, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(window->isModifying());
    EXPECT_EQ(window->DBEditSymbol->text(), QStringLiteral("ALFA"));
    window->ButPozostaw->click();

    pressKey(window->DBGrid1, Qt::Key_Insert);
    EXPECT_TRUE(window->isModifying());
    EXPECT_EQ(window->DBEditSymbol->text(), QStringLiteral("FIRMA3"));
    EXPECT_EQ(currentSymbol(), QStringLiteral("FIRMA3"));
    window->ButZapamietaj->click();

    selectSymbol(QStringLiteral("BETA"));
    messages.answers.push_back(QMessageBox::No);
    pressKey(window->DBGrid1, Qt::Key_Delete);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Usunąć wybraną firmę ?"));
}

// Adding makes a folder filled from the template and names the company after the largest
// number present.
TEST_F(CatalogueWindow, AddingCreatesTheFolderAndStartsModifyingTheNewCompany)
{
    // With one company present, the new one is FIRMA2 with the description "Opis firmy". Its
    // folder is named with the ZUROVAV_ prefix, and the alias RORODIROFIRMA is pointed at it.
    addCompany(QStringLiteral("ALFA"));
    openWindow();

    window->ButDopisz->click();

    EXPECT_EQ(gridRows(), (QStringList{QStringLiteral("ALFA|Opis ALFA"), QStringLiteral("FIRMA2|Opis firmy")}));
    ASSERT_TRUE(window->isModifying());
    EXPECT_TRUE(window->DBEditSymbol->hasFocus());
    const QString added = folderOf(window->currentNumFir());
    EXPECT_TRUE(QFileInfo(added).fileName().startsWith(QStringLiteral("ZUROVAV_")));
    // the template's files, without the store's lock files beside its database
    const QRegularExpression notLock(QStringLiteral("^(?!.*\\.lck$)"));
    EXPECT_EQ(QDir(added).entryList(QDir::Files).filter(notLock),
              QDir(program.TemplateFolder()).entryList(QDir::Files).filter(notLock));
    EXPECT_EQ(QDir(program.tables().aliasPath(store::Alias::RORODIROFIRMA)), QDir(added));
}

// The company is opened by choose and closed again, yet it counts as opened in this run. Delete
// therefore refuses with an information message, asks no question first, and keeps both the record
// and the folder.
TEST_F(CatalogueWindow, ACompanyOpenedInThisRunIsNotDeleted)
{
    const int alfa = addCompany(QStringLiteral("ALFA"));
    catalogue.choose(alfa);
    program.closeCompany();
    openWindow();

    window->ButUsun->click();

    ASSERT_EQ(messages.shown.size(), 1u); // no question before the refusal
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("UWAGA !!! Tą firmę możesz usunąć po ponownym uruchomieniu programu."));
    EXPECT_EQ(gridRows(), QStringList{QStringLiteral("ALFA|Opis ALFA")});
    EXPECT_TRUE(QFileInfo(folderOf(alfa)).isDir());
}

// Answering Yes removes the record and its folder. The question is a warning with Yes and No, and
// No is the default button.
TEST_F(CatalogueWindow, DeletingAsksAndRemovesTheRecordWithItsFolder)
{
    addCompany(QStringLiteral("ALFA"));
    const int beta = addCompany(QStringLiteral("BETA"));
    addCompany(QStringLiteral("GAMMA"));
    const QString betaFolder = folderOf(beta);
    openWindow();
    selectSymbol(QStringLiteral("BETA"));

    messages.answers.push_back(QMessageBox::Yes);
    window->ButUsun->click();

    ASSERT_EQ(messages.shown.size(), 1u);
    const shell::ui::MessageBoxRequest& question = messages.shown[0];
    EXPECT_EQ(question.caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(question.text, QStringLiteral("Usunąć wybraną firmę ?"));
    EXPECT_EQ(question.icon, MessageIcon::Warning);
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_EQ(gridRows(), (QStringList{QStringLiteral("ALFA|Opis ALFA"), QStringLiteral("GAMMA|Opis GAMMA")}));
    EXPECT_FALSE(QFileInfo::exists(betaFolder));
    EXPECT_FALSE(catalogue.find(beta));
    EXPECT_EQ(currentSymbol(), QStringLiteral("GAMMA")); // the grid stands on the next company
}

// Answering No leaves the record, the grid and the folder as they were.
TEST_F(CatalogueWindow, DecliningTheQuestionKeepsTheCompany)
{
    const int alfa = addCompany(QStringLiteral("ALFA"));
    openWindow();

    messages.answers.push_back(QMessageBox::No);
    window->ButUsun->click();

    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(gridRows(), QStringList{QStringLiteral("ALFA|Opis ALFA")});
    EXPECT_TRUE(QFileInfo(folderOf(alfa)).isDir());
}

// The catalogue is never left empty: deleting the last company adds a new first one at once.
TEST_F(CatalogueWindow, DeletingTheLastCompanyAddsANewOne)
{
    // With ALFA gone, FIRMA1 is created at once with a folder on disk and opened for change.
    const int alfa = addCompany(QStringLiteral("ALFA"));
    const QString alfaFolder = folderOf(alfa);
    openWindow();

    messages.answers.push_back(QMessageBox::Yes);
    window->ButUsun->click();

    EXPECT_FALSE(QFileInfo::exists(alfaFolder));
    EXPECT_EQ(gridRows(), QStringList{QStringLiteral("FIRMA1|Opis firmy")});
    EXPECT_TRUE(window->isModifying());
    EXPECT_TRUE(QFileInfo(folderOf(window->currentNumFir())).isDir());
}

// ButWybierz saves the pending change before opening the company, so the state and the record both
// hold ALFA2 in capitals. SessionCompanyFolders lists only the folder's name, not its full path.
TEST_F(CatalogueWindow, ChoosingPostsTheModificationAndOpensTheCompany)
{
    const int alfa = addCompany(QStringLiteral("ALFA"));
    addCompany(QStringLiteral("BETA"));
    openWindow();

    window->ButModyfikuj->click();
    retype(window->DBEditSymbol, QStringLiteral("alfa2"));
    window->ButWybierz->click();

    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
    const shell::ProgramState& state = program.state();
    EXPECT_TRUE(state.CompanyOpen);
    EXPECT_EQ(state.CompanySymbol, QStringLiteral("ALFA2"));
    EXPECT_EQ(QDir(state.CompanyFolder), QDir(folderOf(alfa)));
    EXPECT_EQ(state.SessionCompanyFolders, QStringList{QFileInfo(folderOf(alfa)).fileName()});
    EXPECT_EQ(field(alfa, QStringLiteral("Symbol")), QStringLiteral("ALFA2"));
}

// Double-clicking row 1 chooses BETA and closes the window as accepted.
TEST_F(CatalogueWindow, ADoubleClickChoosesTheRow)
{
    addCompany(QStringLiteral("ALFA"));
    addCompany(QStringLiteral("BETA"));
    openWindow();

    doubleClickRow(window->DBGrid1, 1);

    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(program.state().CompanySymbol, QStringLiteral("BETA"));
}

// The grid has focus when the window opens. Enter in the search field moves to GAMMA but leaves
// the window open. Up to BETA followed by Enter in the grid chooses BETA.
TEST_F(CatalogueWindow, DownAndEnterInTheGridChooseTheRowAndEnterInTheSearchFieldSearches)
{
    addCompany(QStringLiteral("ALFA"));
    addCompany(QStringLiteral("BETA"));
    addCompany(QStringLiteral("GAMMA"));
    openWindow();
    ASSERT_TRUE(window->DBGrid1->hasFocus());

    window->EditSzukaj->setFocus();
    typeText(window->EditSzukaj, QStringLiteral("GAM"));
    pressKey(window->EditSzukaj, Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(currentSymbol(), QStringLiteral("GAMMA"));

    window->DBGrid1->setFocus();
    pressKey(window->DBGrid1, Qt::Key_Up);
    pressKey(window->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(program.state().CompanySymbol, QStringLiteral("BETA"));
}

// Adding points the company alias at the new folder; leaving without a choice points it back at
// the open company's folder, which stays open. The button and Esc leave the same way.
class LeavingWithoutChoosing : public CatalogueWindow, public ::testing::WithParamInterface<bool> {};

// The parameter picks ButNieWybieraj when true and Escape when false. The ASSERT_NE proves that
// adding moved the alias, so the later check shows that leaving moved it back to ALFA's folder.
TEST_P(LeavingWithoutChoosing, KeepsTheOpenCompanyOnItsFolder)
{
    const int alfa = addCompany(QStringLiteral("ALFA"));
    catalogue.choose(alfa);
    openWindow();
    window->ButDopisz->click();
    ASSERT_NE(QDir(program.tables().aliasPath(store::Alias::RORODIROFIRMA)), QDir(folderOf(alfa)));

    if (GetParam())
        window->ButNieWybieraj->click();
    else
        pressKey(window->DBGrid1, Qt::Key_Escape);

    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(program.state().CompanyOpen);
    EXPECT_EQ(program.state().CompanySymbol, QStringLiteral("ALFA"));
    EXPECT_EQ(QDir(program.tables().aliasPath(store::Alias::RORODIROFIRMA)), QDir(folderOf(alfa)));
    EXPECT_EQ(catalogue.list().size(), 2u); // the added company stays in the catalogue
}

// The generator names the instances Button and Escape.
INSTANTIATE_TEST_SUITE_P(CatalogueWindow, LeavingWithoutChoosing, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Button" : "Escape"; });

// Searching goes to the company with that symbol, otherwise to the nearest one after it (the
// last one when the text sorts after every symbol).
struct SearchCase {
    // typed is the search text; landsOn is the symbol the grid must stand on afterwards.
    const char* typed;
    const char* landsOn;
};

// How a case shows in failure messages and in the test's name ("TypedBETAALandsOnDELTA").
void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << '"' << c.typed << "\" lands on " << c.landsOn;
}

std::string searchCaseName(const ::testing::TestParamInfo<SearchCase>& info)
{
    // An empty search text is named Nothing, giving TypedNothingLandsOnALFA. The typed values are
    // letters and digits only, as test names require.
    const std::string typed = *info.param.typed ? info.param.typed : "Nothing";
    return "Typed" + typed + "LandsOn" + info.param.landsOn;
}

class Searching : public CatalogueWindow, public ::testing::WithParamInterface<SearchCase> {};

// The grid starts on DELTA2, the last row, so landing on ALFA or BETA proves the search moved the
// cursor.
TEST_P(Searching, LandsOnTheSymbolOrTheNearest)
{
    for (const char* symbol : {"ALFA", "BETA", "DELTA", "DELTA2"})
        addCompany(QString::fromUtf8(symbol));
    openWindow();
    clickRow(window->DBGrid1, 3);

    typeText(window->EditSzukaj, QString::fromUtf8(GetParam().typed));
    pressKey(window->EditSzukaj, Qt::Key_Return);

    EXPECT_EQ(currentSymbol(), QString::fromUtf8(GetParam().landsOn));
    EXPECT_TRUE(window->isVisible()); // Enter searches; it neither chooses nor leaves
}

// "C" and "BETAA" sort between BETA and DELTA and so land on DELTA. An empty text lands on ALFA,
// the first symbol. "ZZZ" sorts after every symbol and lands on DELTA2, the last.
INSTANTIATE_TEST_SUITE_P(CatalogueWindow, Searching,
                         ::testing::Values(SearchCase{"BETA", "BETA"}, SearchCase{"DELTA", "DELTA"},
                                           SearchCase{"C", "DELTA"}, SearchCase{"BETAA", "DELTA"},
                                           SearchCase{"", "ALFA"}, SearchCase{"ZZZ", "DELTA2"}),
                         searchCaseName);

TEST_F(CatalogueWindow, TheSearchFieldTakesTwentyCharacters)
{
    openWindow();
    // Of the 25 letters typed, only the first 20 are kept.
    typeText(window->EditSzukaj, QString(25, QLatin1Char('A')));
    EXPECT_EQ(window->EditSzukaj->text(), QString(20, QLatin1Char('A')));
}

} // namespace
