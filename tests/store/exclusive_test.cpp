// Maintenance opens a table exclusively: refused while this program or another one has it open,
// and keeping everyone else out while it works.

#include "store_fixture.h"

#include "store/store_error.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using store::Cursor;

namespace {

// Run by a second copy of the test program: tries to open the named table of the database.
int openInAnotherProgram(const QString& databasePath, const QString& table, bool exclusive)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KSIEGA_LOCK_PROBE"), databasePath + QLatin1Char('|') + table + QLatin1Char('|')
                                                       + (exclusive ? QStringLiteral("x") : QStringLiteral("s")));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QDir::tempPath());
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), {QStringLiteral("--gtest_filter=LockProbe.*")});
    child.waitForFinished(30000);
    return child.exitCode();
}

class ExclusiveTest : public ::testing::Test, public StoreFixture {};

} // namespace

// Not a test of its own: the body of the second program above. Exits 0 when the table opened,
// 3 when it was refused.
TEST(LockProbe, OpenFromEnvironment)
{
    const QByteArray probe = qgetenv("KSIEGA_LOCK_PROBE");
    if (probe.isEmpty())
        GTEST_SKIP() << "runs only as the second program of the locking tests";
    const QStringList parts = QString::fromUtf8(probe).split(QLatin1Char('|'));
    auto db = store::Database::open(parts[0], store::Database::Mode::OpenExisting);
    try {
        Cursor c(db, parts[1], parts[2] == QLatin1String("x") ? Cursor::Access::Exclusive : Cursor::Access::Shared);
    } catch (const store::StoreError&) {
        std::exit(3);
    }
    std::exit(0);
}

TEST_F(ExclusiveTest, RefusedWhileAWindowHoldsTheTable)
{
    auto browser = open(QStringLiteral("oper"));
    try {
        open(QStringLiteral("oper"), Cursor::Access::Exclusive);
        FAIL() << "exclusive opening was allowed";
    } catch (const store::StoreError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("oper"))) << e.message().toStdString();
    }
    // Another table is free.
    EXPECT_NO_THROW(open(QStringLiteral("rejs"), Cursor::Access::Exclusive));
    browser.reset();
    auto maintenance = open(QStringLiteral("oper"), Cursor::Access::Exclusive);
    EXPECT_THROW(open(QStringLiteral("oper")), store::StoreError);
}

TEST_F(ExclusiveTest, OtherProgramsAreKeptApart)
{
    {
        auto maintenance = open(QStringLiteral("oper"), Cursor::Access::Exclusive);
        EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("oper"), false), 3);
        EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("rejs"), false), 0);
    }
    EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("oper"), false), 0);
    auto browser = open(QStringLiteral("oper"));
    EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("oper"), true), 3);
    EXPECT_EQ(openInAnotherProgram(db->filePath(), QStringLiteral("oper"), false), 0);
}

TEST_F(ExclusiveTest, EmptyingATableNeedsExclusiveAccess)
{
    {
        auto oper = open(QStringLiteral("oper"));
        oper->append();
        oper->buffer().setDate(QStringLiteral("DataKsieg"), QDate(2003, 1, 1));
        oper->post();
        EXPECT_THROW(oper->emptyTable(), store::StoreError);
    }
    auto oper = open(QStringLiteral("oper"), Cursor::Access::Exclusive);
    oper->emptyTable();
    EXPECT_TRUE(oper->isEmpty());
}
