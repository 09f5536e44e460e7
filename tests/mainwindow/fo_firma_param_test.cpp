// The company data window "Parametry firmy", shown offscreen, typed into and saved or cancelled.

#include "catalogues/registration_bodies.h"
#include "catalogues/tax_offices.h"
#include "mainwindow/company_data_window.h"
#include "shell/company_catalogue.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "support/message_recorder.h"
#include "support/window_rules.h"
#include "support/test_folder.h"
#include "support/window_driving.h"

#include <QCheckBox>
#include <QComboBox>
#include "shell/ui/date_field.h"
#include "support/in_unit.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using mainwindow::TFoFirmaParam;

namespace {

// Builds its own program in a fresh folder instead of using CompanyTest. SetUp adds a company to
// the catalogue and chooses it, so there is company data to show and save.
class CompanyDataWindow : public ::testing::Test {
protected:
    TestFolder folder;
    shell::Program program{folder.path()};
    MessageRecorder recorder;
    std::unique_ptr<TFoFirmaParam> window;
    // Counts emissions of the window's closed signal; each open-and-finish in a test expects one.
    int closings = 0;

    void SetUp() override
    {
        shell::CompanyCatalogue catalogue(program);
        catalogue.choose(catalogue.add());
    }
    // Each call destroys the previous window through reset and connects the new one's closed
    // signal. EXPECT is used because the function must still return a reference.
    TFoFirmaParam& open()
    {
        window = std::make_unique<TFoFirmaParam>(program);
        QObject::connect(window.get(), &TFoFirmaParam::closed, [this] { ++closings; });
        window->show();
        EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
        return *window;
    }
    // Reads the value from the saved company data, not from the window.
    QString stored(const QString& field) { return shell::readCompanyData(program).text(field); }
};

TEST_F(CompanyDataWindow, SavesTypedValuesInCapitalsCutToTheFieldAfterAChange)
{
    {
        // The current invoice number and the company password are kept by other windows; the
        // company data only carries them over.
        auto firma = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("firma"));
        // NrFakt and H are written to the firma table directly, so the save below must carry them
        // over unchanged.
        firma->edit();
        firma->buffer().setInteger(QStringLiteral("NrFakt"), 17);
        firma->buffer().setText(QStringLiteral("H"), QStringLiteral("TAJNE"));
        inUnit(*firma, [&] { firma->post(); });
    }

    TFoFirmaParam& w = open();
    // Saving is disabled until something is changed.
    EXPECT_FALSE(w.ButZapisz->isEnabled());
    EXPECT_EQ(w.Strony->currentWidget(), w.StronaAdresowa);
    EXPECT_EQ(QApplication::focusWidget(), w.edit(QStringLiteral("Nazwa")));
    EXPECT_EQ(w.ParUS->text(), QStringLiteral("Kliknij tutaj aby wybrać lub dopisać urząd skarbowy"));

