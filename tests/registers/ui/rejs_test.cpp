// The sales register offscreen: a document typed through the editor and saved, with its VAT
// proposed, its net split between columns 7 and 8, and its "RS" ledger entry and monthly sums
// written; the zero-gross question; a document made from an invoice refused; the month list and a
// search in the browser.

#include "registers/ui/register_fixture.h"
#include "ledger/ui/ledger_grid_model.h"
#include "catalogues/contractors.h"
#include "registers/register_catalogue.h"
#include "registers/sales_register.h"
#include "registers/ui/sales_document_editor.h"
#include "registers/ui/sales_register_window.h"

#include <QCheckBox>
#include <QComboBox>
#include "shell/ui/date_field.h"
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

using registers::ui::TRejs;
using registers::ui::TRejsEdit;

namespace {

class RejsTest : public RegisterWindowTest {
protected:
    std::unique_ptr<TRejs> browser;
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        browser = std::make_unique<TRejs>(program);
    }
};

// Traces one sales document end to end. A net of 1000 at 22% gives a VAT of 220 and a gross of
// 1220. With 300 typed into column 8, column 7 keeps the rest: 1000 - 300 = 700.
TEST_F(RejsTest, DocumentTypedThroughTheEditorIsSavedWithItsRsEntryAndMonthSums)
{
    browser->show();
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Dokumenty zaksięgowane w rejestrze sprzedaży VAT - przeglądanie"));
    // The browser opens on March, which is why the editor's month label reads "Marzec - 2026" and
    // the month sums are checked in row 3.
    EXPECT_EQ(browser->ComboBox1->currentText(), QStringLiteral("Marzec"));
    EXPECT_EQ(browser->REJZButton->toolTip(), QStringLiteral("Przejście do rejestru zakupów VAT"));
    // The first lambda opens the modal editor through the browser's insert button; the second acts
    // on the editor while it is up, and ends by closing it.
    driveModal<TRejsEdit>([&] { browser->InsertButton->click(); },
                          [&](TRejsEdit& editor) {
                              waitActive(editor);
                              EXPECT_EQ(editor.windowTitle(), QStringLiteral("Rejestr Sprzedaży VAT - wprowadzanie"));
                              // Nothing is typed yet, so the editor offers no saving.
                              EXPECT_FALSE(editor.ButOK->isEnabled());
                              // A new sales document starts on ledger column 7, marked as a
                              // business document and paid in cash.
                              EXPECT_EQ(editor.ComboBox2->currentText(), QStringLiteral("7"));
                              EXPECT_TRUE(editor.Firma->isChecked());
                              EXPECT_EQ(editor.ComboBox1->currentText(), QStringLiteral("gotówka"));
                              EXPECT_EQ(editor.Label6->text(), QStringLiteral("Marzec - 2026"));
                              // The day is set on the spin box and the focus put there, so typing
                              // into Edit2 next leaves the day. That fills both dates from the day
                              // and the editor's month: 12 becomes 2026-03-12.
                              editor.RxSpinEdit2->setValue(12);
                              editor.RxSpinEdit2->setFocus();
                              // The lower-case number typed here is stored upper-cased, as "FV
                              // 1/03".
                              typeInto(editor.Edit2, QStringLiteral("fv 1/03")); // leaving the day fills the dates
                              EXPECT_EQ(editor.DateEdit2->date(), QDate(2026, 3, 12));
                              EXPECT_EQ(editor.DateEdit3->date(), QDate(2026, 3, 12));
                              // The event code is typed; leaving it by focusing Edit16 fills in
                              // the event's name.
                              typeInto(editor.ComboEdit3, QStringLiteral("SPRZ"));
                              editor.Edit16->setFocus(); // takes the event, moves to the 22% net
                              EXPECT_EQ(editor.Edit16->text(), QStringLiteral("Sprzedaż towarów"));
                              EXPECT_TRUE(editor.N22->hasFocus());
                              // The 22% row proposes its VAT from the net: 1000 × 22% = 220. The
                              // gross label then shows 1220, with grouped thousands and the
                              // currency.
                              retype(editor.N22, QStringLiteral("1000"));
                              EXPECT_EQ(amount(editor.V22), zl("220"));
                              EXPECT_EQ(editor.B22t->text(), QStringLiteral("1 220,00 zł"));
                              EXPECT_EQ(editor.SumaBrutt->text(), QStringLiteral("1 220,00 zł"));
                              // Column 8 is still empty, so the whole net goes to column 7. The
                              // unbooked amount is zero and is not highlighted.
                              EXPECT_EQ(amount(editor.Kol7), zl("1000"));
                              EXPECT_EQ(amount(editor.KolNie), zl("0"));
                              EXPECT_FALSE(editor.isKolNieHighlighted());
                              // On insert, the paid amount is proposed equal to the gross. The
                              // button that copies the gross into it is disabled, since the two
                              // already agree.
                              EXPECT_EQ(amount(editor.RxCalcEdit1), zl("1220"));
                              EXPECT_FALSE(editor.SpeedButton1->isEnabled());
                              // An overtyped VAT stands when the net is left unchanged.
                              typeInto(editor.V22, QStringLiteral("219,99"));
                              // Focus goes back to N22 and then leaves it with the net unchanged,
                              // so the hand-typed 219,99 is not recomputed.
                              editor.N22->setFocus();
                              typeInto(editor.Kol8, QStringLiteral("300"));
                              EXPECT_EQ(editor.N22->text(), QStringLiteral("1 000,00"));
                              EXPECT_EQ(amount(editor.V22), zl("219.99"));
                              // The VAT is put back to 220 before saving, so the stored VAT22 is
                              // 220. Column 7 follows the column 8 amount: 1000 - 300 = 700.
                              typeInto(editor.V22, QStringLiteral("220"));
                              EXPECT_EQ(amount(editor.Kol7), zl("700"));
                              EXPECT_EQ(amount(editor.KolNie), zl("0"));
                              editor.ButOK->click();
                          });
    // A valid document is saved without any message box.
    EXPECT_TRUE(recorder.shown.empty());

    const std::vector<store::Record> documents = records(QStringLiteral("rejs"));
    ASSERT_EQ(documents.size(), 1u);
    const store::Record& d = documents[0];
    EXPECT_EQ(d.date(QStringLiteral("DataWyst")), QDate(2026, 3, 12));
    EXPECT_EQ(d.text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV 1/03"));
    EXPECT_EQ(d.text(QStringLiteral("KONTO")), QStringLiteral("SPRZ"));
    EXPECT_EQ(d.money(QStringLiteral("WART22")), zl("1000"));
    EXPECT_EQ(d.money(QStringLiteral("VAT22")), zl("220"));
    EXPECT_EQ(d.money(QStringLiteral("SPRZED_WYR")), zl("700"));
    EXPECT_EQ(d.money(QStringLiteral("SPRZED_USL")), zl("300"));
    // The stored paid amount is the proposed 1220, equal to the gross.
    EXPECT_EQ(d.money(QStringLiteral("ZAPLAT_WAR")), zl("1220"));
    // DoKol keeps the ledger column chosen in ComboBox2, here 7.
    EXPECT_EQ(d.integer(QStringLiteral("DoKol")), 7);
    EXPECT_TRUE(d.boolean(QStringLiteral("Firma")));

    const std::optional<store::Record> rs = ledgerEntry(QStringLiteral("RS"));
    ASSERT_TRUE(rs);
    // The RS entry is dated on the last day of the document's month (2026-03-31), not on its issue
    // day, the 12th.
    EXPECT_EQ(rs->date(QStringLiteral("DataKsieg")), QDate(2026, 3, 31));
    EXPECT_EQ(rs->money(QStringLiteral("SPRZED_WYR")), zl("700"));
    EXPECT_EQ(rs->money(QStringLiteral("SPRZED_USL")), zl("300"));
    // The month's sums row carries the same split as the RS entry: 700 in column 7 and 300 in
    // column 8.
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_WYR")), zl("700"));
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_USL")), zl("300"));

    // The browser stands on the new document and shows its figures.
    ASSERT_EQ(browser->model()->rowCount(), 1);
    EXPECT_EQ(browser->model()->index(0, 3).data().toString(), QStringLiteral("FV 1/03"));
    // The browser's detail labels show amounts with no space before the currency, unlike the
    // editor's labels.
    EXPECT_EQ(browser->detail(QStringLiteral("grid:Sum_Brut"))->text(), QStringLiteral("1 220,00zł"));
    EXPECT_EQ(browser->detail(QStringLiteral("grid:SPRZED_USL"))->text(), QStringLiteral("300,00zł"));
}

// A document stored without the editor is changed and then deleted. Its RS entry follows the
// change, and after the delete it stays, holding zero.
TEST_F(RejsTest, ChangeAndDeleteMoveTheRsEntryWithTheDocument)
{
    registers::SalesDocumentInput in;
    in.day = 10;
    in.NUMER_DOK = QStringLiteral("F/9");
    in.KONTO = QStringLiteral("SPRZ");
    in.amounts.net[registers::Row22] = zl("1000");
    in.amounts.vat[registers::Row22] = zl("220");
    in.Kol7 = zl("700");
    in.Kol8 = zl("300");
    // Inserted into month 3 with no paid amount set, which is why the editor later shows a paid
    // amount of 0.
    registers::SalesRegister(program).insert(3, in);
    browser->show();
    ASSERT_EQ(browser->model()->rowCount(), 1);

    // The space key on the grid opens the current document in the editor, in modify mode.
    driveModal<TRejsEdit>([&] { pressKey(browser->DBGrid1, Qt::Key_Space); },
                          [&](TRejsEdit& editor) {
                              EXPECT_EQ(editor.windowTitle(), QStringLiteral("Rejestr Sprzedaży VAT - modyfikacja"));
                              EXPECT_EQ(editor.RxSpinEdit2->value(), 10);
                              EXPECT_EQ(amount(editor.V22), zl("220"));
                              EXPECT_EQ(amount(editor.Kol8), zl("300"));
                              // The editor opens on the stored figures, so nothing has changed yet
                              // and saving is not offered.
                              EXPECT_FALSE(editor.ButOK->isEnabled());
                              // With a new net of 500, the VAT becomes 500 × 22% = 110. Column 8
                              // keeps 300, so column 7 becomes 500 - 300 = 200.
                              typeInto(editor.N22, QStringLiteral("500"));
                              EXPECT_EQ(amount(editor.V22), zl("110"));
                              EXPECT_EQ(amount(editor.Kol7), zl("200"));
                              // A change keeps the stored paid amount and shows that it differs.
                              EXPECT_EQ(amount(editor.RxCalcEdit1), zl("0"));
                              EXPECT_TRUE(editor.SpeedButton1->isEnabled());
                              EXPECT_TRUE(editor.markers[0]->isVisible());
                              // The button copies the gross (500 + 110 = 610) into the paid
                              // amount, and marker 0 is hidden because the two now agree.
                              editor.SpeedButton1->click();
                              EXPECT_EQ(amount(editor.RxCalcEdit1), zl("610"));
                              EXPECT_FALSE(editor.markers[0]->isVisible());
                              editor.ButOK->click();
                          });
    // After the editor closes, the browser's shared editor is back in insert mode for the next
    // opening.
    EXPECT_EQ(browser->RejsEdit->mode(), registers::ui::RegisterEditor::Mode::Insert);
    std::optional<store::Record> rs = ledgerEntry(QStringLiteral("RS"));
    ASSERT_TRUE(rs);
    // The existing RS entry is rewritten with the changed split rather than a second entry being
    // added.
    EXPECT_EQ(rs->money(QStringLiteral("SPRZED_WYR")), zl("200"));
    EXPECT_EQ(rs->money(QStringLiteral("SPRZED_USL")), zl("300"));
    EXPECT_EQ(records(QStringLiteral("rejs"))[0].money(QStringLiteral("ZAPLAT_WAR")), zl("610"));

    // The answer is queued before the delete key so that the confirmation question takes it; Yes
    // lets the delete go on.
    recorder.answers.push_back(QMessageBox::Yes);
    pressKey(browser->DBGrid1, Qt::Key_Delete);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_EQ(recorder.shown[0].caption, QStringLiteral("UWAGA !!!"));
    EXPECT_TRUE(records(QStringLiteral("rejs")).empty());
    EXPECT_EQ(browser->model()->rowCount(), 0);
    rs = ledgerEntry(QStringLiteral("RS"));
    ASSERT_TRUE(rs); // the month's entry stays, at zero
    EXPECT_EQ(rs->money(QStringLiteral("SPRZED_WYR")), zl("0"));
    EXPECT_EQ(sumsRow(3).money(QStringLiteral("SPRZED_USL")), zl("0"));
}

// A sales document booked to column 10 is refused when saved. The editor shows it again with what
// was typed, and cancelling there saves nothing.
TEST_F(RejsTest, RefusedDocumentReopensTheEditorWithWhatWasTyped)
{
    // The event TOW books to column 10, which the sales register does not accept.
    ledger::BusinessEvents(program).add({QStringLiteral("TOW"), QStringLiteral("Zakup towarów"), 10});
    browser->show();
    // The hook is set on the browser's own editor, the same object that driveModal then hands to
    // the lambda.
    TRejsEdit& editor = *browser->RejsEdit;
    // Returning no event stands for the user cancelling the event catalogue, so the wrong event
    // stays typed.
    editor.chooseEvent = [](const QString&) { return std::optional<ledger::SelectedEvent>(); }; // cancelled
    bool reopened = false;
    driveModal<TRejsEdit>([&] { browser->InsertButton->click(); },
                          [&](TRejsEdit& e) {
                              waitActive(e);
                              typeInto(e.ComboEdit3, QStringLiteral("TOW")); // books to column 10
                              typeInto(e.N22, QStringLiteral("100"));
                              // The second showing, after the refusal: the typed document is there.
                              QTimer::singleShot(0, &e, [&] {
                                  // The refusal hides and re-shows the editor, so the check waits
                                  // until it is visible again.
                                  ASSERT_TRUE(waitUntil([&] { return e.isVisible(); }));
                                  reopened = true;
                                  EXPECT_EQ(e.ComboEdit3->text(), QStringLiteral("TOW"));
                                  EXPECT_EQ(amount(e.N22), zl("100"));
                                  // Cancelling the reopened editor ends the modal run without
                                  // saving.
                                  e.ButAN->click();
                              });
                              e.ButOK->click();
                          });
    EXPECT_TRUE(reopened);
    // The refusal is recorded twice, with the same text both times, and no document reaches the
    // rejs table.
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru sprzedaży"));
    EXPECT_EQ(recorder.shown[1].text, QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru sprzedaży"));
    EXPECT_TRUE(records(QStringLiteral("rejs")).empty());
}

// Drives the editor directly, without the browser: set the month, fill it for insert, then show
// it. The same order is used by the other direct-editor tests.
TEST_F(RejsTest, ColumnZeroLeavesTheNetUnbookedAndHighlighted)
{
    // These parameters set the additional rates that label rows A and B and propose their VAT.
    program.parameters().ParamVAT1 = zl("3");
    program.parameters().ParamVAT2 = zl("5.5");
    TRejsEdit& editor = *browser->RejsEdit;
    editor.setMonth(3);
    editor.fillForInsert();
    editor.show();
    waitActive(editor);
    // The additional rates label their rows and propose their VAT; 7% rounds to the grosz.
    EXPECT_EQ(editor.rowButtons[registers::RowA]->text(), QStringLiteral("Dod.&A (3%)"));
    EXPECT_EQ(editor.rowButtons[registers::RowB]->text(), QStringLiteral("Dod.&B (5,5%)"));
    // A net of 200 proposes a VAT of 11, which is 5.5% of 200.
    typeInto(editor.N02, QStringLiteral("200"));
    EXPECT_EQ(amount(editor.V02), zl("11"));
    // At 7%, 10,05 gives 0,7035, which is rounded to the grosz as 0,70.
    typeInto(editor.N07, QStringLiteral("10,05"));
    EXPECT_EQ(amount(editor.V07), zl("0.70"));
    // The 0% row has no VAT, so its gross label equals the net.
    typeInto(editor.N00, QStringLiteral("5"));
    EXPECT_EQ(editor.B00t->text(), QStringLiteral("5,00 zł"));
    // The extra rows are cleared so that only the 22% net counts toward the split below.
    typeInto(editor.N02, QStringLiteral("0"));
    typeInto(editor.N07, QStringLiteral("0"));
    typeInto(editor.N00, QStringLiteral("0"));
    // With ledger column 0, the net is booked to no column. It all lands in the unbooked amount,
    // which is highlighted, and column 7 drops to zero.
    editor.ComboBox2->setCurrentText(QStringLiteral("0"));
    EXPECT_TRUE(editor.N22->hasFocus()); // a change of the column list moves to the 22% net
    retype(editor.N22, QStringLiteral("1000"));
    EXPECT_EQ(amount(editor.KolNie), zl("1000"));
    EXPECT_EQ(amount(editor.Kol7), zl("0"));
    EXPECT_TRUE(editor.isKolNieHighlighted());

    // A column the list does not offer is refused on leaving it.
    editor.ComboBox2->setCurrentText(QStringLiteral("9"));
    // The exit handler is called directly, so the typed "9" is checked just as leaving the field
    // would check it. "9" is not on the list, so a message is shown.
    editor.ComboBox2Exit();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text,
              QStringLiteral("Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej."));
    // Closed without saving; the refused column leaves nothing stored.
    editor.reject();
}

TEST_F(RejsTest, RegisterSymbolAndContractorAreTakenFromTheirCatalogues)
{
    // KRAJ exists only on the sales side and IMP only on the purchase side. This lets the editor's
    // symbol lookup be checked in both cases.
    registers::RegisterCatalogue(program).add(registers::RegisterSide::Sales, QStringLiteral("KRAJ"),
                                              QStringLiteral("Sprzedaż krajowa"));
    registers::RegisterCatalogue(program).add(registers::RegisterSide::Purchase, QStringLiteral("IMP"),
                                              QStringLiteral("Import"));
    // The contractor is not a business and is flagged for export. Both flags differ from the
    // editor's defaults, so copying them is visible.
    store::Record contractor = catalogues::newContractorInput(QStringLiteral("111-222-33-44"));
    contractor.setText(QStringLiteral("SODB"), QStringLiteral("OSOBA"));
    contractor.setText(QStringLiteral("NAZOD"), QStringLiteral("Jan Kowalski"));
    contractor.setBoolean(QStringLiteral("Firma"), false);
    contractor.setBoolean(QStringLiteral("EXPORT"), true);
    catalogues::Contractors(program).add(contractor);

    TRejsEdit& editor = *browser->RejsEdit;
    QStringList pickerAsked;
    // The picker hook records the text it was asked with and returns nothing. An entry in the list
    // therefore means the typed symbol was not found on the sales side.
    editor.chooseRegister = [&](const QString& typed) {
        pickerAsked << typed;
        return std::optional<registers::RegisterSymbol>();
    };
    editor.setMonth(3);
    editor.fillForInsert();
    editor.show();
    waitActive(editor);

    // The lower-case "kraj" is matched, upper-cased and given its register name, without asking
    // the picker.
    typeInto(editor.ComboEdit4, QStringLiteral("kraj"));
    editor.Edit2->setFocus();
    EXPECT_EQ(editor.ComboEdit4->text(), QStringLiteral("KRAJ"));
    EXPECT_EQ(editor.Label5->text(), QStringLiteral("Sprzedaż krajowa"));
    EXPECT_TRUE(pickerAsked.isEmpty());
    // A purchase register's symbol is not one of the sales side: the picker opens.
    typeInto(editor.ComboEdit4, QStringLiteral("IMP"));
    editor.Edit2->setFocus();
    EXPECT_EQ(pickerAsked, QStringList{QStringLiteral("IMP")});

    // The contractor brings its "Firma" and "Eksport" flags; the cursor goes on to the event.
    ASSERT_TRUE(editor.Firma->isChecked());
    // Leaving the NIP field looks the contractor up. That fills the name from NAZOD and copies its
    // flags.
    typeInto(editor.ComboEdit1, QStringLiteral("111-222-33-44"));
    editor.Edit4->setFocus();
    EXPECT_EQ(editor.Edit4->text(), QStringLiteral("Jan Kowalski"));
    EXPECT_FALSE(editor.Firma->isChecked());
    EXPECT_TRUE(editor.Eksport->isChecked());
    EXPECT_TRUE(editor.ComboEdit3->hasFocus());

    // Chosen with a button, the contractor brings its flags too and the cursor goes on to the event.
    editor.chooseContractor = [](catalogues::ContractorOrder, const QString&) {
        catalogues::SelectedContractor chosen;
        chosen.nip = QStringLiteral("777-777-77-77");
        chosen.symbol = QStringLiteral("DELTA");
        chosen.name = QStringLiteral("Delta");
        chosen.business = true;
        return std::optional(chosen);
    };
    editor.Edit5->setFocus();
    // The button fills the NIP field with the chosen contractor and moves on to the event code, as
    // typing the NIP does.
    editor.ComboEdit2Button->click();
    EXPECT_EQ(editor.ComboEdit1->text(), QStringLiteral("777-777-77-77"));
    EXPECT_TRUE(editor.Firma->isChecked());
    EXPECT_FALSE(editor.Eksport->isChecked());
    EXPECT_TRUE(editor.ComboEdit3->hasFocus());
    editor.reject();
}

// A document with only a number typed has a gross of 0. Yes to the question keeps the editor open
// with the typed text; No saves it as it is.
TEST_F(RejsTest, ZeroGrossDocumentAsksBeforeItIsSaved)
{
    browser->show();
    const QString question = QStringLiteral("Wartość brutto dokumentu=0. Czy chcesz poprawić ten dokument ?");
    driveModal<TRejsEdit>([&] { browser->InsertButton->click(); },
                          [&](TRejsEdit& editor) {
                              waitActive(editor);
                              typeInto(editor.Edit2, QStringLiteral("ZERO"));
                              // Each answer is queued before the OK click whose question consumes
                              // it.
                              recorder.answers.push_back(QMessageBox::Yes); // correct it: the editor stays
                              editor.ButOK->click();
                              ASSERT_EQ(recorder.shown.size(), 1u);
                              EXPECT_EQ(recorder.shown[0].text, question);
                              EXPECT_TRUE(editor.isVisible());
                              EXPECT_EQ(editor.Edit2->text(), QStringLiteral("ZERO"));
                              recorder.answers.push_back(QMessageBox::No); // save it as it is
                              editor.ButOK->click();
                          });
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[1].text, question);
    const std::vector<store::Record> documents = records(QStringLiteral("rejs"));
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].text(QStringLiteral("NUMER_DOK")), QStringLiteral("ZERO"));
}

