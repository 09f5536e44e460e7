// The main window opens the one transfer list from its speed button "Przelew&y", the menu item
// "Prze&lewy" and the first node of the tree "Ewidencje dodatkowe", and closes it with the company.

#include "ledger/ledger_fixture.h"
#include "mainwindow/main_window.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "transfers/ui/transfer_windows.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using transfers::ui::TFoPrzelewy;

class TransferWindowWiring : public CompanyTest {
protected:
    MessageRecorder recorder;
};

TEST_F(TransferWindowWiring, SpeedButtonMenuItemAndTreeNodeShowTheOneList)
{
    mainwindow::TMainForm window(program);
    window.show();
    ASSERT_EQ(TFoPrzelewy::current(), nullptr);

    window.SpeedItem12->trigger();
    QPointer<TFoPrzelewy> list = TFoPrzelewy::current();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->isModal());

    window.TransfersItem->trigger();
    EXPECT_EQ(TFoPrzelewy::current(), list.data()) << "one list";
    list->ButOK->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull()) << "closing frees the list";

    window.PageControl->setCurrentIndex(3);
    QTreeWidgetItem* node = window.Trees[3]->topLevelItem(0);
    ASSERT_EQ(node->text(0), QStringLiteral("Przelewy"));
    emit window.Trees[3]->itemDoubleClicked(node, 0);
    list = TFoPrzelewy::current();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());

    window.FileClose();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull()) << "the list goes with the company";
}

} // namespace
