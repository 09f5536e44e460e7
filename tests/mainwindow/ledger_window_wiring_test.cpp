// The main window opens the ledger browser from its speed button, its menu item and the ledger
// tree's first node: one window, shown again, on the month of the month box, and closed with
// the company.

#include "ledger/ledger_fixture.h"
#include "ledger/ui/ledger_grid_model.h"
#include "ledger/ui/ledger_window.h"
#include "mainwindow/main_window.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class LedgerWindowWiring : public CompanyTest {
protected:
    MessageRecorder recorder;
};

TEST_F(LedgerWindowWiring, SpeedButtonMenuItemAndTreeNodeShowTheOneBrowserOnTheCurrentMonth)
{
    mainwindow::TMainForm window(program);
    window.show();
    window.ComboBox1->setCurrentIndex(4); // May
    ASSERT_EQ(window.Ksiega, nullptr);

    window.SpeedItem1->trigger();
    ledger::ui::TKsiega* browser = window.Ksiega;
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(browser->isModal());
    EXPECT_EQ(browser->ComboBox1->currentText(), QStringLiteral("Maj"));

    browser->ButOK->click();
    EXPECT_FALSE(browser->isVisible());
    window.ComboBox1->setCurrentIndex(1); // February
    window.LedgerItem->trigger();
    EXPECT_EQ(window.Ksiega, browser);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->ComboBox1->currentText(), QStringLiteral("Luty"));

    browser->ButOK->click();
    QTreeWidgetItem* booking = window.Trees[0]->topLevelItem(0);
    ASSERT_EQ(booking->text(0), QStringLiteral("Księgowanie dokumentów"));
    emit window.Trees[0]->itemDoubleClicked(booking, 0);
    EXPECT_EQ(window.Ksiega, browser);
    EXPECT_TRUE(browser->isVisible());

    // Another node of the tree leaves it alone.
    browser->ButOK->click();
    emit window.Trees[0]->itemDoubleClicked(window.Trees[0]->topLevelItem(1), 0);
    EXPECT_FALSE(browser->isVisible());

    // Closing the company closes the browser with it.
    window.SpeedItem1->trigger();
    ASSERT_TRUE(browser->isVisible());
    window.FileClose();
    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(browser->model()->rowCount(), 0);
}

} // namespace
