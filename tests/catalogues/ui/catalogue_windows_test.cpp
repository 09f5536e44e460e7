// The tax office and registration body lists and their edit dialogs, offscreen: positioning on a
// postal code, choosing or not, adding with the duplicate checks, deleting after the question,
// and the company data window's buttons opening the lists.

#include "catalogues/registration_bodies.h"
#include "catalogues/tax_offices.h"
#include "catalogues/ui/registration_body_windows.h"
#include "catalogues/ui/tax_office_windows.h"
#include "mainwindow/company_data_window.h"
#include "shell/company_catalogue.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "support/message_recorder.h"
#include "support/test_folder.h"
#include "support/window_driving.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using catalogues::ui::TOrgany;
using catalogues::ui::TOrganyEdit;
using catalogues::ui::TUrzedy;
using catalogues::ui::TUrzedyEdit;
using shell::ui::MessageIcon;

namespace {

// Each test starts with three offices in a fresh folder.
class CatalogueWindows : public ::testing::Test {
protected:
    TestFolder folder;
    shell::Program program{folder.path()};
    catalogues::TaxOffices offices{program};
    catalogues::RegistrationBodies bodies{program};
    MessageRecorder recorder;

    void SetUp() override
    {
        // In town order the rows are KRAKÓW, ŁÓDŹ, RADOM. In code order they are 26-600 (RADOM),
        // 31-000 (KRAKÓW), 90-001 (ŁÓDŹ).
        for (const auto& [town, code] : {std::pair{"RADOM", "26-600"}, {"KRAKÓW", "31-000"}, {"ŁÓDŹ", "90-001"}}) {
            catalogues::TaxOfficeInput in = catalogues::newTaxOfficeInput();
            in.town = QString::fromUtf8(town);
            in.postalCode = QString::fromLatin1(code);
            in.name = QStringLiteral("US ") + in.town;
            offices.add(in);
        }
    }
    // Column 1 of the grid holds the postal code of the current row.
    static QString currentCode(const TUrzedy& list)
    {
        return list.DBGrid1->item(list.DBGrid1->currentRow(), 1)->text();
    }
};

TEST_F(CatalogueWindows, TaxOfficeListOpensOnThePostalCodeAndHandsBackTheChoiceOrNothing)
{
    TUrzedy list(program);
    // The order and the search text are set before show, and showing positions the grid on them.
    list.WyborIndeksu->setCurrentText(QStringLiteral("Kod pocztowy"));
    list.Edit1->setText(QStringLiteral("31-000"));
    list.show();
    EXPECT_EQ(list.DBGrid1->rowCount(), 3);
    EXPECT_EQ(list.DBGrid1->item(0, 1)->text(), QStringLiteral("26-600")); // postal code order
    EXPECT_EQ(currentCode(list), QStringLiteral("31-000"));
    // The panel shows the code and the town of the current office.
    EXPECT_EQ(list.PanelMiejscowosc->text(), QStringLiteral("31-000 KRAKÓW"));
    // OK accepts the dialog and fills selected with the current office.
    list.ButOKClick();
    EXPECT_EQ(list.result(), QDialog::Accepted);
    ASSERT_TRUE(list.selected().has_value());
    EXPECT_EQ(list.selected()->KOD_POCZT, QStringLiteral("31-000"));
    EXPECT_EQ(list.selected()->URZAD, QStringLiteral("US KRAKÓW"));

    // An office that is gone: the list stands on the nearest code; "&Anuluj" hands nothing back.
    list.Edit1->setText(QStringLiteral("50-000"));
    list.show();
    EXPECT_EQ(currentCode(list), QStringLiteral("90-001"));
    // Anuluj rejects the dialog and clears the choice made earlier.
    list.ButAnuluj->click();
    EXPECT_EQ(list.result(), QDialog::Rejected);
    EXPECT_FALSE(list.selected().has_value());

    // In town order ("Miejscowość") the search text is a town.
    list.WyborIndeksu->setCurrentText(QStringLiteral("Miejscowość"));
    // In town order "R" falls after KRAKÓW and ŁÓDŹ and lands on RADOM, whose code is 26-600.
    list.Edit1->setText(QStringLiteral("R"));
    list.show();
    EXPECT_EQ(list.DBGrid1->item(0, 0)->text(), QStringLiteral("KRAKÓW"));
    EXPECT_EQ(currentCode(list), QStringLiteral("26-600"));
    list.reject();
}

TEST_F(CatalogueWindows, AddingAnOfficeRefusesATakenCodeUntilItIsChanged)
{
    TUrzedy list(program);
    list.show();
    // Adding opens the editor in "zakładanie" mode with bank name NBP and focus on the postal
    // code.
    driveModal<TUrzedyEdit>([&] { list.ButDopiszClick(); }, [&](TUrzedyEdit& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Urzędy Skarbowe - zakładanie"));
        EXPECT_EQ(editor.Edit6->text(), QStringLiteral("NBP"));
        EXPECT_EQ(editor.focusWidget(), editor.MaskEdit3);
        // The mask turns "26600" into 26-600, a code RADOM already holds.
        typeText(editor.MaskEdit3, QStringLiteral("26600"));
        typeText(editor.Edit1, QStringLiteral("tarnów"));
        typeText(editor.ParLKVAT, QStringLiteral("12"));
        editor.ParLKVAT->setFocus();
        // OK is refused with a critical "Błąd" box, the editor stays open, and focus goes back to
        // the code field even though ParLKVAT held it.
        editor.ButOK->click();
        EXPECT_TRUE(editor.isVisible());
        ASSERT_FALSE(recorder.shown.empty());
        EXPECT_EQ(recorder.shown.back().text, QStringLiteral("W bazie istnieje już Urząd o podanym kodzie pocztowym. Kod musi być unikalny"));
        EXPECT_EQ(recorder.shown.back().caption, QStringLiteral("Błąd"));
        EXPECT_EQ(recorder.shown.back().icon, MessageIcon::Critical);
        EXPECT_EQ(editor.focusWidget(), editor.MaskEdit3);
        // With the cursor at the start, the new digits give 33-100, a code nobody holds, so OK
        // closes the editor.
        editor.MaskEdit3->setCursorPosition(0);
        typeText(editor.MaskEdit3, QStringLiteral("33100"));
        editor.ButOK->click();
        EXPECT_FALSE(editor.isVisible());
    });
    const std::optional<store::Record> added = offices.findByPostalCode(QStringLiteral("33-100"));
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->text(QStringLiteral("MIEJSC_US")), QStringLiteral("TARNÓW"));
    // The stored office has its town capitalised and BANK composed as in the catalogue: NBP padded
    // to 28 characters plus "12".
    EXPECT_EQ(added->text(QStringLiteral("BANK")), QStringLiteral("NBP") + QString(25, QLatin1Char(' ')) + QStringLiteral("12"));
    // After adding, the list stands on the new office, and the grid has four rows.
    EXPECT_EQ(currentCode(list), QStringLiteral("33-100"));
    EXPECT_EQ(list.DBGrid1->rowCount(), 4);

