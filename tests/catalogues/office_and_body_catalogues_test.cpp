// The tax office and registration body catalogues: the unique postal code and body pair, the bank
// field composed of the bank's name and the VAT check digits, capitals, deleting.

#include "catalogues/registration_bodies.h"
#include "catalogues/tax_offices.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

using catalogues::TaxOfficeInput;
using shell::CatalogueRefusal;

namespace {

// The exact texts of the two refusals. The tests compare them character for character, including
// the Polish letters.
const QString duplicatePostalCodeText =
    QStringLiteral("W bazie istnieje już Urząd o podanym kodzie pocztowym. Kod musi być unikalny");
const QString duplicateBodyText =
    QStringLiteral("W bazie istnieje już Organ o podanych parametrach");

// Starts from newTaxOfficeInput, so the defaults (such as the bank name NBP) are kept. Only town,
// postal code and name are set.
TaxOfficeInput office(const QString& town, const QString& code, const QString& name = QStringLiteral("us"))
{
    TaxOfficeInput input = catalogues::newTaxOfficeInput();
    input.town = town;
    input.postalCode = code;
    input.name = name;
    return input;
}

// Runs the action and returns the message of the CatalogueRefusal it throws, after checking that
// the refusal is an error captioned "Błąd". If nothing is thrown it returns an empty QString, so a
// comparison with the expected text fails.
QString refusalOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CatalogueRefusal& refusal) {
        EXPECT_EQ(refusal.caption(), QStringLiteral("Błąd"));
        EXPECT_EQ(refusal.kind(), CatalogueRefusal::Kind::Error);
        return refusal.message();
    }
    return QString();
}

// Members are built in declaration order: the temporary folder, then the program opened on it,
// then both catalogues on that program.
class CataloguesTest : public ::testing::Test {
protected:
    TestFolder folder;
    shell::Program program{folder.path()};
    catalogues::TaxOffices offices{program};
    catalogues::RegistrationBodies bodies{program};
};

TEST_F(CataloguesTest, BankFieldHoldsThePaddedNameAndTheVatCheckDigits)
{
    // A new office starts with the bank name NBP.
    EXPECT_EQ(catalogues::newTaxOfficeInput().bankName, QStringLiteral("NBP"));

    TaxOfficeInput input = office(QStringLiteral("Łódź"), QStringLiteral("90-001"), QStringLiteral("us łódź-bałuty"));
    input.bankName = QStringLiteral(" nbp ");
    input.vatCheckDigits = QStringLiteral("12");
    input.incomeCheckDigits = QStringLiteral("34");
    input.bankNumber = QStringLiteral("10101371");
    input.incomeAccount = QStringLiteral("1234");
    input.vatAccount = QStringLiteral("5678");
    const store::Record stored = offices.add(input);
    // BANK is the trimmed, capitalised bank name padded to 28 characters, followed by the VAT
    // check digits. " nbp " becomes "NBP" plus 25 spaces, then "12", 30 characters in all. Bank28
    // and BankLKVAT read the two parts back.
    EXPECT_EQ(stored.text(QStringLiteral("BANK")), QStringLiteral("NBP") + QString(25, QLatin1Char(' ')) + QStringLiteral("12"));
    EXPECT_EQ(stored.value(QStringLiteral("Bank28")).toString().trimmed(), QStringLiteral("NBP"));
    EXPECT_EQ(stored.value(QStringLiteral("BankLKVAT")).toString(), QStringLiteral("12"));
    EXPECT_EQ(stored.text(QStringLiteral("MIEJSC_US")), QStringLiteral("ŁÓDŹ"));
    EXPECT_EQ(stored.text(QStringLiteral("URZAD")), QStringLiteral("US ŁÓDŹ-BAŁUTY"));
    // Each account is composed as check digits, bank number and account, joined by dashes: "34" +
    // "10101371" + "1234" gives "34-10101371-1234". The VAT account uses "12" and "5678".
    EXPECT_EQ(catalogues::incomeTaxAccount(stored), QStringLiteral("34-10101371-1234"));
    EXPECT_EQ(catalogues::vatAccount(stored), QStringLiteral("12-10101371-5678"));

    // Opening it for a change gives back what was typed.
    const TaxOfficeInput again = catalogues::taxOfficeInputFrom(stored);
    EXPECT_EQ(again.bankName.trimmed(), QStringLiteral("NBP"));
    EXPECT_EQ(again.vatCheckDigits, QStringLiteral("12"));

    const store::Record withoutVat = offices.add(office(QStringLiteral("Radom"), QStringLiteral("26-600")));
    // With no VAT check digits given, BankLKVAT reads back empty.
    EXPECT_EQ(withoutVat.value(QStringLiteral("BankLKVAT")).toString(), QString());
}