TEST_F(RejsTest, DocumentMadeFromAnInvoiceIsNeitherChangedNorDeletedHere)
{
    // The last argument gives the document the source FA. Both refusals name FA, and neither the
    // editor nor the delete acts on it.
    addDocument(QStringLiteral("rejs"), QDate(2026, 3, 5), "FA/1", "", "FA");
    browser->show();
    ASSERT_EQ(browser->model()->rowCount(), 1);
    pressKey(browser->DBGrid1, Qt::Key_Space);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Ten dokument może być modyfikowany tylko tam gdzie powstał \n(źródło=FA)"));
    EXPECT_FALSE(browser->RejsEdit->isVisible());
    browser->DeleteButton->click();
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[1].text, QStringLiteral("Ten dokument może być usunięty tylko tam gdzie powstał \n(źródło=FA)"));
    EXPECT_EQ(records(QStringLiteral("rejs")).size(), 1u);
}

// Three documents fall in March and one in April. The March view shows 3 rows; the whole-year
// entry shows all 4.
TEST_F(RejsTest, MonthListAndSearchChooseWhatTheGridShowsAndWhereItStands)
{
    addDocument(QStringLiteral("rejs"), QDate(2026, 3, 1), "F/1", "B");
    addDocument(QStringLiteral("rejs"), QDate(2026, 3, 2), "F/2", "C");
    addDocument(QStringLiteral("rejs"), QDate(2026, 3, 3), "F/3", "A");
    addDocument(QStringLiteral("rejs"), QDate(2026, 4, 1), "F/4", "D");
    browser->show();
    EXPECT_EQ(browser->model()->rowCount(), 3);
    browser->ComboBox1->setCurrentIndex(0); // "> Cały rok <"
    // The change handler is called after setting the index, so that the new choice is applied to
    // the grid.
    browser->ComboBox1Change();
    EXPECT_EQ(browser->model()->rowCount(), 4);

    // Printouts need a month; so does a new document.
    browser->WydrukiButton->click();
    browser->InsertButton->click();
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].text, QStringLiteral("Wybierz miesiąc dla zestawienia"));
    EXPECT_EQ(recorder.shown[1].text, QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać dowód księgowy"));

    browser->ComboBox2->setCurrentIndex(11); // "Symbol rejestru VAT"
    // The register-symbol order swaps the date field for a text field.
    browser->ComboBox2Change();
    EXPECT_TRUE(browser->DateEdit1->isHidden());
    EXPECT_FALSE(browser->Edit1->isHidden());
    // "AB" equals no symbol. The search stands on F/1, whose symbol B is the first after "AB" in
    // the order A, B, C, D.
    browser->Edit1->setText(QStringLiteral("AB"));
    browser->ButSzuk->click();
    EXPECT_EQ(browser->currentDocument()->text(QStringLiteral("NUMER_DOK")), QStringLiteral("F/1")); // symbol B

    // Reopened, the window is back on the issue-day order with the date search.
    browser->ButOK->click();
    browser->show();
    EXPECT_EQ(browser->ComboBox2->currentText(), QStringLiteral("Dzień wystawienia"));
    EXPECT_FALSE(browser->DateEdit1->isHidden());
    EXPECT_EQ(browser->currentDocument()->text(QStringLiteral("NUMER_DOK")), QStringLiteral("F/1"));
}

