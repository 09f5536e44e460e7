// The VAT register catalogue window and its editor, offscreen: adding by typing, the duplicate
// refused on the same side only, the tabs and the side list moving together, deleting after the
// question, the picker handing back a symbol or nothing, and the main window's menu item.

#include "ledger/ledger_fixture.h"
#include "mainwindow/main_window.h"
#include "registers/register_catalogue.h"
#include "registers/ui/register_catalogue_windows.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

using registers::RegisterSide;
using registers::RegisterSymbol;
using registers::ui::TKatRej;
using registers::ui::TKatRejEdit;

namespace {

// Adds a catalogue on the same program for reading results back, and a MessageRecorder that
// captures shown message boxes and supplies scripted answers.
class RegisterCatalogueWindows : public CompanyTest {
protected:
    registers::RegisterCatalogue catalogue{program};
    MessageRecorder recorder;

    // Reads the grid's first two columns as "symbol:description", one string per row.
    static QStringList grid(const TKatRej& window)
    {
        QStringList rows;
        for (int i = 0; i < window.DBGrid1->rowCount(); ++i)
            rows << window.DBGrid1->item(i, 0)->text() + QLatin1Char(':') + window.DBGrid1->item(i, 1)->text();
        return rows;
    }

    // Presses the add button and types the symbol and the description into the editor, then
    // "&Zapisz". Returns whether the editor closed.
    bool addByTyping(TKatRej& window, const QString& symbol, const QString& description)
    {
        // The second lambda works the modal editor opened by the first. closed is read right after
        // OK, so a refused save leaves the editor visible and the helper returns false.
        bool closed = false;
        driveModal<TKatRejEdit>([&] { window.InsertButton->click(); }, [&](TKatRejEdit& editor) {
            // The insert-mode title; the symbol field starts empty.
            EXPECT_EQ(editor.windowTitle(), QStringLiteral("Katalog Rejestrów VAT - zakładanie"));
            EXPECT_TRUE(editor.Edit1->text().isEmpty());
            typeText(editor.Edit1, symbol);
            typeText(editor.Edit2, description);
            editor.ButOK->click();
            closed = !editor.isVisible();
        });
        return closed;
    }
};

} // namespace

TEST_F(RegisterCatalogueWindows, AddingByTypingWritesTheShownSideAndRefusesADuplicateThere)
{
    TKatRej window(program);
    window.setSide(RegisterSide::Purchase);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Katalog Rejestrów VAT - przeglądanie"));

    // The symbol is typed in lower case and stored as A1X9.
    ASSERT_TRUE(addByTyping(window, QStringLiteral("a1x9"), QStringLiteral("Zakupy krajowe")));
    EXPECT_EQ(grid(window), QStringList{QStringLiteral("A1X9:Zakupy krajowe")});

    // Tab 0 is the sales side; the purchase side is tab 1.
    window.TabSet->setCurrentIndex(0);
    ASSERT_TRUE(addByTyping(window, QStringLiteral("a1x9z"), QStringLiteral("Sprzedaż"))); // the fifth letter is not taken
    // The sales grid shows only its own A1X9: the same symbol on the purchase side is not a
    // duplicate.
    EXPECT_EQ(grid(window), QStringList{QStringLiteral("A1X9:Sprzedaż")});
    EXPECT_TRUE(recorder.shown.empty());

    // A second A1X9 on the sales side: the error, the editor stays open, nothing is written.
    EXPECT_FALSE(addByTyping(window, QStringLiteral("A1X9"), QStringLiteral("Drugi")));
    // Exactly one message: the duplicate error, shown as critical.
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].icon, shell::ui::MessageIcon::Critical);
    EXPECT_EQ(recorder.shown[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("W bazie istnieje już rejestr o podanym symbolu"));
    // Both sides are unchanged, so the refused save wrote nothing.
    EXPECT_EQ(catalogue.list(RegisterSide::Sales), (std::vector<RegisterSymbol>{{"A1X9", "Sprzedaż"}}));
    EXPECT_EQ(catalogue.list(RegisterSide::Purchase), (std::vector<RegisterSymbol>{{"A1X9", "Zakupy krajowe"}}));
}