    // Deleting asks first; "no" keeps the office.
    recorder.answers = {QMessageBox::No, QMessageBox::Yes};
    // The question defaults to No, and answering No keeps all four offices.
    list.ButUsunClick();
    EXPECT_EQ(offices.list().size(), 4u);
    EXPECT_EQ(recorder.shown.back().text, QStringLiteral("Usunąć wybrany zapis"));
    EXPECT_EQ(recorder.shown.back().defaultButton, QMessageBox::No);
    // The second delete is answered Yes and removes the current office, 33-100.
    list.ButUsunClick();
    EXPECT_FALSE(offices.findByPostalCode(QStringLiteral("33-100")).has_value());
    list.reject();
}

TEST_F(CatalogueWindows, RegistrationBodyListRefusesADuplicatePairAndHandsBackTheChoice)
{
    bodies.add(QStringLiteral("SĄD REJONOWY"), QStringLiteral("KRS"));
    TOrgany list(program);
    list.show();
    // The typed pair is capitalised before the check, so "sąd rejonowy"/"krs" collides with the
    // stored pair. Focus goes back to the name field, Edit1.
    driveModal<TOrganyEdit>([&] { list.ButDopiszClick(); }, [&](TOrganyEdit& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Organy Rejestrowe - zakładanie"));
        typeText(editor.Edit1, QStringLiteral("sąd rejonowy"));
        typeText(editor.Edit2, QStringLiteral("krs"));
        editor.Edit2->setFocus();
        editor.ButOK->click();
        EXPECT_TRUE(editor.isVisible());
        ASSERT_FALSE(recorder.shown.empty());
        EXPECT_EQ(recorder.shown.back().text, QStringLiteral("W bazie istnieje już Organ o podanych parametrach"));
        EXPECT_EQ(editor.focusWidget(), editor.Edit1);
        // Changing only the register makes a new pair, which is accepted.
        retype(editor.Edit2, QStringLiteral("rejestr zastawów"));
        editor.ButOK->click();
        EXPECT_FALSE(editor.isVisible());
    });
    ASSERT_EQ(list.DBGrid1->rowCount(), 2);
    // The list stands on the new row. Column 1 shows its register in capitals.
    EXPECT_EQ(list.DBGrid1->item(list.DBGrid1->currentRow(), 1)->text(), QStringLiteral("REJESTR ZASTAWÓW"));
    list.ButOKClick();
    ASSERT_TRUE(list.selected().has_value());
    EXPECT_EQ(list.selected()->Nazwa_Rej, QStringLiteral("REJESTR ZASTAWÓW"));
    // Showing the list again and cancelling clears the earlier selection.
    list.show();
    list.ButAnuluj->click();
    EXPECT_FALSE(list.selected().has_value());
}

