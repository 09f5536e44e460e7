// Every action of a catalogue window and of the monthly-sum correction has its command: modify
// and delete of events, contractors, register symbols, tax offices and registration bodies, the
// company's symbol and description, and the correction of a month's sums.

#include "cli_company_test.h"
#include "errors.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Fixture helpers: run, runIn, str and tmp come from CliCompanyTest. The helpers here turn a
// successful run into its JSON reply and build argument lists for the commands.
class CliWindowActions : public CliCompanyTest {
protected:
    // Runs a command that must succeed. The check is a non-fatal EXPECT, so on a failure the test
    // goes on and the failing command line and its stderr show in the report. The reply comes back
    // as an array when the command printed one, and as an object otherwise.
    QJsonValue ok(const QStringList& args, const QString& input = {})
    {
        const CliRun r = run(args, input);
        EXPECT_EQ(r.code, 0) << args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
        return r.json().isArray() ? QJsonValue(r.json().array()) : QJsonValue(r.json().object());
    }
    // Splits on single spaces only, so no argument built here may contain a space. Commands that
    // carry a record number taken from a reply build their QStringList by hand instead.
    QStringList words(const char* text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); }
    // Turns an integer field of a reply, such as the LP a record was given on adding, into the
    // decimal text a command expects as its argument.
    QString number(const QJsonObject& record, const char* field)
    {
        return QString::number(record.value(QString::fromLatin1(field)).toInteger());
    }
};

// A March entry with SPRZED_WYR 100 and KOSZTY 40 gives month 3 its sums before the correction.
TEST_F(CliWindowActions, SumsCorrectOverwritesTheNamedTotalsOfTheMonth)
{
    ok(words("ledger add"), QStringLiteral(R"({"DataKsieg": "2026-03-05", "SPRZED_WYR": "100", "KOSZTY": "40"})"));
    // The correction replaces the named totals rather than adding to them: KOSZTY goes from 40 to
    // 7.5, not to 47.5.
    const QJsonObject row = ok(words("sums correct --month 3"), QStringLiteral(R"({"TOWARY": "1500", "KOSZTY": "7.5"})"))
                                .toObject();
    // The reply prints amounts with four decimals, so 1500 comes back as 1500.0000.
    EXPECT_EQ(str(row, "TOWARY"), QStringLiteral("1500.0000"));
    EXPECT_EQ(str(row, "KOSZTY"), QStringLiteral("7.5000"));
    EXPECT_EQ(str(row, "SPRZED_WYR"), QStringLiteral("100.0000")); // not named: kept
    // POZYCJE still counts the one ledger entry; a correction does not count as an entry.
    EXPECT_EQ(row.value(QStringLiteral("POZYCJE")).toInt(), 1);
    // The sums list is zero-based by month, so index 2 is March. This shows the correction was
    // stored and not only echoed.
    EXPECT_EQ(str(ok(words("sums")).toArray().at(2).toObject(), "TOWARY"), QStringLiteral("1500.0000"));

    // A missing --month, a month outside 1..12 and a total name the sums do not have are all usage
    // errors, not refusals.
    EXPECT_EQ(run(words("sums correct"), QStringLiteral(R"({"TOWARY": "1"})")).code, cli::ExitUsage);
    EXPECT_EQ(run(words("sums correct --month 13"), QStringLiteral(R"({"TOWARY": "1"})")).code, cli::ExitUsage);
    EXPECT_EQ(run(words("sums correct --month 3"), QStringLiteral(R"({"PUSTA": "1"})")).code, cli::ExitUsage);
}