TEST_F(RegisterCatalogueWindows, TabsAndSideListShowTheSameSide)
{
    catalogue.add(RegisterSide::Sales, QStringLiteral("F"), QStringLiteral("Faktury"));
    catalogue.add(RegisterSide::Purchase, QStringLiteral("K"), QStringLiteral("Koszty"));
    catalogue.add(RegisterSide::Purchase, QStringLiteral("T"), QStringLiteral("Towary"));
    TKatRej window(program);
    window.setSide(RegisterSide::Sales);
    window.show();
    // Both the side list and the tab bar use index 0 for sales and 1 for purchases.
    EXPECT_EQ(window.Strona->itemText(0), QStringLiteral("Rejestry sprzedaży"));
    EXPECT_EQ(window.TabSet->tabText(1), QStringLiteral("Rejestry zakupów"));
    EXPECT_EQ(grid(window), QStringList{QStringLiteral("F:Faktury")});

    window.TabSet->setCurrentIndex(1);
    EXPECT_EQ(window.Strona->currentIndex(), 1);
    EXPECT_EQ(grid(window), (QStringList{QStringLiteral("K:Koszty"), QStringLiteral("T:Towary")}));

    window.Strona->setCurrentIndex(0);
    EXPECT_EQ(window.TabSet->currentIndex(), 0);
    EXPECT_EQ(grid(window), QStringList{QStringLiteral("F:Faktury")});

    // The search goes to the nearest symbol of the side shown.
    window.Strona->setCurrentIndex(1);
    // "L" is no symbol. Between K and T on the purchase side, the search lands on T, the first
    // symbol at or after the typed text.
    window.Edit1->setText(QStringLiteral("L"));
    window.ButSzukaj->click();
    EXPECT_EQ(window.currentSymbol(), QStringLiteral("T"));
}

TEST_F(RegisterCatalogueWindows, SpaceChangesTheDescriptionAndDeleteAsksFirst)
{
    catalogue.add(RegisterSide::Sales, QStringLiteral("A"), QStringLiteral("Pierwszy"));
    catalogue.add(RegisterSide::Sales, QStringLiteral("B"), QStringLiteral("Drugi"));
    TKatRej window(program);
    window.setSide(RegisterSide::Sales);
    window.show();
    // Row 1 holds B, so the edit and the delete below act on B.
    window.DBGrid1->setCurrentCell(1, 0);

    // Space on the grid opens the editor in modify mode on the current row.
    driveModal<TKatRejEdit>([&] { pressKey(window.DBGrid1, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); },
                            [&](TKatRejEdit& editor) {
                                EXPECT_EQ(editor.windowTitle(), QStringLiteral("Katalog Rejestrów VAT - modyfikacja"));
                                EXPECT_EQ(editor.Edit1->text(), QStringLiteral("B"));
                                retype(editor.Edit2, QStringLiteral("Zmieniony"));
                                editor.ButOK->click(); // its own symbol is no duplicate
                                EXPECT_FALSE(editor.isVisible());
                            });
    EXPECT_EQ(grid(window), (QStringList{QStringLiteral("A:Pierwszy"), QStringLiteral("B:Zmieniony")}));
    EXPECT_TRUE(recorder.shown.empty());

    // Answers for the two delete presses in turn: the first refuses, the second confirms.
    recorder.answers = {QMessageBox::No, QMessageBox::Yes};
    pressKey(window.DBGrid1, Qt::Key_Delete);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Usunąć wybrany zapis"));
    // No is the default button, so Enter alone would not delete.
    EXPECT_EQ(recorder.shown[0].defaultButton, QMessageBox::No);
    // After No both rows remain.
    EXPECT_EQ(grid(window).size(), 2);
    pressKey(window.DBGrid1, Qt::Key_Delete);
    // The confirmed second press removes the current row B from the grid and from the catalogue.
    EXPECT_EQ(grid(window), QStringList{QStringLiteral("A:Pierwszy")});
    EXPECT_EQ(catalogue.list(RegisterSide::Sales), (std::vector<RegisterSymbol>{{"A", "Pierwszy"}}));
}

