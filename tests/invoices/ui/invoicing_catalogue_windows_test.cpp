// The product list with its dialog and statistics, the phrase list with its dialog, and the
// invoicing parameters dialog, worked as a user works them; and the main window's three entries
// that open them.

#include "invoices/invoice_fixture.h"
#include "invoices/invoicing_parameters.h"
#include "invoices/phrases.h"
#include "invoices/products.h"
#include "invoices/ui/invoicing_parameters_dialog.h"
#include "invoices/ui/phrase_windows.h"
#include "invoices/ui/product_windows.h"
#include "mainwindow/main_window.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace invoices;
using invoices::ui::TFoAsort;
using invoices::ui::TFoAsortEdit;
using invoices::ui::TFoFormulki;
using invoices::ui::TFoFormulkiEdit;
using invoices::ui::TFoParamFakt;

namespace {

// The fixture records messages and reads the invoicing parameters file straight from the company
// folder. writeDefaultParameters stores a default file so that a list window opens without first
// asking for parameters.
class InvoicingWindows : public InvoiceTest {
protected:
    MessageRecorder recorder;

    QString folder() const { return const_cast<InvoicingWindows*>(this)->program.state().CompanyFolder; }
    // A missing file gives an empty array, so isEmpty() checks cover a file that is missing or
    // empty.
    QByteArray parametersFile() const
    {
        QFile f(invoicingParametersPath(folder()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Without this file, showing the product list first opens the parameters dialog, as the
    // product test shows.
    void writeDefaultParameters() { ASSERT_TRUE(writeInvoicingParameters(folder(), {}).isEmpty()); }
    // Gives an empty string when no message was shown, so comparisons fail rather than read past
    // the end.
    QString lastMessage() const { return recorder.shown.empty() ? QString() : recorder.shown.back().text; }
};

} // namespace

TEST_F(InvoicingWindows, TheParametersDialogCreatesAMissingFileAndSavesWhatItShows)
{
    {
        // The scope destroys the first dialog before its file is checked and a second dialog
        // opens.
        TFoParamFakt dialog(folder());
        dialog.show();
        checkOpeningSize(&dialog, QStringLiteral("invoicing_parameters"));
        // ButOK stays disabled until something shown changes. ButAN still writes a missing file,
        // with the defaults.
        EXPECT_FALSE(dialog.ButOK->isEnabled());
        EXPECT_FALSE(dialog.ParamNadOdz->isVisible());
        EXPECT_TRUE(dialog.ParamNadRaz->isChecked());
        EXPECT_EQ(dialog.ParamNadRazIle->value(), 2);
        dialog.ButAN->click();
    }
    // The default file has ten lines, ending with the imprint "NadRaz", count 2 and 0.
    EXPECT_EQ(parametersFile(), QByteArray("NETTO\n\n\nZapNie\nDruNie\n\nVATTak\nNadRaz\n2\n0\n"));

    TFoParamFakt dialog(folder());
    dialog.show();
    dialog.ParamNadBez->click();
    EXPECT_TRUE(dialog.ParamNadBezIle->isVisible());
    EXPECT_FALSE(dialog.ParamNadRazIle->isVisible());
    // A mode the file does not hold shows its count at creation.
    EXPECT_EQ(dialog.ParamNadBezIle->value(), 2);
    EXPECT_EQ(dialog.ParamNadOdzIleO->value(), 1);
    EXPECT_EQ(dialog.ParamNadOdzIleK->value(), 1);
    dialog.ParamNadBezIle->setValue(3);
    dialog.ParamZap->click();
    dialog.Brutto->click();
    typeText(dialog.ParamNaz, QStringLiteral("Jan Łęcki"));
    // Typing the name is a change, which enables ButOK.
    ASSERT_TRUE(dialog.ButOK->isEnabled());
    dialog.ButOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const InvoicingParameters saved = readInvoicingParameters(folder()).parameters;
    // The lines saved are the ones the dialog showed: "BRUTTO", the typed name, "ZapTak", and
    // "NadBez" with 3.
    EXPECT_EQ(saved.lines(), (QStringList{"BRUTTO", "Jan Łęcki", "", "ZapTak", "DruNie", "", "VATTak", "NadBez", "3", "0"}));
}

TEST_F(InvoicingWindows, ADamagedParametersFileIsShownWithItsMessageAndKept)
{
    {
        QFile f(invoicingParametersPath(folder()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is two lines out of ten.
        f.write("BRUTTO\nAnna\n");
    }
    TFoParamFakt dialog(folder());
    dialog.show();
    // The message gives the count read against the count expected ("2 z 10").
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("ma 2 z 10 wierszy"))) << lastMessage().toStdString();
    EXPECT_TRUE(dialog.Brutto->isChecked());
    EXPECT_EQ(dialog.ParamNaz->text(), QStringLiteral("Anna"));
    dialog.ButAN->click();
    // Closing with ButAN leaves the damaged file byte for byte as it was.
    EXPECT_EQ(parametersFile(), QByteArray("BRUTTO\nAnna\n"));
}

TEST_F(InvoicingWindows, AProductIsAddedInTheDialogWithItsGrossPriceComputed)
{
    TFoAsort list(program);
    // The missing parameters file is made first, with its dialog.
    driveModal<TFoParamFakt>([&] { list.show(); }, [&](TFoParamFakt& dialog) { dialog.ButAN->click(); });
    EXPECT_FALSE(parametersFile().isEmpty());
    checkOpeningSize(&list, QStringLiteral("product_list"));
    driveModal<TFoAsortEdit>([&] { list.ButDopisz->click(); }, [&](TFoAsortEdit& edit) {
        checkOpeningSize(&edit, QStringLiteral("product_dialog"));
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Katalog towarów/usług - zakładanie"));
        // BitBtn7 fills Wyr with "SYMBOL", which is then retyped.
        edit.BitBtn7->click();
        EXPECT_EQ(edit.Wyr->text(), QStringLiteral("SYMBOL"));
        retype(edit.Wyr, QStringLiteral("sruba"));
        edit.Naz->setPlainText(QStringLiteral("Śruba M8"));
        // Cde is derived and read-only: 10,00 typed into Ces gives 12,20, that is 10,00 plus 22%.
        retype(edit.Ces, QStringLiteral("10,00"));
        EXPECT_EQ(edit.Cde->text(), QStringLiteral("12,20"));
        EXPECT_TRUE(edit.Cde->isReadOnly());
        edit.ButOK->click();
    });
    ASSERT_EQ(list.DBGrid1->rowCount(), 1);
    // The typed "sruba" is stored upper-cased, and column 5 shows the price with "zł".
    EXPECT_EQ(list.DBGrid1->item(0, 0)->text(), QStringLiteral("SRUBA"));
    EXPECT_EQ(list.DBGrid1->item(0, 5)->text(), QStringLiteral("12,20zł"));
    EXPECT_EQ(Products(program).find(QStringLiteral("SRUBA"))->money(QStringLiteral("BCde")), zl("12.20"));

    // A new product starts as a copy of the current one; unchanged, its symbol is refused.
    driveModal<TFoAsortEdit>([&] { list.ButDopisz->click(); }, [&](TFoAsortEdit& edit) {
        EXPECT_EQ(edit.Wyr->text(), QStringLiteral("SRUBA"));
        // The new product copies SRUBA, so its symbol is a duplicate: the dialog stays open with a
        // message until ButAN.
        edit.ButOK->click();
        EXPECT_TRUE(edit.isVisible());
        EXPECT_EQ(lastMessage(), QStringLiteral("W katalogu istnieje już towar/usługa o podanym symbolu. Musisz podać inny symbol"));
        edit.ButAN->click();
    });
    // A change cannot touch the symbol.
    driveModal<TFoAsortEdit>([&] { list.ButZmien->click(); }, [&](TFoAsortEdit& edit) {
        // When changing a product, both the symbol field and BitBtn7 are disabled.
        EXPECT_FALSE(edit.Wyr->isEnabled());
        EXPECT_FALSE(edit.BitBtn7->isEnabled());
        edit.ButAN->click();
    });
}

TEST_F(InvoicingWindows, TheStatisticsPanelShowsTheMonthsAndTheirAveragePrices)
{
    store::Record p(store::findTable(ProductTable));
    p.setText(QStringLiteral("BWyr"), QStringLiteral("SRUBA"));
    p.setText(QStringLiteral("BPodatek"), QStringLiteral("22"));
    p.setText(QStringLiteral("BWylicz"), QStringLiteral("B"));
    Products products(program);
    products.add(p);
    // Month 3 records 30 for a quantity of 3, and month 4 records 5 for a quantity of 0.
    products.UpdateProductStatistics(QStringLiteral("SRUBA"), 3, true, zl("30"), Quantity::whole(3), true, true);
    products.UpdateProductStatistics(QStringLiteral("SRUBA"), 4, true, zl("5"), Quantity::fromUnits(0), true, true);
    writeDefaultParameters();
    TFoAsort list(program);
    list.show();
    // Index 2 shows month 3: 30,00 over 3 gives an average of 10,00, from 1 operation.
    EXPECT_EQ(list.Wartosc[2]->text(), QStringLiteral("30,00zł"));
    EXPECT_EQ(list.Ilosc[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(list.Cena[2]->text(), QStringLiteral("10,00zł"));
    EXPECT_EQ(list.Operacje[2]->text(), QStringLiteral("1"));
    EXPECT_EQ(list.Cena[3]->text(), QString()); // no quantity, no average
    // Index 12 sums the months: 30 + 5 = 35,00 over 2 operations.
    EXPECT_EQ(list.Wartosc[12]->text(), QStringLiteral("35,00zł"));
    EXPECT_EQ(list.Operacje[12]->text(), QStringLiteral("2"));
}

TEST_F(InvoicingWindows, TheReservedProductCannotBeDeleted)
{
    Products(program).add([] {
        store::Record p(store::findTable(ProductTable));
        p.setText(QStringLiteral("BPodatek"), QStringLiteral("ZW"));
        p.setText(QStringLiteral("BWylicz"), QStringLiteral("B"));
        return p;
    }());
    writeDefaultParameters();
    TFoAsort list(program);
    list.show();
    // A Yes is queued for the confirmation, so the refusal comes from the product's reservation
    // and not from the answer.
    recorder.answers.push_back(QMessageBox::Yes);
    list.ButUsun->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Ta pozycja zarezerwowana jest dla innych, nieopisanych w katalogu towarów/usług. "
        "Kasowanie niemożliwe !!!"));
    // The row is still there after the refusal.
    EXPECT_EQ(list.DBGrid1->rowCount(), 1);
}

TEST_F(InvoicingWindows, PhrasesAreAddedAndAnotherPhrasesSymbolIsRefused)
{
    Phrases(program).add({QStringLiteral("GOT"), QStringLiteral("Gotówka")});
    TFoFormulki list(program);
    list.show();
    checkOpeningSize(&list, QStringLiteral("phrase_list"));
    driveModal<TFoFormulkiEdit>([&] { list.ButDopisz->click(); }, [&](TFoFormulkiEdit& edit) {
        checkOpeningSize(&edit, QStringLiteral("phrase_dialog"));
        EXPECT_FALSE(edit.ButOK->isEnabled());
        // Lower-case "got" still collides with the stored "GOT". The dialog keeps its text and
        // stays open.
        typeText(edit.Edit1, QStringLiteral("got"));
        edit.Edit2->setPlainText(QStringLiteral("Druga"));
        edit.ButOK->click();
        EXPECT_EQ(lastMessage(), QStringLiteral("W bazie istnieje już formułka o podanym symbolu"));
        EXPECT_TRUE(edit.isVisible());
        retype(edit.Edit1, QStringLiteral("P14"));
        edit.Edit2->setPlainText(QStringLiteral("Przelew\n14 dni"));
        edit.ButOK->click();
    });
    ASSERT_EQ(list.DBGrid1->rowCount(), 2);
    // After the add, the new phrase is current and its text shows in Tresc.
    EXPECT_EQ(list.current()->symbol, QStringLiteral("P14"));
    EXPECT_EQ(list.Tresc->toPlainText(), QStringLiteral("Przelew\n14 dni"));
    list.ButOK->click();
    // ButOK makes the current phrase the selection, and the selection carries its text.
    ASSERT_TRUE(list.selected().has_value());
    EXPECT_EQ(list.selected()->Formulka, QStringLiteral("Przelew\n14 dni"));
}

TEST_F(InvoicingWindows, TheMainWindowOpensTheThreeInvoicingEntries)
{
    mainwindow::TMainForm window(program);
    window.show();
    EXPECT_EQ(window.ProductsItem->text(), QStringLiteral("Katalog towarów/&usług"));
    EXPECT_EQ(window.PhrasesItem->text(), QStringLiteral("For&mułki do faktur"));
    EXPECT_EQ(window.InvoicingParametersItem->text(), QStringLiteral("Parametry fakturowania"));
    // The parameters entry runs first and creates the missing file, so the two lists after it open
    // without that dialog. Each dialog is parented to the main window.
    driveModal<TFoParamFakt>([&] { window.InvoicingParametersItem->trigger(); }, [&](TFoParamFakt& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &window);
        dialog.ButAN->click();
    });
    EXPECT_FALSE(parametersFile().isEmpty());
    driveModal<TFoAsort>([&] { window.ProductsItem->trigger(); }, [&](TFoAsort& list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Katalog towarów/usług - przeglądanie"));
        list.ButAN->click();
    });
    driveModal<TFoFormulki>([&] { window.PhrasesItem->trigger(); }, [&](TFoFormulki& list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Formułki do faktur - przeglądanie"));
        list.ButAN->click();
    });
}

// The Tab key goes from the search field through the buttons to the grid, the text beside it
// and the closing buttons.
TEST_F(InvoicingWindows, TheListsKeepTheirTabOrder)
{
    writeDefaultParameters();
    TFoAsort products(program);
    EXPECT_EQ(tabWalkFrom(&products, products.Edit1, 10),
              "Edit1 ButSzukaj ButDopisz ButZmien ButUsun ButParam DBGrid1 Opis ButOK ButAN");
    products.hide();
    TFoFormulki phrases(program);
    EXPECT_EQ(tabWalkFrom(&phrases, phrases.Edit1, 10),
              "Edit1 ButSzukaj ButDopisz ButZmien ButUsun DBGrid1 Tresc ButOK ButAN Edit1");
}

TEST_F(InvoicingWindows, TheImprintGroupIsWalkedWithTabAndACountChangeEnablesSaving)
{
    // The default file makes NadRaz the shown mode, so its count is the one Tab can reach.
    writeDefaultParameters();
    TFoParamFakt dialog(folder());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return dialog.isActiveWindow(); }));
    ASSERT_FALSE(dialog.ButOK->isEnabled());
    dialog.ParamSto->setFocus();
    EXPECT_EQ(tabWalk(4).join(QLatin1Char(' ')).toStdString(), "ParamSto ParamNadRaz ParamNadRazIle Netto");

    // A changed count alone is enough to enable saving.
    dialog.ParamNadRazIle->setValue(5);
    EXPECT_TRUE(dialog.ButOK->isEnabled()) << "a changed count is a change to save";
    dialog.ParamNadBez->click();
    dialog.ParamNadBez->setFocus();
    EXPECT_EQ(tabWalk(3).join(QLatin1Char(' ')).toStdString(), "ParamNadBez ParamNadBezIle Netto");
    // Choosing ParamNadBez sets Nadruk to "NadBez", and its own count takes the place of NadRaz's
    // in the Tab order.
    EXPECT_EQ(dialog.shown().Nadruk, QStringLiteral("NadBez"));
}
