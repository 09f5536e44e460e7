// ksiega-cli on the ledger, the business events and the contractors, end to end: what the
// commands write, what they complete as the editors would, and how they refuse.

#include "catalogues/contractors.h"
#include "cli_company_test.h"
#include "errors.h"
#include "ledger/business_events.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Both helpers run ksiega-cli against the company that CliCompanyTest sets up.
class CliLedger : public CliCompanyTest {
protected:
    // Expects exit code 0, printing standard error if not, and returns the JSON object the command
    // wrote on standard output.
    QJsonObject ok(const QStringList& args, const QString& input = {})
    {
        const CliRun r = run(args, input);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.json().object();
    }
    QJsonObject monthSums(int month)
    {
        // The sums command writes an array with one object per month, in order. Month 3 is
        // therefore at index 2.
        return run({QStringLiteral("sums")}).json().array().at(month - 1).toObject();
    }
};

} // namespace

TEST_F(CliLedger, AddCompletesTheEntryAsTheEditorWouldAndMovesStatisticsAndSums)
{
    // The event code is given in lower case ("spr"). The ledger entry below names it as "spr" too
    // and still finds this event.
    ok({QStringLiteral("events"), QStringLiteral("add")},
       QStringLiteral(R"({"konto": "spr", "TRESC": "Sprzedaż towarów", "DoKol": 7})"));
    ok({QStringLiteral("contractors"), QStringLiteral("add")},
       QStringLiteral(R"({"RODB": "123-456-78-90", "NAZOD": "Hurtownia", "Kod_poczt": "00-950", "Miejsce": "Warszawa"})"));

    // The entry names only the date, document number, contractor tax number, event and two
    // amounts. Everything else checked below is filled in by the command, as the entry editor
    // would.
    const QJsonObject entry = ok({QStringLiteral("ledger"), QStringLiteral("add")},
                                 QStringLiteral(R"({"DataKsieg": "2026-03-15", "NUMER_DOK": "fv/1", "RODB": "123-456-78-90",
                                                    "KONTO": "spr", "SPRZED_WYR": "100", "TOWARY": "30"})"));
    // The document number and the event code are upper-cased.
    EXPECT_EQ(str(entry, "NUMER_DOK"), QStringLiteral("FV/1"));
    EXPECT_EQ(str(entry, "KONTO"), QStringLiteral("SPR"));
    // TRESC and DoKol were not in the input. They come from the SPR event (description and column
    // 7).
    EXPECT_EQ(str(entry, "TRESC"), QStringLiteral("Sprzedaż towarów"));
    EXPECT_EQ(entry.value(QStringLiteral("DoKol")).toInt(), 7);
    // SODB is the contractor's tax number with the dashes removed. NAZWA and ADRES come from the
    // contractor found by RODB.
    EXPECT_EQ(str(entry, "SODB"), QStringLiteral("1234567890"));
    EXPECT_EQ(str(entry, "NAZWA"), QStringLiteral("Hurtownia"));
    EXPECT_EQ(str(entry, "ADRES"), QStringLiteral("00-950 Warszawa,  "));
    // 70.0000 equals the input SPRZED_WYR of 100 less TOWARY of 30.
    EXPECT_EQ(str(entry, "ZAPLAT_WAR"), QStringLiteral("70.0000"));
    EXPECT_EQ(str(entry, "ZAPLAT_SPO"), QStringLiteral("gotówka"));
    // The document date and the payment date, both missing from the input, take the booking date
    // 2026-03-15. DzienKsieg is its day, 15.
    EXPECT_EQ(str(entry, "DataDok"), QStringLiteral("2026-03-15"));
    EXPECT_EQ(str(entry, "ZAPLAT_TER"), QStringLiteral("2026-03-15"));
    EXPECT_EQ(str(entry, "SUMA_PRZYCH"), QStringLiteral("100.0000"));
    EXPECT_EQ(entry.value(QStringLiteral("DzienKsieg")).toInt(), 15);

    const QJsonObject spr = ok({QStringLiteral("events"), QStringLiteral("show"), QStringLiteral("SPR")});
    // The event's March statistics count one entry worth 70. The yearly total moves with it.
    EXPECT_EQ(str(spr, "Wart03"), QStringLiteral("70.0000"));
    EXPECT_EQ(spr.value(QStringLiteral("Il03")).toInt(), 1);
    EXPECT_EQ(str(spr, "WartRok"), QStringLiteral("70.0000"));
    // Monthly sums pick up the new entry's columns in March, its booking month.
    EXPECT_EQ(str(monthSums(3), "SPRZED_WYR"), QStringLiteral("100.0000"));
    EXPECT_EQ(str(monthSums(3), "TOWARY"), QStringLiteral("30.0000"));

    // Modify changes only what it names; the stored paid amount stays.
    const QString lp = QString::number(entry.value(QStringLiteral("LP")).toInt());
    // Modify takes the entry's LP as its argument and changes only TOWARY and UWAGI. The
    // contractor's name and ZAPLAT_WAR stay as stored even though TOWARY changed.
    const QJsonObject changed = ok({QStringLiteral("ledger"), QStringLiteral("modify"), lp},
                                   QStringLiteral(R"({"TOWARY": "50", "UWAGI": "korekta"})"));
    EXPECT_EQ(str(changed, "TOWARY"), QStringLiteral("50.0000"));
    EXPECT_EQ(str(changed, "NAZWA"), QStringLiteral("Hurtownia"));
    EXPECT_EQ(str(changed, "ZAPLAT_WAR"), QStringLiteral("70.0000"));
    EXPECT_EQ(str(monthSums(3), "TOWARY"), QStringLiteral("50.0000"));
    // The month still counts a single entry. Modify does not add a second one.
    EXPECT_EQ(monthSums(3).value(QStringLiteral("POZYCJE")).toInt(), 1);

    // Moving the entry to another booking date through modify is refused.
    const CliRun moved = run({QStringLiteral("ledger"), QStringLiteral("modify"), lp},
                             QStringLiteral(R"({"DataKsieg": "2026-03-16"})"));
    EXPECT_EQ(moved.code, cli::ExitRefused);

    // Deleting takes the entry's amounts out of the month's sums and out of the event's March
    // statistics.
    ASSERT_EQ(run({QStringLiteral("ledger"), QStringLiteral("delete"), lp}).code, 0);
    EXPECT_EQ(str(monthSums(3), "TOWARY"), QStringLiteral("0.0000"));
    EXPECT_EQ(monthSums(3).value(QStringLiteral("POZYCJE")).toInt(), 0);
    EXPECT_EQ(str(ok({QStringLiteral("events"), QStringLiteral("show"), QStringLiteral("SPR")}), "Wart03"),
              QStringLiteral("0.0000"));
    // A second delete of the same LP is refused, since the entry no longer exists.
    EXPECT_EQ(run({QStringLiteral("ledger"), QStringLiteral("delete"), lp}).code, cli::ExitRefused);
}

