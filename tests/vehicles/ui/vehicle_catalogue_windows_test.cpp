// The vehicle list, the route dictionary and the rate table, offscreen: adding through their
// dialogs with the duplicate checks, the route search, choosing for a caller, and their size.

#include "support/window_rules.h"
#include "vehicle_ui_fixture.h"
#include "vehicles/route_catalogue.h"
#include "vehicles/ui/mileage_rate_windows.h"
#include "vehicles/ui/route_windows.h"
#include "vehicles/ui/vehicle_windows.h"

#include "shell/ui/date_field.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using namespace vehicles;
using namespace vehicles::ui;

TEST_F(VehicleWindowsTest, TheVehicleDialogRefusesATakenNumberAndStaysOpen)
{
    // One vehicle exists beforehand, so the typed "kr 55", upper-cased to "KR 55", collides with
    // it.
    addVehicle(QStringLiteral("KR 55"), 1200);
    TFoPojazdy list(program);
    list.show();
    checkOpeningSize(&list, QStringLiteral("vehicle_list"));
    // Set inside the dialog right after the refused OK, since by the end of the lambda the second
    // OK has closed it.
    bool stayedOpen = false;
    driveModal<TFoPojazdyEdit>([&] { list.ButDopiszClick(); }, [&](TFoPojazdyEdit& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Ewidencja pojazdów - wprowadzanie"));
        EXPECT_FALSE(edit.ButOK->isEnabled()) << "OK waits for a change";
        checkOpeningSize(&edit, QStringLiteral("vehicle_edit"));
        typeText(edit.NrRej, QStringLiteral("kr 55"));
        EXPECT_EQ(edit.NrRej->text(), QStringLiteral("KR 55"));
        // The refused OK leaves the dialog visible and records DuplicateVehicleMessage under the
        // caption "Błąd".
        edit.ButOK->click();
        stayedOpen = edit.isVisible();
        retype(edit.NrRej, QStringLiteral("WA 100"));
        edit.Marka->setText(QStringLiteral("Fiat"));
        edit.Pojcm3->setValue(650);
        // With a free number the second OK saves and closes, and the list then holds both
        // vehicles.
        edit.ButOK->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(messagesShown(), QStringList{DuplicateVehicleMessage});
    EXPECT_EQ(recorder.shown.front().caption, QStringLiteral("Błąd"));
    ASSERT_EQ(list.DBGrid1->rowCount(), 2);
    EXPECT_EQ(list.currentPlate(), QStringLiteral("WA 100")) << "the list stands on the vehicle added";
    EXPECT_EQ(Vehicles(program).find({QStringLiteral("WA 100")})->integer(QStringLiteral("POJEMNOSC")), 650);

    // A change keeping its own number is accepted.
    driveModal<TFoPojazdyEdit>([&] { list.ButZmienClick(); }, [&](TFoPojazdyEdit& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Ewidencja pojazdów - modyfikacja"));
        EXPECT_EQ(edit.NrRej->text(), QStringLiteral("WA 100"));
        edit.Pojcm3->setValue(700);
        edit.ButOK->click();
        // The edit's own number does not count as taken, so the change saves and the dialog
        // closes.
        EXPECT_FALSE(edit.isVisible());
    });
    EXPECT_EQ(Vehicles(program).find({QStringLiteral("WA 100")})->integer(QStringLiteral("POJEMNOSC")), 700);

    // Yes is queued before Delete so the confirmation is answered and the record is removed.
    recorder.answers.push_back(QMessageBox::Yes);
    pressKey(list.DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_FALSE(Vehicles(program).find({QStringLiteral("WA 100")}));
}

TEST_F(VehicleWindowsTest, ATypedNumberIsTakenAtOnceOnlyWhenTheListHasItExactly)
{
    addVehicle(QStringLiteral("KR 55"), 1200, QStringLiteral("Opel"));
    addVehicle(QStringLiteral("KR 56"), 900, QStringLiteral("Fiat"));
    // An exact match, compared after upper-casing, is returned at once without opening the list,
    // so no driveModal is needed.
    const std::optional<SelectedVehicle> taken = chooseVehicle(program, QStringLiteral("kr 56"), nullptr);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->MARKA, QStringLiteral("Fiat"));
    EXPECT_EQ(taken->POJEMNOSC, 900);

    std::optional<SelectedVehicle> chosen;
    // A partial number opens the list on the nearest plate, and Down moves from KR 55 to KR 56
    // before OK.
    driveModal<TFoPojazdy>([&] { chosen = chooseVehicle(program, QStringLiteral("KR"), nullptr); },
                           [&](TFoPojazdy& list) {
                               EXPECT_EQ(list.currentPlate(), QStringLiteral("KR 55")) << "on the nearest number";
                               pressKey(list.DBGrid1, Qt::Key_Down);
                               list.ButOK->click();
                           });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->NRREJ, QStringLiteral("KR 56"));

    // Cancelling the list yields an empty optional.
    driveModal<TFoPojazdy>([&] { chosen = chooseVehicle(program, QStringLiteral("ZZ"), nullptr); },
                           [&](TFoPojazdy& list) { list.ButAnuluj->click(); });
    EXPECT_FALSE(chosen);
}

TEST_F(VehicleWindowsTest, TheRouteSearchGoesForwardAndSaysWhenNothingIsFound)
{
    Routes routes(program);
    // Two routes end in Warszawa; the search below finds Kraków–Warszawa at row 1 and
    // Radom–Warszawa at row 2.
    for (const auto& [start, stop] : {std::pair{"Gdańsk", "Sopot"}, {"Kraków", "Warszawa"}, {"Radom", "Warszawa"}}) {
        store::Record r(store::findTable(RouteTable));
        r.setText(QStringLiteral("Start"), QString::fromUtf8(start));
        r.setText(QStringLiteral("Stop"), QString::fromUtf8(stop));
        r.setInteger(QStringLiteral("KM"), 10);
        routes.add(r);
    }
    TFoTrasy list(program);
    list.show();
    checkOpeningSize(&list, QStringLiteral("route_list"));
    EXPECT_EQ(list.DBGrid1->currentRow(), 0);
    typeText(list.Edit1, QStringLiteral("warsz"));
    // Enter in the search field searches from row 0 and stops on the first match at row 1 without
    // closing the window.
    pressKey(list.Edit1, Qt::Key_Return);
    EXPECT_EQ(list.DBGrid1->currentRow(), 1);
    EXPECT_TRUE(list.isVisible()) << "Enter in the search field searches";
    list.ButSzukajClick();
    EXPECT_EQ(list.DBGrid1->currentRow(), 2);
    // A search past the last match leaves row 2 current and shows NotFoundMessage once.
    list.ButSzukajClick();
    EXPECT_EQ(list.DBGrid1->currentRow(), 2) << "the route stays current";
    EXPECT_EQ(messagesShown(), QStringList{NotFoundMessage});

    // Adding a second Radom–Warszawa is accepted, so routes with the same places are not refused.
    driveModal<TFoTrasyEdit>([&] { list.ButDopiszClick(); }, [&](TFoTrasyEdit& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Słownik tras przejazdów - wprowadzanie"));
        checkOpeningSize(&edit, QStringLiteral("route_edit"));
        typeText(edit.Start, QStringLiteral("Radom"));
        edit.Stop->setText(QStringLiteral("Warszawa"));
        edit.Odleglosc->setValue(105);
        edit.ButOK->click();
    });
    EXPECT_EQ(list.DBGrid1->rowCount(), 4) << "the same places twice";
    // OK selects the current row, the route just added, whose KM is 105.
    list.ButOKClick();
    ASSERT_TRUE(list.selected());
    EXPECT_EQ(list.selected()->KM, 105);
}

TEST_F(VehicleWindowsTest, TheRateDialogRefusesADateTakenAndTheTableShowsFourDecimals)
{
    TTabPoj table(program);
    table.show();
    checkOpeningSize(&table, QStringLiteral("rate_table"));
    // Two identical adds: the first saves, and the second is refused with DuplicateRateMessage,
    // leaving one row.
    for (int attempt = 0; attempt < 2; ++attempt)
        driveModal<TTabPojEdit>([&] { table.ButDopiszClick(); }, [&](TTabPojEdit& edit) {
            EXPECT_EQ(edit.windowTitle(), QStringLiteral("Zakładanie - tabela stawek"));
            // A new rate starts on today's date until it is changed.
            EXPECT_EQ(edit.OdDnia->date(), QDate::currentDate());
            if (attempt == 0)
                checkOpeningSize(&edit, QStringLiteral("rate_edit"));
            edit.OdDnia->setDate(QDate(2026, 1, 1));
            edit.Poj_900->setValue(0.5214);
            edit.Poj_901->setValue(0.8358);
            edit.ButOK->click();
        });
    EXPECT_EQ(messagesShown(), QStringList{DuplicateRateMessage});
    ASSERT_EQ(table.DBGrid1->rowCount(), 1);
    // Dates show as dd.MM.yyyy and rates with four decimals and a comma; column 2 holds the
    // Poj_901 value.
    EXPECT_EQ(table.DBGrid1->item(0, 0)->text(), QStringLiteral("01.01.2026"));
    EXPECT_EQ(table.DBGrid1->item(0, 2)->text(), QStringLiteral("0,8358"));
    // On 5 May 2026, a 1200 cm³ engine gets the Poj_901 rate, 0.8358.
    EXPECT_EQ(MileageRateOn(program, QDate(2026, 5, 5), 1200), 0.8358);
}

// The Tab key goes from the search field through the search and catalogue buttons to the grid
// and on to the closing buttons, in every one of the three lists.
TEST_F(VehicleWindowsTest, TheListsKeepTheirTabOrder)
{
    // Nine steps end back on Edit1, showing the order wraps.
    const std::string listOrder = "Edit1 ButSzukaj ButDopisz ButZmien ButUsun DBGrid1 ButOK ButAnuluj Edit1";
    TFoPojazdy vehicles(program);
    EXPECT_EQ(tabWalkFrom(&vehicles, vehicles.Edit1, 9), listOrder);
    vehicles.hide();
    TFoTrasy routes(program);
    EXPECT_EQ(tabWalkFrom(&routes, routes.Edit1, 9), listOrder);
    routes.hide();
    TTabPoj rates(program);
    // The rate table has no ButAnuluj, so after ButOK the walk wraps to DateEdit1 and reaches
    // ButSzukaj on the ninth step.
    EXPECT_EQ(tabWalkFrom(&rates, rates.DateEdit1, 9),
              "DateEdit1 ButSzukaj ButDopisz ButZmien ButUsun DBGrid1 ButOK DateEdit1 ButSzukaj");
}

} // namespace
