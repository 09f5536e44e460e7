// The trip and expense lists with their dialogs and the statement dialog, offscreen: the month
// box, what a new record starts with, a change from the whole year, the gross of a document,
// "Pokaż zestawienie" and the statement's preview, and the main window's entries.

#include "mainwindow/main_window.h"
#include "report/text_form.h"
#include "report/ui/print_preview_window.h"
#include "support/window_rules.h"
#include "vehicle_ui_fixture.h"
#include "vehicles/route_catalogue.h"
#include "vehicles/ui/route_windows.h"
#include "vehicles/ui/vehicle_record_lists.h"
#include "vehicles/ui/vehicle_statement_dialog.h"
#include "vehicles/ui/vehicle_windows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using namespace vehicles;
using namespace vehicles::ui;
using report::ui::TFoPokaz;

// The three windows are reached through static open and current accessors that keep one instance
// each. Closing them and flushing the deferred deletions keeps a window from one test out of the
// next.
class VehicleRecordWindowsTest : public VehicleWindowsTest {
protected:
    void TearDown() override
    {
        TFoPrzejazdy::closeCurrent();
        TFoPojazdyDok::closeCurrent();
        TParQRPojazdy::closeCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(VehicleRecordWindowsTest, ANewTripStartsFromTheCurrentRowAndTheDayOfTheLastOne)
{
    addVehicle(QStringLiteral("KR 55"), 1200);
    TFoPrzejazdy* list = TFoPrzejazdy::open(program, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Ewidencja przejazdów"));
    // The month box starts on the program's current month, here March.
    EXPECT_EQ(list->ComboBox1->currentText(), QStringLiteral("Marzec")) << "the current month";
    EXPECT_EQ(TFoPrzejazdy::open(program, nullptr), list) << "one list, brought to the front";
    checkOpeningSize(list, QStringLiteral("trip_list"));

    // An empty list: no vehicle; the day of the first use is 1.
    driveModal<TFoPrzejazdyEdit>([&] { pressKey(list->DBGrid1, Qt::Key_Insert); }, [&](TFoPrzejazdyEdit& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Ewidencja przejazdów - wprowadzanie"));
        EXPECT_EQ(edit.MC->text(), QStringLiteral("Marzec-2026"));
        EXPECT_EQ(edit.NrRej->text(), QString());
        // With an empty list the day starts at 1, and its maximum follows the month's length, 31
        // for March.
        EXPECT_EQ(edit.Dzien->value(), 1);
        EXPECT_EQ(edit.Dzien->maximum(), 31);
        checkOpeningSize(&edit, QStringLiteral("trip_edit"));
        edit.activateWindow();
        edit.Dzien->setFocus();
        EXPECT_EQ(tabWalk(8), (QStringList{QStringLiteral("Dzien"), QStringLiteral("NrRej"), QStringLiteral("NrKol"),
                                           QStringLiteral("Start"), QStringLiteral("Stop"), QStringLiteral("Cel"),
                                           QStringLiteral("Odleglosc"), QStringLiteral("ButTrasy")}));
        // Day 31 is what the next trip in March starts from below.
        edit.Dzien->setValue(31);
        edit.NrRej->setText(QStringLiteral("KR 55"));
        edit.Start->setText(QStringLiteral("Kraków"));
        edit.Stop->setText(QStringLiteral("Tarnów"));
        edit.Cel->setText(QStringLiteral("Serwis"));
        edit.Odleglosc->setValue(84);
        edit.ButOK->click();
    });
    ASSERT_EQ(list->DBGrid1->rowCount(), 1);
    EXPECT_EQ(list->Opis->text(), QStringLiteral("Serwis"));

    // The next trip takes the row's vehicle and keeps the day; February of 2026 lowers it to 28.
    list->ComboBox1->setCurrentIndex(2);
    // Index 2 is February: index 0 is the whole year and index 3 is March.
    list->ComboBox1Change();
    driveModal<TFoPrzejazdyEdit>([&] { list->InsertButtonClick(); }, [&](TFoPrzejazdyEdit& edit) {
        // The last day, 31, is lowered to 28, the length of February 2026.
        EXPECT_EQ(edit.Dzien->value(), 28);
        EXPECT_EQ(edit.Dzien->maximum(), 28);
        EXPECT_EQ(edit.MC->text(), QStringLiteral("Luty-2026"));
        EXPECT_EQ(edit.NrRej->text(), QString()) << "the February list is empty";
    });
    list->ComboBox1->setCurrentIndex(3);
    list->ComboBox1Change();
    // Back in March, the row's vehicle and day are taken but route and distance start empty; the
    // lambda closes without OK.
    driveModal<TFoPrzejazdyEdit>([&] { list->InsertButtonClick(); }, [&](TFoPrzejazdyEdit& edit) {
        EXPECT_EQ(edit.NrRej->text(), QStringLiteral("KR 55"));
        EXPECT_EQ(edit.Dzien->value(), 31);
        EXPECT_EQ(edit.Start->text(), QString());
        EXPECT_EQ(edit.Odleglosc->value(), 0);
    });
    EXPECT_EQ(list->DBGrid1->rowCount(), 1) << "cancelled: nothing added";

    // The whole year: no adding; a change switches the month box to the trip's month.
    list->ComboBox1->setCurrentIndex(0);
    // Index 0 shows the whole year.
    list->ComboBox1Change();
    // With the whole year shown, adding is refused with a message and no dialog opens.
    list->InsertButtonClick();
    EXPECT_EQ(messagesShown().last(), QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać przejazd"));
    // Space on the grid opens the current trip for change.
    driveModal<TFoPrzejazdyEdit>([&] { pressKey(list->DBGrid1, Qt::Key_Space); }, [&](TFoPrzejazdyEdit& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Ewidencja przejazdów - modyfikacja"));
        EXPECT_EQ(edit.Dzien->value(), 31);
        edit.Odleglosc->setValue(90);
        edit.ButOK->click();
    });
    // After saving, the month box moves to the trip's month.
    EXPECT_EQ(list->ComboBox1->currentText(), QStringLiteral("Marzec"));
    int km = 0;
    // forEach(3, …) walks March's trips; the only trip now has 90 km.
    VehicleRecords(program, VehicleRecordKind::Trips).forEach(3, [&](const store::Record& r) { km = r.integer(QStringLiteral("KM")); });
    EXPECT_EQ(km, 90);
}

TEST_F(VehicleRecordWindowsTest, TheTripDialogLooksUpTheVehicleAndCopiesAChosenRoute)
{
    addVehicle(QStringLiteral("KR 55"), 1200);
    addVehicle(QStringLiteral("KR 57"), 900);
    store::Record route(store::findTable(RouteTable));
    route.setText(QStringLiteral("Start"), QStringLiteral("Kraków"));
    route.setText(QStringLiteral("Stop"), QStringLiteral("Bochnia"));
    route.setText(QStringLiteral("CEL"), QStringLiteral("Odbiór towaru"));
    route.setInteger(QStringLiteral("KM"), 41);
    Routes(program).add(route);

    TFoPrzejazdyEdit edit(program);
    edit.prepare(newRecordInput(VehicleRecordKind::Trips, std::nullopt, 1), 3, true);
    edit.show();
    retype(edit.NrRej, QStringLiteral("kr 57"));
    // An exact match, after upper-casing, is taken without opening the vehicle list.
    edit.NrRejExit();
    EXPECT_EQ(edit.NrRej->text(), QStringLiteral("KR 57")) << "taken at once";
    retype(edit.NrRej, QStringLiteral("kr 5"));
    // "kr 5" matches no plate exactly, so the list opens on the nearest, KR 55, and OK copies it.
    driveModal<TFoPojazdy>([&] { edit.NrRejExit(); }, [](TFoPojazdy& list) {
        EXPECT_EQ(list.currentPlate(), QStringLiteral("KR 55"));
        list.ButOKClick();
    });
    EXPECT_EQ(edit.NrRej->text(), QStringLiteral("KR 55"));
    retype(edit.NrRej, QStringLiteral("XX"));
    driveModal<TFoPojazdy>([&] { edit.NrRejExit(); }, [](TFoPojazdy& list) { list.ButAnuluj->click(); });
    EXPECT_EQ(edit.NrRej->text(), QStringLiteral("XX")) << "after Anuluj the typed text stays";

    // Double-clicking a route copies Start, Stop, CEL and KM into the trip and moves focus to
    // ButOK.
    driveModal<TFoTrasy>([&] { edit.ButTrasy->click(); }, [](TFoTrasy& list) { doubleClickRow(list.DBGrid1, 0); });
    EXPECT_EQ(edit.Start->text(), QStringLiteral("Kraków"));
    EXPECT_EQ(edit.Stop->text(), QStringLiteral("Bochnia"));
    EXPECT_EQ(edit.Cel->text(), QStringLiteral("Odbiór towaru"));
    EXPECT_EQ(edit.Odleglosc->value(), 41);
    EXPECT_EQ(edit.focusWidget(), edit.ButOK);
}

TEST_F(VehicleRecordWindowsTest, ADocumentIsStoredWithItsGross)
{
    TFoPojazdyDok* list = TFoPojazdyDok::open(program, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Ewidencja wydatków na pojazdy"));
    checkOpeningSize(list, QStringLiteral("cost_list"));
    driveModal<TFoPojazdyDokEdit>([&] { list->InsertButtonClick(); }, [&](TFoPojazdyDokEdit& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Ewidencja wydatków na pojazdy - wprowadzanie"));
        checkOpeningSize(&edit, QStringLiteral("cost_edit"));
        edit.NrRej->setText(QStringLiteral("KR 55"));
        typeText(edit.NrDok, QStringLiteral("fv/1"));
        edit.Opis->setText(QStringLiteral("Paliwo"));
        edit.Netto->setText(QStringLiteral("100,00"));
        // Gross is net plus VAT, 100,00 + 22,00 = 122,00, shown in column 7; the number is
        // upper-cased to FV/1 in column 3.
        edit.VAT->setText(QStringLiteral("22,00"));
        edit.ButOK->click();
    });
    ASSERT_EQ(list->DBGrid1->rowCount(), 1);
    EXPECT_EQ(list->DBGrid1->item(0, 3)->text(), QStringLiteral("FV/1"));
    EXPECT_EQ(list->DBGrid1->item(0, 7)->text(), QStringLiteral("122,00"));
    EXPECT_EQ(list->Opis->text(), QStringLiteral("Paliwo"));

    // A new document starts with the current row's description and an empty number.
    driveModal<TFoPojazdyDokEdit>([&] { list->InsertButtonClick(); }, [&](TFoPojazdyDokEdit& edit) {
        EXPECT_EQ(edit.Opis->text(), QStringLiteral("Paliwo")) << "the description of the current row";
        EXPECT_EQ(edit.NrDok->text(), QString());
    });
}

TEST_F(VehicleRecordWindowsTest, ADoubleClickOpensTheStatementDialogWhichPreviewsTheChosenStatement)
{
    vehicles::MileageRates rates(program);
    store::Record rate(store::findTable(MileageRateTable));
    rate.setDate(QStringLiteral("ODDNIA"), QDate(2026, 1, 1));
    rate.setValue(QStringLiteral("POJ_900"), 0.5214);
    rate.setValue(QStringLiteral("POJ_901"), 0.8358);
    // A single rate from 1 January 2026; the 1200 cm³ vehicle below takes its Poj_901 value.
    rates.add(rate);
    addVehicle(QStringLiteral("KR 55"), 1200);
    addTrip(3, 4, QStringLiteral("KR 55"), 123);

    TFoPrzejazdy* list = TFoPrzejazdy::open(program, nullptr);
    // Double-clicking a trip opens the statement dialog without a modal loop, filled with the
    // row's plate and the list's month, on the trips statement.
    doubleClickRow(list->DBGrid1, 0);
    TParQRPojazdy* dialog = TParQRPojazdy::current();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->NrRej->text(), QStringLiteral("KR 55"));
    EXPECT_EQ(dialog->ComboBox1->currentText(), QStringLiteral("Marzec"));
    EXPECT_EQ(dialog->chosenStatement(), VehicleStatement::Trips);
    checkOpeningSize(dialog, QStringLiteral("vehicle_statement_dialog"));

    report::Document shown;
    // Queued before the click so it runs while the preview opened by ButOK is up. It copies the
    // previewed document and closes the preview.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(waitUntil([] { return TFoPokaz::current() && TFoPokaz::current()->isVisible(); }));
        shown = TFoPokaz::current()->document();
        TFoPokaz::current()->actExit->trigger();
    });
    dialog->ButOK->click();
    // 123 km × 0.8358 = 102.8034, shown as 102,80 zł.
    EXPECT_TRUE(report::textForm(shown).contains(QStringLiteral(" | 123 | 0,8358 | 102,80 zł")))
        << report::textForm(shown).toStdString();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open after the preview";

    // A dialog on screen keeps its month; the statement follows the opener.
    dialog->ComboBox1->setCurrentIndex(5);
    // Opening from the cost list reuses the dialog on screen: its month stays at index 5 and only
    // the statement changes to Costs.
    TFoPojazdyDok::open(program, nullptr)->ZestawienieButtonClick();
    EXPECT_EQ(TParQRPojazdy::current(), dialog);
    EXPECT_EQ(dialog->ComboBox1->currentIndex(), 5);
    EXPECT_EQ(dialog->chosenStatement(), VehicleStatement::Costs);

    // A number the vehicle list does not have is not printed with another vehicle's engine.
    dialog->NrRej->setText(QStringLiteral("ZZ 9"));
    // Marked as modified, the plate is looked up on OK. The vehicle list opens and is cancelled, a
    // message names the plate, and no preview appears.
    dialog->NrRej->setModified(true);
    driveModal<TFoPojazdy>([&] { dialog->ButOK->click(); }, [&](TFoPojazdy& vehicleList) { vehicleList.ButAnuluj->click(); });
    EXPECT_EQ(messagesShown().last(), QStringLiteral("W ewidencji nie ma pojazdu o numerze rejestracyjnym ZZ 9."));
    EXPECT_EQ(TFoPokaz::current(), nullptr);

    // With the whole year chosen, Zestawienie asks for a month instead of opening the dialog.
    list->ComboBox1->setCurrentIndex(0);
    list->ComboBox1Change();
    list->ZestawienieButtonClick();
    EXPECT_EQ(messagesShown().last(), QStringLiteral("Wybierz miesiąc dla zestawienia"));
}

TEST_F(VehicleRecordWindowsTest, TheMainWindowOpensTheVehicleWindows)
{
    mainwindow::TMainForm form(program);
    form.TripsItem->trigger();
    // open returns the window already shown, so it must be among the top-level widgets the menu
    // entry created.
    ASSERT_TRUE(QApplication::topLevelWidgets().contains(TFoPrzejazdy::open(program, nullptr)));
    form.VehicleCostsItem->trigger();
    // The settlement entry opens the dialog on the Settlement statement with the current month.
    form.VehicleSettlementItem->trigger();
    ASSERT_TRUE(TParQRPojazdy::current());
    EXPECT_EQ(TParQRPojazdy::current()->chosenStatement(), VehicleStatement::Settlement);
    // The dialog's month box has no whole-year entry, so month m is at index m − 1, one less than
    // in the trip list.
    EXPECT_EQ(TParQRPojazdy::current()->ComboBox1->currentIndex(), program.state().CurrentMonth - 1);
    // The vehicle list opened from the menu runs modally, hence driveModal.
    driveModal<TFoPojazdy>([&] { form.VehiclesItem->trigger(); }, [](TFoPojazdy& list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Ewidencja pojazdów"));
    });
}

} // namespace
