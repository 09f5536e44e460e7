// ksiega-cli on the program folder and the company catalogue: init, company list/add/delete,
// --company, usage errors and exit codes.

#include "cli_run.h"
#include "errors.h"
#include "json_io.h"
#include "shell/program.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs "company list" and returns the printed array. It uses EXPECT rather than ASSERT, so a
// failure is recorded and the caller still gets an array, which is empty when the output is not
// JSON.
QJsonArray companies(const QString& folder)
{
    const CliRun run = runIn(folder, {QStringLiteral("company"), QStringLiteral("list")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.json().isArray()) << run.out.toStdString();
    return run.json().array();
}

// Runs "company add" with the given arguments appended and returns the printed record. With no
// arguments the CLI picks the symbol and description itself.
QJsonObject addCompany(const QString& folder, const QStringList& args = {})
{
    const CliRun run = runIn(folder, QStringList{QStringLiteral("company"), QStringLiteral("add")} + args);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.json().isObject()) << run.out.toStdString();
    return run.json().object();
}

TEST(CliInit, CreatesTheProgramDatabasesAndTheTemplateInAnEmptyFolder)
{
    TestFolder tmp;
    // tmp.file names a path inside the test folder that does not exist yet, so init has to create
    // the program folder itself.
    const QString folder = tmp.file(QStringLiteral("program"));
    const CliRun run = runIn(folder, {QStringLiteral("init")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // A successful init writes nothing to standard error.
    EXPECT_TRUE(run.err.isEmpty());
    const QDir dir(folder);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("ogolne.db"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("tab.db"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("archiwum/archiwum.db"))));
    // The test name calls the "puste" database the template.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("puste/dane.db"))));

    // Running it again completes what is there and changes nothing.
    EXPECT_EQ(runIn(folder, {QStringLiteral("init")}).code, 0);
    // A second init keeps the catalogue empty, so it does not add a company.
    EXPECT_TRUE(companies(folder).isEmpty());
}

TEST(CliInit, RefusesArguments)
{
    TestFolder tmp;
    // init takes no arguments, so any extra word is a usage error.
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("init"), QStringLiteral("now")}).code, cli::ExitUsage);
}

TEST(CliProgramFolder, OtherCommandsRefuseAFolderThatDoesNotExist)
{
    TestFolder tmp;
    const QString folder = tmp.file(QStringLiteral("missing"));
    const CliRun run = runIn(folder, {QStringLiteral("company"), QStringLiteral("list")});
    EXPECT_EQ(run.code, cli::ExitRefused);
    EXPECT_TRUE(run.err.contains(QStringLiteral("nie istnieje"))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(CliProgramFolder, DefaultsToTheCurrentDirectoryAndRestoresIt)
{
    TestFolder tmp;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    // No --program-folder is given here, so the CLI must use the current directory.
    const CliRun run = runCli({QStringLiteral("init")});
    const QString after = QDir::currentPath();
    // The test's own directory is restored before the expectations, so a failed check cannot leave
    // the process inside the temporary folder. after was taken first to show the CLI left the
    // directory as it found it.
    QDir::setCurrent(before);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(after), QDir(tmp.path()));
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("ogolne.db"))));
}

TEST(CliCompany, AddTwiceGivesFirma1AndFirma2WithTheirFolders)
{
    TestFolder tmp;
    // With no arguments, the records are numbered in order of adding: FIRMA1 first, then FIRMA2
    // with NumFir 2.
    const QJsonObject first = addCompany(tmp.path());
    const QJsonObject second = addCompany(tmp.path());
    EXPECT_EQ(first.value(QStringLiteral("Symbol")).toString(), QStringLiteral("FIRMA1"));
    EXPECT_EQ(first.value(QStringLiteral("Opis")).toString(), QStringLiteral("Opis firmy"));
    EXPECT_EQ(second.value(QStringLiteral("Symbol")).toString(), QStringLiteral("FIRMA2"));
    EXPECT_EQ(second.value(QStringLiteral("NumFir")).toInt(), 2);

    for (const QJsonObject& company : {first, second}) {
        const QString folderName = company.value(QStringLiteral("Folder")).toString();
        EXPECT_TRUE(folderName.startsWith(QStringLiteral("ZUROVAV_"))) << folderName.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QDir(tmp.path()).filePath(folderName + QStringLiteral("/dane.db"))));
    }
    EXPECT_NE(first.value(QStringLiteral("Folder")), second.value(QStringLiteral("Folder")));
}

