// One operation over several tables is written whole or not at all, and is on disk once committed.

#include "store_fixture.h"
#include "support/in_unit.h"

#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <gtest/gtest.h>

using store::Cursor;

namespace {

class UnitOfWorkTest : public ::testing::Test, public StoreFixture {
protected:
    // Appends a March 2003 entry with the given amount and adds the same amount to month 3's
    // SPRZED_WYR, for example raising it from 0 to 12.34. The caller supplies the unit of work. An
    // ASSERT failure here returns only from this helper.
    void addEntryAndSum(Cursor& oper, Cursor& sums, const char* amount)
    {
        oper.append();
        oper.buffer().setDate(QStringLiteral("DataKsieg"), QDate(2003, 3, 10));
        oper.buffer().setMoney(QStringLiteral("SPRZED_WYR"), *Money::parse(QString::fromLatin1(amount)));
        oper.post();
        ASSERT_TRUE(sums.findKey({3}));
        sums.edit();
        sums.buffer().setMoney(QStringLiteral("SPRZED_WYR"),
                               sums.buffer().money(QStringLiteral("SPRZED_WYR")) + *Money::parse(QString::fromLatin1(amount)));
        sums.post();
    }
};

} // namespace

TEST_F(UnitOfWorkTest, FailureHalfWayLeavesNothing)
{
    // The event "SPR" is committed before the unit begins, so the post inside the unit collides
    // with it.
    auto oper = open(QStringLiteral("oper"));
    auto sums = open(QStringLiteral("suma_mc"));
    auto events = open(QStringLiteral("zdarzenia"));
    events->append();
    events->buffer().setText(QStringLiteral("Konto"), QStringLiteral("SPR"));
    inUnit(*events, [&] { events->post(); });
    // When post throws, work is destroyed without commit as the exception unwinds, and this undoes
    // the entry and the sum written before it.
    try {
        store::UnitOfWork work(*db);
        addEntryAndSum(*oper, *sums, "100.00");
        events->append();
        events->buffer().setText(QStringLiteral("Konto"), QStringLiteral("SPR")); // a duplicate key
        events->post();
        // This commit is never reached, because the duplicate post throws first.
        work.commit();
        FAIL() << "the duplicate event code was accepted";
    } catch (const store::StoreError&) {
    }
    // cancel drops the failed append that the cursor still holds.
    events->cancel();
    EXPECT_TRUE(oper->isEmpty());
    ASSERT_TRUE(sums->findKey({3}));
    EXPECT_TRUE(sums->record().money(QStringLiteral("SPRZED_WYR")).isZero());
    EXPECT_EQ(events->recordCount(), 1);
    // The entry number used by the abandoned entry is given again: nothing of it stayed.
    oper->append();
    oper->buffer().setDate(QStringLiteral("DataKsieg"), QDate(2003, 3, 11));
    inUnit(*oper, [&] { oper->post(); });
    // LP 1 shows that the entry number counter did not advance for the abandoned entry.
    EXPECT_EQ(oper->record().integer(QStringLiteral("LP")), 1);
}

// The inner unit's commit only joins the outer one. A second connection sees no entry until the
// outer unit commits, and afterwards a new connection reads both the entry and the sum of 12.34.
TEST_F(UnitOfWorkTest, CommittedWorkIsOnDiskAndNestedUnitsCommitWithTheOuter)
{
    {
        auto oper = open(QStringLiteral("oper"));
        auto sums = open(QStringLiteral("suma_mc"));
        store::UnitOfWork outer(*db);
        {
            store::UnitOfWork inner(*db);
            addEntryAndSum(*oper, *sums, "12.34");
            inner.commit();
        }
        // Another connection does not see uncommitted work.
        auto other = store::Database::open(db->filePath(), store::Database::Mode::OpenExisting);
        EXPECT_TRUE(Cursor(other, QStringLiteral("oper")).isEmpty());
        outer.commit();
    }
    auto other = store::Database::open(db->filePath(), store::Database::Mode::OpenExisting);
    Cursor sums(other, QStringLiteral("suma_mc"));
    ASSERT_TRUE(sums.findKey({3}));
    EXPECT_EQ(sums.record().money(QStringLiteral("SPRZED_WYR")), *Money::parse("12.34"));
    EXPECT_EQ(Cursor(other, QStringLiteral("oper")).recordCount(), 1);
}

