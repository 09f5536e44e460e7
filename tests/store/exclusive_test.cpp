// Maintenance opens a table exclusively: refused while this program or another one has it open,
// and keeping everyone else out while it works.

#include "store_fixture.h"

#include "store/store_error.h"
#include "support/in_unit.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using store::Cursor;

namespace {

// Run by a second copy of the test program: tries to open the named table of the database.
int openInAnotherProgram(const QString& databasePath, const QString& table, bool exclusive)
{
    // Starts a second copy of this very test binary with KSIEGA_LOCK_PROBE set to "path|table|x"
    // for exclusive or "path|table|s" for shared, so the lockProbe initializer in the child does
    // the opening, and returns the child's exit code: 0 when the table opened, 3 when it was
    // refused.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KSIEGA_LOCK_PROBE"), databasePath + QLatin1Char('|') + table + QLatin1Char('|')
                                                       + (exclusive ? QStringLiteral("x") : QStringLiteral("s")));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QDir::tempPath());
    // On Linux /proc/self/exe links to the running executable, so the child is the same build as
    // the parent with no path passed in.
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), {});
    // Waits up to 30 seconds.
    child.waitForFinished(30000);
    return child.exitCode();
}

class ExclusiveTest : public ::testing::Test, public StoreFixture {};

} // namespace

// The second program: when started with KSIEGA_LOCK_PROBE it only tries to open the named table
// of the database, before any test runs, and exits 0 when the table opened, 3 when it was refused.
[[maybe_unused]] const bool lockProbe = [] {
    const QByteArray probe = qgetenv("KSIEGA_LOCK_PROBE");
    if (probe.isEmpty())
        return false;
    // QStringList::value returns an empty string for a missing part, so a malformed probe is
    // passed on rather than indexing out of range.
    const QStringList parts = QString::fromUtf8(probe).split(QLatin1Char('|'));
    try {
        auto db = store::Database::open(parts.value(0), store::Database::Mode::OpenExisting);
        // The cursor is destroyed when the try block ends, so the lock is held only while it is
        // being constructed.
        Cursor c(db, parts.value(1), parts.value(2) == QLatin1String("x") ? Cursor::Access::Exclusive : Cursor::Access::Shared);
    } catch (const store::StoreError&) {
        std::_Exit(3);
    }
    std::_Exit(0);
}();

// A shared cursor held in this process blocks an exclusive one on the same table, and the reverse
// also holds.
TEST_F(ExclusiveTest, RefusedWhileAWindowHoldsTheTable)
{
    // Held until the reset below.
    auto browser = open(QStringLiteral("oper"));
    try {
        open(QStringLiteral("oper"), Cursor::Access::Exclusive);
        FAIL() << "exclusive opening was allowed";
    } catch (const store::StoreError& e) {
        // The refusal message must name the refused table.
        EXPECT_TRUE(e.message().contains(QStringLiteral("oper"))) << e.message().toStdString();
    }
    // Another table is free.
    EXPECT_NO_THROW(open(QStringLiteral("rejs"), Cursor::Access::Exclusive));
    // Releasing the shared cursor is what lets the exclusive opening succeed.
    browser.reset();
    auto maintenance = open(QStringLiteral("oper"), Cursor::Access::Exclusive);
    // While the exclusive cursor is alive, even a plain shared opening is refused.
    EXPECT_THROW(open(QStringLiteral("oper")), store::StoreError);
}

// Same rules across processes: the child's exit code shows whether it got the table while this
// process holds a lock.
TEST_F(ExclusiveTest, OtherProgramsAreKeptApart)
{
    {
        auto maintenance = open(QStringLiteral("oper"), Cursor::Access::Exclusive);
        EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("oper"), false), 3);
        // The lock covers only "oper", so another table is still open to the other program.
        EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("rejs"), false), 0);
    }
    // The exclusive cursor went out of scope with the block above, so the other program can open
    // the table again.
    EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("oper"), false), 0);
    auto browser = open(QStringLiteral("oper"));
    // A shared cursor here blocks the other program's exclusive opening but not its shared one.
    EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("oper"), true), 3);
    EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("oper"), false), 0);
}

// One record is posted first, so emptying the table has something to remove.
TEST_F(ExclusiveTest, EmptyingATableNeedsExclusiveAccess)
{
    {
        auto oper = open(QStringLiteral("oper"));
        oper->append();
        oper->buffer().setDate(QStringLiteral("DataKsieg"), QDate(2003, 1, 1));
        inUnit(*oper, [&] { oper->post(); });
        // Posting works under a shared cursor, but emptying the table does not.
        EXPECT_THROW(inUnit(*oper, [&] { oper->emptyTable(); }), store::StoreError);
    }
    // The shared cursor was released at the end of the block, so exclusive access can be taken
    // now.
    auto oper = open(QStringLiteral("oper"), Cursor::Access::Exclusive);
    inUnit(*oper, [&] { oper->emptyTable(); });
    EXPECT_TRUE(oper->isEmpty());
}

TEST_F(ExclusiveTest, IndexesAreRebuiltAndTablesPackedOnlyWhenNobodyHoldsThem)
{
    const store::TableDef& urzedy = *store::findTable(QStringLiteral("urzedy"));
    // The index is dropped right after the schema is made, so two offices with the same postal
    // code can be stored; adding the index back later must then fail on them.
    db->ensureSchema(store::Scope::Program);
    db->exec(QStringLiteral("DROP INDEX urzedy_ixKodPoczty"));
    {
        auto offices = open(QStringLiteral("urzedy"));
        for (const char* town : {"Łódź", "Kraków"}) {
            offices->append();
            offices->buffer().setText(QStringLiteral("Miejsc_US"), QString::fromUtf8(town));
            offices->buffer().setText(QStringLiteral("Kod_Poczt"), QStringLiteral("90-001"));
            inUnit(*offices, [&] { offices->post(); });
        }
        // While a shared cursor is open, both adding an index and packing are refused.
        EXPECT_THROW(offices->addIndex(*urzedy.index(QStringLiteral("ixKodPoczty"))), store::StoreError);
        EXPECT_THROW(db->pack(urzedy), store::StoreError);
    }
    auto maintenance = open(QStringLiteral("urzedy"), Cursor::Access::Exclusive);
    // Two offices with one postal code cannot stay once the unique index is there.
    EXPECT_THROW(maintenance->addIndex(*urzedy.index(QStringLiteral("ixKodPoczty"))), store::StoreError);
    // Removing the last record leaves one office, so the postal code is no longer duplicated and
    // the index can be added.
    maintenance->last();
    inUnit(*maintenance, [&] { maintenance->remove(); });
    maintenance->addIndex(*urzedy.index(QStringLiteral("ixKodPoczty")));
    maintenance->append();
    maintenance->buffer().setText(QStringLiteral("Kod_Poczt"), QStringLiteral("90-001"));
    // Once the unique index exists, a new record with the same postal code is refused when it is
    // posted.
    EXPECT_THROW(inUnit(*maintenance, [&] { maintenance->post(); }), store::StoreError);
    // Cancelling drops the append that was refused, so it does not stay pending when the cursor is
    // released.
    maintenance->cancel();
    maintenance.reset();
    // Packing needs nobody to hold the table, so the exclusive cursor is reset first.
    db->pack(urzedy);
    // After the remove and the pack, one record is left.
    EXPECT_EQ(open(QStringLiteral("urzedy"))->recordCount(), 1);
}