TEST_F(CliWindowActions, EventsAndContractorsAreChangedAndDeletedAsInTheirWindows)
{
    ok(words("events add"), QStringLiteral(R"({"Konto": "USL", "TRESC": "Usługi", "DoKol": 8})"));
    // A March ledger entry on account USL, which the event is expected to show as Il03 = 1 after
    // the modify below.
    ok(words("ledger add"), QStringLiteral(R"({"DataKsieg": "2026-03-05", "KONTO": "USL", "SPRZED_USL": "80"})"));
    // Only TRESC is named, so DoKol and the usage statistics must come back unchanged.
    const QJsonObject event = ok(words("events modify USL"), QStringLiteral(R"({"TRESC": "Naprawy"})")).toObject();
    EXPECT_EQ(str(event, "TRESC"), QStringLiteral("Naprawy"));
    EXPECT_EQ(event.value(QStringLiteral("DoKol")).toInt(), 8);
    EXPECT_EQ(event.value(QStringLiteral("Il03")).toInt(), 1); // the statistics stay
    // The key itself can be renamed, and it is stored in capitals ("nap" becomes NAP).
    EXPECT_EQ(str(ok(words("events modify USL"), QStringLiteral(R"({"Konto": "nap"})")).toObject(), "Konto"),
              QStringLiteral("NAP"));
    // After the rename the old key no longer finds anything, which is a refusal (not a usage
    // error).
    EXPECT_EQ(run(words("events show USL")).code, cli::ExitRefused);
    // The test expects a DoKol of 9 to be refused, while 8 was accepted when the event was added.
    EXPECT_EQ(run(words("events modify NAP"), QStringLiteral(R"({"DoKol": 9})")).code, cli::ExitRefused);
    EXPECT_EQ(run(words("events delete NAP")).code, 0);
    EXPECT_TRUE(ok(words("events list")).toArray().isEmpty());
    // A second delete of the same key finds nothing and is refused.
    EXPECT_EQ(run(words("events delete NAP")).code, cli::ExitRefused);

    const QJsonObject a = ok(words("contractors add"), QStringLiteral(R"({"RODB": "111", "NAZOD": "Alfa"})")).toObject();
    const QJsonObject b = ok(words("contractors add"), QStringLiteral(R"({"RODB": "222", "NAZOD": "Beta"})")).toObject();
    // Contractors are addressed by the LP from their add reply, so the argument list is built by
    // hand.
    const QJsonObject changed =
        ok({QStringLiteral("contractors"), QStringLiteral("modify"), number(a, "LP")}, QStringLiteral(R"({"NAZOD": "Alfa 2"})"))
            .toObject();
    EXPECT_EQ(str(changed, "NAZOD"), QStringLiteral("Alfa 2"));
    EXPECT_EQ(str(changed, "RODB"), QStringLiteral("111"));
    // SODB is never sent, yet the reply is expected to carry 111 in it, the same as RODB.
    EXPECT_EQ(str(changed, "SODB"), QStringLiteral("111"));
    // " 222" differs from contractor b's RODB only by a leading space, and the test expects it
    // refused as b's value.
    EXPECT_EQ(run({QStringLiteral("contractors"), QStringLiteral("modify"), number(a, "LP")},
                  QStringLiteral(R"({"RODB": " 222"})")).code,
              cli::ExitRefused);
    EXPECT_EQ(run({QStringLiteral("contractors"), QStringLiteral("delete"), number(b, "LP")}).code, 0);
    EXPECT_EQ(ok(words("contractors list")).toArray().size(), 1);
    EXPECT_EQ(run({QStringLiteral("contractors"), QStringLiteral("delete"), number(b, "LP")}).code, cli::ExitRefused);
    // A number that is not numeric is a usage error, unlike a well-formed number with no record,
    // which is a refusal.
    EXPECT_EQ(run(words("contractors delete x")).code, cli::ExitUsage);
}

TEST_F(CliWindowActions, RegisterSymbolsAndTheCompanyAreRenamed)
{
    ok(words("registers add"), QStringLiteral(R"({"Strona": "S", "SYMB_REJ": "A1", "OPIS": "Sklep"})"));
    // The same symbol A1 may exist on both sides S and Z, so a register is named by its side and
    // its symbol together.
    ok(words("registers add"), QStringLiteral(R"({"Strona": "Z", "SYMB_REJ": "A1"})"));
    // Arguments and values are taken case-insensitively: a1 finds A1, b2 is stored as B2, and OPIS
    // is kept.
    const QJsonObject renamed = ok(words("registers modify S a1"), QStringLiteral(R"({"SYMB_REJ": "b2"})")).toObject();
    EXPECT_EQ(str(renamed, "SYMB_REJ"), QStringLiteral("B2"));
    EXPECT_EQ(str(renamed, "OPIS"), QStringLiteral("Sklep"));
    // Keeping the same symbol while changing OPIS is allowed; a record is not a duplicate of
    // itself.
    EXPECT_EQ(run(words("registers modify Z A1"), QStringLiteral(R"({"SYMB_REJ": "A1", "OPIS": "Zakupy"})")).code, 0);
    // A1 on side S was renamed to B2, so deleting it finds nothing.
    EXPECT_EQ(run(words("registers delete S A1")).code, cli::ExitRefused);
    EXPECT_EQ(run(words("registers delete S B2")).code, 0);
    const QJsonArray left = ok(words("registers list")).toArray();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(str(left.at(0).toObject(), "OPIS"), QStringLiteral("Zakupy"));

    // runIn works in the companies folder without a --company option; the company to modify is
    // named by its current symbol. The new symbol is trimmed and put in capitals.
    const CliRun company = runIn(tmp.path(), words("company modify ABC"),
                                 QStringLiteral(R"({"Symbol": " xyz ", "Opis": "Nowa firma"})"));
    ASSERT_EQ(company.code, 0) << company.err.toStdString();
    EXPECT_EQ(str(company.json().object(), "Symbol"), QStringLiteral("XYZ"));
    EXPECT_EQ(str(company.json().object(), "Opis"), QStringLiteral("Nowa firma"));
    // The renamed company is found under its new symbol.
    EXPECT_EQ(runIn(tmp.path(), words("--company XYZ company show")).code, 0);
    // A 21-character symbol is refused.
    EXPECT_EQ(runIn(tmp.path(), words("company modify XYZ"), QStringLiteral(R"({"Symbol": "SYMBOL-DLUZSZY-NIZ-15"})")).code,
              cli::ExitRefused);
}