TEST_F(CataloguesTest, PostalCodeIsUniqueAmongOffices)
{
    // Lp is the number the catalogue assigns. Later calls use it to find, change and remove
    // offices.
    const int first = offices.add(office(QStringLiteral("Kraków"), QStringLiteral("31-000"))).integer(QStringLiteral("Lp"));
    const int second = offices.add(office(QStringLiteral("Radom"), QStringLiteral("26-600"))).integer(QStringLiteral("Lp"));

    // A second office with the code 31-000 is refused, and the count that follows shows nothing
    // was added.
    EXPECT_EQ(refusalOf([&] { offices.add(office(QStringLiteral("Tarnów"), QStringLiteral("31-000"))); }),
              duplicatePostalCodeText);
    EXPECT_EQ(offices.list().size(), 2u);

    // A change may keep its own code but not take another office's.
    TaxOfficeInput keep = catalogues::taxOfficeInputFrom(*offices.find(first));
    keep.name = QStringLiteral("pierwszy");
    EXPECT_EQ(offices.change(first, keep).text(QStringLiteral("URZAD")), QStringLiteral("PIERWSZY"));
    TaxOfficeInput steal = catalogues::taxOfficeInputFrom(*offices.find(second));
    steal.postalCode = QStringLiteral("31-000");
    // isPostalCodeTaken leaves out the given Lp. 31-000 counts as taken for the second office but
    // not for its own holder.
    EXPECT_TRUE(offices.isPostalCodeTaken(QStringLiteral("31-000"), second));
    EXPECT_FALSE(offices.isPostalCodeTaken(QStringLiteral("31-000"), first));
    // The refused change leaves the stored code at 26-600.
    EXPECT_EQ(refusalOf([&] { offices.change(second, steal); }), duplicatePostalCodeText);
    EXPECT_EQ(offices.find(second)->text(QStringLiteral("KOD_POCZT")), QStringLiteral("26-600"));

    // Listed by town; found by code; gone after deleting.
    ASSERT_EQ(offices.list().size(), 2u);
    // The list is in town order, so KRAKÓW comes before RADOM.
    EXPECT_EQ(offices.list()[0].text(QStringLiteral("MIEJSC_US")), QStringLiteral("KRAKÓW"));
    EXPECT_EQ(offices.findByPostalCode(QStringLiteral("26-600"))->integer(QStringLiteral("Lp")), second);
    offices.remove(second);
    // findByPostalCode returns an empty optional once the office is removed.
    EXPECT_FALSE(offices.findByPostalCode(QStringLiteral("26-600")).has_value());
    EXPECT_EQ(offices.list().size(), 1u);
}

TEST_F(CataloguesTest, RegistrationBodyPairIsUnique)
{
    const store::Record court = bodies.add(QStringLiteral("sąd rejonowy"), QStringLiteral("krs"));
    // The body name is stored in capitals.
    EXPECT_EQ(court.text(QStringLiteral("Nazwa_Org")), QStringLiteral("SĄD REJONOWY"));
    bodies.add(QStringLiteral("urząd gminy"), QStringLiteral("ewidencja"));
    // The same body with another register is a different pair.
    bodies.add(QStringLiteral("sąd rejonowy"), QStringLiteral("rejestr zastawów"));

    // Pairs are compared after capitalising, so "Sąd Rejonowy"/"KRS" matches the stored "SĄD
    // REJONOWY"/"KRS".
    EXPECT_EQ(refusalOf([&] { bodies.add(QStringLiteral("Sąd Rejonowy"), QStringLiteral("KRS")); }),
              duplicateBodyText);
    // Changing the court into the pair another row already holds is refused. Saving it with its
    // own pair returns the same rowId.
    EXPECT_EQ(refusalOf([&] { bodies.change(court.rowId(), QStringLiteral("urząd gminy"), QStringLiteral("ewidencja")); }),
              duplicateBodyText);
    EXPECT_EQ(bodies.change(court.rowId(), QStringLiteral("sąd rejonowy"), QStringLiteral("krs")).rowId(), court.rowId());
    ASSERT_EQ(bodies.list().size(), 3u);
    // In name order the two SĄD REJONOWY rows come before URZĄD GMINY, and the one with KRS is
    // listed first. registrationBodySelection exposes its register as Nazwa_Rej.
    EXPECT_EQ(catalogues::registrationBodySelection(bodies.list()[0]).Nazwa_Rej, QStringLiteral("KRS"));

    bodies.remove(court.rowId());
    EXPECT_EQ(bodies.list().size(), 2u);
}

} // namespace
