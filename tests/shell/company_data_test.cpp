// The open company's data: loaded on opening, saved in capitals and cut to the fields' widths,
// created when the company has lost its record.

#include "shell/company_catalogue.h"
#include "shell/company_data.h"
#include "shell/program.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"
#include "support/in_unit.h"

#include <gtest/gtest.h>

using shell::Program;

namespace {

// Each test starts with a fresh company added and chosen in `SetUp`, so `companyRecord` is loaded.
class CompanyDataTest : public ::testing::Test {
protected:
    TestFolder folder;
    Program program{folder.path()};
    shell::CompanyCatalogue catalogue{program};
    int numFir = 0;

    void SetUp() override
    {
        numFir = catalogue.add();
        catalogue.choose(numFir);
    }
    // Closing and choosing again makes the checks read values back from storage instead of from
    // the record held in memory.
    void reopen()
    {
        program.closeCompany();
        catalogue.choose(numFir);
    }
    // Counts the rows of the firma table in the open company's folder.
    int storedRecords()
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("firma"));
        int count = 0;
        for (cursor->first(); !cursor->eof(); cursor->next())
            ++count;
        return count;
    }
};

TEST_F(CompanyDataTest, OpeningACompanyLoadsItsFlags)
{
    ASSERT_TRUE(program.companyRecord().isValid());
    // A new company starts with VAT false.
    EXPECT_FALSE(program.companyRecord().boolean(QStringLiteral("VAT")));

    store::Record record = program.companyRecord();
    record.setBoolean(QStringLiteral("VAT"), true);
    record.setBoolean(QStringLiteral("Najem"), true);
    shell::saveCompanyData(program, record);
    // Only VAT and Najem were set, so after reopening only those read true.
    reopen();

    const store::Record& loaded = program.companyRecord();
    EXPECT_TRUE(loaded.boolean(QStringLiteral("VAT")));
    EXPECT_FALSE(loaded.boolean(QStringLiteral("Spolka")));
    EXPECT_FALSE(loaded.boolean(QStringLiteral("Ryczalt")));
    EXPECT_TRUE(loaded.boolean(QStringLiteral("Najem")));
}

TEST_F(CompanyDataTest, SavingPutsCapitalsWhereTheyBelongAndCutsToTheFieldWidth)
{
    struct Case {
        const char* field;
        QString typed;
        QString stored;
    };
    const QString phone25 = QStringLiteral("0-22 123 45 67 wew. 1234");
    // phone25 is 24 characters; with the "9" the typed phone is 25, and 20 are stored.
    ASSERT_EQ(phone25.size(), 24);
    // Nazwa, MiejsceProw, NrKonta and NazwaSkrot are upper-cased, Polish letters included. Email,
    // Fax and RodzDzial keep their case. Telefon is cut to 20 characters and NIP to 13. An empty
    // Kod is stored as `EmptyPostalCode`.
    const std::vector<Case> cases = {
        {"Telefon", phone25 + QStringLiteral("9"), phone25.left(20)},
        {"Nazwa", QStringLiteral("zakład usługowy łódź"), QStringLiteral("ZAKŁAD USŁUGOWY ŁÓDŹ")},
        {"MiejsceProw", QStringLiteral("kraków"), QStringLiteral("KRAKÓW")},
        {"NrKonta", QStringLiteral("abc"), QStringLiteral("ABC")},
        {"Email", QStringLiteral("biuro@firma.pl"), QStringLiteral("biuro@firma.pl")},
        {"Fax", QStringLiteral("fax wew"), QStringLiteral("fax wew")},
        {"RodzDzial", QStringLiteral("handel"), QStringLiteral("handel")},
        {"NIP", QStringLiteral("123-456-78-90-12345"), QStringLiteral("123-456-78-90")},
        {"NazwaSkrot", QString(60, QLatin1Char('a')), QString(60, QLatin1Char('A'))},
        {"Kod", QString(), shell::EmptyPostalCode},
        {"KodProw", QStringLiteral("00-950"), QStringLiteral("00-950")},
    };
    store::Record record = program.companyRecord();
    for (const Case& c : cases)
        record.setText(QString::fromLatin1(c.field), c.typed);
    // The record that `save` returns and the one read after reopening must both hold the stored
    // forms.
    const store::Record saved = shell::saveCompanyData(program, record);
    reopen();
    for (const Case& c : cases) {
        const QString field = QString::fromLatin1(c.field);
        EXPECT_EQ(saved.text(field), c.stored) << c.field;
        EXPECT_EQ(program.companyRecord().text(field), c.stored) << c.field;
    }
    // Saving updates the existing row rather than adding a second one.
    EXPECT_EQ(storedRecords(), 1);
}

TEST_F(CompanyDataTest, ACompanyWithoutItsRecordGetsOneOnSaving)
{
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("firma"));
        // Removes the row the cursor opens on, so the table is left empty.
        inUnit(*cursor, [&] { cursor->remove(); });
    }
    reopen();
    // Even with no stored row, opening gives a valid record.
    ASSERT_TRUE(program.companyRecord().isValid());
    EXPECT_EQ(storedRecords(), 0);

    store::Record record = program.companyRecord();
    record.setText(QStringLiteral("Nazwa"), QStringLiteral("nowa"));
    record.setBoolean(QStringLiteral("Spolka"), true);
    // Saving when no row exists inserts one. After reopening it reads the capitalized name and the
    // Spolka flag.
    shell::saveCompanyData(program, record);
    EXPECT_EQ(storedRecords(), 1);
    reopen();
    EXPECT_EQ(program.companyRecord().text(QStringLiteral("Nazwa")), QStringLiteral("NOWA"));
    EXPECT_TRUE(program.companyRecord().boolean(QStringLiteral("Spolka")));
}

} // namespace
