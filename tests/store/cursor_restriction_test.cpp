// Restrictions a window puts on a cursor (a month of a date, a field equal to or between values)
// combined with orders, ranges, a master and paging in both directions.

#include "store_fixture.h"
#include "support/qt_printers.h"
#include "support/in_unit.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using store::Cursor;

namespace {

// Parses an ISO date; a text that is not a valid date gives a null QDate.
QDate d(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// A null booked or documentDate leaves that date field empty, so the tests can place entries with
// no date; KONTO takes the event code and defaults to "ZAK".
void addEntry(Cursor& oper, const char* booked, const QString& number, const char* documentDate = nullptr,
              const char* event = "ZAK")
{
    oper.append();
    if (booked)
        oper.buffer().setDate(QStringLiteral("DataKsieg"), d(booked));
    oper.buffer().setText(QStringLiteral("NUMER_DOK"), number);
    if (documentDate)
        oper.buffer().setDate(QStringLiteral("DataDok"), d(documentDate));
    oper.buffer().setText(QStringLiteral("KONTO"), QString::fromLatin1(event));
    inUnit(oper, [&] { oper.post(); });
}

QStringList walk(Cursor& c)
{
    QStringList seen;
    for (c.first(); !c.eof(); c.next())
        seen << c.record().text(QStringLiteral("NUMER_DOK"));
    return seen;
}

// Returns the numbers in backward order; the tests compare them with reversed() of the forward
// list.
QStringList walkBack(Cursor& c)
{
    QStringList seen;
    for (c.last(); !c.bof(); c.prior())
        seen << c.record().text(QStringLiteral("NUMER_DOK"));
    return seen;
}

QStringList reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

class CursorRestrictionTest : public ::testing::Test, public StoreFixture {};

} // namespace

TEST_F(CursorRestrictionTest, MonthsAtTheYearsEdgesAndEmptyDates)
{
    auto oper = open(QStringLiteral("oper"));
    // Entries sit on both sides of two year boundaries, and one has no booking date, so each month
    // restriction must cut exactly at the first and last day.
    addEntry(*oper, "2002-12-31", QStringLiteral("old year"));
    addEntry(*oper, "2003-01-01", QStringLiteral("new year"));
    addEntry(*oper, "2003-02-28", QStringLiteral("february"));
    addEntry(*oper, "2003-12-31", QStringLiteral("year end"));
    addEntry(*oper, "2004-01-01", QStringLiteral("next year"));
    addEntry(*oper, nullptr, QStringLiteral("undated"));
    // Each case lists the only entries its month may show; March 2003 has none, and year 0 must
    // match nothing rather than any month of any year.
    const struct {
        int year, month;
        QStringList shown;
    } cases[] = {
        {2003, 1, {"new year"}},       {2003, 2, {"february"}},      {2003, 12, {"year end"}},
        {2002, 12, {"old year"}},      {2004, 1, {"next year"}},     {2003, 3, {}},
        {0, 1, {}}, // no working year: no month holds anything
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
        oper->restrictToMonth(QStringLiteral("DataKsieg"), c.year, c.month);
        EXPECT_EQ(walk(*oper), c.shown);
        EXPECT_EQ(walkBack(*oper), reversed(c.shown));
        // The count must agree with the walk, including zero for the empty months.
        EXPECT_EQ(oper->recordCount(), c.shown.size());
        oper->first();
        // isEmpty is checked after first(), once the cursor has been positioned again under the
        // new restriction.
        EXPECT_EQ(oper->isEmpty(), c.shown.isEmpty());
    }
    // Month 0 lifts the restriction: every entry, the undated one first.
    oper->restrictToMonth(QStringLiteral("DataKsieg"), 2003, 0);
    EXPECT_EQ(oper->recordCount(), 6);
    EXPECT_EQ(walk(*oper).front(), QStringLiteral("undated"));
}

TEST_F(CursorRestrictionTest, EqualityAndBoundsCombineWithEachOtherAndWithOtherOrders)
{
    auto oper = open(QStringLiteral("oper"));
    addEntry(*oper, "2003-03-05", QStringLiteral("FV/3"), "2003-03-01", "SPR");
    addEntry(*oper, "2003-03-06", QStringLiteral("fv/1"), nullptr, "ZAK");
    addEntry(*oper, "2003-03-07", QStringLiteral("FV/2"), "2003-02-27", "SPR");
    addEntry(*oper, "2003-04-01", QStringLiteral("FV/0"), "2003-03-30", "SPR");
    addEntry(*oper, "2003-03-20", QStringLiteral(""), nullptr, "SPR");

    // ixNrDok orders by document number without regard to letter case, so in March this gives "",
    // fv/1, FV/2, FV/3; FV/0 is booked in April and falls outside.
    oper->setIndex(QStringLiteral("ixNrDok"));
    oper->restrictToMonth(QStringLiteral("DataKsieg"), 2003, 3);
    EXPECT_EQ(walk(*oper), (QStringList{"", "fv/1", "FV/2", "FV/3"}));
    // KONTO = SPR drops fv/1, which was entered with ZAK.
    oper->restrictEqual(QStringLiteral("KONTO"), QStringLiteral("SPR"));
    EXPECT_EQ(walk(*oper), (QStringList{"", "FV/2", "FV/3"}));
    EXPECT_EQ(walkBack(*oper), (QStringList{"FV/3", "FV/2", ""}));
    EXPECT_EQ(oper->recordCount(), 3);
    // A search stays inside the restrictions.
    oper->findNearest({QStringLiteral("fv/0")});
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/2"));
    // FV/1 exists only as fv/1, which the KONTO restriction hides, so the search fails.
    EXPECT_FALSE(oper->findKey({QStringLiteral("FV/1")}));

    // Equal to an empty value means empty; bounds never let an empty value through.
    oper->clearRestrictions();
    oper->setPrimaryIndex();
    // An empty value as the target matches only empty dates: fv/1 (booked 03-06) and "" (booked
    // 03-20), in primary booking order.
    oper->restrictEqual(QStringLiteral("DataDok"), QVariant());
    EXPECT_EQ(walk(*oper), (QStringList{"fv/1", ""}));
    // With no lower bound, a bound still excludes empty document dates: FV/3 (03-01) and FV/2
    // (02-27) are left, in booking order 03-05 then 03-07.
    oper->restrictBetween(QStringLiteral("DataDok"), QVariant(), d("2003-03-01"));
    EXPECT_EQ(walk(*oper), (QStringList{"FV/3", "FV/2"}));
    // From 03-01 with no upper bound this gives FV/3 (03-01) and FV/0 (03-30).
    oper->restrictBetween(QStringLiteral("DataDok"), d("2003-03-01"), QVariant());
    EXPECT_EQ(walk(*oper), (QStringList{"FV/3", "FV/0"}));

    // A range on the order and a restriction on another field.
    oper->clearRestrictions();
    oper->setIndex(QStringLiteral("ixDataDok"));
    // The range is on the ixDataDok order itself; entries with no document date fall outside it.
    oper->setRange({d("2003-02-01")}, {d("2003-03-31")});
    oper->restrictEqual(QStringLiteral("KONTO"), QStringLiteral("SPR"));
    // The SPR entries with a document date between 02-01 and 03-31 are FV/2 (02-27), FV/3 (03-01)
    // and FV/0 (03-30), in document date order.
    EXPECT_EQ(walk(*oper), (QStringList{"FV/2", "FV/3", "FV/0"}));
    // FV/3 is booked on 03-05 and FV/0 on 04-01, so only FV/2 (03-07) is left in 03-06..03-31.
    oper->restrictBetween(QStringLiteral("DataKsieg"), d("2003-03-06"), d("2003-03-31"));
    EXPECT_EQ(walk(*oper), (QStringList{"FV/2"}));
    EXPECT_EQ(oper->recordCount(), 1);
    // The same restrictions on other fields.
    oper->clearRestrictions();
    // The ixDataDok range is still set here, and FV/0's document date 03-30 falls inside it.
    oper->restrictEqual(QStringLiteral("NUMER_DOK"), QStringLiteral("FV/0"));
    EXPECT_EQ(walk(*oper), (QStringList{"FV/0"}));
    // Equal text is the same text, letter case included.
    oper->setPrimaryIndex(); // no range
    // Matching is exact, so the lower case "fv/0" does not match the stored "FV/0".
    oper->restrictEqual(QStringLiteral("NUMER_DOK"), QStringLiteral("fv/0"));
    EXPECT_TRUE(walk(*oper).isEmpty());
    oper->restrictEqual(QStringLiteral("NUMER_DOK"), QStringLiteral("fv/1"));
    EXPECT_EQ(walk(*oper), (QStringList{"fv/1"}));
}

TEST_F(CursorRestrictionTest, DetailKeepsItsRestrictionAsItFollowsTheMaster)
{
    auto owners = open(QStringLiteral("spolka"));
    int numbers[2];
    for (int& number : numbers) {
        owners->append();
        owners->buffer().setText(QStringLiteral("Nazwisko"), QStringLiteral("Wspólnik"));
        inUnit(*owners, [&] { owners->post(); });
        // Lp is given when the record is posted and is read back so the months can point at it.
        number = owners->record().integer(QStringLiteral("Lp"));
    }
    auto months = open(QStringLiteral("dane_mc"));
    for (int owner : numbers)
        for (int m = 1; m <= 12; ++m) {
            months->append();
            months->buffer().setInteger(QStringLiteral("LpSpolki"), owner);
            months->buffer().setInteger(QStringLiteral("MC"), m);
            inUnit(*months, [&] { months->post(); });
        }
    // The months follow the owner cursor through Lp, and the MC 3..5 restriction is set once and
    // must hold for every owner.
    months->setMaster(owners.get(), QStringLiteral("Lp"));
    months->restrictBetween(QStringLiteral("MC"), 3, 5);
    // Each record is encoded as owner*100+month so that one list shows both which owner and which
    // months are read.
    auto shown = [&] {
        QList<int> seen;
        for (months->first(); !months->eof(); months->next())
            seen << months->record().integer(QStringLiteral("LpSpolki")) * 100 + months->record().integer(QStringLiteral("MC"));
        return seen;
    };
    owners->first();
    EXPECT_EQ(shown(), (QList<int>{numbers[0] * 100 + 3, numbers[0] * 100 + 4, numbers[0] * 100 + 5}));
    EXPECT_EQ(months->recordCount(), 3);
    owners->next();
    // Moving the master moves the detail onto the new owner's records with the restriction still
    // in force.
    EXPECT_EQ(months->record().integer(QStringLiteral("LpSpolki")), numbers[1]);
    EXPECT_EQ(shown(), (QList<int>{numbers[1] * 100 + 3, numbers[1] * 100 + 4, numbers[1] * 100 + 5}));
    // last() under the restriction stops at MC 5, not 12.
    months->last();
    EXPECT_EQ(months->record().integer(QStringLiteral("MC")), 5);
}

// Long runs of equal keys, read a few records at a time in both directions: a run of one booking
// date (cut by the entry number), a run of empty document dates, and an order of one field that
// nothing but the record number cuts.
TEST_F(CursorRestrictionTest, PagesAcrossLongRunsOfEqualKeysBothWays)
{
    auto oper = open(QStringLiteral("oper"));
    // The entries before and after the run carry document dates; the 120 in the run have none, so
    // the ixDataDok order sees them as one run of empty dates.
    addEntry(*oper, "2003-04-30", QStringLiteral("before"), "2003-01-01");
    for (int i = 0; i < 120; ++i)
        addEntry(*oper, "2003-05-01", QString::number(i).rightJustified(3, QLatin1Char('0')));
    addEntry(*oper, "2003-05-02", QStringLiteral("after"), "2003-01-02");
    // Seven does not divide 120, 121 or 122, so page edges fall inside the runs.
    oper->setPageSize(7);
    for (const char* order : {"", "ixDataDok", "UWAGI"}) {
        SCOPED_TRACE(order);
        if (QByteArray(order) == "UWAGI")
            oper->setIndexFields(QStringLiteral("UWAGI"));
        else
            oper->setIndex(QString::fromLatin1(order));
        // Month 0 shows all 122 entries; May 2003 shows the 120 run entries plus "after" (05-02),
        // 121 in all, since "before" is booked in April.
        for (const int month : {0, 5}) {
            oper->restrictToMonth(QStringLiteral("DataKsieg"), 2003, month);
            const QStringList forward = walk(*oper);
            ASSERT_EQ(forward.size(), month == 0 ? 122 : 121);
            // No repeated number means no page boundary read the same record twice.
            EXPECT_EQ(QSet<QString>(forward.begin(), forward.end()).size(), forward.size()); // nothing read twice
            EXPECT_EQ(walkBack(*oper), reversed(forward));
            EXPECT_EQ(oper->recordCount(), forward.size());
            // From the middle of the run, one step back and forth.
            oper->first();
            // Sixty steps from the first record stand on forward[60]; one prior must give
            // forward[59] and one next must return to it.
            for (int i = 0; i < 60; ++i)
                oper->next();
            const QString middle = oper->record().text(QStringLiteral("NUMER_DOK"));
            oper->prior();
            EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), forward[59]);
            oper->next();
            EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), middle);
        }
    }
}