TEST(CliCompany, AddWithSymbolAndDescriptionStoresThemAsZapamietajDoes)
{
    TestFolder tmp;
    // The symbol is trimmed and upper-cased, Polish letters included, so " acme łódź " becomes
    // "ACME ŁÓDŹ". The description is stored unchanged.
    const QJsonObject company =
        addCompany(tmp.path(), {QStringLiteral(" acme łódź "), QStringLiteral("Bardzo długi opis firmy, który ma więcej")});
    EXPECT_EQ(company.value(QStringLiteral("Symbol")).toString(), QStringLiteral("ACME ŁÓDŹ"));
    EXPECT_EQ(company.value(QStringLiteral("Opis")).toString(), QStringLiteral("Bardzo długi opis firmy, który ma więcej"));

    // A symbol or description longer than the catalogue's boxes take adds no company.
    const CliRun tooLong = runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("add"),
                                              QStringLiteral("acme łódź company ltd")});
    EXPECT_EQ(tooLong.code, cli::ExitRefused);
    EXPECT_TRUE(tooLong.err.contains(QStringLiteral("Symbol"))) << tooLong.err.toStdString();
    EXPECT_EQ(companies(tmp.path()).size(), 1);

    // Given only a symbol, the company gets the default description "Opis firmy".
    const QJsonObject symbolOnly = addCompany(tmp.path(), {QStringLiteral("beta")});
    EXPECT_EQ(symbolOnly.value(QStringLiteral("Symbol")).toString(), QStringLiteral("BETA"));
    EXPECT_EQ(symbolOnly.value(QStringLiteral("Opis")).toString(), QStringLiteral("Opis firmy"));

    // add takes at most a symbol and a description, so a third argument is a usage error.
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("add"), QStringLiteral("A"),
                                 QStringLiteral("B"), QStringLiteral("C")})
                  .code,
              cli::ExitUsage);
}

TEST(CliCompany, ListGivesEveryFieldInPrimaryOrder)
{
    TestFolder tmp;
    // ZETA is added first and gets NumFir 1, and ALFA gets 2. The list below still starts with
    // ALFA, so its order follows the symbol, not the number or the order of adding.
    addCompany(tmp.path(), {QStringLiteral("ZETA"), QStringLiteral("Zakład Łącki")});
    addCompany(tmp.path(), {QStringLiteral("ALFA"), QStringLiteral("Alfa sp. z o.o.")});

    const QJsonArray list = companies(tmp.path());
    ASSERT_EQ(list.size(), 2);
    const QJsonObject first = list[0].toObject();
    // QJsonObject::keys() returns the keys sorted, so this checks the exact set of four fields,
    // not the order they were printed in.
    EXPECT_EQ(first.keys(), (QStringList{QStringLiteral("Folder"), QStringLiteral("NumFir"), QStringLiteral("Opis"),
                                         QStringLiteral("Symbol")}));
    EXPECT_EQ(first.value(QStringLiteral("Symbol")), QJsonValue(QStringLiteral("ALFA")));
    // NumFir is printed as a JSON number, not a string.
    EXPECT_TRUE(first.value(QStringLiteral("NumFir")).isDouble());
    EXPECT_EQ(first.value(QStringLiteral("NumFir")).toInt(), 2);
    EXPECT_EQ(first.value(QStringLiteral("Opis")), QJsonValue(QStringLiteral("Alfa sp. z o.o.")));
    const QJsonObject second = list[1].toObject();
    EXPECT_EQ(second.value(QStringLiteral("Symbol")), QJsonValue(QStringLiteral("ZETA")));
    EXPECT_EQ(second.value(QStringLiteral("NumFir")), QJsonValue(1));
    EXPECT_EQ(second.value(QStringLiteral("Opis")), QJsonValue(QStringLiteral("Zakład Łącki")));

    // list takes no arguments.
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("list"), QStringLiteral("x")}).code,
              cli::ExitUsage);
}

TEST(CliCompany, DeleteRemovesTheRecordAndTheFolder)
{
    TestFolder tmp;
    const QJsonObject keep = addCompany(tmp.path(), {QStringLiteral("KEEP")});
    const QJsonObject gone = addCompany(tmp.path(), {QStringLiteral("GONE")});

    // A successful delete prints nothing.
    const CliRun run = runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("delete"), QStringLiteral("GONE")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(tmp.path()).filePath(gone.value(QStringLiteral("Folder")).toString())));
    const QJsonArray list = companies(tmp.path());
    ASSERT_EQ(list.size(), 1);
    // The remaining record is compared whole with what add printed, so deleting another company
    // changed none of its fields.
    EXPECT_EQ(list[0].toObject(), keep);
}

TEST(CliCompany, DeletingTheLastCompanyAddsANewOneAsTheWindowDoes)
{
    TestFolder tmp;
    addCompany(tmp.path());
    const CliRun run = runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("delete"), QStringLiteral("FIRMA1")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // The largest number present is 0 again, while the store never gives number 1 twice.
    EXPECT_EQ(run.json().object().value(QStringLiteral("Symbol")).toString(), QStringLiteral("FIRMA1"));
    EXPECT_EQ(run.json().object().value(QStringLiteral("NumFir")).toInt(), 2);
    EXPECT_EQ(companies(tmp.path()).size(), 1);
}

TEST(CliCompany, DeleteOfAnUnknownSymbolIsRefused)
{
    TestFolder tmp;
    addCompany(tmp.path());
    const CliRun run = runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("delete"), QStringLiteral("NOPE")});
    EXPECT_EQ(run.code, cli::ExitRefused);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, QStringLiteral("W katalogu firm nie ma firmy o symbolu \"NOPE\".\n"));
    EXPECT_EQ(companies(tmp.path()).size(), 1);

    // delete without a symbol is a usage error, not a refusal.
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("delete")}).code, cli::ExitUsage);
}

