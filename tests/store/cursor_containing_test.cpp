// A search in text fields as a cursor restriction (the text in capitals, Polish letters too),
// combined with a month restriction, read both ways and counted; and moving on from a record
// that the restriction leaves out.

#include "store_fixture.h"
#include "support/qt_printers.h"
#include "support/in_unit.h"

#include <gtest/gtest.h>

using store::Cursor;

namespace {

// Appends one oper entry with a booking date, a number and two searchable texts, then posts it
// inside inUnit.
void addEntry(Cursor& oper, const char* booked, const char* number, const QString& name, const QString& text)
{
    oper.append();
    oper.buffer().setDate(QStringLiteral("DataKsieg"), QDate::fromString(QString::fromLatin1(booked), Qt::ISODate));
    oper.buffer().setText(QStringLiteral("NUMER_DOK"), QString::fromLatin1(number));
    oper.buffer().setText(QStringLiteral("NAZWA"), name);
    oper.buffer().setText(QStringLiteral("TRESC"), text);
    inUnit(oper, [&] { oper.post(); });
}

// Collects NUMER_DOK of every record the cursor shows; the backward walk prepends, so both
// directions give a list in forward order that can be compared directly.
QStringList numbers(Cursor& c, bool backward = false)
{
    QStringList seen;
    if (backward)
        for (c.last(); !c.bof(); c.prior())
            seen.prepend(c.record().text(QStringLiteral("NUMER_DOK")));
    else
        for (c.first(); !c.eof(); c.next())
            seen << c.record().text(QStringLiteral("NUMER_DOK"));
    return seen;
}

class CursorContainingTest : public ::testing::Test, public StoreFixture {};

} // namespace

TEST_F(CursorContainingTest, TextFieldsContainingTheTextInCapitals)
{
    auto oper = open(QStringLiteral("oper"));
    addEntry(*oper, "2026-01-05", "1", QStringLiteral("HURTOWNIA ŁÓDŹ"), QStringLiteral("towar"));
    addEntry(*oper, "2026-01-06", "2", QStringLiteral("Lodz sp. z o.o."), QStringLiteral("usługa"));
    addEntry(*oper, "2026-02-07", "3", QStringLiteral("ZAKŁAD"), QStringLiteral("naprawa w Łodzi, łódź"));
    addEntry(*oper, "2026-02-08", "4", QStringLiteral("ZUS"), QStringLiteral("składki"));

    // Ordering by DataKsieg makes every expected list follow the booking dates.
    oper->setIndexFields(QStringLiteral("DataKsieg"));
    // The text is matched in capitals, so "łódź" finds entry 1 ("HURTOWNIA ŁÓDŹ" in NAZWA) and
    // entry 3 (lower case in TRESC), but not entry 2, whose "Lodz" lacks the Polish letters.
    oper->restrictContaining({QStringLiteral("NAZWA"), QStringLiteral("TRESC")}, QStringLiteral("łódź"));
    EXPECT_EQ(numbers(*oper), (QStringList{QStringLiteral("1"), QStringLiteral("3")})) << "not the one without Polish letters";
    EXPECT_EQ(numbers(*oper, true), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(oper->recordCount(), 2);

    // The month restriction is added to the text search: of entries 1 and 3, only 3 is booked in
    // February 2026.
    oper->restrictToMonth(QStringLiteral("DataKsieg"), 2026, 2);
    EXPECT_EQ(numbers(*oper), QStringList{QStringLiteral("3")});

    // Only the date restriction is cleared; the text search stays until the next call replaces it.
    oper->clearRestriction(QStringLiteral("DataKsieg"));
    // In capitals "z" becomes "Z", found in "Lodz sp. z o.o.", "ZAKŁAD" and "ZUS"; "HURTOWNIA
    // ŁÓDŹ" has only Ź, which is a different letter.
    oper->restrictContaining({QStringLiteral("NAZWA")}, QStringLiteral("z"));
    EXPECT_EQ(numbers(*oper), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));

    oper->restrictContaining({QStringLiteral("NAZWA")}, QString());
    EXPECT_EQ(oper->recordCount(), 4) << "an empty text lifts it";
    oper->restrictContaining({QStringLiteral("TRESC")}, QStringLiteral("NIC TAKIEGO"));
    EXPECT_TRUE(oper->isEmpty());
    oper->clearRestrictions();
    EXPECT_EQ(oper->recordCount(), 4);
}

TEST_F(CursorContainingTest, FindAfterMovesOnFromARecordTheRestrictionLeavesOut)
{
    auto oper = open(QStringLiteral("oper"));
    addEntry(*oper, "2026-01-05", "1", QStringLiteral("ALFA"), {});
    addEntry(*oper, "2026-01-05", "2", QStringLiteral("BETA"), {});
    addEntry(*oper, "2026-01-05", "3", QStringLiteral("ALFA"), {});
    addEntry(*oper, "2026-01-06", "4", QStringLiteral("ALFA"), {});
    // A second cursor without the restriction stands on entry 2, a record the restricted cursor
    // cannot show, to serve as the starting point.
    auto all = open(QStringLiteral("oper"));
    all->setIndexFields(QStringLiteral("DataKsieg"));
    all->findKey({QDate(2026, 1, 5)});
    all->next(); // entry 2, which is no ALFA
    ASSERT_EQ(all->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("2"));

    oper->setIndexFields(QStringLiteral("DataKsieg"));
    oper->restrictContaining({QStringLiteral("NAZWA")}, QStringLiteral("alfa"));
    // Starting from entry 2, which is not ALFA, findAfter goes to the next record in DataKsieg
    // order that passes the restriction: entry 3 on the same day.
    ASSERT_TRUE(oper->findAfter(all->record()));
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("3")) << "the next one on the same day";
    ASSERT_TRUE(oper->findAfter(oper->record()));
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("4"));
    // Nothing after entry 4 passes, so findAfter returns false and leaves the cursor on 4.
    EXPECT_FALSE(oper->findAfter(oper->record()));
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("4")) << "stays where it was";
}
