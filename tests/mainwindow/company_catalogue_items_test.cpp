// The main window opens the company's contractor and business-event catalogues modally from the
// speed bar and the "Dane firmy" menu.

#include "catalogues/ui/contractor_windows.h"
#include "ledger/business_events.h"
#include "ledger/ledger_fixture.h"
#include "ledger/ui/business_event_windows.h"
#include "mainwindow/main_window.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Provides the company from CompanyTest and records the messages shown.
class CompanyCatalogueItems : public CompanyTest {
protected:
    MessageRecorder recorder;
};

TEST_F(CompanyCatalogueItems, SpeedBarAndMenuOpenTheContractorAndEventCataloguesModally)
{
    // A single event, so the events list is expected to show exactly one row.
    ledger::BusinessEvents(program).add({QStringLiteral("SPR"), QStringLiteral("Sprzedaż"), 7});
    mainwindow::TMainForm window(program);
    window.show();
    ASSERT_TRUE(window.SpeedItem8->isEnabled());
    EXPECT_EQ(window.ContractorsItem->text(), QStringLiteral("Katalog &kontrahentów"));
    EXPECT_EQ(window.EventsItem->text(), QStringLiteral("Katalog &zdarzeń gospodarczych"));

    // The speed-bar button and the menu item must each open the contractor list modally, as a
    // child of the main window.
    for (QAction* item : {window.SpeedItem8, window.ContractorsItem}) {
        SCOPED_TRACE(item->text().toStdString());
        // driveModal takes a lambda that opens the window and a lambda that works with the modal
        // window it finds; Anuluj then closes it.
        driveModal<catalogues::ui::TKontrah>([&] { item->trigger(); }, [&](catalogues::ui::TKontrah& list) {
            EXPECT_TRUE(list.isModal());
            EXPECT_EQ(list.parentWidget(), &window);
            list.ButAnuluj->click();
        });
    }
    driveModal<ledger::ui::TZdarzenia>([&] { window.EventsItem->trigger(); }, [&](ledger::ui::TZdarzenia& list) {
        EXPECT_TRUE(list.isModal());
        EXPECT_EQ(list.callerContext(), ledger::LedgerContext);
        ASSERT_EQ(list.DBGrid1->rowCount(), 1);
        EXPECT_EQ(list.DBGrid1->item(0, 0)->text(), QStringLiteral("SPR"));
        // ButAN ends the events list's modal run.
        list.ButAN->click();
    });
}

} // namespace
