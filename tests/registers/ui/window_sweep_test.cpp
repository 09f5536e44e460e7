// Every catalogue and parameter window not checked beside its own tests, opened as the program
// opens it: each fits a 1366×768 screen with its buttons on it and shows its captions, headings and
// labels whole. With KSIEGA_WINDOW_PICTURES set, each is saved as a PNG to be looked at.

#include "ledger/ui/business_event_windows.h"
#include "ledger/ui/month_sums_correction_dialog.h"
#include "registers/ui/register_catalogue_windows.h"
#include "registers/ui/register_fixture.h"
#include "shell/ui/company_catalogue_window.h"
#include "shell/ui/program_parameters_window.h"
#include "support/window_rules.h"

#include <QComboBox>
#include <QTableWidget>

namespace {

class WindowSweep : public RegisterWindowTest {
protected:
    static void open(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return w.isActiveWindow(); }));
    }
};

TEST_F(WindowSweep, CatalogueWindowsAndTheirEditors)
{
    ledger::ui::TZdarzenia events(program);
    open(events);
    EXPECT_TRUE(events.DBGrid1->hasFocus());
    checkOpeningSize(&events, QStringLiteral("event_catalogue"));
    ledger::ui::TZdarzeniaEdit eventEditor;
    eventEditor.prepare({QStringLiteral("KOSZ"), QStringLiteral("Koszty biurowe"), 14}, true);
    open(eventEditor);
    EXPECT_EQ(eventEditor.windowTitle(), QStringLiteral("Katalog zdarzeń gospodarczych - zakładanie"));
    checkOpeningSize(&eventEditor, QStringLiteral("event_editor"));
    eventEditor.reject();
    events.reject();

    registers::ui::TKatRej registers(program);
    open(registers);
    EXPECT_TRUE(registers.DBGrid1->hasFocus());
    checkOpeningSize(&registers, QStringLiteral("register_catalogue"));
    registers::ui::TKatRejEdit registerEditor;
    registerEditor.prepare({QStringLiteral("ABCD"), QStringLiteral("Rejestr sklepu")}, true);
    open(registerEditor);
    checkOpeningSize(&registerEditor, QStringLiteral("register_editor"));
    registerEditor.reject();
    registers.reject();
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(WindowSweep, CompanyCatalogueAndParameterWindows)
{
    shell::ui::TFoFirma companies(program);
    open(companies);
    EXPECT_TRUE(companies.DBGrid1->hasFocus());
    checkOpeningSize(&companies, QStringLiteral("company_catalogue"));
    companies.reject();

    shell::ui::TFoParam parameters(program);
    open(parameters);
    checkOpeningSize(&parameters, QStringLiteral("program_parameters"));
    parameters.reject();

    ledger::ui::TFoKorektaSumMC correction(program, 3);
    open(correction);
    checkOpeningSize(&correction, QStringLiteral("month_sum_correction"));
    correction.reject();
}

} // namespace
