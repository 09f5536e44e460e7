// An invoice typed with the keys alone, from the list's Insert to the editor's Enter, is stored
// exactly as typed: a field the cursor comes to shows its text selected, so a quantity typed over
// the proposed 1 replaces it; the grids are one Tab stop each, so Tab reaches every control of the
// editor; and Enter in the payment-term dialog's closed drop-down accepts it as it stands.

#include "invoices/invoice_details.h"
#include "invoices/invoice_list_fixture.h"
#include "invoices/products.h"
#include "invoices/ui/invoicing_window.h"
#include "invoices/ui/invoice_editor.h"
#include "invoices/ui/payment_term_editor.h"
#include "invoices/ui/invoice_item_editor.h"
#include "ledger/business_events.h"
#include "shell/ui/date_field.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>

using namespace invoices;
using invoices::ui::TFoFakt;
using invoices::ui::TFoFaktEdit;
using invoices::ui::TFoFaktPlaEdit;
using invoices::ui::TFoFaktPozEdit;

namespace {

class InvoiceKeyboard : public InvoiceListTest {
protected:
    MessageRecorder recorder;

    void SetUp() override
    {
        InvoiceListTest::SetUp();
        InvoicingParameters parameters;
        parameters.Wystawia = QStringLiteral("Jan Kowalski");
        ASSERT_TRUE(writeInvoicingParameters(program.state().CompanyFolder, parameters).isEmpty());
        ledger::BusinessEvents(program).add({QStringLiteral("SPR"), QStringLiteral("Sprzedaż towarów"), 7});
        addProduct(QStringLiteral("SRUBA"), QStringLiteral("Śruba M8"), zl("10.00"));
        addProduct(QStringLiteral("KABEL"), QStringLiteral("Kabel 3x1,5"), zl("2.50"));
        store::Record kowal = catalogues::newContractorInput();
        kowal.setText(QStringLiteral("SODB"), QStringLiteral("KOWAL"));
        kowal.setText(QStringLiteral("NAZOD"), QStringLiteral("Kowalski i S-ka"));
        kowal.setText(QStringLiteral("ZAPLAT"), QStringLiteral("przelew"));
        kowal.setInteger(QStringLiteral("DNIPLAT"), 14);
        catalogues::Contractors(program).add(kowal);
    }

    void addProduct(const QString& symbol, const QString& name, Money net)
    {
        store::Record p(store::findTable(ProductTable));
        p.setText(QStringLiteral("BWyr"), symbol);
        p.setText(QStringLiteral("BNaz"), name);
        p.setText(QStringLiteral("BJm"), QStringLiteral("SZT"));
        p.setText(QStringLiteral("BPodatek"), QStringLiteral("22"));
        p.setText(QStringLiteral("BWylicz"), QStringLiteral("B"));
        p.setMoney(QStringLiteral("BCes"), net);
        Products(program).add(p);
    }

    // Keys go where the cursor stands, as they do from a keyboard.
    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString focusName() { return focus() ? focus()->objectName() : QStringLiteral("(none)"); }
    static void press(int key)
    {
        ASSERT_NE(focus(), nullptr);
        pressKey(focus(), key);
        QApplication::processEvents();
    }
    static void type(const QString& text)
    {
        ASSERT_NE(focus(), nullptr);
        typeText(focus(), text);
    }
    static void typeAndTab(const QString& text)
    {
        type(text);
        press(Qt::Key_Tab);
    }

    // One item typed in its dialog: the product's symbol, Tab, the quantity over the proposed 1,
    // Enter.
    // After a dialog of its own has closed, the window is active again (as the window manager
    // makes it) with the cursor where the window put it.
    static void backIn(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    }

