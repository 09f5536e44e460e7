// The purchase register offscreen: a document typed through the editor, its cost split over the
// ledger columns following its OP and ZW flags, saved with its own "RZ" ledger entry and its
// monthly sums; the editor's flags and column list.

#include "registers/ui/purchase_document_editor.h"
#include "registers/ui/purchase_register_window.h"
#include "registers/ui/register_fixture.h"
#include "ledger/ui/ledger_grid_model.h"

#include <QCheckBox>
#include <QComboBox>
#include "shell/ui/date_field.h"
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using registers::Row00;
using registers::Row22;
using registers::ui::TRejz;
using registers::ui::TRejzEdit;

namespace {

// Each test gets a fresh purchase-register browser, built after the base SetUp has prepared the
// program it is given.
class RejzTest : public RegisterWindowTest {
protected:
    std::unique_ptr<TRejz> browser;
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        browser = std::make_unique<TRejz>(program);
    }
};

// The ParamVAT1 of 3% shows up later in the browser's row A label. The rest traces a net of 100 at
// 22% through the OP and ZW flags into columns 10 and 14.
TEST_F(RejzTest, DocumentTypedThroughTheEditorIsSavedWithItsOwnRzEntry)
{
    program.parameters().ParamVAT1 = zl("3");
    browser->show();
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Dokumenty zaksięgowane w rejestrze zakupów VAT - przeglądanie"));
    EXPECT_EQ(browser->REJSButton->toolTip(), QStringLiteral("Przejście do rejestru sprzedaży VAT"));
    // Here the Insert key on the grid opens the editor for a new document.
    driveModal<TRejzEdit>([&] { pressKey(browser->DBGrid1, Qt::Key_Insert); },
                          [&](TRejzEdit& editor) {
                              waitActive(editor);
                              EXPECT_EQ(editor.windowTitle(), QStringLiteral("Rejestr Zakupów VAT - wprowadzanie"));
                              // A new purchase document starts on column 14, with the 22% row
                              // flagged OP and not ZW.
                              EXPECT_EQ(editor.ComboBox2->currentText(), QStringLiteral("14"));
                              EXPECT_TRUE(editor.OP[Row22]->isChecked());
                              EXPECT_FALSE(editor.ZW[Row22]->isChecked());
                              // Row 00 has no OP box, so OP[Row00] is null. Three markers are
                              // expected.
                              EXPECT_EQ(editor.OP[Row00], nullptr); // the 0% row has an ST flag only
                              EXPECT_EQ(editor.ST[Row00]->toolTip(),
                                        QStringLiteral("Zaznacz to pole jeżeli zakup dotyczy środka trwałego"));
                              EXPECT_EQ(editor.markers.size(), 3u);
                              editor.RxSpinEdit2->setValue(9);
                              // The lower-case "f/12" is stored upper-cased, as "F/12".
                              typeInto(editor.Edit2, QStringLiteral("f/12"));
                              typeInto(editor.ComboEdit3, QStringLiteral("KOSZ"));
                              editor.Edit16->setFocus();
                              EXPECT_EQ(editor.Edit16->text(), QStringLiteral("Koszty biurowe"));
                              // With OP checked, only the net of 100 is a cost in column 14, and
                              // the VAT of 22 is kept apart.
                              retype(editor.N22, QStringLiteral("100"));
                              EXPECT_EQ(amount(editor.V22), zl("22"));
                              EXPECT_EQ(amount(editor.Kol14), zl("100"));
                              EXPECT_EQ(amount(editor.KolNie), zl("0"));
                              // Serving only exempt sales, the VAT is a cost too.
                              editor.OP[Row22]->setChecked(false);
                              editor.ZW[Row22]->setChecked(true);
                              EXPECT_EQ(amount(editor.Kol14), zl("122"));
                              EXPECT_EQ(amount(editor.RxCalcEdit1), zl("122"));
                              // Typing into column 10 leaves the rest in column 14.
                              typeInto(editor.Kol10, QStringLiteral("22"));
                              EXPECT_EQ(amount(editor.Kol14), zl("100"));
                              editor.ButOK->click();
                          });
    EXPECT_TRUE(recorder.shown.empty());

    const std::vector<store::Record> documents = records(QStringLiteral("rejz"));
    ASSERT_EQ(documents.size(), 1u);
    const store::Record& d = documents[0];
    EXPECT_EQ(d.date(QStringLiteral("DataKsieg")), QDate(2026, 3, 9));
    EXPECT_EQ(d.text(QStringLiteral("NUMER_DOK")), QStringLiteral("F/12"));
    EXPECT_EQ(d.money(QStringLiteral("TOWARY")), zl("22"));
    EXPECT_EQ(d.money(QStringLiteral("KOSZTY")), zl("100"));
    EXPECT_FALSE(d.boolean(QStringLiteral("OP22")));
    EXPECT_TRUE(d.boolean(QStringLiteral("ZW22")));
    // Only the 22% row's flags were changed, so the 7% row keeps its default OP.
    EXPECT_TRUE(d.boolean(QStringLiteral("OP07")));

    const std::optional<store::Record> rz = ledgerEntry(QStringLiteral("RZ"));
    ASSERT_TRUE(rz);
    // The RZ entry's number is the document's number prefixed with "RZ-". It is dated on the
    // document's booking day and points back to the document through ZrodloLP = LP.
    EXPECT_EQ(rz->text(QStringLiteral("NUMER_DOK")), QStringLiteral("RZ-F/12"));
    EXPECT_EQ(rz->date(QStringLiteral("DataKsieg")), QDate(2026, 3, 9));
    EXPECT_EQ(rz->integer(QStringLiteral("ZrodloLP")), d.integer(QStringLiteral("LP")));
    EXPECT_EQ(rz->money(QStringLiteral("TOWARY")), zl("22"));
    EXPECT_EQ(rz->money(QStringLiteral("KOSZTY")), zl("100"));
    EXPECT_EQ(rz->integer(QStringLiteral("DoKol")), 14);
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("KOSZTY")), zl("100"));
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("TOWARY")), zl("22"));

    ASSERT_EQ(browser->model()->rowCount(), 1);
    EXPECT_EQ(browser->detail(QStringLiteral("grid:ZW22"))->text(), QStringLiteral("Tak"));
    EXPECT_EQ(browser->rateLabel(registers::RowA)->text(), QStringLiteral("Dod.A (3%)"));
    // Nothing is left unbooked, so NieKsieg shows an empty text.
    EXPECT_EQ(browser->detail(QStringLiteral("grid:NieKsieg"))->text(), QString());

    // A change opens the editor on the stored figures, in modify mode.
    driveModal<TRejzEdit>([&] { browser->ModyfikacjaButton->click(); },
                          [&](TRejzEdit& editor) {
                              EXPECT_EQ(editor.windowTitle(), QStringLiteral("Rejestr Zakupów VAT - modyfikacja"));
                              EXPECT_EQ(amount(editor.Kol14), zl("100"));
                              EXPECT_TRUE(editor.ZW[Row22]->isChecked());
                              EXPECT_FALSE(editor.ButOK->isEnabled());
                              editor.ButAN->click();
                          });
    // Cancelling a change stores nothing and returns the shared editor to insert mode.
    EXPECT_EQ(browser->RejzEdit->mode(), registers::ui::RegisterEditor::Mode::Insert);
    EXPECT_EQ(records(QStringLiteral("rejz"))[0].money(QStringLiteral("KOSZTY")), zl("100")); // cancelled: unchanged

    // Deleting takes its "RZ" entry and its month sums with it.
    recorder.answers.push_back(QMessageBox::Yes);
    browser->DeleteButton->click();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_TRUE(records(QStringLiteral("rejz")).empty());
    EXPECT_FALSE(ledgerEntry(QStringLiteral("RZ")));
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("KOSZTY")), zl("0"));
    EXPECT_EQ(browser->model()->rowCount(), 0);
}