TEST_F(CliLedger, ListFiltersByMonthAndRefusalsExitWithTheProgramsMessage)
{
    ok({QStringLiteral("ledger"), QStringLiteral("add")}, QStringLiteral(R"({"DataKsieg": "2026-03-01", "NUMER_DOK": "A"})"));
    ok({QStringLiteral("ledger"), QStringLiteral("add")}, QStringLiteral(R"({"DataKsieg": "2026-04-01", "NUMER_DOK": "B"})"));

    // --month 3 keeps only entries booked in March: A, not the April entry B.
    const CliRun march = run({QStringLiteral("ledger"), QStringLiteral("list"), QStringLiteral("--month"), QStringLiteral("3")});
    ASSERT_EQ(march.code, 0) << march.err.toStdString();
    ASSERT_EQ(march.json().array().size(), 1);
    EXPECT_EQ(march.json().array().at(0).toObject().value(QStringLiteral("NUMER_DOK")).toString(), QStringLiteral("A"));
    EXPECT_EQ(run({QStringLiteral("ledger"), QStringLiteral("list")}).json().array().size(), 2);
    // 13 is no month, so the command rejects its arguments with the usage exit code, not the
    // refused one.
    EXPECT_EQ(run({QStringLiteral("ledger"), QStringLiteral("list"), QStringLiteral("--month"), QStringLiteral("13")}).code,
              cli::ExitUsage);

    const struct {
        const char* input;
        int code;
        // Each message is checked with startsWith, so only its opening must match.
        const char* message; // the start of standard error
    } refusals[] = {
        {R"({"DataKsieg": "2025-03-01"})", cli::ExitRefused, "Data księgowania 01.03.2025 nie leży w roku ewidencyjnym 2026"},
        {R"({"DataKsieg": "2026-03-01", "DoKol": 15})", cli::ExitRefused, "Podałeś nieistniejący numer kolumny."},
        {R"({"DataKsieg": "2026-03-01", "KONTO": "rem-k", "TOWARY": "10", "KOSZTY": "1"})", cli::ExitRefused,
         "Przy wprowadzaniu remanentów można wpisać kwotę tylko do kolumny \n10"},
        {R"({"NUMER_DOK": "X"})", cli::ExitUsage, "Podaj datę księgowania DataKsieg."},
        {R"({"DataKsieg": "2026-03-01", "Zrodlo": "RZ"})", cli::ExitUsage, "Pola Zrodlo nie ustawia"},
    };
    for (const auto& r : refusals) {
        const CliRun refused = run({QStringLiteral("ledger"), QStringLiteral("add")}, QString::fromUtf8(r.input));
        EXPECT_EQ(refused.code, r.code) << r.input;
        EXPECT_TRUE(refused.err.startsWith(QString::fromUtf8(r.message))) << refused.err.toStdString();
    }
    // None of the refused adds stored anything: the list still holds only A and B.
    EXPECT_EQ(run({QStringLiteral("ledger"), QStringLiteral("list")}).json().array().size(), 2);
}

