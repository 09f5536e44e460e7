// The invoice editor as a user works it: two items (one from the catalogue, one typed with its
// gross price), a payment term, OK; the number rules of a new invoice; the identity of a stored
// invoice that cannot change; and the item dialog's quantity check.

#include "invoices/invoice_refusal_texts.h"
#include "catalogues/contractors.h"
#include "invoices/invoice_numbers.h"
#include "invoices/phrases.h"
#include "invoices/ui/invoice_editor.h"
#include "invoices/ui/invoice_item_editor.h"
#include "invoices/ui/payment_term_editor.h"
#include "ledger/business_events.h"
#include "invoices/products.h"
#include "invoices/invoice_fixture.h"
#include "shell/ui/date_field.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

using namespace invoices;
using invoices::ui::TFoFaktEdit;
using invoices::ui::TFoFaktPlaEdit;
using invoices::ui::TFoFaktPozEdit;

namespace {

// A fixed day makes the dates checkable: 5 March 2026 plus 14 days is 19 March.
const QDate Today(2026, 3, 5);

// Before each test one catalogue product is stored, in mode B with net 10.00 at 22 %. Its gross is
// left for add to derive, 12.20.
class InvoiceEditorTest : public InvoiceTest {
protected:
    // Collects every message the windows show; messages() gives their texts in order.
    MessageRecorder recorder;

    void SetUp() override
    {
        InvoiceTest::SetUp();
        store::Record p(store::findTable(ProductTable));
        p.setText(QStringLiteral("BWyr"), QStringLiteral("SRUBA"));
        p.setText(QStringLiteral("BNaz"), QStringLiteral("Śruba M8"));
        p.setText(QStringLiteral("BJm"), QStringLiteral("SZT"));
        p.setText(QStringLiteral("BPodatek"), QStringLiteral("22"));
        p.setText(QStringLiteral("BWylicz"), QStringLiteral("B"));
        p.setMoney(QStringLiteral("BCes"), zl("10.00"));
        Products(program).add(p);
    }

    // The editor of this draft proposes number 1 while nothing is stored.
    InvoiceDraft newDraft() { return InvoiceDraft::newInvoice({}, 1, Today, rateList()); }

    static void leave(QWidget* field)
    {
        // Sends the focus-out straight to the field, so its leave handling runs without moving
        // real focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const auto& m : recorder.shown)
            texts << m.text;
        return texts;
    }
};

} // namespace

