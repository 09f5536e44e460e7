// What reaches the company's tables from the command line is held to what they can hold: amounts
// within the range the sums can take, register amounts to the grosz, text without control
// characters, standard input that is UTF-8; and counts that never go below zero.

#include "cli_company_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>

#include <unistd.h>

namespace {

class InputSafety : public CliCompanyTest {
protected:
    // Adds one record of the given kind through CliCompanyTest::added, with the arguments kind and
    // "add" and the JSON on standard input.
    QJsonObject added(const char* kind, const QString& json)
    {
        return CliCompanyTest::added({QString::fromLatin1(kind), QStringLiteral("add")}, json);
    }
    // Month 3 is read from index 2 of the array "sums" prints, one object per month.
    QJsonObject monthSums(int month)
    {
        return run({QStringLiteral("sums")}).json().array().at(month - 1).toObject();
    }
};

} // namespace

TEST_F(InputSafety, AmountsBeyondTheLimitAreRefusedAndNothingWraps)
{
    // 500000000000000 is far above the limit of 9 999 999 999,99. The refusal gives exit code 1
    // and the exact message naming SPRZED_WYR.
    const CliRun huge = run({QStringLiteral("ledger"), QStringLiteral("add")},
                            QStringLiteral(R"({"DataKsieg": "2026-03-05", "SPRZED_WYR": "500000000000000"})"));
    EXPECT_EQ(huge.code, 1);
    EXPECT_EQ(huge.err, QStringLiteral("Kwota w polu SPRZED_WYR nie może przekraczać 9 999 999 999,99 zł.\n"));
    // The limit holds for negative amounts too: -10000000000 exceeds it in absolute value and is
    // refused naming WART22.
    const CliRun hugePurchase = run({QStringLiteral("purchases"), QStringLiteral("add")},
                                    QStringLiteral(R"({"DataKsieg": "2026-03-05", "WART22": "-10000000000"})"));
    EXPECT_EQ(hugePurchase.code, 1);
    EXPECT_TRUE(hugePurchase.err.contains(QStringLiteral("WART22"))) << hugePurchase.err.toStdString();
    // Neither refused add left a ledger entry.
    EXPECT_EQ(run({QStringLiteral("ledger"), QStringLiteral("list")}).json().array().size(), 0);

    // Two entries at the limit sum exactly.
    for (int i = 0; i < 2; ++i)
        added("ledger", QStringLiteral(R"({"DataKsieg": "2026-03-05", "SPRZED_WYR": "9999999999.99"})"));
    // Each entry sits at the limit, yet the month's sum, 2 × 9999999999.99 = 19999999999.98, is
    // shown exactly. The sums can therefore hold more than one field's limit.
    EXPECT_EQ(str(monthSums(3), "SPRZED_WYR"), QStringLiteral("19999999999.9800"));

    // The VAT proposed for a large net is right, not wrapped.
    const QJsonObject sale = added("sales", QStringLiteral(R"({"DataWyst": "2026-04-10", "WART22": "5000000000"})"));
    // 22% of 5 000 000 000 is 1 100 000 000, and the gross is 5 000 000 000 + 1 100 000 000 = 6
    // 100 000 000.
    EXPECT_EQ(str(sale, "VAT22"), QStringLiteral("1100000000.0000"));
    EXPECT_EQ(str(sale, "Sum_Brut"), QStringLiteral("6100000000.0000"));
}

TEST_F(InputSafety, RegisterAmountsAreKeptToTheGroszHalvesAwayFromZero)
{
    const QJsonObject sale = added("sales", QStringLiteral(R"({"DataWyst": "2026-04-10", "WART22": "100.005",
                                                                "VAT22": "22.0049", "ZAPLAT_WAR": "-1.005"})"));
    // Sales amounts are rounded to the grosz, halves away from zero: 100.005 becomes 100.01,
    // 22.0049 becomes 22.00 (below half), and -1.005 becomes -1.01 rather than -1.00.
    EXPECT_EQ(str(sale, "WART22"), QStringLiteral("100.0100"));
    EXPECT_EQ(str(sale, "VAT22"), QStringLiteral("22.0000"));
    EXPECT_EQ(str(sale, "ZAPLAT_WAR"), QStringLiteral("-1.0100"));
    const QJsonObject purchase =
        added("purchases", QStringLiteral(R"({"DataKsieg": "2026-04-11", "WART22": "10", "KOSZTY": "10.0050"})"));
    // Purchases round the same way: 10.0050 becomes 10.01.
    EXPECT_EQ(str(purchase, "KOSZTY"), QStringLiteral("10.0100"));
    // The ledger keeps what it is given: its amounts may hold fractions of a grosz.
    const QJsonObject entry =
        added("ledger", QStringLiteral(R"({"DataKsieg": "2026-04-12", "SPRZED_WYR": "100.0050"})"));
    EXPECT_EQ(str(entry, "SPRZED_WYR"), QStringLiteral("100.0050"));
}

