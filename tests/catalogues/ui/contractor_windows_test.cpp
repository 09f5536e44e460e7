// The contractor list and its edit dialog, offscreen: adding by typing, the symbol proposed from
// the NIP, the payer copied from the symbol, the duplicate NIP refused and the duplicate symbol
// only marked, changing, deleting after the question, searching in each order, and choosing.

#include "catalogues/contractors.h"
#include "catalogues/ui/contractor_windows.h"
#include "ledger/ledger_fixture.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

using catalogues::ui::TKontrah;
using catalogues::ui::TKontrahEdit;
using shell::ui::MessageIcon;

namespace {

// Entering and leaving fields needs the dialog to be the active window, which an offscreen modal
// dialog becomes only after a turn of its event loop.
void activate(QWidget& window)
{
    window.activateWindow();
    // Comparing with QApplication::activeWindow checks that this dialog itself, not just some
    // window, has become active.
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window; }));
}

// Seeds three contractors, all in Radom. Symbol order is ALFA, DELTA, GAMMA. NIP order is GAMMA
// (111-222), DELTA (333), ALFA (555-111). Name order is GAMMA (Alfa Hurt), DELTA (Młyn), ALFA
// (Zakład Beta).
class ContractorWindows : public CompanyTest {
protected:
    catalogues::Contractors contractors{program};
    MessageRecorder recorder;

    void SetUp() override
    {
        // The base setup runs first, and only then are contractors added through the catalogue.
        CompanyTest::SetUp();
        add("ALFA", "555-111", "Zakład Beta");
        add("GAMMA", "111-222", "Alfa Hurt");
        add("DELTA", "333", "Młyn");
    }

    store::Record add(const char* symbol, const char* nip, const char* name)
    {
        store::Record in = catalogues::newContractorInput(QString::fromUtf8(nip));
        in.setText(QStringLiteral("SODB"), QString::fromUtf8(symbol));
        in.setText(QStringLiteral("NAZOD"), QString::fromUtf8(name));
        in.setText(QStringLiteral("Miejsce"), QStringLiteral("Radom"));
        return contractors.add(in);
    }

    // Returns an empty string when no row is current (row -1). Otherwise it returns column 0, the
    // symbol.
    static QString currentSymbol(const TKontrah& list)
    {
        const int row = list.DBGrid1->currentRow();
        return row < 0 ? QString() : list.DBGrid1->item(row, 0)->text();
    }

    static QStringList column(const TKontrah& list, int col)
    {
        QStringList texts;
        for (int row = 0; row < list.DBGrid1->rowCount(); ++row)
            texts << list.DBGrid1->item(row, col)->text();
        return texts;
    }

    // Returns -1 when no row shows the symbol.
    static int rowOf(const TKontrah& list, const QString& symbol)
    {
        for (int row = 0; row < list.DBGrid1->rowCount(); ++row)
            if (list.DBGrid1->item(row, 0)->text() == symbol)
                return row;
        return -1;
    }

    // Only a symbol held by exactly one contractor yields a record. A missing or shared symbol
    // gives nullopt.
    std::optional<store::Record> stored(const QString& symbol)
    {
        const std::vector<store::Record> hits = contractors.withSymbol(symbol);
        if (hits.size() != 1)
            return std::nullopt;
        return hits.front();
    }
};

