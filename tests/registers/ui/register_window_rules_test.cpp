// The register windows keep the rules of every window: the document editors' Tab order with one
// stop per date, their fit on a 1366×768 screen with OK on it and nothing cut; the browsers search
// on Enter and show dates as dd.mm.rrrr.

#include "ledger/ui/ledger_grid_model.h"
#include "registers/ui/purchase_document_editor.h"
#include "registers/ui/purchase_register_window.h"
#include "registers/ui/register_fixture.h"
#include "registers/ui/sales_document_editor.h"
#include "registers/ui/sales_register_window.h"
#include "shell/ui/date_field.h"
#include "support/window_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using registers::ui::TRejs;
using registers::ui::TRejsEdit;
using registers::ui::TRejz;
using registers::ui::TRejzEdit;
using Mode = ledger::ui::EntryEditor::Mode;

namespace {

class RegisterWindowRules : public RegisterWindowTest {
protected:
    // Shows the window, asks for activation and waits until it is active. An ASSERT inside a void
    // helper leaves only the helper, so the caller keeps running.
    static void activate(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return w.isActiveWindow(); }));
    }
    // The heading's Tab stops, which both editors share.
    static QStringList heading()
    {
        // The heading's stops in Tab order, one per field; each date field is a single stop.
        return {"RxSpinEdit2", "ComboEdit4", "Edit2",      "DateEdit2", "ComboEdit1", "ComboEdit2", "Edit4",
                "Edit1",       "Firma",      "Eksport",    "Korekta",   "ComboEdit3", "Edit16"};
    }
    // The payment fields, then OK and cancel as the last stops.
    static QStringList payment() { return {"Edit5", "ComboBox1", "RxSpinEdit1", "DateEdit3", "RxCalcEdit1", "ButOK", "ButAN"}; }
};

TEST_F(RegisterWindowRules, PurchaseEditorTabsRowByRowAndFitsTheScreen)
{
    TRejzEdit editor(program);
    editor.setMode(Mode::Insert);
    editor.setMonth(3);
    editor.fillForInsert();
    activate(editor);
    // Focus opens on the first heading field.
    ASSERT_TRUE(editor.RxSpinEdit2->hasFocus());
    QStringList expected = heading();
    expected << QStringList{"N22", "V22", "ST22", "OP22", "ZW22", "N07", "V07", "ST07", "OP07", "ZW07", "N00", "ST00",
                            "NZW", "STZW", "N01", "V01", "ST01", "OP01", "ZW01", "N02", "V02", "ST02", "OP02", "ZW02",
                            "NZC", "VZC", "STZC", "OPZC", "ZWZC", "ComboBox2", "Kol10", "Kol11", "Kol12", "Kol13",
                            "Kol14", "Kol16", "KolNie"}
             << payment() << QStringList{"RxSpinEdit2"};
    // The purchase walk includes the wrap back to RxSpinEdit2, so Tab after cancel must return to
    // the first field. The sales walk below stops at cancel.
    EXPECT_EQ(tabWalk(int(expected.size())), expected);
    checkOpeningSize(&editor, QStringLiteral("purchase_editor"));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(RegisterWindowRules, SalesEditorTabsRowByRowAndFitsTheScreen)
{
    TRejsEdit editor(program);
    editor.setMode(Mode::Insert);
    editor.setMonth(3);
    editor.fillForInsert();
    activate(editor);
    QStringList expected = heading();
    // The sales editor has only net and VAT per rate, then Kol7, Kol8 and KolNie.
    expected << QStringList{"N22", "V22", "N07", "V07", "N00", "NZW", "N01", "V01", "N02", "V02", "NZC", "VZC",
                            "ComboBox2", "Kol7", "Kol8", "KolNie"}
             << payment();
    EXPECT_EQ(tabWalk(int(expected.size())), expected);
    checkOpeningSize(&editor, QStringLiteral("sales_editor"));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(RegisterWindowRules, BrowsersShowDatesAsDayMonthYearAndFitTheScreen)
{
    // Documents written straight into the tables, so the browsers have a date to show.
    addDocument(QStringLiteral("rejz"), QDate(2026, 3, 5), "FZ 1");
    addDocument(QStringLiteral("rejs"), QDate(2026, 3, 6), "FS 1");
    TRejz purchases(program);
    activate(purchases);
    EXPECT_TRUE(purchases.DBGrid1->hasFocus());
    // The first column shows the date as day.month.year.
    EXPECT_EQ(purchases.model()->index(0, 0).data().toString(), QStringLiteral("05.03.2026"));
    checkOpeningSize(&purchases, QStringLiteral("purchase_browser"));
    // Hidden first so only the sales browser competes for activation.
    purchases.hide();
    TRejs sales(program);
    activate(sales);
    EXPECT_EQ(sales.model()->index(0, 0).data().toString(), QStringLiteral("06.03.2026"));
    checkOpeningSize(&sales, QStringLiteral("sales_browser"));
    // Enter in the search field searches and leaves the browser open.
    sales.Edit1->show();
    sales.Edit1->setFocus();
    pressKey(sales.Edit1, Qt::Key_Return);
    EXPECT_TRUE(sales.isVisible());
}

} // namespace
