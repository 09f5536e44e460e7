// Reads that belong together see one state of the file: another program's commit lands before
// or after them, never in between; and nothing is written while they run.

#include "store_fixture.h"
#include "support/in_unit.h"

#include "store/read_unit.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <gtest/gtest.h>

namespace {

class ReadUnitTest : public ::testing::Test, public StoreFixture {
protected:
    // Another program (a second connection to the file) sets a month's number of entries.
    void otherProgramSets(int month, int entries)
    {
        store::Cursor theirs(other, QStringLiteral("suma_mc"));
        inUnit(theirs, [&] {
            ASSERT_TRUE(theirs.findKey({month}));
            theirs.edit();
            theirs.buffer().setInteger(QStringLiteral("POZYCJE"), entries);
            theirs.post();
        });
    }

    int entriesOf(int month)
    {
        auto sums = open(QStringLiteral("suma_mc"));
        EXPECT_TRUE(sums->findKey({month}));
        return sums->record().integer(QStringLiteral("POZYCJE"));
    }

    std::shared_ptr<store::Database> other =
        store::Database::open(db->filePath(), store::Database::Mode::OpenExisting);
};

} // namespace

TEST_F(ReadUnitTest, ReadsInsideSeeOneStateAndTheNextOneSeesAnotherProgramsCommit)
{
    otherProgramSets(3, 5);
    {
        store::ReadUnit unit(*db);
        EXPECT_EQ(entriesOf(3), 5) << "a commit made before the unit is read";
        // The other program's write waits for the unit's reads; it gives up here, writing nothing.
        other->setBusyTimeout(100);
        EXPECT_THROW(otherProgramSets(3, 6), store::StoreError);
        EXPECT_EQ(entriesOf(3), 5);
        {
            store::ReadUnit nested(*db);
            EXPECT_EQ(entriesOf(3), 5);
        }
        EXPECT_EQ(db->readDepth(), 1) << "a nested unit ends only itself";
    }
    EXPECT_EQ(db->readDepth(), 0);
    other->setBusyTimeout(store::Database::BusyTimeoutMs);
    otherProgramSets(3, 7);
    store::ReadUnit again(*db);
    EXPECT_EQ(entriesOf(3), 7) << "once the unit has ended, the other program's commit lands and is read";
}

TEST_F(ReadUnitTest, AUnitOfWorkCannotBeginInsideButAReadUnitInsideAUnitOfWorkReadsItsChanges)
{
    {
        store::ReadUnit unit(*db);
        EXPECT_THROW(store::UnitOfWork work(*db), store::StoreError);
        EXPECT_EQ(db->transactionDepth(), 0);
    }
    store::UnitOfWork work(*db);
    auto sums = open(QStringLiteral("suma_mc"));
    ASSERT_TRUE(sums->findKey({4}));
    sums->edit();
    sums->buffer().setInteger(QStringLiteral("POZYCJE"), 9);
    sums->post();
    {
        store::ReadUnit unit(*db);
        EXPECT_EQ(entriesOf(4), 9);
    }
    work.commit();
    EXPECT_EQ(entriesOf(4), 9) << "the read unit inside neither ended nor undid the unit of work";
}

TEST_F(ReadUnitTest, ATableIsFoundWhetherTheConnectionKnowsItOrAnotherProgramJustCreatedIt)
{
    EXPECT_TRUE(db->hasTable(QStringLiteral("SUMA_MC")));
    EXPECT_FALSE(db->hasTable(QStringLiteral("nie_ma_takiej")));
    other->exec(QStringLiteral("CREATE TABLE nowa (x INTEGER)"));
    EXPECT_TRUE(db->hasTable(QStringLiteral("nowa")));
}