TEST_F(UnitOfWorkTest, AnInnerFailureUndoesOnlyWhatTheCallerLetsGo)
{
    auto oper = open(QStringLiteral("oper"));
    auto sums = open(QStringLiteral("suma_mc"));
    // The outer unit writes 1.00 and the inner one adds 2.00 but never commits. Only the inner
    // change is undone, so the result is one entry and a sum of 1.00.
    store::UnitOfWork outer(*db);
    addEntryAndSum(*oper, *sums, "1.00");
    {
        store::UnitOfWork inner(*db);
        addEntryAndSum(*oper, *sums, "2.00");
        // left without commit
    }
    outer.commit();
    EXPECT_EQ(oper->recordCount(), 1);
    ASSERT_TRUE(sums->findKey({3}));
    // Money::fromZloty(1) equals the 1.00 that the outer unit added.
    EXPECT_EQ(sums->record().money(QStringLiteral("SPRZED_WYR")), Money::fromZloty(1));
}

// A second connection to the same file stands for another program.
TEST_F(UnitOfWorkTest, AWriterWaitsForAnotherAndThenRefusesInPolishWithoutWriting)
{
    auto other = store::Database::open(db->filePath(), store::Database::Mode::OpenExisting);
    // The busy timeout of 300 ms limits how long this connection waits before it gives up, so the
    // test stays short.
    db->setBusyTimeout(300);
    auto sums = open(QStringLiteral("suma_mc"));
    ASSERT_TRUE(sums->findKey({3}));
    {
        store::UnitOfWork holding(*other); // the other program is in the middle of writing
        try {
            store::UnitOfWork mine(*db);
            FAIL() << "two writers at once";
        } catch (const store::StoreError& e) {
            // The message must be the program's own Polish text and must not carry SQLite's
            // English "locked" wording.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Inny program zapisuje właśnie dane w pliku ")))
                << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("locked"))) << e.message().toStdString();
        }
        // A depth of 0 shows that the refused unit left no transaction open behind it.
        EXPECT_EQ(db->transactionDepth(), 0);
        // Reading goes on while the other program writes.
        EXPECT_EQ(sums->record().integer(QStringLiteral("MC")), 3);
        auto oper = open(QStringLiteral("oper"));
        EXPECT_TRUE(oper->isEmpty());
        // After the holder commits, its write lock is free, and the unit below begins without
        // waiting.
        holding.commit();
    }
    // Once it has finished, this one writes.
    store::UnitOfWork mine(*db);
    sums->edit();
    sums->buffer().setInteger(QStringLiteral("POZYCJE"), 7);
    sums->post();
    mine.commit();
}

TEST_F(UnitOfWorkTest, AChangeAnotherProgramCommittedIsReadWhenAUnitBegins)
{
    // The cursor first sees 0. The other connection then commits 5 to month 3, and the cursor
    // still holds the row it read before.
    auto other = store::Database::open(db->filePath(), store::Database::Mode::OpenExisting);
    auto sums = open(QStringLiteral("suma_mc"));
    ASSERT_TRUE(sums->findKey({3}));
    EXPECT_EQ(sums->record().integer(QStringLiteral("POZYCJE")), 0);
    {
        store::Cursor theirs(other, QStringLiteral("suma_mc"));
        inUnit(theirs, [&] {
            ASSERT_TRUE(theirs.findKey({3}));
            theirs.edit();
            theirs.buffer().setInteger(QStringLiteral("POZYCJE"), 5);
            theirs.post();
        });
    }
    // The unit of work reads what the other program wrote, not what this cursor had seen.
    store::UnitOfWork unit(*db);
    // After the unit begins, findKey is called again so that the cursor reads the committed 5
    // instead of its earlier 0. The increment then gives 6.
    ASSERT_TRUE(sums->findKey({3}));
    EXPECT_EQ(sums->record().integer(QStringLiteral("POZYCJE")), 5);
    sums->edit();
    sums->buffer().setInteger(QStringLiteral("POZYCJE"), sums->buffer().integer(QStringLiteral("POZYCJE")) + 1);
    sums->post();
    unit.commit();
    store::Cursor theirs(other, QStringLiteral("suma_mc"));
    ASSERT_TRUE(theirs.findKey({3}));
    // The other connection reads 6, which shows that this unit built on the other program's commit
    // and did not overwrite it with the 0 seen earlier.
    EXPECT_EQ(theirs.record().integer(QStringLiteral("POZYCJE")), 6);
}
