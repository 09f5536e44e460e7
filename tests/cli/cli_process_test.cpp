// The built ksiega-cli run as a process: arguments, UTF-8 output and exit codes reach the caller.

#include "support/test_folder.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Holds one finished run of the binary. The code stays -1 when the process times out or ends
// abnormally, so a hang or crash fails the later exit-code checks instead of passing as 0.
struct Result {
    int code = -1;
    QByteArray out, err;
};

// Starts the executable whose path the build supplies in KSIEGA_CLI_BINARY and waits up to 60000
// ms. Output and error are read only after the process has finished.
Result run(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(KSIEGA_CLI_BINARY), args);
    Result result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.code = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

TEST(CliProcess, RunsAsAProgram)
{
    // Checking for the executable first turns a missing build into one clear message, instead of
    // every run below returning -1.
    ASSERT_TRUE(QFileInfo(QStringLiteral(KSIEGA_CLI_BINARY)).isExecutable())
        << "build the target ksiega-cli first: " << KSIEGA_CLI_BINARY;
    TestFolder tmp;

    Result added = run({QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("company"), QStringLiteral("add"),
                        QStringLiteral("żółw"), QStringLiteral("Zakład Łódź")});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    const QJsonObject company = QJsonDocument::fromJson(added.out).object();
    EXPECT_EQ(company.value(QStringLiteral("Symbol")).toString(), QStringLiteral("ŻÓŁW"));
    EXPECT_EQ(company.value(QStringLiteral("Opis")).toString(), QStringLiteral("Zakład Łódź"));
    EXPECT_TRUE(added.out.contains("Zak\xc5\x82" "ad \xc5\x81\xc3\xb3" "d\xc5\xba")); // UTF-8, not escaped

    Result refused = run({QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("company"),
                          QStringLiteral("delete"), QStringLiteral("NOPE")});
    // A refused request exits with 1, and its Polish message on standard error decodes as UTF-8.
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(QString::fromUtf8(refused.err), QStringLiteral("W katalogu firm nie ma firmy o symbolu \"NOPE\".\n"));

    Result usage = run({QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("frobnicate")});
    // An unknown command exits with 2 and prints nothing on standard output.
    EXPECT_EQ(usage.code, 2);
    EXPECT_TRUE(usage.out.isEmpty());
}

} // namespace
