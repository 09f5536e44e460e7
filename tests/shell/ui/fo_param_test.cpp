// The program parameters window and the start password dialog, shown offscreen and worked as a
// user would.

#include "shell/code_page_1250.h"
#include "shell/program.h"
#include "shell/program_parameters.h"
#include "shell/ui/password_dialog.h"
#include "shell/ui/program_parameters_window.h"
#include "support/message_recorder.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"
#include "support/window_driving.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using shell::ui::TFoHaslo;
using shell::ui::TFoParam;

namespace {

// Fixture for TFoParam and TFoHaslo. It sets a Polish default locale for each test and puts back
// the locale that was the default when the fixture was built.
class ParametersWindow : public ::testing::Test {
protected:
    // Number fields are read and shown through the default locale, so strings such as "8,5" and "1
    // 112,39" depend on this setting.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void TearDown() override { QLocale::setDefault(saved_); }

    // Reads Param.par back from the test folder as lines. The file ends in a newline, so the split
    // leaves an empty last item, which removeLast drops; for example "a\nb\n" gives ["a","b",""]
    // and then ["a","b"].
    QStringList fileLines()
    {
        QFile f(folder.file("Param.par"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = shell::fromCodePage1250(f.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }

    TestFolder folder;
    MessageRecorder messages;

private:
    // Default-constructed while the fixture is built, before SetUp changes the default, so it
    // holds the locale TearDown restores.
    QLocale saved_;
};

TEST_F(ParametersWindow, ShowsItsGroupsAndTheCurrentValues)
{
    shell::Program program(folder.path());
    program.parameters().ParamKwo = *Money::parse("1112345,678");
    TFoParam window(program);
    window.fillFromProgram();
    window.show();
    EXPECT_EQ(window.windowTitle(), "Parametry ogólne");
    EXPECT_EQ(window.GroupProgram->title(), "Parametry programu");
    EXPECT_EQ(window.GroupTax->title(), "Parametry podatkowe");
    EXPECT_TRUE(window.ButZapisz->isDefault());
    EXPECT_EQ(window.ButAnuluj->text(), "&Anuluj");
    EXPECT_EQ(window.ParamWoj->currentText(), "Dolnośląskie");
    EXPECT_EQ(window.ParamWoj->count(), 16);
    // 1112345,678 is shown with two decimals as 1,112,345,68 in Polish style. The expected text
    // uses the locale's own group separator rather than a typed space.
    EXPECT_EQ(window.ParamKwo->text(), QString("1") + QLocale().groupSeparator() + "112" + QLocale().groupSeparator() + "345,68");
    EXPECT_EQ(window.ParamVAT1->text(), "0");
    EXPECT_EQ(window.ParamRok->text(), "");
    EXPECT_EQ(window.ParamHas->echoMode(), QLineEdit::Normal); // shown as typed
    EXPECT_EQ(window.ParamHas->maxLength(), 10);
}

TEST_F(ParametersWindow, ZapiszWritesTheFileAndMakesTheValuesCurrent)
{
    shell::Program program(folder.path());
    TFoParam window(program);
    window.show();
    // typeText adds to the empty field. The trailing space is trimmed on save, as the
    // passwordMatches("sekret") check below shows.
    typeText(window.ParamHas, "sekret ");
    retype(window.ParamRok, "2026");
    window.ParamWoj->setEditText("  Mazowieckie  ");
    // A plain space as group separator still reads as 1112,39, and the value is written back
    // without grouping.
    retype(window.ParamKwo, "1 112,39");
    retype(window.ParamVAT, "200000");
    retype(window.ParamVAT1, "8,5");
    retype(window.ParamVAT2, "5");
    window.ButZapisz->click();

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 7);
    // The first line holds an argon2id hash, never the typed text. The six lines after it follow
    // the order ParamRok, ParamWoj, ParamKwo, ParamVAT, ParamVAT1, ParamVAT2, with the spaces
    // around "Mazowieckie" trimmed.
    EXPECT_TRUE(lines[0].startsWith("$argon2id$"));
    EXPECT_EQ(lines.mid(1), (QStringList{"2026", "Mazowieckie", "1112,39", "200000", "8,5", "5"}));
    EXPECT_EQ(program.state().WorkingYear, 2026);
    // The list is four fixed entries followed by ParamVAT1 and ParamVAT2 as typed.
    EXPECT_EQ(program.lists().InvoiceVatRateList, (QStringList{"22", "7", "0", "ZW", "8,5", "5"}));
    EXPECT_TRUE(program.parameters().passwordMatches("sekret"));
    // The stored password is never shown back; saving with the field empty keeps it.
    EXPECT_EQ(window.ParamHas->text(), "");
    window.show();
    window.ButZapisz->click();
    EXPECT_EQ(fileLines()[0], lines[0]);
    // Spaces remove it.
    window.show();
    // Text made only of spaces clears the password, leaving an empty first line.
    typeText(window.ParamHas, "  ");
    window.ButZapisz->click();
    EXPECT_EQ(fileLines()[0], "");
    EXPECT_FALSE(program.parameters().passwordIsSet());
}

TEST_F(ParametersWindow, AnulujKeepsTheTypedValuesForTheRunButNotInTheFile)
{
    shell::Program program(folder.path());
    // Taken before any edit, so the comparison after Escape proves that Anuluj wrote nothing.
    const QStringList before = fileLines();
    TFoParam window(program);
    window.show();
    retype(window.ParamRok, "2025");
    retype(window.ParamVAT2, "3,25");
    // "abc" does not read as a number, so ParamVAT1 keeps 0. This is why the list below has "0" as
    // its fifth entry and the field shows "0" again.
    retype(window.ParamVAT1, "abc"); // does not read: keeps its value
    // Escape rejects the window, yet the year and ParamVAT2 still reach the program state for this
    // run.
    pressKey(window.ParamVAT1, Qt::Key_Escape);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(fileLines(), before);
    EXPECT_EQ(program.state().WorkingYear, 2025);
    EXPECT_EQ(program.parameters().ParamVAT2, *Money::parse("3,25"));
    EXPECT_EQ(program.lists().InvoiceVatRateList, (QStringList{"22", "7", "0", "ZW", "0", "3,25"}));
    EXPECT_EQ(window.ParamVAT1->text(), "0");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ParametersWindow, ZapiszRefusesWhatDoesNotRead)
{
    shell::Program program(folder.path());
    const QStringList before = fileLines();
    TFoParam window(program);
    window.show();
    // A two-digit year is refused with one message; the window stays open and the file is
    // untouched.
    retype(window.ParamRok, "20");
    window.ButZapisz->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Rok ewidencyjny musi mieć cztery cyfry albo pozostać pusty.");
    EXPECT_TRUE(window.isVisible());

    // Ctrl+A and Backspace empty the year with keys, so the next save passes the year check and
    // stops at ParamVAT instead.
    pressKey(window.ParamRok, Qt::Key_A, Qt::ControlModifier);
    pressKey(window.ParamRok, Qt::Key_Backspace);
    retype(window.ParamVAT, "12x");
    window.ButZapisz->click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "\"12x\" nie jest liczbą.");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fileLines(), before);
    // A blank year is stored as four spaces.
    retype(window.ParamVAT, "0");
    window.ButZapisz->click();
    EXPECT_EQ(fileLines()[1], "    ");
    EXPECT_EQ(program.state().WorkingYear, 0);
}

TEST_F(ParametersWindow, StartPasswordDialog)
{
    {
        // Writes the parameter file by hand, with "tajne" as its first line in plain form rather
        // than a hash.
        QFile f(folder.file("Param.par"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("tajne\n2026\nMazowieckie\n0\n0\n0\n0\n");
    }
    shell::Program program(folder.path());
    // typed is the text entered, ok chooses between clicking ButOK and pressing Escape, and opens
    // is the expected result of checkStartPassword.
    struct Case {
        const char* typed;
        bool ok;
        bool opens;
    };
    // Surrounding spaces are trimmed, so "  tajne " opens. A wrong password confirmed with OK does
    // not open, and the right one left with Escape does not open either.
    const Case cases[] = {{"  tajne ", true, true}, {"zle", true, false}, {"tajne", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts with no entered password, so an earlier accepted entry cannot carry
        // over.
        program.state().EnteredPassword.clear();
        // Starts at the opposite of the expectation, so the check fails if checkStartPassword
        // never assigned it.
        bool opens = !c.opens;
        driveModal<TFoHaslo>([&] { opens = shell::ui::checkStartPassword(program); },
                             [&](TFoHaslo& dialog) {
                                 EXPECT_EQ(dialog.windowTitle(), "Hasło do programu");
                                 EXPECT_EQ(dialog.Label1->text(), "Podaj hasło:");
                                 EXPECT_EQ(dialog.Password->echoMode(), QLineEdit::Password);
                                 EXPECT_TRUE(dialog.ButOK->isDefault());
                                 typeText(dialog.Password, QString::fromUtf8(c.typed));
                                 if (c.ok)
                                     dialog.ButOK->click();
                                 else
                                     pressKey(dialog.Password, Qt::Key_Escape);
                             });
        EXPECT_EQ(opens, c.opens);
    }
    // Without a password no dialog appears.
    program.parameters().setPassword("   ");
    program.state().EnteredPassword.clear();
    EXPECT_TRUE(shell::ui::checkStartPassword(program));
}

} // namespace