TEST_F(InvoiceEditorTest, AnInvoiceWithTwoItemsAndAPaymentTermIsTypedAndAccepted)
{
    TFoFaktEdit editor(program, newDraft());
    // Fixes the editor's clock, so item times and term dates follow Today.
    editor.now = [] { return QDateTime(Today, QTime(9, 30)); };
    editor.show();
    checkOpeningSize(&editor, QStringLiteral("invoice_editor"));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Fakturowanie - wprowadzanie"));
    EXPECT_EQ(editor.NrFa->text(), QStringLiteral("1"));

    retype(editor.ID, QStringLiteral("a"));
    leave(editor.ID);
    // The series is upper-cased on leaving. With nothing stored in series A the proposed number
    // stays 1.
    EXPECT_EQ(editor.ID->text(), QStringLiteral("A"));
    EXPECT_EQ(editor.NrFa->text(), QStringLiteral("1"));

    // A product from the catalogue, by its symbol typed and left.
    driveModal<TFoFaktPozEdit>([&] { editor.ButPozDopisz->click(); }, [&](TFoFaktPozEdit& item) {
        EXPECT_EQ(item.windowTitle(), QStringLiteral("Fakturowana pozycja - zakładanie"));
        checkOpeningSize(&item, QStringLiteral("invoice_item"));
        // The lower-case symbol is looked up when the field is left. It fills the name and the
        // catalogue gross in Polish comma format.
        typeText(item.Wyr, QStringLiteral("sruba"));
        leave(item.Wyr);
        EXPECT_EQ(item.Naz->toPlainText(), QStringLiteral("Śruba M8"));
        EXPECT_EQ(item.Cde->text(), QStringLiteral("12,20"));
        retype(item.Ilosc, QStringLiteral("3"));
        // 3 × 12.20 = 36.60.
        EXPECT_EQ(item.SumBrut->text(), QStringLiteral("36,60 zł"));
        item.ButOK->click();
    });
    // A typed item whose net price follows from its gross price.
    driveModal<TFoFaktPozEdit>([&] { editor.ButPozDopisz->click(); }, [&](TFoFaktPozEdit& item) {
        item.Naz->setPlainText(QStringLiteral("Usługa montażu"));
        // Switches the item to net-from-gross: 12.30 / 1.22 = 10.08, and VAT 10.08 × 0.22 = 2.2176
        // is shown as 2,22.
        item.Wylicznetto->click();
        retype(item.Cde, QStringLiteral("12,30"));
        EXPECT_EQ(item.Ces->text(), QStringLiteral("10,08"));
        EXPECT_EQ(item.SumVAT->text(), QStringLiteral("2,22 zł"));
        item.ButOK->click();
    });
    ASSERT_EQ(editor.Pozycje->rowCount(), 2);
    EXPECT_EQ(editor.Pozycje->item(0, 0)->text(), QStringLiteral("SRUBA"));
    // The 22 % row sums the net values 30.00 + 10.08 = 40.08. Gross 40.08 × 1.22 = 48.8976 is
    // shown as 48,90 in the total row and, while no term covers it, in the unassigned amount.
    EXPECT_EQ(editor.Stawki->item(0, 1)->text(), QStringLiteral("40,08"));
    EXPECT_EQ(editor.Stawki->item(6, 0)->text(), QStringLiteral("RAZEM"));
    EXPECT_EQ(editor.Stawki->item(6, 3)->text(), QStringLiteral("48,90"));
    EXPECT_EQ(editor.Nieprzypisano->text(), QStringLiteral("48,90"));

    // Without payment terms the gross total is not covered: OK is refused.
    editor.ButOK->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(messages().last(), PaymentsDifferText);

    driveModal<TFoFaktPlaEdit>([&] { editor.ButPlaDopisz->click(); }, [&](TFoFaktPlaEdit& term) {
        checkOpeningSize(&term, QStringLiteral("invoice_payment_term"));
        EXPECT_FALSE(term.ZaplatyButtonFresh->isEnabled());
        EXPECT_EQ(term.StaticText1->text(), QStringLiteral("48,90"));
        term.ComboBox1->setCurrentText(QStringLiteral("przelew"));
        term.Termin->setValue(14);
        // Setting the number of days moves the calendar to Today plus that many days.
        EXPECT_EQ(term.MonthCalendar1->selectedDate(), Today.addDays(14));
        term.ButOK->click();
    });
    // The new term takes the whole unassigned gross, leaving 0,00.
    EXPECT_EQ(editor.Nieprzypisano->text(), QStringLiteral("0,00"));
    EXPECT_EQ(editor.Platnosci->item(0, 3)->text(), QStringLiteral("19.03.2026"));

    editor.ButOK->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    const InvoiceDraft& d = editor.draft();
    EXPECT_EQ(d.number().series, QStringLiteral("A"));
    EXPECT_EQ(d.number().number, 1);
    ASSERT_EQ(d.items().size(), 2u);
    EXPECT_EQ(d.items()[1].BCES, zl("10.08"));
    // The items are stamped in the order they were entered, even though the clock returns one
    // fixed moment.
    EXPECT_LT(d.items()[0].BTIME, d.items()[1].BTIME);
    ASSERT_EQ(d.terms().size(), 1u);
    // The term and the header keep the gross to four decimals; only the display rounds it to
    // 48,90.
    EXPECT_EQ(d.terms()[0].WarPlat, zl("48.8976"));
    EXPECT_EQ(d.terms()[0].DatPlat, QDate(2026, 3, 19));
    EXPECT_EQ(d.header().money(QStringLiteral("BWARTbrut")), zl("48.8976"));
    EXPECT_EQ(d.header().money(QStringLiteral("Bnet22")), zl("40.08"));
    // OK only fills the draft; storing is left to the caller.
    EXPECT_EQ(count(InvoiceTable), 0); // the editor writes nothing
}