TEST(CliCompany, ACompanyOpenedInThisRunCannotBeDeleted)
{
    TestFolder tmp;
    addCompany(tmp.path());
    // --company opens FIRMA1 for this run, so deleting the same company in that run is refused
    // with the message below, and the record stays.
    const CliRun run = runIn(tmp.path(), {QStringLiteral("--company"), QStringLiteral("FIRMA1"), QStringLiteral("company"),
                                          QStringLiteral("delete"), QStringLiteral("FIRMA1")});
    EXPECT_EQ(run.code, cli::ExitRefused);
    EXPECT_EQ(run.err, QStringLiteral("UWAGA !!! Tą firmę możesz usunąć po ponownym uruchomieniu programu.\n"));
    EXPECT_EQ(companies(tmp.path()).size(), 1);
}

// A command that works on the open company, for the dispatcher's handling of --company.
cli::CommandTable companyProbe()
{
    cli::Command probe{.words = {QStringLiteral("probe")},
                       .summary = QStringLiteral("test"),
                       .needsCompany = true,
                       .run = [](cli::CommandContext& context) {
                           context.args.expectEnd();
                           const shell::ProgramState& state = context.program.state();
                           context.out << state.CompanySymbol << ' ' << (state.CompanyOpen ? "open" : "closed")
                                       << ' ' << cli::readJsonObject(context.in).value(QStringLiteral("x")).toInt();
                           return cli::ExitSuccess;
                       }};
    return {probe};
}

TEST(CliCompanyOption, OpensTheCompanyAsChoosingItDoes)
{
    TestFolder tmp;
    addCompany(tmp.path(), {QStringLiteral("ACME")});
    const cli::CommandTable table = companyProbe();
    // This is the --company=VALUE form, while the other tests pass the symbol as a separate word.
    const QStringList args{QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("--company=ACME"),
                           QStringLiteral("probe")};
    // Passing the table makes runCli dispatch to the probe command instead of the program's own
    // commands.
    const CliRun run = runCli(args, QStringLiteral("{\"x\": 7}"), &table);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("ACME open 7"));
}

TEST(CliCompanyOption, ACompanyCommandWithoutCompanyIsAUsageErrorAndAnUnknownOneIsRefused)
{
    TestFolder tmp;
    addCompany(tmp.path(), {QStringLiteral("ACME")});
    const cli::CommandTable table = companyProbe();

    // Leaving out --company for a command that needs a company is a usage error, and the message
    // names the option.
    CliRun run = runCli({QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("probe")}, {}, &table);
    EXPECT_EQ(run.code, cli::ExitUsage);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--company"))) << run.err.toStdString();

    run = runCli({QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("--company"), QStringLiteral("XYZ"),
                  QStringLiteral("probe")},
                 {}, &table);
    // An unknown symbol in --company is refused with the same message that delete gives.
    EXPECT_EQ(run.code, cli::ExitRefused);
    EXPECT_EQ(run.err, QStringLiteral("W katalogu firm nie ma firmy o symbolu \"XYZ\".\n"));

    // Bad JSON on the input is a usage error.
    run = runCli({QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("--company"), QStringLiteral("ACME"),
                  QStringLiteral("probe")},
                 QStringLiteral("{\"x\": "), &table);
    // The JSON fails only when the handler reads standard input, and it still maps to ExitUsage
    // with a message that mentions JSON.
    EXPECT_EQ(run.code, cli::ExitUsage);
    EXPECT_TRUE(run.err.contains(QStringLiteral("JSON"))) << run.err.toStdString();
}

TEST(CliUsage, UnknownCommandsAndOptionsExitWithTwo)
{
    TestFolder tmp;
    // The cases are an unknown command, "company" with no subcommand, an unknown subcommand, an
    // unknown option, --company with no value, and no arguments at all.
    for (const QStringList& args : {QStringList{QStringLiteral("frobnicate")}, QStringList{QStringLiteral("company")},
                                    QStringList{QStringLiteral("company"), QStringLiteral("rename")},
                                    QStringList{QStringLiteral("--colour"), QStringLiteral("init")},
                                    QStringList{QStringLiteral("--company")}, QStringList{}}) {
        const CliRun run = runIn(tmp.path(), args);
        // Each case must exit with ExitUsage, write to standard error and leave standard output
        // empty. The joined arguments label whichever case fails.
        EXPECT_EQ(run.code, cli::ExitUsage) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Nothing was started for them.
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("ogolne.db"))));
}

TEST(CliUsage, HelpListsEveryCommand)
{
    // --help needs no program folder and exits with 0.
    const CliRun run = runCli({QStringLiteral("--help")});
    EXPECT_EQ(run.code, 0);
    // Each entry is the usage line printed for a command, and the loop checks that every one
    // appears in the help text.
    for (const char* command : {"init", "company list", "company add [SYMBOL [OPIS]]", "company delete SYMBOL"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(command))) << command;
}

} // namespace
