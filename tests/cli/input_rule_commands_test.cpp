// ksiega-cli refuses what the windows' controls would not let through, with a message naming the
// field, and stores codes, symbols and NIPs without blanks around them.

#include "catalogues/contractors.h"
#include "cli_company_test.h"
#include "errors.h"
#include "registers/register_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class CliInputRules : public CliCompanyTest {
protected:
    // Runs the command, expects exit code 0 (a failure shows the arguments and standard error) and
    // returns the output parsed as a JSON object. Because it uses EXPECT rather than ASSERT, the
    // test goes on after a failing command.
    QJsonObject ok(const QStringList& args, const QString& input = {})
    {
        const CliRun r = run(args, input);
        EXPECT_EQ(r.code, 0) << args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
        return r.json().object();
    }
    // The "sums" command prints an array with one object per month, so month 3 is read from index
    // 2.
    QJsonObject monthSums(int month)
    {
        return run({QStringLiteral("sums")}).json().array().at(month - 1).toObject();
    }
};

TEST_F(CliInputRules, ValuesTheWindowsWouldNotLetThroughAreRefusedNamingTheField)
{
    // Each case is one command, the JSON it reads on standard input, and the field its refusal
    // must name. The command is split on spaces into its arguments.
    const struct {
        const char* command;
        const char* input;
        const char* field; // named in the message
    } cases[] = {
        {"contractors add", R"({"NAZOD": "A", "DNIPLAT": 1000})", "DNIPLAT"},
        {"contractors add", R"({"NAZOD": "A", "DNIPLAT": -1})", "DNIPLAT"},
        {"contractors add", R"({"NAZOD": "A", "Kod_poczt": "1234"})", "Kod_poczt"},
        {"contractors add", R"({"SODB": "SYMBOL-ZA-DLUGI"})", "SODB"},
        {"company set", R"({"Ryczalt": true})", "Ryczalt"},
        {"company set", R"({"NrFakt": 5})", "NrFakt"},
        {"company set", R"({"H": "TAJNE"})", "H"},
        {"company set", R"({"Kod": "90001"})", "Kod"},
        {"company set", R"({"KodProw": "AB-CDE"})", "KodProw"},
        {"company set", R"({"Fax": "123456789012345"})", "Fax"},
        {"company set", R"({"NazwaSkrot": "0123456789012345678901234567890123456789012345678901234567890"})", "NazwaSkrot"},
        {"company set", R"({"LpKsiegi": 1000000})", "LpKsiegi"},
        {"company set", R"({"USkod": "26-600"})", "USkod"},
        {"company set", R"({"Organ": "SĄD", "Rejestr": "KRS"})", "Organ"},
        {"offices add", R"({"MIEJSC_US": "Radom", "KOD_POCZT": "1234"})", "KOD_POCZT"},
        {"offices add", R"({"MIEJSC_US": "Radom", "KOD_POCZT": "26-600", "NR_DOMU": "123456"})", "NR_DOMU"},
        {"events add", R"({"Konto": "KOD-ZA-DLUGI", "TRESC": "x"})", "Konto"},
        {"registers add", R"({"Strona": "S", "SYMB_REJ": "ABCDE"})", "SYMB_REJ"},
        {"bodies add", R"({"Nazwa_Org": "0123456789012345678901234567890123456789012345678901234567890"})", "Nazwa_Org"},
        {"ledger add", R"({"DataKsieg": "2026-03-01", "NUMER_DOK": "012345678901234567890"})", "NUMER_DOK"},
        {"sales add", R"({"DataWyst": "2026-03-01", "SYMB_REJ": "ABCDE", "WART00": "1"})", "SYMB_REJ"},
        {"purchases add", R"({"DataKsieg": "2026-03-01", "KONTO": "KOD-ZA-DLUGI", "WART00": "1"})", "KONTO"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(QString::fromLatin1(c.command).split(QLatin1Char(' ')), QString::fromUtf8(c.input));
        // A refusal must exit with cli::ExitRefused, name the field on standard error and print
        // nothing on standard output.
        EXPECT_EQ(r.code, cli::ExitRefused) << c.command << ' ' << c.input << ": " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.field))) << c.command << ' ' << c.input << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.command << ' ' << c.input;
    }
    // None of the refused cases stored anything: the lists stay empty and the company keeps
    // Ryczalt false, NrFakt 0 and a blank KodProw.
    EXPECT_TRUE(run({QStringLiteral("contractors"), QStringLiteral("list")}).json().array().isEmpty());
    EXPECT_TRUE(run({QStringLiteral("offices"), QStringLiteral("list")}).json().array().isEmpty());
    EXPECT_TRUE(run({QStringLiteral("events"), QStringLiteral("list")}).json().array().isEmpty());
    EXPECT_TRUE(run({QStringLiteral("ledger"), QStringLiteral("list")}).json().array().isEmpty());
    const QJsonObject company = ok({QStringLiteral("company"), QStringLiteral("show")});
    EXPECT_FALSE(company.value(QStringLiteral("Ryczalt")).toBool());
    EXPECT_EQ(company.value(QStringLiteral("NrFakt")).toInt(), 0);
    EXPECT_EQ(str(company, "KodProw").trimmed(), QString());

    // What the controls do take goes through: the range's ends, a blank postal code, a telephone
    // number longer than its field (cut to it, as the window does), the flags shown back unchanged.
    const QJsonObject contractor = ok({QStringLiteral("contractors"), QStringLiteral("add")},
                                      QStringLiteral(R"({"NAZOD": "A", "DNIPLAT": 999, "Kod_poczt": " 90-001 "})"));
    // 999 is the upper end, since 1000 and -1 were refused above. The postal code's surrounding
    // blanks are dropped, so " 90-001 " is stored as "90-001".
    EXPECT_EQ(contractor.value(QStringLiteral("DNIPLAT")).toInt(), 999);
    EXPECT_EQ(str(contractor, "Kod_poczt"), QStringLiteral("90-001"));
    // The office with postal code 26-600 and the body "Sąd" with register "KRS" are added first.
    // While those tables were empty, USkod "26-600" and Organ "SĄD" were refused above; after
    // these adds the same values go through.
    ok({QStringLiteral("offices"), QStringLiteral("add")}, QStringLiteral(R"({"MIEJSC_US": "Radom", "KOD_POCZT": "26-600"})"));
    ok({QStringLiteral("bodies"), QStringLiteral("add")}, QStringLiteral(R"({"Nazwa_Org": "Sąd", "Nazwa_Rej": "KRS"})"));
    const QJsonObject saved = ok({QStringLiteral("company"), QStringLiteral("set")},
                                 QStringLiteral(R"({"Telefon": "0123456789012345678901234", "Kod": "", "Ryczalt": false,
                                                    "NIP": " 123-456-78-90 ", "USkod": "26-600", "Organ": "SĄD",
                                                    "Rejestr": "KRS"})"));
    EXPECT_EQ(str(saved, "USkod"), QStringLiteral("26-600"));
    // The 25 digits given are cut to the first 20.
    EXPECT_EQ(str(saved, "Telefon"), QStringLiteral("01234567890123456789"));
    EXPECT_EQ(str(saved, "NIP"), QStringLiteral("123-456-78-90"));
    // An empty Kod comes back as the blank postal-code form: two spaces, a dash and three spaces.
    EXPECT_EQ(str(saved, "Kod"), QStringLiteral("  -   "));
}