TEST_F(CliWindowActions, OfficesAndRegistrationBodiesAreChangedAndDeletedByTheirNumbers)
{
    const QJsonObject office = ok(words("offices add"),
                                  QStringLiteral(R"({"MIEJSC_US": "Radom", "KOD_POCZT": "26-600", "BankLKVAT": "12"})"))
                                   .toObject();
    // URZAD is put in capitals; fields not named (KOD_POCZT, BankLKVAT) are kept.
    const QJsonObject changed = ok({QStringLiteral("offices"), QStringLiteral("modify"), number(office, "Lp")},
                                   QStringLiteral(R"({"URZAD": "us radom", "Bank28": "PKO"})"))
                                    .toObject();
    EXPECT_EQ(str(changed, "URZAD"), QStringLiteral("US RADOM"));
    EXPECT_EQ(str(changed, "KOD_POCZT"), QStringLiteral("26-600"));
    // Bank28 is compared trimmed, since the stored value may carry padding.
    EXPECT_EQ(str(changed, "Bank28").trimmed(), QStringLiteral("PKO"));
    EXPECT_EQ(str(changed, "BankLKVAT"), QStringLiteral("12")); // kept
    // A postal code without its dash is refused on modify, as on add.
    EXPECT_EQ(run({QStringLiteral("offices"), QStringLiteral("modify"), number(office, "Lp")},
                  QStringLiteral(R"({"KOD_POCZT": "2660"})")).code,
              cli::ExitRefused);
    EXPECT_EQ(run({QStringLiteral("offices"), QStringLiteral("delete"), number(office, "Lp")}).code, 0);
    EXPECT_TRUE(ok(words("offices list")).toArray().isEmpty());

    const QJsonObject body = ok(words("bodies add"), QStringLiteral(R"({"Nazwa_Org": "sąd rejonowy", "Nazwa_Rej": "krs"})"))
                                 .toObject();
    // Body names go to capitals, Polish letters included.
    EXPECT_EQ(str(body, "Nazwa_Org"), QStringLiteral("SĄD REJONOWY"));
    ok(words("bodies add"), QStringLiteral(R"({"Nazwa_Org": "GMINA", "Nazwa_Rej": "EDG"})"));
    const QJsonArray bodies = ok(words("bodies list")).toArray();
    ASSERT_EQ(bodies.size(), 2);
    // The list is not in insertion order: GMINA, added second, comes first.
    EXPECT_EQ(str(bodies.at(0).toObject(), "Nazwa_Org"), QStringLiteral("GMINA"));
    const QString lp = number(body, "LP");
    // Values are put in capitals before comparing, so the lower-case pair still clashes with GMINA
    // / EDG.
    EXPECT_EQ(run({QStringLiteral("bodies"), QStringLiteral("modify"), lp},
                  QStringLiteral(R"({"Nazwa_Org": "gmina", "Nazwa_Rej": "edg"})")).code,
              cli::ExitRefused); // the pair another body has
    EXPECT_EQ(str(ok({QStringLiteral("bodies"), QStringLiteral("modify"), lp}, QStringLiteral(R"({"Nazwa_Rej": "KRS 2"})"))
                      .toObject(),
                  "Nazwa_Rej"),
              QStringLiteral("KRS 2"));
    EXPECT_EQ(run({QStringLiteral("bodies"), QStringLiteral("delete"), lp}).code, 0);
    EXPECT_EQ(ok(words("bodies list")).toArray().size(), 1);
    // The number is gone after the delete, so a second delete is refused.
    EXPECT_EQ(run({QStringLiteral("bodies"), QStringLiteral("delete"), lp}).code, cli::ExitRefused);
}

} // namespace