    // 25 characters; the saved value keeps only the first 20.
    const QString phone = QStringLiteral("0123456789012345678901234");
    typeText(w.edit(QStringLiteral("Telefon")), phone);
    EXPECT_TRUE(w.ButZapisz->isEnabled());
    typeText(w.edit(QStringLiteral("Nazwa")), QStringLiteral("sklep"));
    // Letters typed into the name appear in capitals.
    EXPECT_EQ(w.edit(QStringLiteral("Nazwa"))->text(), QStringLiteral("SKLEP"));
    typeText(w.edit(QStringLiteral("Email")), QStringLiteral("a@b.pl"));
    // "00950" is saved with the mask's hyphen, as "00-950"; the untouched Kod field is saved as
    // its blank mask, "  -   ".
    typeText(w.edit(QStringLiteral("KodProw")), QStringLiteral("00950"));
    w.ParVAT->setChecked(true);
    w.ButZapisz->click();

    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(stored(QStringLiteral("Telefon")), phone.left(20));
    EXPECT_EQ(stored(QStringLiteral("Nazwa")), QStringLiteral("SKLEP"));
    EXPECT_EQ(stored(QStringLiteral("Email")), QStringLiteral("a@b.pl"));
    EXPECT_EQ(stored(QStringLiteral("KodProw")), QStringLiteral("00-950"));
    EXPECT_EQ(stored(QStringLiteral("Kod")), QStringLiteral("  -   "));
    EXPECT_EQ(shell::readCompanyData(program).integer(QStringLiteral("NrFakt")), 17);
    EXPECT_EQ(stored(QStringLiteral("H")), QStringLiteral("TAJNE"));
    EXPECT_TRUE(program.companyRecord().boolean(QStringLiteral("VAT")));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(CompanyDataWindow, CancelDiscardsWhatWasTypedAndKeepsTheFlags)
{
    store::Record seeded = program.companyRecord();
    seeded.setText(QStringLiteral("Nazwa"), QStringLiteral("STARA"));
    shell::saveCompanyData(program, seeded);

    TFoFirmaParam& w = open();
    EXPECT_EQ(w.edit(QStringLiteral("Nazwa"))->text(), QStringLiteral("STARA"));
    retype(w.edit(QStringLiteral("Nazwa")), QStringLiteral("nowa"));
    w.ParVAT->setChecked(true);
    w.ButAnuluj->click();

    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(closings, 1);
    // After Anuluj, the fields show the stored values again and the VAT flag is back to unchecked.
    EXPECT_EQ(w.edit(QStringLiteral("Nazwa"))->text(), QStringLiteral("STARA"));
    EXPECT_FALSE(w.ParVAT->isChecked());
    EXPECT_EQ(stored(QStringLiteral("Nazwa")), QStringLiteral("STARA"));
    EXPECT_FALSE(program.companyRecord().boolean(QStringLiteral("VAT")));
}

TEST_F(CompanyDataWindow, CopiesThePlaceOfBusinessToTheSeatAndFocusesEachPage)
{
    TFoFirmaParam& w = open();
    // ButPrzepisz copies the province, town (in capitals), post box and postal code from the place
    // of business to the seat; Kod is checked only after saving.
    w.ParWojProw->setEditText(QStringLiteral("MAZOWIECKIE"));
    typeText(w.edit(QStringLiteral("MiejsceProw")), QStringLiteral("warszawa"));
    typeText(w.edit(QStringLiteral("KodProw")), QStringLiteral("00950"));
    typeText(w.edit(QStringLiteral("SkrytkaProw")), QStringLiteral("12"));
    w.ButPrzepisz->click();
    EXPECT_EQ(w.ParWoj->currentText(), QStringLiteral("MAZOWIECKIE"));
    EXPECT_EQ(w.edit(QStringLiteral("Miejsce"))->text(), QStringLiteral("WARSZAWA"));
    EXPECT_EQ(w.edit(QStringLiteral("Skrytka"))->text(), QStringLiteral("12"));
    w.ButZapisz->click();
    EXPECT_EQ(stored(QStringLiteral("Kod")), QStringLiteral("00-950"));
    EXPECT_EQ(stored(QStringLiteral("Wojewod")), QStringLiteral("MAZOWIECKIE"));

    // Each page, when shown, must put focus on the field paired with it here.
    TFoFirmaParam& again = open();
    const std::vector<std::pair<QWidget*, QWidget*>> pages = {
        {again.StronaRejestracja, static_cast<QWidget*>(again.ParDataRej)},
        {again.StronaBank, static_cast<QWidget*>(again.edit(QStringLiteral("Bank")))},
        {again.StronaStatystyka, static_cast<QWidget*>(again.edit(QStringLiteral("RodzDzial")))},
        {again.StronaUrzad, static_cast<QWidget*>(again.edit(QStringLiteral("NIP")))},
        {again.StronaAdresowa, static_cast<QWidget*>(again.edit(QStringLiteral("Nazwa")))},
    };
    for (const auto& [page, focused] : pages) {
        again.Strony->setCurrentWidget(page);
        EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == focused; }))
            << again.Strony->tabText(again.Strony->indexOf(page)).toStdString();
    }
}