TEST_F(CliInputRules, CodesSymbolsAndNipsAreStoredWithoutBlanksAroundThem)
{
    // Konto " spr " is stored trimmed and upper-cased, so "events show SPR" finds it.
    ok({QStringLiteral("events"), QStringLiteral("add")},
       QStringLiteral(R"({"Konto": " spr ", "TRESC": "Sprzedaż", "DoKol": 7})"));
    ok({QStringLiteral("events"), QStringLiteral("add")},
       QStringLiteral(R"({"Konto": "REM-K", "TRESC": "Remanent końcowy", "DoKol": 10})"));
    EXPECT_EQ(str(ok({QStringLiteral("events"), QStringLiteral("show"), QStringLiteral("SPR")}), "Konto"), QStringLiteral("SPR"));

    // "SPR " finds its event's description and counts in its statistics and the month's sums.
    const QJsonObject sale = ok({QStringLiteral("ledger"), QStringLiteral("add")},
                                QStringLiteral(R"({"DataKsieg": "2026-03-15", "KONTO": "SPR ", "SPRZED_WYR": "100"})"));
    // The account "SPR " is trimmed before the event is looked up. The event's TRESC is copied
    // into the entry, and its Il03 statistic counts this one entry.
    EXPECT_EQ(str(sale, "KONTO"), QStringLiteral("SPR"));
    EXPECT_EQ(str(sale, "TRESC"), QStringLiteral("Sprzedaż"));
    EXPECT_EQ(ok({QStringLiteral("events"), QStringLiteral("show"), QStringLiteral("SPR")}).value(QStringLiteral("Il03")).toInt(), 1);
    EXPECT_EQ(str(monthSums(3), "SPRZED_WYR"), QStringLiteral("100.0000"));

    // " rem-k " is stock-taking for the statistics and for the sums alike.
    const QJsonObject stock = ok({QStringLiteral("ledger"), QStringLiteral("add")},
                                 QStringLiteral(R"({"DataKsieg": "2026-03-31", "KONTO": " rem-k ", "TOWARY": "500"})"));
    // " rem-k " becomes REM-K and counts in that event's statistic. Yet the month's TOWARY sum
    // stays 0.0000 although the entry carries 500.
    EXPECT_EQ(str(stock, "KONTO"), QStringLiteral("REM-K"));
    EXPECT_EQ(ok({QStringLiteral("events"), QStringLiteral("show"), QStringLiteral("REM-K")}).value(QStringLiteral("Il03")).toInt(), 1);
    EXPECT_EQ(str(monthSums(3), "TOWARY"), QStringLiteral("0.0000"));

    // "PL-555 " is the NIP "pl-555" already has.
    ok({QStringLiteral("contractors"), QStringLiteral("add")}, QStringLiteral(R"({"RODB": "pl-555", "NAZOD": "A"})"));
    const CliRun twice = run({QStringLiteral("contractors"), QStringLiteral("add")},
                             QStringLiteral(R"({"RODB": "PL-555 ", "NAZOD": "B"})"));
    // The duplicate check compares NIPs trimmed and without regard to letter case, so "PL-555 "
    // collides with "pl-555".
    EXPECT_EQ(twice.code, cli::ExitRefused);
    EXPECT_EQ(twice.err.trimmed(), QStringLiteral("W bazie istnieje już kontrahent z podanym NIPem. Zmień NIP"));

    // " A1" and "A1 " are the symbol "A1".
    EXPECT_EQ(str(ok({QStringLiteral("registers"), QStringLiteral("add")},
                     QStringLiteral(R"({"Strona": "S", "SYMB_REJ": " a1"})")),
                  "SYMB_REJ"),
              QStringLiteral("A1"));
    const CliRun again = run({QStringLiteral("registers"), QStringLiteral("add")},
                             QStringLiteral(R"({"Strona": "S", "SYMB_REJ": "A1 "})"));
    // " a1" was stored as "A1", and "A1 " trims to the same symbol, so the second add is refused
    // as a duplicate.
    EXPECT_EQ(again.code, cli::ExitRefused);
    EXPECT_EQ(again.err.trimmed(), QStringLiteral("W bazie istnieje już rejestr o podanym symbolu"));
}

} // namespace
