// ksiega-cli params show/set: the seven parameters as JSON, the password only as "is set",
// values checked as the parameters window checks them, a damaged file reported on stderr.

#include "cli_run.h"
#include "errors.h"
#include "shell/program_parameters.h"
#include "support/test_folder.h"

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// show runs "params show" in the folder and returns the printed object. A nonzero exit is only an
// EXPECT failure with stderr attached, so the output is still parsed and the test goes on.
QJsonObject show(const QString& folder)
{
    const CliRun run = runIn(folder, {"params", "show"});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    return run.json().object();
}

TEST(CliParams, ShowAndSetEachKey)
{
    TestFolder folder;
    QJsonObject p = show(folder.path());
    // QJsonObject::keys returns the keys sorted, so the expected list is alphabetical rather than
    // in file order, and it also checks that exactly these seven keys are printed.
    EXPECT_EQ(p.keys(), (QStringList{"ParamHas", "ParamKwo", "ParamRok", "ParamVAT", "ParamVAT1", "ParamVAT2",
                                     "ParamWoj"}));
    // These are the values shown for a new TestFolder before any set: no password, a blank year,
    // "Dolnośląskie" as the region and amounts with four decimals.
    EXPECT_EQ(p["ParamHas"], false);
    EXPECT_EQ(p["ParamRok"], "");
    EXPECT_EQ(p["ParamWoj"], "Dolnośląskie");
    EXPECT_EQ(p["ParamVAT1"], "0.0000");

    // Each row pairs the raw argument with the value the printed object must then hold. Amounts
    // come back with a dot and four decimals ("8,5" gives "8.5000"), the region is trimmed, and a
    // password shows only as true.
    const struct {
        const char* key;
        const char* value;
        QJsonValue shown;
    } sets[] = {
        {"ParamRok", "2026", "2026"},          {"ParamWoj", "  Opolskie ", "Opolskie"},
        {"ParamKwo", "1112.39", "1112.3900"},  {"ParamVAT", "200000", "200000.0000"},
        {"ParamVAT1", "8,5", "8.5000"},        {"ParamVAT2", "3", "3.0000"},
        {"ParamHas", "tajne", true},
    };
    for (const auto& s : sets) {
        const CliRun run = runIn(folder.path(), {"params", "set", s.key, QString::fromUtf8(s.value)});
        EXPECT_EQ(run.code, 0) << s.key << run.err.toStdString();
        // set prints the whole parameter object after the change, so the new value is checked in
        // its own output.
        EXPECT_EQ(run.json().object()[s.key], s.shown) << s.key;
    }
    // A separate show reads the parameters again, so the values were stored and not only echoed.
    p = show(folder.path());
    EXPECT_EQ(p["ParamRok"], "2026");
    EXPECT_EQ(p["ParamHas"], true);
    EXPECT_EQ(p["ParamVAT1"], "8.5000");

    // The password is kept hashed and never printed.
    const shell::ParametersReading reading = shell::readProgramParameters(folder.file("Param.par"));
    // The file is read directly through shell::readProgramParameters, without the CLI, to check
    // how the password is stored.
    EXPECT_TRUE(reading.parameters.passwordIsHashed());
    EXPECT_TRUE(reading.parameters.passwordMatches("tajne"));
    EXPECT_FALSE(show(folder.path()).contains("tajne"));
    QFile file(folder.file("Param.par"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes of Param.par are searched as well, so the plain password must not appear
    // anywhere in the file.
    EXPECT_FALSE(file.readAll().contains("tajne"));

    // Spaces remove it; a blank year is blank again.
    EXPECT_EQ(runIn(folder.path(), {"params", "set", "ParamHas", "   "}).json().object()["ParamHas"], false);
    EXPECT_EQ(runIn(folder.path(), {"params", "set", "ParamRok", ""}).json().object()["ParamRok"], "");
}

TEST(CliParams, RefusesWhatTheWindowRefuses)
{
    TestFolder folder;
    // Each command line must end in ExitUsage with a message on stderr: a two-digit year, a year
    // with a letter, an 11-character password, a 21-character region, a non-number amount, an
    // empty amount, an unknown key, and a set with no value.
    const QStringList bad[] = {
        {"params", "set", "ParamRok", "26"},          {"params", "set", "ParamRok", "20x6"},
        {"params", "set", "ParamHas", "12345678901"}, {"params", "set", "ParamWoj", QString(21, 'A')},
        {"params", "set", "ParamVAT", "abc"},         {"params", "set", "ParamVAT", ""},
        {"params", "set", "Nieznany", "1"},           {"params", "set", "ParamVAT"},
    };
    for (const QStringList& args : bad) {
        const CliRun run = runIn(folder.path(), args);
        EXPECT_EQ(run.code, cli::ExitUsage) << args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // After all the refusals the stored values are still the defaults, so a refused set writes
    // nothing.
    const QJsonObject p = show(folder.path());
    EXPECT_EQ(p["ParamRok"], "");
    EXPECT_EQ(p["ParamVAT"], "0.0000");
}

TEST(CliParams, DamagedFileIsReportedAndLeftUntilSet)
{
    TestFolder folder;
    const QByteArray damaged = "\n2025\nOpolskie\nabc\n0\n0\n0\n";
    {
        QFile f(folder.file("Param.par"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    // A damaged file does not fail show: it exits 0 and writes the warning to stderr.
    const CliRun run = runIn(folder.path(), {"params", "show"});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.err.contains("jest uszkodzony")) << run.err.toStdString();
    // The lines that read are kept: only the number of line 4 takes its default.
    EXPECT_EQ(run.json().object()["ParamWoj"], "Opolskie");
    EXPECT_EQ(run.json().object()["ParamKwo"], "0.0000");
    QFile f(folder.file("Param.par"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // show must leave the damaged file byte for byte as written.
    EXPECT_EQ(f.readAll(), damaged);
    f.close();

    // A successful set rewrites the file, and the show after it prints no warning.
    EXPECT_EQ(runIn(folder.path(), {"params", "set", "ParamRok", "2025"}).code, 0);
    EXPECT_TRUE(runIn(folder.path(), {"params", "show"}).err.isEmpty());
}

} // namespace