TEST_F(InputSafety, DatesOutsideTheRangeOfTheDateFieldsAreRefusedNamingTheField)
{
    // DataDok 2112-05-20 lies past the upper end of the range. The message starts with the field
    // name and gives the date and the range as DD.MM.YYYY.
    const CliRun far = run({QStringLiteral("ledger"), QStringLiteral("add")},
                           QStringLiteral(R"({"DataKsieg": "2026-03-05", "DataDok": "2112-05-20", "SPRZED_WYR": "1"})"));
    EXPECT_EQ(far.code, 1);
    EXPECT_EQ(far.err, QStringLiteral("DataDok: Data 20.05.2112 leży poza zakresem od 01.01.1900 do 31.12.2099.\n"));
    // The refused add stored nothing.
    EXPECT_EQ(run({QStringLiteral("ledger"), QStringLiteral("list")}).json().array().size(), 0);
    // Both ends of the range, 1900-01-01 and 2099-12-31, are accepted.
    added("ledger", QStringLiteral(R"({"DataKsieg": "2026-03-05", "DataDok": "1900-01-01", "ZAPLAT_TER": "2099-12-31"})"));
}

TEST_F(InputSafety, ControlCharactersNeverReachATextField)
{
    // As the expected "F/1" and "Usługi za marzec" show, NUL and BEL are dropped, while the tab
    // and the newline each become a single space.
    const QJsonObject entry = added("ledger", QStringLiteral(R"({"DataKsieg": "2026-03-05", "NUMER_DOK": "F\u0000/1",
                                                                  "TRESC": "Usługi\tza\nmarzec\u0007", "SPRZED_WYR": "1"})"));
    EXPECT_EQ(str(entry, "NUMER_DOK"), QStringLiteral("F/1"));
    EXPECT_EQ(str(entry, "TRESC"), QStringLiteral("Usługi za marzec"));
}

TEST_F(InputSafety, StandardInputThatIsNotUtf8IsAUsageError)
{
    // The CLI is started directly rather than through run(), which takes its input as a QString,
    // so that the raw byte reaches standard input as written.
    QProcess process;
    process.start(QStringLiteral(KSIEGA_CLI_BINARY), {QStringLiteral("--program-folder"), tmp.path(),
                                                      QStringLiteral("--company"), QStringLiteral("ABC"),
                                                      QStringLiteral("ledger"), QStringLiteral("add")});
    // The literal is split after \xB3 because a hex escape takes every hex digit that follows, and
    // "a" and "d" are hex digits. 0xB3 is a UTF-8 continuation byte with no lead byte, so the
    // input is not valid UTF-8.
    process.write("{\"DataKsieg\": \"2026-03-05\", \"TRESC\": \"Zak\xB3" "ad\", \"SPRZED_WYR\": \"1\"}");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    // Input that is not UTF-8 is a usage error (exit code 2): the message mentions UTF-8 and the
    // ledger stays empty.
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("UTF-8")));
    EXPECT_EQ(run({QStringLiteral("ledger"), QStringLiteral("list")}).json().array().size(), 0);
}

TEST_F(InputSafety, DeletingARegistersEmptyEntryFromTheLedgerLeavesTheMonthsCountAlone)
{
    // A sale adds one to the month's POZYCJE count.
    const QJsonObject sale = added("sales", QStringLiteral(R"({"DataWyst": "2026-03-12", "WART22": "100"})"));
    EXPECT_EQ(monthSums(3).value(QStringLiteral("POZYCJE")).toInt(), 1);
    // Deleting the sale drops the count back to 0 but leaves the month's ledger entry behind.
    ASSERT_EQ(run({QStringLiteral("sales"), QStringLiteral("delete"),
                   QString::number(sale.value(QStringLiteral("LP")).toInt())}).code, 0);
    EXPECT_EQ(monthSums(3).value(QStringLiteral("POZYCJE")).toInt(), 0);
    const QJsonArray ledger = run({QStringLiteral("ledger"), QStringLiteral("list")}).json().array();
    ASSERT_EQ(ledger.size(), 1); // the month's "RS" entry stays, with zero amounts
    // Deleting that leftover entry must not take the count below zero: it stays 0, and SPRZED_WYR
    // stays 0.0000.
    const CliRun removed = run({QStringLiteral("ledger"), QStringLiteral("delete"),
                                QString::number(ledger.at(0).toObject().value(QStringLiteral("LP")).toInt())});
    ASSERT_EQ(removed.code, 0) << removed.err.toStdString();
    EXPECT_EQ(monthSums(3).value(QStringLiteral("POZYCJE")).toInt(), 0);
    EXPECT_EQ(str(monthSums(3), "SPRZED_WYR"), QStringLiteral("0.0000"));
}