TEST_F(RejsTest, CancellingANewDocumentOrAChangeLeavesTheGridWhereItStood)
{
    addDocument(QStringLiteral("rejs"), QDate(2026, 3, 1), "F/1");
    addDocument(QStringLiteral("rejs"), QDate(2026, 3, 2), "F/2");
    addDocument(QStringLiteral("rejs"), QDate(2026, 3, 3), "F/3");
    browser->show();
    // Row 1 in issue-day order is F/2. Cancelling an insert or a change must leave the grid on it.
    browser->DBGrid1->setCurrentIndex(browser->model()->index(1, 0));
    driveModal<TRejsEdit>([&] { browser->InsertButton->click(); }, [](TRejsEdit& editor) { editor.ButAN->click(); });
    EXPECT_EQ(browser->model()->rowCount(), 3);
    EXPECT_EQ(browser->currentDocument()->text(QStringLiteral("NUMER_DOK")), QStringLiteral("F/2"));
    driveModal<TRejsEdit>([&] { browser->ModyfikacjaButton->click(); }, [](TRejsEdit& editor) {
        EXPECT_EQ(editor.Edit2->text(), QStringLiteral("F/2"));
        editor.ButAN->click();
    });
    EXPECT_EQ(browser->currentDocument()->text(QStringLiteral("NUMER_DOK")), QStringLiteral("F/2"));
    EXPECT_TRUE(recorder.shown.empty());
}

} // namespace