TEST_F(CatalogueWindows, CompanyDataWindowPicksAnOfficeThroughTheList)
{
    shell::CompanyCatalogue catalogue(program);
    // Creates a company and makes it the current one, then stores 90-001 as its tax office code.
    catalogue.choose(catalogue.add());
    store::Record seeded = program.companyRecord();
    seeded.setText(QStringLiteral("USkod"), QStringLiteral("90-001"));
    shell::saveCompanyData(program, seeded);

    mainwindow::TFoFirmaParam window(program);
    window.show();
    // The button shows the office for the stored code as town, dash, office name.
    EXPECT_EQ(window.ParUS->text(), QStringLiteral("ŁÓDŹ - US ŁÓDŹ"));
    driveModal<TUrzedy>([&] { window.ParUSClick(); }, [&](TUrzedy& list) {
        EXPECT_EQ(currentCode(list), QStringLiteral("90-001"));
        // Row 0 in town order is KRAKÓW. The choice shown afterwards is RADOM, so the grid here is
        // listed by postal code, where 26-600 comes first.
        list.DBGrid1->setCurrentCell(0, 0);
        list.ButOKClick();
    });
    EXPECT_EQ(window.ParUS->text(), QStringLiteral("RADOM - US RADOM"));
    // Reopening stands on the new choice, 26-600. Cancelling leaves the button as it was.
    driveModal<TUrzedy>([&] { window.ParUSClick(); }, [&](TUrzedy& list) {
        EXPECT_EQ(currentCode(list), QStringLiteral("26-600"));
        list.ButAnuluj->click();
    });
    EXPECT_EQ(window.ParUS->text(), QStringLiteral("RADOM - US RADOM"));
    // Saving writes the chosen office's code into the company data.
    window.ButZapisz->click();
    EXPECT_EQ(shell::readCompanyData(program).text(QStringLiteral("USkod")), QStringLiteral("26-600"));
}

} // namespace