    void typeItem(const QString& symbol, const QString& quantity)
    {
        driveModal<TFoFaktPozEdit>([&] { press(Qt::Key_Insert); }, [&](TFoFaktPozEdit& item) {
            ASSERT_TRUE(waitUntil([&] { return item.isActiveWindow(); }));
            EXPECT_EQ(focus(), item.Wyr);
            typeAndTab(symbol);
            EXPECT_EQ(focus(), item.Ilosc) << focusName().toStdString();
            EXPECT_EQ(item.Ilosc->selectedText(), QStringLiteral("1"));
            type(quantity);
            EXPECT_EQ(item.Ilosc->text(), quantity);
            press(Qt::Key_Return);
            EXPECT_EQ(item.result(), QDialog::Accepted);
        });
    }
};

} // namespace

TEST_F(InvoiceKeyboard, AnInvoiceTypedWithKeysAloneIsStoredAsTyped)
{
    auto* list = new TFoFakt(program);
    list->show();
    list->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return list->isActiveWindow(); }));
    ASSERT_EQ(focus(), list->DBFaktury) << focusName().toStdString();

    driveModal<TFoFaktEdit>([&] { press(Qt::Key_Insert); }, [&](TFoFaktEdit& editor) {
        ASSERT_TRUE(waitUntil([&] { return editor.isActiveWindow(); }));
        ASSERT_EQ(focus(), editor.ID) << focusName().toStdString();
        typeAndTab(QStringLiteral("a"));
        EXPECT_EQ(focus(), editor.NrFa);
        EXPECT_EQ(editor.NrFa->selectedText(), QStringLiteral("1"));
        press(Qt::Key_Tab);
        typeAndTab(QStringLiteral("05032026"));
        EXPECT_EQ(focus(), editor.DataSprz);
        EXPECT_EQ(editor.DataSprz->text(), QStringLiteral("05.03.2026")); // the sale's date follows the issue's
        press(Qt::Key_Tab);
        EXPECT_EQ(focus(), editor.OdbNIP);
        press(Qt::Key_Tab);
        // The buyer and the payer looked up by their symbols; the lookup moves on by itself.
        typeAndTab(QStringLiteral("kowal"));
        EXPECT_EQ(focus(), editor.PlaNIP) << focusName().toStdString();
        press(Qt::Key_Tab);
        typeAndTab(QStringLiteral("kowal"));
        EXPECT_EQ(focus(), editor.ZdarzKod) << focusName().toStdString();
        typeAndTab(QStringLiteral("spr"));
        ASSERT_EQ(focus(), editor.Pozycje) << focusName().toStdString();
        EXPECT_EQ(editor.ComboBox2->currentText(), QStringLiteral("7"));

        typeItem(QStringLiteral("sruba"), QStringLiteral("2,5"));
        backIn(&editor);
        ASSERT_EQ(focus(), editor.Pozycje) << focusName().toStdString();
        typeItem(QStringLiteral("kabel"), QStringLiteral("4"));
        backIn(&editor);
        ASSERT_EQ(focus(), editor.Pozycje) << focusName().toStdString();
        ASSERT_EQ(editor.Pozycje->rowCount(), 2);
        EXPECT_EQ(editor.Stawki->item(6, 3)->text(), QStringLiteral("42,70")); // (25 + 10) × 1,22

        // Tab leaves the items grid for its buttons, the item's description and the payment terms.
        EXPECT_EQ(tabWalk(5).join(QLatin1Char(' ')).toStdString(),
                  "Pozycje ButPozDopisz ButPozZmien ButPozUsun PozycjaOpis");
        ASSERT_EQ(focus(), editor.Platnosci) << focusName().toStdString();

        // The term proposed from the payer: "przelew", the whole gross, 14 days; Enter takes it.
        driveModal<TFoFaktPlaEdit>([&] { press(Qt::Key_Insert); }, [&](TFoFaktPlaEdit& term) {
            ASSERT_TRUE(waitUntil([&] { return term.isActiveWindow(); }));
            EXPECT_EQ(focus(), term.ComboBox1);
            EXPECT_EQ(term.ComboBox1->currentText(), QStringLiteral("przelew"));
            EXPECT_EQ(term.Kwota->text(), QStringLiteral("42,70"));
            EXPECT_EQ(term.Termin->value(), 14);
            press(Qt::Key_Return);
            EXPECT_EQ(term.result(), QDialog::Accepted);
            EXPECT_EQ(term.ComboBox1->currentText(), QStringLiteral("przelew"));
        });
        ASSERT_EQ(editor.Platnosci->rowCount(), 1);
        EXPECT_EQ(editor.Platnosci->item(0, 0)->text(), QStringLiteral("przelew"));
        backIn(&editor);
        ASSERT_EQ(focus(), editor.Platnosci) << focusName().toStdString();
        // Tab goes on to OK, Anuluj and the page tabs of buyer and payer; Enter on OK saves.
        EXPECT_EQ(tabWalk(7).join(QLatin1Char(' ')).toStdString(),
                  "Platnosci ButPlaDopisz ButPlaZmien ButPlaUsun ButOK ButAN qt_tabwidget_tabbar");
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        ASSERT_EQ(focus(), editor.ButOK) << focusName().toStdString();
        press(Qt::Key_Return);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    });
    ASSERT_TRUE(recorder.shown.empty()) << recorder.shown.front().text.toStdString();

    const InvoiceNumber number{QStringLiteral("A"), 1};
    const std::optional<store::Record> header = readInvoiceHeader(program, number);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->date(QStringLiteral("BDATA")), QDate(2026, 3, 5));
    EXPECT_EQ(header->text(QStringLiteral("BODB")), QStringLiteral("KOWAL"));
    EXPECT_EQ(header->text(QStringLiteral("BPLA")), QStringLiteral("KOWAL"));
    EXPECT_EQ(header->text(QStringLiteral("BZDARZ")), QStringLiteral("SPR"));
    EXPECT_EQ(header->money(QStringLiteral("BWARTbrut")), zl("42.70"));
    const std::vector<store::Record> items = readInvoiceItems(program, number);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(itemFromRecord(items[0]).BIDENT, QStringLiteral("SRUBA"));
    EXPECT_EQ(itemFromRecord(items[0]).BIL, Quantity::fromUnits(25000));
    EXPECT_EQ(itemFromRecord(items[0]).BWARTP, zl("25.00"));
    EXPECT_EQ(itemFromRecord(items[1]).BIDENT, QStringLiteral("KABEL"));
    EXPECT_EQ(itemFromRecord(items[1]).BIL, Quantity::whole(4));
    EXPECT_EQ(itemFromRecord(items[1]).BWARTP, zl("10.00"));
    const std::vector<store::Record> terms = readPaymentTerms(program, number);
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(termFromRecord(terms[0]).Zaplat, QStringLiteral("przelew"));
    EXPECT_EQ(termFromRecord(terms[0]).DniPlat, 14);
    EXPECT_EQ(termFromRecord(terms[0]).WarPlat, zl("42.70"));
    list->close();
}

// A field reached by Tab or by the program's own move has its text selected; a click does not
// select, and coming back from another window leaves the selection as it was.
TEST_F(InvoiceKeyboard, AFieldTheCursorIsMovedToHasItsWholeTextSelected)
{
    TFoFaktPozEdit item(program, rateList());
    item.prepare(InvoiceItem{}, true);
    item.show();
    item.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return item.isActiveWindow(); }));
    item.Sww->setText(QStringLiteral("28.11"));
    item.Ces->setFocus();
    EXPECT_FALSE(item.Ces->text().isEmpty());
    EXPECT_EQ(item.Ces->selectedText(), item.Ces->text());
    press(Qt::Key_Backtab);
    ASSERT_EQ(focus(), item.Sww) << focusName().toStdString();
    EXPECT_EQ(item.Sww->selectedText(), QStringLiteral("28.11"));

    QFocusEvent click(QEvent::FocusIn, Qt::MouseFocusReason);
    item.Ilosc->deselect();
    QApplication::sendEvent(item.Ilosc, &click);
    EXPECT_FALSE(item.Ilosc->hasSelectedText());
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(item.Ilosc, &back);
    EXPECT_FALSE(item.Ilosc->hasSelectedText());
}
