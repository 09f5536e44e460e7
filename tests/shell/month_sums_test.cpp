// The monthly sums kept as ledger entries come and go, and the month the documents suggest.

#include "shell/month_sums.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"
#include "support/in_unit.h"

#include <QDate>

#include <gtest/gtest.h>

using shell::LedgerColumnAmounts;
using shell::Program;

namespace {

// Each test starts with a fresh folder and an opened company whose suma_mc table holds twelve
// month rows, as the count of 11 after one deletion shows.
class MonthSumsTest : public ::testing::Test {
protected:
    TestFolder folder;
    Program program{folder.path()};

    void SetUp() override
    {
        shell::CompanyCatalogue catalogue(program);
        const QString folderName = catalogue.find(catalogue.add())->text(QStringLiteral("Folder"));
        program.openCompany(QStringLiteral("FIRMA"), QStringLiteral("Opis"), folderName);
    }

    // Reopens the table on each call so it reads what was last stored. EXPECT is used rather than
    // ASSERT, so the helper still returns a record when the month is missing.
    store::Record row(int month)
    {
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        EXPECT_TRUE(sums->findKey({month}));
        return sums->record();
    }

    // Stores a document row with only its date set, which is enough for the month search.
    void addDocument(const char* table, const char* dateField, QDate date)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QString::fromLatin1(table));
        cursor->append();
        cursor->buffer().setDate(QString::fromLatin1(dateField), date);
        inUnit(*cursor, [&] { cursor->post(); });
    }
};

} // namespace

// Passing true adds the amounts and counts one more entry in POZYCJE; passing false subtracts them
// and counts one less. After two additions month 3 holds KOSZTY 200, SPRZED_WYR 24.6912 and PUSTA
// -10 grosze, and two subtractions bring it back to zero.
TEST_F(MonthSumsTest, AddingAndSubtractingAnEntryMovesOnlyItsMonth)
{
    int told = 0;
    // The callback counts notifications: one per update call, four in all.
    program.monthSumsChanged = [&] { ++told; };
    LedgerColumnAmounts entry;
    entry.KOSZTY = Money::fromZloty(100);
    entry.SPRZED_WYR = Money::parse(QStringLiteral("12.3456")).value();
    entry.PUSTA = Money::fromGrosze(-5);

    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, true, entry); });
    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, true, entry); });
    EXPECT_EQ(row(3).money(QStringLiteral("KOSZTY")), Money::fromZloty(200));
    EXPECT_EQ(row(3).money(QStringLiteral("SPRZED_WYR")), Money::parse(QStringLiteral("24.6912")).value());
    EXPECT_EQ(row(3).money(QStringLiteral("PUSTA")), Money::fromGrosze(-10));
    EXPECT_EQ(row(3).integer(QStringLiteral("POZYCJE")), 2);
    EXPECT_EQ(row(2).money(QStringLiteral("KOSZTY")), Money());
    EXPECT_EQ(row(4).integer(QStringLiteral("POZYCJE")), 0);

    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, false, entry); });
    inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 3, false, entry); });
    EXPECT_EQ(row(3).money(QStringLiteral("KOSZTY")), Money());
    EXPECT_EQ(row(3).money(QStringLiteral("SPRZED_WYR")), Money());
    EXPECT_EQ(row(3).integer(QStringLiteral("POZYCJE")), 0);
    EXPECT_EQ(told, 4);
}

// An update for a month whose row was removed, or for month 13, which has none, neither throws nor
// creates a row. The table keeps 11 rows, and no TOWARY amount lands anywhere.
TEST_F(MonthSumsTest, AMonthWithoutARowIsLeftAlone)
{
    {
        auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
        ASSERT_TRUE(sums->findKey({5}));
        inUnit(*sums, [&] { sums->remove(); });
    }
    LedgerColumnAmounts entry;
    entry.TOWARY = Money::fromZloty(7);
    EXPECT_NO_THROW(inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 5, true, entry); }));
    EXPECT_NO_THROW(inCompanyUnit(program, [&] { shell::UpdateMonthSums(program, 13, true, entry); }));
    auto sums = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("suma_mc"));
    EXPECT_EQ(sums->recordCount(), 11);
    for (sums->first(); !sums->eof(); sums->next())
        EXPECT_EQ(sums->record().money(QStringLiteral("TOWARY")), Money()) << sums->record().integer(QStringLiteral("MC"));
}

// The month is the latest one among oper booking dates, rejs issue dates and rejz booking dates
// that fall in the given year. With no such date it is January.
TEST_F(MonthSumsTest, TheDocumentMonthIsTheLatestMonthOfTheWorkingYearWithADocument)
{
    EXPECT_EQ(shell::AktujMiescur(program.tables(), 2026), 1) << "no documents: January";

    addDocument("oper", "DataKsieg", QDate(2026, 3, 10));
    EXPECT_EQ(shell::AktujMiescur(program.tables(), 2026), 3);
    addDocument("rejs", "DataWyst", QDate(2026, 10, 31));
    EXPECT_EQ(shell::AktujMiescur(program.tables(), 2026), 10);

    // Documents of other years count for nothing, even in a later month number.
    addDocument("rejz", "DataKsieg", QDate(2027, 12, 1));
    addDocument("oper", "DataKsieg", QDate(2025, 11, 30));
    EXPECT_EQ(shell::AktujMiescur(program.tables(), 2026), 10);
    // The 2027 purchase document alone gives December for that year.
    EXPECT_EQ(shell::AktujMiescur(program.tables(), 2027), 12);
    EXPECT_EQ(shell::AktujMiescur(program.tables(), 2025), 11);
    // A blank working year finds nothing to go by.
    EXPECT_EQ(shell::AktujMiescur(program.tables(), 0), 1);
}

// The document is booked in June but issued in September. The purchase register counts by
// DataKsieg, so the result is 6.
TEST_F(MonthSumsTest, ThePurchaseRegisterCountsByItsBookingDate)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("rejz"));
    cursor->append();
    cursor->buffer().setDate(QStringLiteral("DataKsieg"), QDate(2026, 6, 1));
    cursor->buffer().setDate(QStringLiteral("DataWyst"), QDate(2026, 9, 1));
    inUnit(*cursor, [&] { cursor->post(); });
    EXPECT_EQ(shell::AktujMiescur(program.tables(), 2026), 6);
}