TEST_F(InvoiceEditorTest, ATakenNumberIsRefusedWhenLeftAndTheNextOneProposed)
{
    storeHeader(QStringLiteral("A"), 1);
    storeHeader(QStringLiteral("A"), 2);
    TFoFaktEdit editor(program, newDraft());
    editor.show();
    retype(editor.ID, QStringLiteral("A"));
    leave(editor.ID);
    // With A1 and A2 stored, leaving the series proposes the next free number, 3.
    EXPECT_EQ(editor.NrFa->text(), QStringLiteral("3"));
    retype(editor.NrFa, QStringLiteral("2"));
    // NrFaExit returns false on a refusal, and the field goes back to the proposed number.
    EXPECT_FALSE(editor.NrFaExit());
    EXPECT_EQ(messages().last(), NumberTakenText);
    EXPECT_EQ(editor.NrFa->text(), QStringLiteral("3"));
    retype(editor.NrFa, QStringLiteral("0"));
    EXPECT_FALSE(editor.NrFaExit());
    EXPECT_EQ(messages().last(), InvalidNumberText);

    // OK shows a taken number and stays on it.
    retype(editor.NrFa, QStringLiteral("1"));
    // OK repeats the number check, shows the message and keeps the editor open.
    editor.ButOKClick();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(messages().last(), NumberTakenText);
}