// A sales event typed into the purchase editor is refused with a message. The event catalogue hook
// opens once with the typed code, and its KOSZ choice replaces the typed code.
TEST_F(RejzTest, EventOfASalesColumnIsRefusedAndTheCatalogueOpens)
{
    TRejzEdit& editor = *browser->RejzEdit;
    int opened = 0;
    editor.chooseEvent = [&](const QString& code) {
        ++opened;
        EXPECT_EQ(code, QStringLiteral("SPRZ"));
        return std::optional<ledger::SelectedEvent>(
            ledger::SelectedEvent{QStringLiteral("KOSZ"), QStringLiteral("Koszty biurowe"), 14});
    };
    editor.setMonth(3);
    editor.fillForInsert();
    editor.show();
    waitActive(editor);
    typeInto(editor.ComboEdit3, QStringLiteral("SPRZ"));
    editor.Edit16->setFocus();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru zakupów"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(editor.ComboEdit3->text(), QStringLiteral("KOSZ"));

    // Stock-taking codes belong in the ledger.
    typeInto(editor.ComboEdit3, QStringLiteral("REM-K"));
    editor.Edit16->setFocus();
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[1].text, QStringLiteral("Remanent powinien być wprowadzony bezpośrednio do księgi"));
    EXPECT_TRUE(editor.ComboEdit3->hasFocus());
    EXPECT_EQ(opened, 1);
    editor.reject();
}

} // namespace