// Run as a user that may not write the folder (root may write anywhere, so the test takes the
// unprivileged user "nobody" then).
TEST_F(InputSafety, AReadOnlyProgramFolderIsReadAndRefusesWritesNamingTheFile)
{
    // One entry is written while the folder is still writable, so the read-only runs below have
    // something to list.
    added("ledger", QStringLiteral(R"({"DataKsieg": "2026-03-05", "SPRZED_WYR": "12.5"})"));
    QStringList prefix;
    // Root ignores permission bits, so the CLI is run through setpriv as user and group 65534 with
    // no supplementary groups.
    if (::geteuid() == 0) {
        prefix = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                  QStringLiteral(KSIEGA_CLI_BINARY)};
        // nobody must reach the folder to read it: every folder on the way may be entered.
        for (QString dir = tmp.path(); dir != QStringLiteral("/"); dir = QFileInfo(dir).path())
            QFile::setPermissions(dir, QFile::permissions(dir) | QFile::ExeOther | QFile::ReadOther);
    }
    // A generic lambda cannot name itself, so the recursion passes the lambda to itself as self.
    // Every entry below the folder loses its write bits and becomes readable by all; directories
    // keep execute so they can still be entered, and the folder itself is set last.
    const auto makeReadOnly = [](const QString& dir, auto& self) -> void {
        for (const QFileInfo& entry : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (entry.isDir())
                self(entry.filePath(), self);
            QFile::setPermissions(entry.filePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther |
                                                        (entry.isDir() ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther
                                                                       : QFile::Permissions()));
        }
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::ExeOther);
    };
    makeReadOnly(tmp.path(), makeReadOnly);
    // Runs the CLI on company ABC in the folder, either directly or through setpriv. It writes the
    // input and closes standard input so the CLI sees its end, waits at most 60 000 ms, and
    // returns the exit code, standard output and standard error.
    const auto cli = [&](const QStringList& args, const QByteArray& input = {}) {
        QProcess process;
        const QStringList all = QStringList{QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("--company"),
                                            QStringLiteral("ABC")} + args;
        if (prefix.isEmpty())
            process.start(QStringLiteral(KSIEGA_CLI_BINARY), all);
        else
            process.start(QStringLiteral("setpriv"), prefix + all);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(60000);
        return std::make_tuple(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                               QString::fromUtf8(process.readAllStandardError()));
    };
    // Reading works on the read-only folder: the list shows the 12.5 entry and sums runs.
    const auto [listCode, listOut, listErr] = cli({QStringLiteral("ledger"), QStringLiteral("list")});
    EXPECT_EQ(listCode, 0) << listErr.toStdString();
    EXPECT_TRUE(listOut.contains(QStringLiteral("12.5000"))) << listOut.toStdString();
    const auto [sumsCode, sumsOut, sumsErr] = cli({QStringLiteral("sums")});
    EXPECT_EQ(sumsCode, 0) << sumsErr.toStdString();
    // Writing fails with exit code 1. The message names the database file dane.db and must not
    // contain the word "readonly".
    const auto [addCode, addOut, addErr] =
        cli({QStringLiteral("ledger"), QStringLiteral("add")}, R"({"DataKsieg": "2026-03-06", "SPRZED_WYR": "1"})");
    EXPECT_EQ(addCode, 1);
    EXPECT_TRUE(addErr.contains(QStringLiteral("dane.db"))) << addErr.toStdString();
    EXPECT_FALSE(addErr.contains(QStringLiteral("readonly"))) << addErr.toStdString();
    // Give the folder back to the test's own clean-up.
    const auto makeWritable = [](const QString& dir, auto& self) -> void {
        QFile::setPermissions(dir, QFile::permissions(dir) | QFile::WriteOwner);
        for (const QFileInfo& entry : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFile::setPermissions(entry.filePath(), QFile::permissions(entry.filePath()) | QFile::WriteOwner);
            if (entry.isDir())
                self(entry.filePath(), self);
        }
    };
    makeWritable(tmp.path(), makeWritable);
}