TEST_F(InvoiceEditorTest, AStoredInvoiceKeepsItsSeriesNumberAndIssueDate)
{
    store::Record header(store::findTable(InvoiceTable));
    setInvoiceKey(header, {QStringLiteral("A"), 7});
    header.setDate(QStringLiteral("BDATA"), Today);
    header.setDate(QStringLiteral("BDATAS"), Today);
    header.setText(QStringLiteral("BDOKOL"), QStringLiteral("8"));
    // A stored invoice gets its key and issue date from the header, so those fields are disabled.
    // The header's column 8 is shown in the column box.
    TFoFaktEdit editor(program, InvoiceDraft::storedInvoice(header, {}, {}, {}, rateList()));
    editor.show();
    EXPECT_FALSE(editor.ID->isEnabled());
    EXPECT_FALSE(editor.NrFa->isEnabled());
    EXPECT_FALSE(editor.DataWyst->isEnabled());
    EXPECT_EQ(editor.ComboBox2->currentText(), QStringLiteral("8"));
    editor.ButOKClick(); // no number check for a stored invoice; no items, no terms
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

TEST_F(InvoiceEditorTest, TheColumnAndTheStockTakingEventAreRefusedWhenLeft)
{
    TFoFaktEdit editor(program, newDraft());
    editor.show();
    editor.ComboBox2->setCurrentText(QStringLiteral("9"));
    // Column 9 is not in the drop-down list, so leaving the box refuses it.
    EXPECT_FALSE(editor.ComboBox2Exit());
    EXPECT_EQ(messages().last(), QStringLiteral("Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej."));
    retype(editor.ZdarzKod, QStringLiteral("rem-k"));
    // The stock-taking event code is refused on leaving, with a message that sends it to the
    // ledger.
    EXPECT_FALSE(editor.ZdarzKodExit());
    EXPECT_EQ(messages().last(), QStringLiteral("Remanent powinien być wprowadzony bezpośrednio do księgi"));
}

TEST_F(InvoiceEditorTest, TheItemDialogRefusesAQuantityBelowOneHundredth)
{
    TFoFaktPozEdit item(program, rateList());
    InvoiceItem opening;
    opening.BPODATEK = QStringLiteral("22");
    // Opened with the flag true and a rate of 22, so OK can compute values once a price is typed.
    item.prepare(opening, true);
    item.show();
    retype(item.Ces, QStringLiteral("1"));
    retype(item.Ilosc, QStringLiteral("0,009"));
    // At OK a quantity of 0,009 is refused, the field is reset to 1 and the dialog stays open.
    item.ButOKClick();
    EXPECT_EQ(messages().last(), QStringLiteral("Ilość musi być większa od 0,01 !!!"));
    EXPECT_EQ(item.Ilosc->text(), QStringLiteral("1"));
    EXPECT_NE(item.result(), QDialog::Accepted);

    retype(item.Ilosc, QStringLiteral("0,009"));
    // Leaving the field refuses the same quantity with a differently worded message.
    EXPECT_FALSE(item.IloscExit());
    EXPECT_EQ(messages().last(), QStringLiteral("Ilość musi być równa lub większa od 0,01 !!!"));

    retype(item.Ilosc, QStringLiteral("0,01"));
    item.ButOKClick();
    EXPECT_EQ(item.result(), QDialog::Accepted);
    // 1 × 0.01 gives a net value of 0.01.
    EXPECT_EQ(item.typed().BWARTP, zl("0.01"));
}

TEST_F(InvoiceEditorTest, ABuyerBringsItsPayerWhoseHabitsOpenANewTerm)
{
    catalogues::Contractors contractors(program);
    // Each contractor gets a symbol, NIP, name, payer symbol, payment method and number of days.
    // KOWAL pays through CENTRALA, which pays for itself by cheque in 21 days.
    const auto add = [&](const char* symbol, const char* nip, const char* name, const char* payer, const char* method,
                         int days) {
        store::Record c = catalogues::newContractorInput(QString::fromLatin1(nip));
        c.setText(QStringLiteral("SODB"), QString::fromLatin1(symbol));
        c.setText(QStringLiteral("NAZOD"), QString::fromUtf8(name));
        c.setText(QStringLiteral("Miejsce"), QStringLiteral("Radom"));
        c.setText(QStringLiteral("SPLA"), QString::fromLatin1(payer));
        c.setText(QStringLiteral("ZAPLAT"), QString::fromUtf8(method));
        c.setInteger(QStringLiteral("DNIPLAT"), days);
        contractors.add(c);
    };
    add("KOWAL", "111", "Kowalski Jan", "CENTRALA", "gotówka", 0);
    add("CENTRALA", "222", "Centrala Sp. z o.o.", "CENTRALA", "czek", 21);

    TFoFaktEdit editor(program, newDraft());
    editor.now = [] { return QDateTime(Today, QTime(9, 30)); };
    int listsOpened = 0;
    // Stands in for the contractor list: it counts the openings and always cancels.
    editor.chooseContractor = [&](catalogues::ContractorOrder, const QString&) {
        ++listsOpened;
        return std::optional<catalogues::SelectedContractor>();
    };
    editor.show();
    typeText(editor.OdbSymb, QStringLiteral("kowal"));
    leave(editor.OdbSymb);
    // The buyer is found by its typed symbol. Its payer is filled in from the buyer's payer
    // symbol, the payer page is shown, and no list is opened.
    EXPECT_EQ(editor.OdbNazwa->text(), QStringLiteral("Kowalski Jan"));
    EXPECT_EQ(editor.OdbNIP->text(), QStringLiteral("111"));
    EXPECT_EQ(editor.Strony->currentIndex(), 1); // page "Płatnik"
    EXPECT_EQ(editor.PlaSymb->text(), QStringLiteral("CENTRALA"));
    EXPECT_EQ(editor.PlaNazwa->text(), QStringLiteral("Centrala Sp. z o.o."));
    EXPECT_EQ(listsOpened, 0);

    driveModal<TFoFaktPlaEdit>([&] { editor.ButPlaDopisz->click(); }, [&](TFoFaktPlaEdit& term) {
        // The new term takes the payer's method and days, not the buyer's cash and 0 days, and
        // ButAN closes it.
        EXPECT_EQ(term.ComboBox1->currentText(), QStringLiteral("czek"));
        EXPECT_EQ(term.Termin->value(), 21);
        EXPECT_EQ(term.MonthCalendar1->selectedDate(), Today.addDays(21));
        term.ButAN->click();
    });

    // A symbol the catalogue does not have opens the list; "Do płatnika" copies the buyer.
    typeText(editor.PlaSymb, QStringLiteral("X"));
    leave(editor.PlaSymb);
    // A symbol that is not in the catalogue opens the list once, and the stub cancels it.
    EXPECT_EQ(listsOpened, 1);
    // Copies the buyer into the payer fields.
    editor.ButPlatClick();
    EXPECT_EQ(editor.PlaSymb->text(), QStringLiteral("KOWAL"));
    EXPECT_EQ(editor.PlaNazwa->text(), QStringLiteral("Kowalski Jan"));
}

TEST_F(InvoiceEditorTest, AnEventAndAPhraseTypedAreTakenAtOnceOrChosenFromTheirLists)
{
    ledger::BusinessEvents events(program);
    // USL belongs to column 8 and TOW to column 10.
    events.add({QStringLiteral("USL"), QStringLiteral("Usługi"), 8});
    events.add({QStringLiteral("TOW"), QStringLiteral("Zakup towaru"), 10});
    Phrases(program).add({QStringLiteral("P14"), QStringLiteral("Przelew 14 dni")});

    TFoFaktEdit editor(program, newDraft());
    QStringList eventsAsked, phrasesAsked;
    editor.chooseEvent = [&](const QString& code) {
        eventsAsked << code;
        return std::optional<ledger::SelectedEvent>();
    };
    editor.choosePhrase = [&](const QString& text) {
        phrasesAsked << text;
        return std::optional<SelectedPhrase>();
    };
    editor.show();
    typeText(editor.ZdarzKod, QStringLiteral("usl"));
    // A typed code that matches exactly is taken at once. It fills the description and the column
    // 8 without asking the list.
    EXPECT_TRUE(editor.ZdarzKodExit());
    EXPECT_EQ(editor.ZdarzOpis->text(), QStringLiteral("Usługi"));
    EXPECT_EQ(editor.ComboBox2->currentText(), QStringLiteral("8"));
    EXPECT_TRUE(eventsAsked.isEmpty());

    retype(editor.ZdarzKod, QStringLiteral("TOW"));
    editor.ZdarzKodExit();
    // TOW's column does not suit a sales document. It is refused with this message, the list is
    // offered with the typed code, and the column stays 8.
    EXPECT_EQ(messages().last(), QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru sprzedaży"));
    EXPECT_EQ(eventsAsked, QStringList{QStringLiteral("TOW")});
    EXPECT_EQ(editor.ComboBox2->currentText(), QStringLiteral("8"));

    typeText(editor.Formulka, QStringLiteral("p14"));
    // p14 matches P14 exactly, so no list is asked for.
    editor.FormulkaExit();
    EXPECT_TRUE(phrasesAsked.isEmpty());
    retype(editor.Formulka, QStringLiteral("P1"));
    editor.FormulkaExit();
    // P1 matches no phrase, so the phrase list is asked with the typed text.
    EXPECT_EQ(phrasesAsked, QStringList{QStringLiteral("P1")});
    EXPECT_EQ(editor.Formulka->text(), QStringLiteral("P1")); // cancelled: the field keeps what was typed
}

TEST_F(InvoiceEditorTest, TabGoesThroughTheFieldsInTheOrderAnInvoiceIsTyped)
{
    TFoFaktEdit editor(program, newDraft());
    editor.show();
    editor.activateWindow();
    // Tab order can only be walked while the editor is the active window, which starts with focus
    // on the series field.
    ASSERT_TRUE(waitUntil([&] { return editor.isActiveWindow(); }));
    ASSERT_TRUE(editor.ID->hasFocus());
    EXPECT_EQ(tabWalk(10), (QStringList{"ID", "NrFa", "DataWyst", "DataSprz", "OdbNIP", "OdbSymb", "OdbNazwa", "OdbNazwa2",
                                        "OdbAdres", "ButPlat"}));
}
