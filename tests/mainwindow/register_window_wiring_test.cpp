// The ledger and the two registers lead to one another: each "go to" button closes its window and
// shows the other; the main window's speed buttons, menu items and tree nodes show the registers.

#include "ledger/ledger_fixture.h"
#include "ledger/ui/ledger_window.h"
#include "mainwindow/main_window.h"
#include "registers/ui/purchase_register_window.h"
#include "registers/ui/sales_register_window.h"
#include "support/message_recorder.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Only a message recorder is added to CompanyTest.
class RegisterWindowWiring : public CompanyTest {
protected:
    MessageRecorder recorder;
};

TEST_F(RegisterWindowWiring, GoToButtonsCloseTheirWindowAndShowTheOther)
{
    mainwindow::TMainForm window(program);
    window.show();
    window.SpeedItem1->trigger();
    // The main window keeps each browser it shows, Ksiega, Rejs and Rejz, so later openings reuse
    // them.
    ledger::ui::TKsiega* ledgerWindow = window.Ksiega;
    ASSERT_NE(ledgerWindow, nullptr);

    // Each "go to" hides its own window; the sales register is created on the first visit and kept
    // in window.Rejs.
    ledgerWindow->REJSButton->click();
    EXPECT_FALSE(ledgerWindow->isVisible());
    ASSERT_NE(window.Rejs, nullptr);
    EXPECT_TRUE(window.Rejs->isVisible());

    window.Rejs->REJZButton->click();
    EXPECT_FALSE(window.Rejs->isVisible());
    ASSERT_NE(window.Rejz, nullptr);
    EXPECT_TRUE(window.Rejz->isVisible());

    // Coming back from the purchase register shows the same sales register again, not a new one.
    window.Rejz->REJSButton->click();
    EXPECT_FALSE(window.Rejz->isVisible());
    EXPECT_TRUE(window.Rejs->isVisible());

    window.Rejs->KsiegaButton->click();
    EXPECT_FALSE(window.Rejs->isVisible());
    EXPECT_TRUE(ledgerWindow->isVisible());

    // The ledger also leads straight to the purchase register, and back.
    ledgerWindow->REJZButton->click();
    EXPECT_TRUE(window.Rejz->isVisible());
    window.Rejz->KsiegaButton->click();
    EXPECT_FALSE(window.Rejz->isVisible());
    EXPECT_TRUE(ledgerWindow->isVisible());
}

TEST_F(RegisterWindowWiring, SpeedButtonsMenuItemsAndTreeNodesShowTheRegistersOnTheCurrentMonth)
{
    mainwindow::TMainForm window(program);
    window.show();
    // Index 4 is May; the sales register opens on "Maj".
    window.ComboBox1->setCurrentIndex(4); // May
    window.SpeedItem2->trigger();
    registers::ui::TRejs* sales = window.Rejs;
    ASSERT_NE(sales, nullptr);
    EXPECT_TRUE(sales->isVisible());
    EXPECT_FALSE(sales->isModal());
    EXPECT_EQ(sales->ComboBox1->currentText(), QStringLiteral("Maj"));
    sales->ButOK->click();
    // The menu item shows the window the speed button made.
    window.SalesRegisterItem->trigger();
    EXPECT_EQ(window.Rejs, sales);
    EXPECT_TRUE(sales->isVisible());
    sales->ButOK->click();

    window.SpeedItem3->trigger();
    ASSERT_NE(window.Rejz, nullptr);
    EXPECT_TRUE(window.Rejz->isVisible());
    window.Rejz->ButOK->click();
    window.PurchaseRegisterItem->trigger();
    EXPECT_TRUE(window.Rejz->isVisible());
    window.Rejz->ButOK->click();

    // The "Rejestry VAT" tree: "Sprzedaż" and "Zakupy" under "Księgowanie dokumentów".
    QTreeWidgetItem* booking = window.Trees[1]->topLevelItem(0);
    ASSERT_EQ(booking->child(0)->text(0), QStringLiteral("Sprzedaż"));
    emit window.Trees[1]->itemDoubleClicked(booking->child(0), 0);
    EXPECT_TRUE(sales->isVisible());
    emit window.Trees[1]->itemDoubleClicked(booking->child(1), 0);
    EXPECT_TRUE(window.Rejz->isVisible());

    // Closing the company closes them.
    window.FileClose();
    EXPECT_FALSE(sales->isVisible());
    EXPECT_FALSE(window.Rejz->isVisible());
}

} // namespace