TEST_F(RegisterCatalogueWindows, ThePickerStandsOnTheTypedSymbolAndHandsBackTheChoiceOrNothing)
{
    // B exists on both sides with different descriptions, so the returned description shows which
    // side was read.
    catalogue.add(RegisterSide::Sales, QStringLiteral("B"), QStringLiteral("Sprzedaż B"));
    catalogue.add(RegisterSide::Purchase, QStringLiteral("A"), QStringLiteral("Zakupy A"));
    catalogue.add(RegisterSide::Purchase, QStringLiteral("B"), QStringLiteral("Zakupy B"));

    std::optional<RegisterSymbol> chosen;
    // The typed symbol is in lower case; the picker still opens on the purchase side standing on
    // B.
    driveModal<TKatRej>([&] { chosen = registers::ui::chooseRegisterSymbol(program, RegisterSide::Purchase, QStringLiteral("b")); },
                        [&](TKatRej& window) {
                            EXPECT_EQ(window.Strona->currentIndex(), 1);
                            EXPECT_EQ(window.currentSymbol(), QStringLiteral("B"));
                            window.ButOK->click();
                        });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (RegisterSymbol{"B", "Zakupy B"}));

    // Double-click chooses too; the sales side hands back its own description.
    driveModal<TKatRej>([&] { chosen = registers::ui::chooseRegisterSymbol(program, RegisterSide::Sales, QString()); },
                        [&](TKatRej& window) { doubleClickRow(window.DBGrid1, 0); });
    // The sales side holds only B, and double-clicking row 0 returns it without OK.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (RegisterSymbol{"B", "Sprzedaż B"}));

    // Browsing and then "&Anuluj" hands back nothing.
    driveModal<TKatRej>([&] { chosen = registers::ui::chooseRegisterSymbol(program, RegisterSide::Purchase, QStringLiteral("B")); },
                        [&](TKatRej& window) {
                            // Moving to row 0 (A) and then cancelling returns nothing, even though
                            // a row is current.
                            window.DBGrid1->setCurrentCell(0, 0);
                            window.ButAN->click();
                        });
    // The earlier choice is overwritten with an empty result.
    EXPECT_FALSE(chosen);
}

TEST_F(RegisterCatalogueWindows, TheMenuItemOpensTheCatalogueModallyOnTheSideLastShown)
{
    catalogue.add(RegisterSide::Purchase, QStringLiteral("Z1"), QStringLiteral("Zakupy"));
    mainwindow::TMainForm window(program);
    window.show();
    EXPECT_EQ(window.RegisterCatalogueItem->text(), QStringLiteral("Katalog rejestrów &VAT"));

    // The first opening switches to the purchase tab and cancels. The second opening starts on
    // side 1 and shows Z1, so the side is remembered between openings.
    driveModal<TKatRej>([&] { window.RegisterCatalogueItem->trigger(); }, [&](TKatRej& list) {
        EXPECT_TRUE(list.isModal());
        // The dialog is parented to the main window.
        EXPECT_EQ(list.parentWidget(), &window);
        list.TabSet->setCurrentIndex(1);
        list.ButAN->click();
    });
    driveModal<TKatRej>([&] { window.RegisterCatalogueItem->trigger(); }, [&](TKatRej& list) {
        EXPECT_EQ(list.Strona->currentIndex(), 1);
        EXPECT_EQ(grid(list), QStringList{QStringLiteral("Z1:Zakupy")});
        list.ButAN->click();
    });
}