TEST_F(CliLedger, CatalogueCommandsRefuseDuplicatesWithTheEditorsMessages)
{
    ok({QStringLiteral("events"), QStringLiteral("add")}, QStringLiteral(R"({"Konto": "KOSZT", "DoKol": 14})"));
    // Event codes are compared without regard to case, so "koszt" clashes with the "KOSZT" just
    // added.
    const CliRun twice = run({QStringLiteral("events"), QStringLiteral("add")}, QStringLiteral(R"({"Konto": "koszt"})"));
    EXPECT_EQ(twice.code, cli::ExitRefused);
    EXPECT_EQ(twice.err.trimmed(), QStringLiteral("W bazie istnieje już zdarzenie o podanym kodzie. Musisz podać inny"));
    // Showing an event code that does not exist is refused.
    EXPECT_EQ(run({QStringLiteral("events"), QStringLiteral("show"), QStringLiteral("NIEMA")}).code, cli::ExitRefused);
    const CliRun events = run({QStringLiteral("events"), QStringLiteral("list")});
    ASSERT_EQ(events.json().array().size(), 1);
    // An event that no ledger entry has used has a yearly count of 0.
    EXPECT_EQ(events.json().array().at(0).toObject().value(QStringLiteral("IlRok")).toInt(), 0);

    const QJsonObject first = ok({QStringLiteral("contractors"), QStringLiteral("add")},
                                 QStringLiteral(R"({"RODB": "111", "SODB": "abc"})"));
    // A new contractor with no payer given has SPLA set from its own SODB, upper-cased.
    EXPECT_EQ(str(first, "SPLA"), QStringLiteral("ABC")); // a new contractor pays for itself
    EXPECT_TRUE(first.value(QStringLiteral("Firma")).toBool());
    // A second contractor with the same RODB is refused with the editor's message.
    const CliRun taken = run({QStringLiteral("contractors"), QStringLiteral("add")}, QStringLiteral(R"({"RODB": "111"})"));
    EXPECT_EQ(taken.code, cli::ExitRefused);
    EXPECT_EQ(taken.err.trimmed(), QStringLiteral("W bazie istnieje już kontrahent z podanym NIPem. Zmień NIP"));
    // The command rejects this input with the usage exit code.
    EXPECT_EQ(run({QStringLiteral("contractors"), QStringLiteral("add")}, QStringLiteral(R"({"KAS": true})")).code,
              cli::ExitUsage);
    EXPECT_EQ(run({QStringLiteral("contractors"), QStringLiteral("list")}).json().array().size(), 1);
}