TEST_F(ContractorWindows, AddingByTypingProposesTheSymbolAndPayerAndStoresEveryField)
{
    TKontrah list(program);
    list.show();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Kontrahenci - przeglądanie"));
    // Insert in the grid opens the editor in adding mode, with focus on the NIP field.
    driveModal<TKontrahEdit>([&] { pressKey(list.DBGrid1, Qt::Key_Insert); }, [&](TKontrahEdit& editor) {
        activate(editor);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Kontrahenci - zakładanie"));
        EXPECT_EQ(editor.focusWidget(), editor.Edit1);
        // OK stays disabled until something is typed. Typing the NIP below enables it.
        EXPECT_FALSE(editor.ButOK->isEnabled());
        EXPECT_FALSE(editor.LabelDublet->isVisible());
        // The editor shows the input defaults: cash payment, business checked, export unchecked.
        EXPECT_EQ(editor.ComboBox1->currentText(), QStringLiteral("gotówka"));
        EXPECT_TRUE(editor.CheckBox2->isChecked());
        EXPECT_FALSE(editor.CheckBox1->isChecked());

        typeText(editor.Edit1, QStringLiteral("pl-987-65"));
        // The NIP field capitalises as it is typed.
        EXPECT_EQ(editor.Edit1->text(), QStringLiteral("PL-987-65"));
        EXPECT_TRUE(editor.ButOK->isEnabled());
        editor.Edit2->setFocus(); // entering the empty symbol proposes the NIP without dashes
        // The proposal is selected as a whole, so typing in the symbol field would replace it.
        EXPECT_EQ(editor.Edit2->text(), QStringLiteral("PL98765"));
        EXPECT_EQ(editor.Edit2->selectedText(), QStringLiteral("PL98765"));
        editor.Edit4->setFocus(); // entering the name copies the symbol into the payer
        EXPECT_EQ(editor.Edit3->text(), QStringLiteral("PL98765"));
        typeText(editor.Edit4, QStringLiteral("Hurtownia Żak"));
        typeText(editor.Edit5, QStringLiteral("oddział"));
        typeText(editor.Edit7, QStringLiteral("Długa"));
        typeText(editor.Edit8, QStringLiteral("5/7"));
        // With the cursor at the start, the masked postal code fills from its first position:
        // "90001" reads back as 90-001.
        editor.MaskEdit1->setCursorPosition(0);
        typeText(editor.MaskEdit1, QStringLiteral("90001"));
        typeText(editor.Edit6, QStringLiteral("Łódź"));
        typeText(editor.Edit9, QStringLiteral("Jan Żak"));
        typeText(editor.Edit10, QStringLiteral("42 111"));
        typeText(editor.Edit14, QStringLiteral("pko"));
        typeText(editor.Edit15, QStringLiteral("pl61"));
        editor.ComboBox1->setCurrentText(QStringLiteral("przelew"));
        editor.RxSpinEdit1->setValue(14);
        typeText(editor.Edit18, QStringLiteral("u/1"));
        // CheckBox1 is the export flag. The stored record shows EXPORT set.
        editor.CheckBox1->click();
        typeText(editor.Memo1, QStringLiteral("stały klient"));
        editor.ButOK->click();
        EXPECT_FALSE(editor.isVisible());
    });

    const std::optional<store::Record> r = stored(QStringLiteral("PL98765"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text(QStringLiteral("RODB")), QStringLiteral("PL-987-65"));
    EXPECT_EQ(r->text(QStringLiteral("NAZOD")), QStringLiteral("Hurtownia Żak"));
    EXPECT_EQ(r->text(QStringLiteral("KOMORKA")), QStringLiteral("oddział"));
    EXPECT_EQ(r->text(QStringLiteral("Kod_poczt")), QStringLiteral("90-001"));
    EXPECT_EQ(r->text(QStringLiteral("SPLA")), QStringLiteral("PL98765"));
    EXPECT_EQ(r->text(QStringLiteral("NAZWISKO")), QStringLiteral("Jan Żak"));
    EXPECT_EQ(r->text(QStringLiteral("TEL1")), QStringLiteral("42 111"));
    // Bank, account and contract number are stored in capitals: "pko" becomes PKO, "pl61" becomes
    // PL61, "u/1" becomes U/1.
    EXPECT_EQ(r->text(QStringLiteral("BANk")), QStringLiteral("PKO"));
    EXPECT_EQ(r->text(QStringLiteral("KONTo")), QStringLiteral("PL61"));
    EXPECT_EQ(r->text(QStringLiteral("UMOWA")), QStringLiteral("U/1"));
    EXPECT_EQ(r->text(QStringLiteral("ZAPLAT")), QStringLiteral("przelew"));
    EXPECT_EQ(r->integer(QStringLiteral("DNIPLAT")), 14);
    EXPECT_TRUE(r->boolean(QStringLiteral("EXPORT")));
    EXPECT_TRUE(r->boolean(QStringLiteral("Firma")));
    EXPECT_EQ(r->text(QStringLiteral("Uwagi")), QStringLiteral("stały klient"));
    // The stored parts compose the one-line address: postal code, town, then street and house
    // number after the comma.
    EXPECT_EQ(catalogues::ContractorAddress(*r), QStringLiteral("90-001 Łódź, Długa 5/7"));

    // The list stands on the new contractor and its pages show it.
    EXPECT_EQ(list.DBGrid1->rowCount(), 4);
    EXPECT_EQ(currentSymbol(list), QStringLiteral("PL98765"));
    EXPECT_EQ(list.DBGrid1->item(list.DBGrid1->currentRow(), 1)->text(), QStringLiteral("PL-987-65"));
    EXPECT_EQ(list.DBNazwa->text(), QStringLiteral("Hurtownia Żak"));
    EXPECT_EQ(list.DBKodPoczt->text(), QStringLiteral("90-001"));
    EXPECT_EQ(list.DBPlatnosc->text(), QStringLiteral("przelew"));
    EXPECT_EQ(list.DBDniPlat->text(), QStringLiteral("14"));
    EXPECT_TRUE(list.DBEksport->isChecked());
    EXPECT_EQ(list.DBUwagi->toPlainText(), QStringLiteral("stały klient"));
    EXPECT_TRUE(list.DBNazwa->isReadOnly());

    // Cancelling a second editor writes nothing, even after typing.
    driveModal<TKontrahEdit>([&] { list.ButDopiszClick(); }, [&](TKontrahEdit& editor) {
        activate(editor);
        // The same editor is used again after being emptied, so neither the NIP nor the payer
        // keeps earlier text.
        EXPECT_TRUE(editor.Edit1->text().isEmpty()); // the editor is reused, emptied
        EXPECT_TRUE(editor.Edit3->text().isEmpty());
        typeText(editor.Edit4, QStringLiteral("Nikt"));
        // The remarks field accepts only 255 of the 260 typed characters.
        typeText(editor.Memo1, QString(260, QLatin1Char('x'))); // the remarks hold 255 characters
        EXPECT_EQ(editor.Memo1->toPlainText(), QString(255, QLatin1Char('x')));
        // ButAN cancels the editor. The contractor count stays at four, so nothing was written.
        editor.ButAN->click();
    });
    EXPECT_EQ(contractors.list().size(), 4u);
}

TEST_F(ContractorWindows, ATakenNipIsRefusedOnLeavingAndOnOkAndASharedSymbolIsOnlyMarked)
{
    TKontrah list(program);
    list.show();
    driveModal<TKontrahEdit>([&] { list.ButDopiszClick(); }, [&](TKontrahEdit& editor) {
        activate(editor);
        // 333 is DELTA's NIP. Leaving the field raises a critical box, removes the typed NIP and
        // returns focus to the field.
        typeText(editor.Edit1, QStringLiteral("333"));
        editor.Edit4->setFocus(); // leaving the NIP
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown.back().text, QStringLiteral("W bazie istnieje już kontrahent z podanym NIPem. Zmień NIP"));
        EXPECT_EQ(recorder.shown.back().caption, QStringLiteral("Błąd"));
        EXPECT_EQ(recorder.shown.back().icon, MessageIcon::Critical);
        EXPECT_EQ(editor.Edit1->text(), QString()); // the typing is undone
        EXPECT_EQ(editor.focusWidget(), editor.Edit1);

        // Straight to OK with a taken NIP: refused, the dialog stays.
        typeText(editor.Edit1, QStringLiteral("111-222"));
        typeText(editor.Edit2, QStringLiteral("alfa"));
        editor.ButOK->click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(recorder.shown.size(), 2u);
        EXPECT_EQ(editor.Edit1->text(), QString());

        // The symbol of another contractor is marked on leaving, and allowed.
        editor.Edit2->setFocus();
        editor.Edit4->setFocus();
        EXPECT_TRUE(editor.LabelDublet->isVisible());
        EXPECT_EQ(editor.LabelDublet->text(), QStringLiteral("DUBLET !!!"));
        editor.Edit2->setFocus();
        retype(editor.Edit2, QStringLiteral("omega"));
        // A symbol nobody holds hides the label again.
        editor.Edit4->setFocus();
        EXPECT_FALSE(editor.LabelDublet->isVisible());
        retype(editor.Edit2, QStringLiteral("alfa"));
        // The shared symbol is saved without a new message, so ALFA is now held by two
        // contractors.
        editor.ButOK->click();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(contractors.withSymbol(QStringLiteral("ALFA")).size(), 2u);

    // Two contractors without a NIP live side by side.
    driveModal<TKontrahEdit>([&] { list.ButDopiszClick(); }, [&](TKontrahEdit& editor) {
        activate(editor);
        typeText(editor.Edit2, QStringLiteral("bez"));
        editor.ButOK->click();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(contractors.list().size(), 5u);
    EXPECT_EQ(recorder.shown.size(), 2u);
}

TEST_F(ContractorWindows, ChangingKeepsItsOwnNipAndDeletingAsksFirst)
{
    TKontrah list(program);
    list.show();
    list.DBGrid1->setCurrentCell(rowOf(list, QStringLiteral("DELTA")), 0);
    // Space in the grid opens the current contractor in modification mode.
    const auto space = [&] { pressKey(list.DBGrid1, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); };
    driveModal<TKontrahEdit>(space, [&](TKontrahEdit& editor) {
        activate(editor);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Kontrahenci - modyfikacja"));
        EXPECT_EQ(editor.Edit1->text(), QStringLiteral("333"));
        EXPECT_EQ(editor.Edit2->text(), QStringLiteral("DELTA"));
        EXPECT_EQ(editor.Edit6->text(), QStringLiteral("Radom"));
        // In modification OK stays disabled until a field is changed.
        EXPECT_FALSE(editor.ButOK->isEnabled());
        // Entering the fields of a change proposes nothing.
        editor.Edit4->setFocus();
        EXPECT_EQ(editor.Edit3->text(), QString());
        editor.Edit2->setFocus();
        editor.Edit4->setFocus();
        EXPECT_FALSE(editor.LabelDublet->isVisible()); // its own symbol
        // Changing only the town saves without a message, and the NIP is kept.
        retype(editor.Edit6, QStringLiteral("Kielce"));
        editor.ButOK->click();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_EQ(stored(QStringLiteral("DELTA"))->text(QStringLiteral("Miejsce")), QStringLiteral("Kielce"));
    EXPECT_EQ(stored(QStringLiteral("DELTA"))->text(QStringLiteral("RODB")), QStringLiteral("333"));
    EXPECT_EQ(currentSymbol(list), QStringLiteral("DELTA"));
    EXPECT_EQ(list.DBMiejsce->text(), QStringLiteral("Kielce"));

    // Taking another contractor's NIP in a change is refused and nothing is written.
    driveModal<TKontrahEdit>([&] { list.ButZmienClick(); }, [&](TKontrahEdit& editor) {
        activate(editor);
        retype(editor.Edit1, QStringLiteral("555-111"));
        editor.ButOK->click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.Edit1->text(), QStringLiteral("333"));
        editor.ButAN->click();
    });
    EXPECT_EQ(stored(QStringLiteral("DELTA"))->text(QStringLiteral("RODB")), QStringLiteral("333"));

    // Delete asks a warning question with No as the default. The first answer, No, keeps three
    // contractors; the second, Yes, removes DELTA.
    recorder.answers = {QMessageBox::No, QMessageBox::Yes};
    pressKey(list.DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_EQ(recorder.shown.back().caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(recorder.shown.back().icon, MessageIcon::Warning);
    EXPECT_EQ(recorder.shown.back().defaultButton, QMessageBox::No);
    EXPECT_EQ(contractors.list().size(), 3u);
    pressKey(list.DBGrid1, Qt::Key_Delete);
    EXPECT_FALSE(stored(QStringLiteral("DELTA")).has_value());
    EXPECT_EQ(column(list, 0), (QStringList{QStringLiteral("ALFA"), QStringLiteral("GAMMA")}));
    // After DELTA is deleted, the grid stands on GAMMA, the row that followed it in symbol order.
    EXPECT_EQ(currentSymbol(list), QStringLiteral("GAMMA"));
}

TEST_F(ContractorWindows, EachOrderSortsTheGridAndSearchLandsOnTheNearestKey)
{
    // Each case sets an order and a search text, then checks the grid's symbols in that order and
    // the row the search lands on.
    struct Case {
        const char* order;
        const char* text;
        QStringList symbols; // the grid in that order
        const char* lands;
    };
    const QStringList bySymbol{QStringLiteral("ALFA"), QStringLiteral("DELTA"), QStringLiteral("GAMMA")};
    const QStringList byNip{QStringLiteral("GAMMA"), QStringLiteral("DELTA"), QStringLiteral("ALFA")};
    const QStringList byName{QStringLiteral("GAMMA"), QStringLiteral("DELTA"), QStringLiteral("ALFA")};
    // Symbol "E" falls between DELTA and GAMMA and lands on GAMMA. "delta" is matched ignoring
    // case. "ZZZ" runs past the end and stays on the last row. NIP "4" falls between 333 and
    // 555-111 (ALFA). An empty NIP lands on the first row. Name "n" falls between Młyn and Zakład
    // Beta (ALFA).
    const Case cases[] = {
        {"Symbol", "E", bySymbol, "GAMMA"},   {"Symbol", "delta", bySymbol, "DELTA"},
        {"Symbol", "ZZZ", bySymbol, "GAMMA"}, {"NIP", "4", byNip, "ALFA"},
        {"NIP", "", byNip, "GAMMA"},          {"Nazwa", "n", byName, "ALFA"},
        {"Nazwa", "młyn", byName, "DELTA"},
    };
    TKontrah list(program);
    list.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + c.text);
        list.WyborIndeksu->setCurrentText(QString::fromUtf8(c.order));
        list.Edit1->setText(QString::fromUtf8(c.text));
        list.ButSzukaj->click();
        EXPECT_EQ(column(list, 0), c.symbols);
        EXPECT_EQ(currentSymbol(list), QString::fromUtf8(c.lands));
        // The symbol detail field follows the row the search landed on.
        EXPECT_EQ(list.DBSymbol->text(), QString::fromUtf8(c.lands));
    }

    // A column heading chooses its order; the list keeps standing on the same contractor.
    list.WyborIndeksu->setCurrentText(QStringLiteral("Symbol"));
    list.DBGrid1->setCurrentCell(rowOf(list, QStringLiteral("DELTA")), 0);
    // Emitting the header's sectionClicked for column 2 switches the order choice to Nazwa and
    // re-sorts the grid, which keeps standing on DELTA.
    list.DBGrid1->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(list.WyborIndeksu->currentText(), QStringLiteral("Nazwa"));
    EXPECT_EQ(column(list, 0), byName);
    EXPECT_EQ(currentSymbol(list), QStringLiteral("DELTA"));
    list.DBGrid1->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(list.WyborIndeksu->currentText(), QStringLiteral("NIP"));
    // Column 1 shows the NIPs in NIP order.
    EXPECT_EQ(column(list, 1), (QStringList{QStringLiteral("111-222"), QStringLiteral("333"), QStringLiteral("555-111")}));

    // In NIP order the search text becomes a new contractor's NIP.
    list.Edit1->setText(QStringLiteral("777-888"));
    driveModal<TKontrahEdit>([&] { list.ButDopiszClick(); }, [&](TKontrahEdit& editor) {
        activate(editor);
        EXPECT_EQ(editor.Edit1->text(), QStringLiteral("777-888"));
        editor.Edit2->setFocus();
        EXPECT_EQ(editor.Edit2->text(), QStringLiteral("777888"));
        editor.ButOK->click();
    });
    EXPECT_EQ(stored(QStringLiteral("777888"))->text(QStringLiteral("RODB")), QStringLiteral("777-888"));
    // In symbol order it does not.
    list.WyborIndeksu->setCurrentText(QStringLiteral("Symbol"));
    // In symbol order the search text is not carried into the new contractor's NIP.
    driveModal<TKontrahEdit>([&] { list.ButDopiszClick(); }, [&](TKontrahEdit& editor) {
        activate(editor);
        EXPECT_EQ(editor.Edit1->text(), QString());
        editor.ButAN->click();
    });
}

TEST_F(ContractorWindows, ThePickerHandsBackTheChosenContractorOrNothing)
{
    // This second GAMMA is added after the seeded one, so its LP is higher.
    store::Record shared = catalogues::newContractorInput();
    shared.setText(QStringLiteral("SODB"), QStringLiteral("GAMMA")); // a second GAMMA, later by number
    shared.setText(QStringLiteral("NAZOD"), QStringLiteral("Druga Gamma"));
    contractors.add(shared);
    // ALFA gets a postal code, payer DELTA and seven payment days, written through modify under
    // its own LP.
    store::Record alfa = *stored(QStringLiteral("ALFA"));
    alfa.setText(QStringLiteral("Kod_poczt"), QStringLiteral("26-600"));
    alfa.setText(QStringLiteral("SPLA"), QStringLiteral("DELTA"));
    alfa.setInteger(QStringLiteral("DNIPLAT"), 7);
    contractors.modify(alfa.integer(QStringLiteral("LP")), alfa);

    TKontrah list(program);
    // In NIP order "555" positions on 555-111 (ALFA) when the dialog is shown, with focus in the
    // grid.
    list.WyborIndeksu->setCurrentText(QStringLiteral("NIP"));
    list.Edit1->setText(QStringLiteral("555"));
    driveModal<TKontrah>([&] { list.exec(); }, [&](TKontrah& shown) {
        EXPECT_EQ(currentSymbol(shown), QStringLiteral("ALFA"));
        EXPECT_EQ(shown.focusWidget(), shown.DBGrid1);
        // A double click on the row accepts the dialog with that contractor.
        doubleClickRow(shown.DBGrid1, shown.DBGrid1->currentRow());
    });
    EXPECT_EQ(list.result(), QDialog::Accepted);
    ASSERT_TRUE(list.selected().has_value());
    EXPECT_EQ(list.selected()->symbol, QStringLiteral("ALFA"));
    EXPECT_EQ(list.selected()->nip, QStringLiteral("555-111"));
    EXPECT_EQ(list.selected()->name, QStringLiteral("Zakład Beta"));
    // With no street stored, the address keeps its separators: "26-600 Radom,  ".
    EXPECT_EQ(list.selected()->address, QStringLiteral("26-600 Radom,  "));
    EXPECT_EQ(list.selected()->payerSymbol, QStringLiteral("DELTA"));
    EXPECT_EQ(list.selected()->paymentDays, 7);
    // Once closed, the grid is empty until the list is shown again.
    EXPECT_EQ(list.DBGrid1->rowCount(), 0); // its tables are closed until the next showing

    // "&Anuluj" hands back nothing, also after an earlier choice.
    driveModal<TKontrah>([&] { list.exec(); }, [&](TKontrah& shown) { shown.ButAnuluj->click(); });
    EXPECT_EQ(list.result(), QDialog::Rejected);
    EXPECT_FALSE(list.selected().has_value());

    // Positioned without showing: the caller looks at the record and takes it with OK. A shared
    // symbol stands on the first of its contractors by number.
    list.WyborIndeksu->setCurrentText(QStringLiteral("Symbol"));
    list.Edit1->setText(QStringLiteral("GAMMA"));
    // position() searches without showing the list. GAMMA is shared, so it lands on the lower LP,
    // the seeded "Alfa Hurt", not "Druga Gamma".
    list.position();
    EXPECT_FALSE(list.isVisible());
    ASSERT_TRUE(list.current().has_value());
    EXPECT_EQ(list.current()->text(QStringLiteral("NAZOD")), QStringLiteral("Alfa Hurt"));
    // OK works without showing the list: it accepts the dialog and selects the positioned record.
    list.ButOKClick();
    ASSERT_TRUE(list.selected().has_value());
    EXPECT_EQ(list.selected()->name, QStringLiteral("Alfa Hurt"));
    EXPECT_EQ(list.result(), QDialog::Accepted);
}

} // namespace
