// The main window's keys: every letter marked with "&" among what is shown at once (the menu bar,
// the speed bar) is marked once, and so within each menu, with a company open and without.

#include "mainwindow/main_window.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/company_catalogue_window.h"
#include "support/message_recorder.h"
#include "support/test_folder.h"
#include "support/window_driving.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using mainwindow::TMainForm;
using shell::ui::TFoFirma;

namespace {

// The letter Alt answers for a caption: the one after a single "&"; none without one.
QString mnemonicOf(const QString& caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QString() : key.toString().remove(QStringLiteral("Alt+")).toUpper();
}

// The captions that share a letter, as "X: first | second"; empty when every letter is marked once.
QStringList sharedLetters(const QStringList& captions)
{
    std::map<QString, QStringList> byLetter;
    for (const QString& caption : captions)
        if (const QString letter = mnemonicOf(caption); !letter.isEmpty())
            byLetter[letter] << caption;
    QStringList shared;
    for (const auto& [letter, holders] : byLetter)
        if (holders.size() > 1)
            shared << letter + QStringLiteral(": ") + holders.join(QStringLiteral(" | "));
    return shared;
}

class MainWindowKeys : public ::testing::Test {
protected:
    TestFolder folder;
    shell::Program program{folder.path()};
    std::unique_ptr<TMainForm> window;
    MessageRecorder recorder;

    void SetUp() override
    {
        program.state().WorkingYear = 2026;
        shell::CompanyCatalogue catalogue(program);
        const int numFir = catalogue.add();
        catalogue.modify(numFir, QStringLiteral("ALFA"), QStringLiteral("Alfa sp. z o.o."));
        window = std::make_unique<TMainForm>(program);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    }

    void chooseCompany()
    {
        driveModal<TFoFirma>([&] { window->SymbolFir->trigger(); }, [](TFoFirma& catalogue) { catalogue.ButWybierz->click(); });
        ASSERT_TRUE(program.state().CompanyOpen);
    }

    // What Alt reaches at once: the menu bar's titles, the speed bar's enabled buttons and the
    // window's own buttons.
    QStringList shownCaptions() const
    {
        QStringList captions;
        for (QAction* a : window->menuBar()->actions())
            if (a->isVisible())
                captions << a->text();
        for (QAction* a : window->SpeedBar->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->text().isEmpty())
                captions << a->text();
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && !b->parentWidget()->inherits("QToolBar"))
                captions << b->text();
        return captions;
    }

    // Each menu reachable from the bar, with its submenus, against its own items.
    static void expectEachMenuUnique(QMenu* menu)
    {
        QStringList captions;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            captions << a->text();
            if (a->menu())
                expectEachMenuUnique(a->menu());
        }
        EXPECT_TRUE(sharedLetters(captions).isEmpty())
            << menu->title().toStdString() << ": " << sharedLetters(captions).join(QStringLiteral("; ")).toStdString();
    }

    void expectEveryLevelUnique()
    {
        const QStringList shown = shownCaptions();
        EXPECT_TRUE(sharedLetters(shown).isEmpty()) << sharedLetters(shown).join(QStringLiteral("; ")).toStdString();
        for (QMenu* menu : window->shownMenus())
            expectEachMenuUnique(menu);
    }
};

} // namespace

TEST_F(MainWindowKeys, TheCheckFindsASharedLetter)
{
    EXPECT_EQ(sharedLetters({QStringLiteral("&Wybierz firmę"), QStringLiteral("Przele&wy"), QStringLiteral("&Faktury"),
                             QStringLiteral("A&&B")}),
              QStringList{QStringLiteral("W: &Wybierz firmę | Przele&wy")});
}

TEST_F(MainWindowKeys, EveryLetterIsMarkedOnceWithACompanyAndWithout)
{
    expectEveryLevelUnique();
    chooseCompany();
    expectEveryLevelUnique();
    // The speed bar and the menus are both there: each letter of the speed bar stands alone.
    EXPECT_TRUE(shownCaptions().contains(QStringLiteral("&Faktury")));
    EXPECT_TRUE(shownCaptions().contains(QStringLiteral("&Wybierz firmę")));
}
