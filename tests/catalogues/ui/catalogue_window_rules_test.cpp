// The catalogue windows keep the rules of every window: a list opens with the cursor in its grid,
// so Down and Enter pick a row; Insert works in an empty list; Enter in the search field searches;
// Enter in an editor saves; and each fits the screen with no caption, heading or label cut.

#include "catalogues/contractors.h"
#include "catalogues/registration_bodies.h"
#include "catalogues/tax_offices.h"
#include "catalogues/ui/contractor_windows.h"
#include "catalogues/ui/registration_body_windows.h"
#include "catalogues/ui/tax_office_windows.h"
#include "ledger/ledger_fixture.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using catalogues::ui::TKontrah;
using catalogues::ui::TKontrahEdit;
using catalogues::ui::TOrgany;
using catalogues::ui::TOrganyEdit;
using catalogues::ui::TUrzedy;
using catalogues::ui::TUrzedyEdit;

namespace {

// The recorder captures every message box the windows raise. A save that passes its checks leaves
// recorder.shown empty.
class CatalogueWindowRules : public CompanyTest {
protected:
    MessageRecorder recorder;

    // Shows the window and waits until it is active, because focus checks only hold in the active
    // window. ASSERT_TRUE here returns only from this helper.
    static void activate(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return w.isActiveWindow(); }));
    }
    // Writes an office straight to the store through a temporary TaxOffices, before any window
    // reads it.
    void addOffice(const char* town, const char* code)
    {
        catalogues::TaxOfficeInput in = catalogues::newTaxOfficeInput();
        in.town = QString::fromUtf8(town);
        in.postalCode = QString::fromLatin1(code);
        in.name = QStringLiteral("URZĄD SKARBOWY ") + in.town;
        catalogues::TaxOffices(program).add(in);
    }
};

TEST_F(CatalogueWindowRules, TaxOfficeListOpensInItsGridSoDownAndEnterPickARow)
{
    addOffice("RADOM", "26-600");
    addOffice("KRAKÓW", "31-000");
    TUrzedy list(program);
    activate(list);
    // The list opens with keyboard focus in its grid, not in the search field.
    EXPECT_TRUE(list.DBGrid1->hasFocus());
    checkOpeningSize(&list, QStringLiteral("tax_office_list"));
    // The grid opens on KRAKÓW, the first town. Down moves to RADOM, and Enter accepts the dialog
    // with that row.
    pressKey(QApplication::focusWidget(), Qt::Key_Down);
    pressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    ASSERT_TRUE(list.selected().has_value());
    EXPECT_EQ(list.selected()->MIEJSC_US, QStringLiteral("RADOM"));
}

TEST_F(CatalogueWindowRules, EnterInTheSearchFieldSearchesAndTheListStaysOpen)
{
    addOffice("RADOM", "26-600");
    addOffice("KRAKÓW", "31-000");
    TUrzedy list(program);
    activate(list);
    list.Edit1->setFocus();
    // Enter in the search field positions the grid on RADOM and moves focus into it. The dialog
    // stays open.
    typeText(list.Edit1, QStringLiteral("RAD"));
    pressKey(list.Edit1, Qt::Key_Return);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.DBGrid1->item(list.DBGrid1->currentRow(), 0)->text(), QStringLiteral("RADOM"));
    EXPECT_TRUE(list.DBGrid1->hasFocus());
}

TEST_F(CatalogueWindowRules, InsertInAnEmptyListOpensTheEditorAndEnterSaves)
{
    TUrzedy offices(program);
    activate(offices);
    ASSERT_EQ(offices.DBGrid1->rowCount(), 0);
    // The first lambda opens the modal editor. The second runs against it while its event loop is
    // active.
    driveModal<TUrzedyEdit>([&] { pressKey(QApplication::focusWidget(), Qt::Key_Insert); },
                            [&](TUrzedyEdit& editor) {
                                EXPECT_EQ(editor.windowTitle(), QStringLiteral("Urzędy Skarbowe - zakładanie"));
                                checkOpeningSize(&editor, QStringLiteral("tax_office_editor"));
                                // Once a postal code is filled in, Enter in the town field saves
                                // the office and closes the editor.
                                editor.MaskEdit3->setText(QStringLiteral("26-600"));
                                editor.Edit1->setFocus();
                                typeText(editor.Edit1, QStringLiteral("RADOM"));
                                pressKey(editor.Edit1, Qt::Key_Return);
                                EXPECT_FALSE(editor.isVisible());
                            });
    EXPECT_EQ(offices.DBGrid1->rowCount(), 1);
    // The office list is closed before the registration body list is opened.
    offices.reject();

    TOrgany bodies(program);
    activate(bodies);
    checkOpeningSize(&bodies, QStringLiteral("registration_body_list"));
    ASSERT_EQ(bodies.DBGrid1->rowCount(), 0);
    // An empty list still gives focus to its grid, so Insert reaches it.
    EXPECT_TRUE(bodies.DBGrid1->hasFocus());
    driveModal<TOrganyEdit>([&] { pressKey(QApplication::focusWidget(), Qt::Key_Insert); },
                            [&](TOrganyEdit& editor) {
                                checkOpeningSize(&editor, QStringLiteral("registration_body_editor"));
                                editor.Edit1->setFocus();
                                typeText(editor.Edit1, QStringLiteral("SAD REJONOWY"));
                                editor.Edit2->setFocus();
                                typeText(editor.Edit2, QStringLiteral("KRS"));
                                pressKey(editor.Edit2, Qt::Key_Return);
                                EXPECT_FALSE(editor.isVisible());
                            });
    EXPECT_EQ(bodies.DBGrid1->rowCount(), 1);
    // Neither save raised a message box.
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(CatalogueWindowRules, ContractorListOpensInItsGridAndEnterInTheEditorSaves)
{
    TKontrah list(program);
    activate(list);
    EXPECT_TRUE(list.DBGrid1->hasFocus());
    checkOpeningSize(&list, QStringLiteral("contractor_list"));
    driveModal<TKontrahEdit>([&] { pressKey(QApplication::focusWidget(), Qt::Key_Insert); },
                             [&](TKontrahEdit& editor) {
                                 checkOpeningSize(&editor, QStringLiteral("contractor_editor"));
                                 // Edit1 takes the NIP and Edit4 the name. Enter in the name field
                                 // saves the contractor.
                                 typeText(editor.Edit1, QStringLiteral("526-000-00-01"));
                                 editor.Edit4->setFocus();
                                 typeText(editor.Edit4, QStringLiteral("Hurtownia"));
                                 pressKey(editor.Edit4, Qt::Key_Return);
                                 EXPECT_FALSE(editor.isVisible());
                             });
    EXPECT_EQ(catalogues::Contractors(program).list(catalogues::ContractorOrder::Symbol).size(), 1u);
    EXPECT_TRUE(recorder.shown.empty());
}

} // namespace