// Each grid header section is at least as wide as its caption. A large net's labels also fit their
// text: 9999999 at 22% gives a VAT of 2199999,78 and a gross of 12199998,78.
TEST_F(RejsTest, LargeAmountsAndGridCaptionsReadWhole)
{
    browser->show();
    const QHeaderView* header = browser->DBGrid1->horizontalHeader();
    for (int column = 0; column < browser->model()->columnCount(); ++column) {
        const QString caption = browser->DBGrid1->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
    }
    driveModal<TRejsEdit>([&] { browser->InsertButton->click(); },
                          [&](TRejsEdit& editor) {
                              waitActive(editor);
                              retype(editor.N22, QStringLiteral("9999999"));
                              // Moving the focus off N22 applies the net. processEvents lets the
                              // labels lay out before their widths are measured.
                              editor.N07->setFocus();
                              QApplication::processEvents();
                              for (QLabel* shown : {editor.B22t, editor.SumaNett, editor.SumaVATt, editor.SumaBrutt}) {
                                  EXPECT_GE(shown->contentsRect().width(),
                                            shown->fontMetrics().horizontalAdvance(shown->text()))
                                      << shown->objectName().toStdString() << ": " << shown->text().toStdString();
                              }
                              EXPECT_EQ(editor.SumaBrutt->text(), QStringLiteral("12 199 998,78 zł"));
                              editor.reject();
                          });
}
