// The browser's month list and filter, its sort choices and the nearest-key search.

#include "ledger/ledger_browser.h"
#include "ledger/ledger_operations.h"
#include "ledger_fixture.h"

namespace {

using namespace ledger;

// Entries are written through LedgerOperations::insert, which builds DataKsieg from the month
// argument, the day and the program's working year.
class LedgerBrowserTest : public CompanyTest {
protected:
    LedgerOperations ledgerOps{program};

    void addEntry(int month, int day, const char* number)
    {
        LedgerEntryInput in;
        in.day = day;
        in.NUMER_DOK = QString::fromLatin1(number);
        ledgerOps.insert(month, in);
    }

    // Lists NUMER_DOK of each record in the order given, so the comparisons check the view's order
    // as well as its contents.
    static QStringList numbers(const std::vector<store::Record>& entries)
    {
        QStringList result;
        for (const store::Record& e : entries)
            result << e.text(QStringLiteral("NUMER_DOK"));
        return result;
    }
};

} // namespace

TEST_F(LedgerBrowserTest, MonthListIsTheWholeYearAndTheTwelveMonths)
{
    const QStringList items = ledgerMonthItems(program.lists().MonthNameList);
    ASSERT_EQ(items.size(), 13);
    EXPECT_EQ(items.first(), QStringLiteral("> Cały rok <"));
    EXPECT_EQ(items.at(1), QStringLiteral("Styczeń"));
    EXPECT_EQ(items.at(12), QStringLiteral("Grudzień"));
}

TEST_F(LedgerBrowserTest, AMonthHidesAnotherYearsEntryOfTheSameMonth)
{
    // Entries go in out of day order, yet the March view returns A (day 1) before B (day 5). OLD
    // is inserted while WorkingYear is 2025, so the March view leaves it out. Month 0, the whole
    // year, lists it first, ahead of A, B and C. December has no entries.
    addEntry(3, 5, "B");
    addEntry(3, 1, "A");
    addEntry(4, 1, "C");
    program.state().WorkingYear = 2025;
    addEntry(3, 9, "OLD");
    program.state().WorkingYear = 2026;

    LedgerView view(program, 3);
    EXPECT_EQ(numbers(view.entries()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    view.setMonth(0);
    EXPECT_EQ(numbers(view.entries()),
              (QStringList{QStringLiteral("OLD"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    view.setMonth(12);
    EXPECT_TRUE(view.entries().empty());
}

TEST_F(LedgerBrowserTest, SearchingADocumentNumberThatIsNotThereFindsTheNextOne)
{
    addEntry(3, 1, "FV/10");
    addEntry(3, 2, "FV/30");
    addEntry(3, 3, "FV/20");
    addEntry(4, 1, "FV/25"); // another month: not found from March

    LedgerView view(program, 3);
    const auto& choices = ledgerSortChoices();
    // There are eleven sort choices; choice 2 pairs the Numer dokumentu item with the ixNrDok
    // index.
    ASSERT_EQ(choices.size(), 11u);
    EXPECT_EQ(choices[2].item, QStringLiteral("Numer dokumentu"));
    EXPECT_EQ(choices[2].index, QStringLiteral("ixNrDok"));
    view.setSortChoice(2);
    EXPECT_EQ(numbers(view.entries()),
              (QStringList{QStringLiteral("FV/10"), QStringLiteral("FV/20"), QStringLiteral("FV/30")}));
    // A search for a number that is not stored lands on the next one in index order: FV/21 gives
    // FV/30. "fv/2" in lower case finds FV/20. FV/25 is in April, outside the March view.
    EXPECT_EQ(view.search(QStringLiteral("FV/21"))->text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/30"));
    EXPECT_EQ(view.search(QStringLiteral("fv/2"))->text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/20"));

    // Choice 0 searches by date: 2 March finds FV/30 and leaves the view's cursor on it, with
    // DzienKsieg 2.
    view.setSortChoice(0);
    EXPECT_EQ(view.search(QDate(2026, 3, 2))->text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/30"));
    EXPECT_EQ(view.cursor().record().integer(QStringLiteral("DzienKsieg")), 2);
}