TEST_F(CompanyDataWindow, CatalogueButtonsTakeTheChoiceAndKeepTheOldOneWhenNothingIsChosen)
{
    catalogues::TaxOffices offices(program);
    catalogues::TaxOfficeInput radom = catalogues::newTaxOfficeInput();
    radom.town = QStringLiteral("RADOM");
    radom.name = QStringLiteral("US RADOM");
    radom.postalCode = QStringLiteral("26-600");
    offices.add(radom);
    store::Record seeded = program.companyRecord();
    // A tax office code that matches no office in the catalogue; the button showing it keeps its
    // prompt text.
    seeded.setText(QStringLiteral("USkodProw"), QStringLiteral("99-999")); // no longer in the catalogue
    shell::saveCompanyData(program, seeded);

    TFoFirmaParam& w = open();
    std::optional<catalogues::SelectedTaxOffice> answer = catalogues::SelectedTaxOffice{
        QStringLiteral("RADOM"), QStringLiteral("US RADOM"), QStringLiteral("26-600")};
    QString askedWith = QStringLiteral("-");
    // Stands in for the catalogue window: it records the code it was asked with and returns
    // `answer`. askedWith starts as "-" so that a call with an empty code can be told apart from
    // no call.
    w.chooseTaxOffice = [&](QWidget*, const QString& code) {
        askedWith = code;
        return answer;
    };
    w.chooseRegistrationBody = [](QWidget*) {
        return std::optional<catalogues::SelectedRegistrationBody>{{QStringLiteral("SĄD"), QStringLiteral("KRS")}};
    };
    w.ParUS->click();
    // USkod was never stored, so the choice starts from an empty code.
    EXPECT_EQ(askedWith, QString());
    EXPECT_EQ(w.ParUS->text(), QStringLiteral("RADOM - US RADOM"));
    EXPECT_TRUE(w.ButZapisz->isEnabled());
    // An empty answer leaves USkodProw at 99-999, which is saved unchanged, and the button keeps
    // its prompt text.
    answer.reset(); // "&Anuluj" in the list
    w.ParUSProw->click();
    EXPECT_EQ(askedWith, QStringLiteral("99-999"));
    EXPECT_EQ(w.ParUSProw->text(), QStringLiteral("Kliknij tutaj aby wybrać lub dopisać urząd skarbowy"));
    w.ParUM->click();
    EXPECT_EQ(w.ParUM->text(), QStringLiteral("SĄD - KRS"));
    w.ButZapisz->click();

    EXPECT_EQ(stored(QStringLiteral("USkod")), QStringLiteral("26-600"));
    EXPECT_EQ(stored(QStringLiteral("USkodProw")), QStringLiteral("99-999"));
    EXPECT_EQ(stored(QStringLiteral("Organ")), QStringLiteral("SĄD"));
    EXPECT_EQ(stored(QStringLiteral("Rejestr")), QStringLiteral("KRS"));
    // A reopened window describes the saved code 26-600 by the office's town and name.
    EXPECT_EQ(open().ParUS->text(), QStringLiteral("RADOM - US RADOM"));
}

} // namespace

// Six Ctrl+Tab presses go through all six pages and come back to the first; Ctrl+Shift+Backtab
// from the first page goes to the last, StronaInne.
TEST_F(CompanyDataWindow, CtrlTabTurnsThroughAllSixPagesAndEnterSaves)
{
    TFoFirmaParam& w = open();
    checkOpeningSize(&w, QStringLiteral("company_data"));
    ASSERT_EQ(w.Strony->count(), 6);
    QStringList seen;
    for (int i = 0; i < 6; ++i) {
        seen << w.Strony->tabText(w.Strony->currentIndex());
        // The shortcut goes to whichever widget has focus, since each page change moves the focus.
        pressShortcut(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
    }
    EXPECT_EQ(seen, (QStringList{"Dane adresowe", "Dane rejestracyjne firmy", "Urząd Skarbowy", "Urząd Statystyczny",
                                 "Bank", "Inne dane"}));
    EXPECT_EQ(w.Strony->currentWidget(), w.StronaAdresowa); // round to the first page again
    pressShortcut(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(w.Strony->currentWidget(), w.StronaInne);

    // The registration date is one Tab stop that takes the date typed over it; Enter saves.
    w.Strony->setCurrentWidget(w.StronaRejestracja);
    ASSERT_TRUE(waitUntil([&] { return w.ParDataRej->hasFocus(); }));
    pressKey(w.ParDataRej, Qt::Key_Home);
    // Digits typed after Home replace the whole date, giving 14.03.2003; Enter then saves and
    // closes the window.
    typeText(w.ParDataRej, QStringLiteral("14032003"));
    pressKey(w.ParDataRej, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(shell::readCompanyData(program).date(QStringLiteral("DataRej")), QDate(2003, 3, 14));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(CompanyDataWindow, EmptyDatesStayEmptyAndTypedDatesAreKept)
{
    TFoFirmaParam& w = open();
    typeText(w.edit(QStringLiteral("Telefon")), QStringLiteral("123"));
    w.ButZapisz->click();
    // Saving other fields does not put a date where there was none.
    EXPECT_TRUE(shell::readCompanyData(program).isNull(QStringLiteral("DataRej")));
    EXPECT_TRUE(shell::readCompanyData(program).isNull(QStringLiteral("DataRozp")));

    TFoFirmaParam& again = open();
    // Setting only DataRej saves it and still leaves DataRozp null.
    again.ParDataRej->setDate(QDate(2003, 3, 14));
    again.ButZapisz->click();
    EXPECT_EQ(shell::readCompanyData(program).date(QStringLiteral("DataRej")), QDate(2003, 3, 14));
    EXPECT_TRUE(shell::readCompanyData(program).isNull(QStringLiteral("DataRozp")));
}
