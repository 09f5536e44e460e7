// ksiega-cli on the open company's data (company show/set) and the tax office catalogue
// (offices list/add).

#include "catalogues/tax_offices.h"
#include "cli_run.h"
#include "errors.h"
#include "support/test_folder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// Each test gets its own folder with an initialised program and one company with symbol ABC.
class CliCompanyData : public ::testing::Test {
protected:
    TestFolder tmp;
    void SetUp() override
    {
        ASSERT_EQ(runIn(tmp.path(), {QStringLiteral("init")}).code, 0);
        ASSERT_EQ(runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("add"), QStringLiteral("ABC")}).code, 0);
    }
    // Adds --company ABC before the given arguments, so the command works on the fixture's
    // company; input is passed to the command as its standard input.
    CliRun inCompany(const QStringList& args, const QString& input = {})
    {
        return runIn(tmp.path(), QStringList{QStringLiteral("--company"), QStringLiteral("ABC")} + args, input);
    }
};

TEST_F(CliCompanyData, SetSavesInCapitalsCutToTheFieldsAndShowReadsItBack)
{
    // The lower-case key "nazwa" is accepted and saved under Nazwa, so field names are matched
    // without regard to case.
    const CliRun set = inCompany({QStringLiteral("company"), QStringLiteral("set")},
                                 QStringLiteral(R"({"nazwa": "sklep łódź", "Telefon": "0123456789012345678901234",
                                                    "Email": "a@b.pl", "VAT": true})"));
    ASSERT_EQ(set.code, 0) << set.err.toStdString();
    const QJsonObject saved = set.json().object();
    // Upper-casing covers Polish letters too.
    EXPECT_EQ(saved.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("SKLEP ŁÓDŹ"));
    // The 25-digit phone number is cut to its first 20 characters.
    EXPECT_EQ(saved.value(QStringLiteral("Telefon")).toString(), QStringLiteral("01234567890123456789"));
    EXPECT_EQ(saved.value(QStringLiteral("Email")).toString(), QStringLiteral("a@b.pl"));
    // A field the input does not name keeps its blank mask, a dash between spaces.
    EXPECT_EQ(saved.value(QStringLiteral("Kod")).toString(), QStringLiteral("  -   "));

    // A second set changes only the fields it names.
    ASSERT_EQ(inCompany({QStringLiteral("company"), QStringLiteral("set")}, QStringLiteral(R"({"Najem": true})")).code, 0);
    const CliRun show = inCompany({QStringLiteral("company"), QStringLiteral("show")});
    ASSERT_EQ(show.code, 0) << show.err.toStdString();
    const QJsonObject shown = show.json().object();
    EXPECT_EQ(shown.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("SKLEP ŁÓDŹ"));
    // VAT was set by the first call and survives the second one, which names only Najem.
    EXPECT_TRUE(shown.value(QStringLiteral("VAT")).toBool());
    EXPECT_TRUE(shown.value(QStringLiteral("Najem")).toBool());
    // Spolka was never set and reads as false.
    EXPECT_FALSE(shown.value(QStringLiteral("Spolka")).toBool());
}

TEST_F(CliCompanyData, RefusesWithoutACompanyAndWithABadField)
{
    // Run without --company, so there is no open company to show.
    EXPECT_EQ(runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("show")}).code, cli::ExitUsage);
    const CliRun bad = inCompany({QStringLiteral("company"), QStringLiteral("set")}, QStringLiteral(R"({"Kolor": "x"})"));
    EXPECT_EQ(bad.code, cli::ExitUsage);
    // The error names the unknown field, so the caller can see which key was refused.
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Kolor"))) << bad.err.toStdString();
}

TEST_F(CliCompanyData, OfficesAddComposesTheBankAndRefusesATakenPostalCode)
{
    // Offices are added without --company; lower-case names come back upper-cased.
    const CliRun added = runIn(tmp.path(), {QStringLiteral("offices"), QStringLiteral("add")},
                               QStringLiteral(R"({"MIEJSC_US": "radom", "URZAD": "us radom", "KOD_POCZT": "26-600",
                                                  "BankLKVAT": "12"})"));
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    const QJsonObject office = added.json().object();
    EXPECT_EQ(office.value(QStringLiteral("MIEJSC_US")).toString(), QStringLiteral("RADOM"));
    // BANK is composed as NBP, 25 spaces and then the BankLKVAT value, 30 characters in all.
    EXPECT_EQ(office.value(QStringLiteral("BANK")).toString(), QStringLiteral("NBP") + QString(25, QLatin1Char(' ')) + QStringLiteral("12"));
    EXPECT_EQ(office.value(QStringLiteral("BankLKVAT")).toString(), QStringLiteral("12"));

    // The postal code is the office's unique key, so reusing it is refused with a message and
    // nothing is added.
    const CliRun twice = runIn(tmp.path(), {QStringLiteral("offices"), QStringLiteral("add")},
                               QStringLiteral(R"({"MIEJSC_US": "tarnów", "KOD_POCZT": "26-600"})"));
    EXPECT_EQ(twice.code, cli::ExitRefused);
    EXPECT_EQ(twice.err.trimmed(), QStringLiteral("W bazie istnieje już Urząd o podanym kodzie pocztowym. Kod musi być unikalny"));

    const CliRun list = runIn(tmp.path(), {QStringLiteral("offices"), QStringLiteral("list")});
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    ASSERT_EQ(list.json().array().size(), 1);
    EXPECT_EQ(list.json().array()[0].toObject().value(QStringLiteral("KOD_POCZT")).toString(), QStringLiteral("26-600"));
}


TEST_F(CliCompanyData, TheCompanysPasswordIsShownOnlyAsSetOrNot)
{
    // The company's data folder is read from company list, so the database file can be reached
    // directly.
    const QString folder = runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("list")})
                               .json().array().at(0).toObject().value(QStringLiteral("Folder")).toString();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(tmp.path() + QStringLiteral("/") + folder + QStringLiteral("/dane.db")).constData(), &db), SQLITE_OK);
    // The password is written straight into the file, without going through the command line, and
    // the handle is closed before the commands run.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE firma SET H = 'SEKRET'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const CliRun show = inCompany({QStringLiteral("company"), QStringLiteral("show")});
    ASSERT_EQ(show.code, 0) << show.err.toStdString();
    EXPECT_FALSE(show.out.contains(QStringLiteral("SEKRET")));
    // show reports only whether a password exists, as true, and never prints its text.
    EXPECT_EQ(show.json().object().value(QStringLiteral("H")), QJsonValue(true));
    // What show prints can be set back unchanged; the password stays.
    const CliRun again = inCompany({QStringLiteral("company"), QStringLiteral("set")}, show.out);
    ASSERT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_FALSE(again.out.contains(QStringLiteral("SEKRET")));
    // Clearing the password through set is refused, and the next show still reports it as present.
    EXPECT_EQ(inCompany({QStringLiteral("company"), QStringLiteral("set")}, QStringLiteral(R"({"h": false})")).code,
              cli::ExitRefused);
    EXPECT_EQ(inCompany({QStringLiteral("company"), QStringLiteral("show")}).json().object().value(QStringLiteral("H")),
              QJsonValue(true));
}

} // namespace
