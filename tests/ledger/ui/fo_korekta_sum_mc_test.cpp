// The correction of the current month's sums, reached from the main window's service shortcut:
// what it shows, what "Zapisz" stores and the dashboard shows at once, what "Anuluj" leaves, a
// month without its row, and that the shortcut belongs to the main window alone.

#include "ledger/ledger_fixture.h"
#include "ledger/ui/ledger_window.h"
#include "ledger/ui/month_sums_correction_dialog.h"
#include "mainwindow/main_window.h"
#include "shell/dashboard.h"
#include "shell/month_sums.h"
#include "shell/ui/dashboard_panel.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/in_unit.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

using ledger::ui::TFoKorektaSumMC;

// Fixture: a March row of the month sums with known amounts, and a main window open on March, in
// which each test opens the correction through its shortcut.
class MonthSumCorrectionWindow : public CompanyTest {
protected:
    MessageRecorder recorder;
    std::unique_ptr<mainwindow::TMainForm> window;

    void SetUp() override
    {
        CompanyTest::SetUp();
        // PUSTA has no field in the dialog, and KOSZTY carries parts of a grosz, which lets the
        // tests show that an untouched value is stored back exactly.
        shell::LedgerColumnAmounts march;
        march.SPRZED_WYR = zl("2000");
        march.SPRZED_USL = zl("150.25");
        march.TOWARY = zl("800");
        march.UBOCZNE = zl("12.5");
        march.REKLAMA = zl("30");
        march.PLACE = zl("1200");
        march.KOSZTY = zl("0.0150");
        march.PUSTA = zl("9");
        inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, true, march); });
        window = std::make_unique<mainwindow::TMainForm>(program);
        window->show();
        // The combo is indexed from January at 0. The dialog takes its month from here, hence the
        // "Sumy za miesiąc 3" title.
        window->ComboBox1->setCurrentIndex(2); // March
    }

    void TearDown() override { window.reset(); }

    void pressCorrectionKeys(QWidget* target)
    {
        // Ctrl+Shift+F12 is the correction shortcut.
        pressShortcut(target, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Opens the correction with its keys in the main window and works it with `steps`. The
    // offscreen platform does not give the main window back its activation after a dialog.
    void correct(const std::function<void(TFoKorektaSumMC&)>& steps)
    {
        window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
        driveModal<TFoKorektaSumMC>([&] { pressCorrectionKeys(window.get()); }, steps);
    }

    // Column 0 of the dashboard row for `category` is the figure that follows the month's row, as
    // the saving test shows.
    QString monthly(shell::Category category) const { return window->Dashboard->ValueLabels[category][0]->text(); }
};

TEST_F(MonthSumCorrectionWindow, ShowsTheCurrentMonthsTotalsWithTheirCaptions)
{
    correct([](TFoKorektaSumMC& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sumy za miesiąc 3"));
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.focusWidget(), dialog.SumSprz);
        // The fields map to SPRZED_WYR, SPRZED_USL, TOWARY, UBOCZNE, REKLAMA, PLACE and KOSZTY, in
        // that order.
        const std::pair<QLineEdit*, const char*> shown[] = {
            {dialog.SumSprz, "2 000,00"}, {dialog.SumInne, "150,25"}, {dialog.SumZak, "800,00"},
            {dialog.SumUbo, "12,50"},     {dialog.SumRekl, "30,00"},  {dialog.SumWyna, "1 200,00"},
            // An amount with parts of a grosz is shown whole, so saving does not round it.
            {dialog.SumPozo, "0,0150"}};
        for (const auto& [field, text] : shown)
            EXPECT_EQ(field->text(), QString::fromUtf8(text)) << field->objectName().toStdString();

        QStringList labels;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text();
        for (const char* text : {"Sumy za miesiąc", "Sprzedaż", "Inne przychody", "Towary", "Koszty uboczne",
                                 "Reklama, itp", "Wynagrodzenia", "Pozostałe koszty"})
            EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
        QStringList groups;
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
            groups << box->title();
        EXPECT_EQ(groups, (QStringList{"Przychody", "Zakupy towarów", "Koszty"}));
        EXPECT_EQ(dialog.ButSumZapisz->text(), QStringLiteral("Zapisz"));
        EXPECT_TRUE(dialog.ButSumZapisz->isDefault());
        EXPECT_EQ(dialog.ButSumAnuluj->text(), QStringLiteral("Anuluj"));
        dialog.ButSumAnuluj->click();
    });
    // Opening and cancelling shows no message.
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(MonthSumCorrectionWindow, ZapiszStoresTheTypedFiguresAndTheDashboardShowsThemAtOnce)
{
    EXPECT_EQ(monthly(shell::ZakupyTowaru), QStringLiteral("800,00"));
    correct([](TFoKorektaSumMC& dialog) {
        // Both a decimal point and a decimal comma are accepted, as is a negative amount.
        retype(dialog.SumZak, QStringLiteral("1500.00"));
        retype(dialog.SumInne, QStringLiteral("-3,5"));
        dialog.ButSumZapisz->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    const store::Record march = sumsRow(3);
    EXPECT_EQ(march.money("TOWARY"), zl("1500"));
    EXPECT_EQ(march.money("SPRZED_USL"), zl("-3.5"));
    // The untouched fields keep their exact values, the hidden ones stay as they were.
    EXPECT_EQ(march.money("KOSZTY"), zl("0.015"));
    EXPECT_EQ(march.money("SPRZED_WYR"), zl("2000"));
    EXPECT_EQ(march.money("PUSTA"), zl("9"));
    // The correction leaves the POZYCJE count as it was.
    EXPECT_EQ(march.integer("POZYCJE"), 1);
    EXPECT_EQ(monthly(shell::ZakupyTowaru), QStringLiteral("1 500,00"));
    // Zakupy adds TOWARY and UBOCZNE: 1 500,00 + 12,50 = 1 512,50.
    EXPECT_EQ(monthly(shell::Zakupy), QStringLiteral("1 512,50"));
    EXPECT_EQ(monthly(shell::InnePrzychody), QStringLiteral("-3,50"));

    // Enter in a field presses the default button.
    correct([](TFoKorektaSumMC& dialog) {
        retype(dialog.SumRekl, QStringLiteral("45"));
        pressKey(dialog.SumRekl, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(sumsRow(3).money("REKLAMA"), zl("45"));
    EXPECT_EQ(monthly(shell::Reklama), QStringLiteral("45,00"));
}

TEST_F(MonthSumCorrectionWindow, AnulujLeavesTheRowAsItWas)
{
    const store::Record before = sumsRow(3);
    correct([](TFoKorektaSumMC& dialog) {
        retype(dialog.SumZak, QStringLiteral("1500.00"));
        retype(dialog.SumSprz, QStringLiteral("1"));
        dialog.ButSumAnuluj->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    const store::Record after = sumsRow(3);
    // All eight stored amounts, the hidden PUSTA among them, must match the row read before.
    for (const char* field : {"SPRZED_WYR", "SPRZED_USL", "TOWARY", "UBOCZNE", "REKLAMA", "PLACE", "KOSZTY", "PUSTA"})
        EXPECT_EQ(after.money(field), before.money(field)) << field;
    EXPECT_EQ(monthly(shell::ZakupyTowaru), QStringLiteral("800,00"));
}

TEST_F(MonthSumCorrectionWindow, AMonthWithoutItsRowIsSaidAndNothingCanBeStored)
{
    {
        // Removes March from suma_mc, so 11 rows remain.
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        ASSERT_TRUE(sums->findKey({3}));
        inUnit(*sums, [&] { sums->remove(); });
    }
    correct([&](TFoKorektaSumMC& dialog) {
        // The message is shown as the dialog opens, before the steps run.
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Nie znaleziono danych miesiąca 3"));
        EXPECT_FALSE(dialog.ButSumZapisz->isEnabled());
        EXPECT_FALSE(dialog.SumZak->isEnabled());
        // The disabled button does nothing, so the dialog stays open.
        dialog.ButSumZapisz->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.ButSumAnuluj->click();
    });
    EXPECT_EQ(count(QStringLiteral("suma_mc")), 11);
}

TEST_F(MonthSumCorrectionWindow, TheKeysDoNothingWhileTheLedgerBrowserIsActive)
{
    // Opens the ledger browser, which then becomes the active window.
    window->SpeedItem1->trigger();
    ledger::ui::TKsiega* browser = window->Ksiega;
    ASSERT_NE(browser, nullptr);
    browser->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return browser->isActiveWindow(); }));

    // Any dialog that opened would be found and closed here.
    QStringList opened;
    // Schedules a zero-delay check that records and rejects any modal dialog. It is armed before
    // each attempt and runs in the processEvents that follows.
    const auto watch = [&] {
        QTimer::singleShot(0, window.get(), [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened << modal->objectName();
                modal->reject();
            }
        });
    };
    watch();
    pressCorrectionKeys(browser);
    QApplication::processEvents();
    watch();
    window->CorrectionItem->trigger(); // even the item itself answers only in the active main window
    QApplication::processEvents();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QStringLiteral(", ")).toStdString();
    // TOWARY keeps its 800, so nothing was stored.
    EXPECT_EQ(sumsRow(3).money("TOWARY"), zl("800"));
}

} // namespace
