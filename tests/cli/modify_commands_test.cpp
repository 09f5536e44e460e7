// ksiega-cli's modify is the editor's modify: the named fields typed over the stored record, then
// what the editor recomputes (a new event's description and column, the re-split of changed
// register amounts, refused where the window would show a column against the document's base),
// and messages that name what they refuse.

#include "cli_company_test.h"
#include "errors.h"
#include "ledger/ledger_operations.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class CliModify : public CliCompanyTest {
protected:
    // Every test starts with two events: REM-P booking to column 10 and USL to column 8.
    void SetUp() override
    {
        CliCompanyTest::SetUp();
        // If the base setup failed fatally there is no company, so the events are not added.
        if (HasFatalFailure())
            return;
        ok({QStringLiteral("events"), QStringLiteral("add")},
           QStringLiteral(R"({"Konto": "REM-P", "TRESC": "Remanent początkowy", "DoKol": 10})"));
        ok({QStringLiteral("events"), QStringLiteral("add")},
           QStringLiteral(R"({"Konto": "USL", "TRESC": "Usługi", "DoKol": 8})"));
    }
    QJsonObject ok(const QStringList& args, const QString& input = {})
    {
        const CliRun r = run(args, input);
        // The failure message names the command, so a failing setup step can be told apart from a
        // failing test step.
        EXPECT_EQ(r.code, 0) << args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
        return r.json().object();
    }
    QString lpOf(const QJsonObject& record) { return QString::number(record.value(QStringLiteral("LP")).toInt()); }
    // Lists the ledger and expects exactly one entry: each document in these tests must leave a
    // single entry.
    QJsonObject onlyLedgerEntry()
    {
        const QJsonArray entries = run({QStringLiteral("ledger"), QStringLiteral("list")}).json().array();
        EXPECT_EQ(entries.size(), 1);
        return entries.at(0).toObject();
    }
};

TEST_F(CliModify, ANewEventCodeBringsItsDescriptionAndColumn)
{
    const QJsonObject stock = ok({QStringLiteral("ledger"), QStringLiteral("add")},
                                 QStringLiteral(R"({"DataKsieg": "2026-01-02", "KONTO": "REM-P", "TOWARY": "500"})"));
    // The entry's description comes from the REM-P event when TRESC is not given.
    EXPECT_EQ(str(stock, "TRESC"), QStringLiteral("Remanent początkowy"));

    // The event code changes from REM-P to "usl" and the new code is upper-cased. The entry's
    // description and column are replaced by USL's: "Usługi" and 8.
    const QJsonObject changed = ok({QStringLiteral("ledger"), QStringLiteral("modify"), lpOf(stock)},
                                   QStringLiteral(R"({"KONTO": "usl", "TOWARY": "0", "SPRZED_USL": "80"})"));
    EXPECT_EQ(str(changed, "KONTO"), QStringLiteral("USL"));
    EXPECT_EQ(str(changed, "TRESC"), QStringLiteral("Usługi"));
    EXPECT_EQ(changed.value(QStringLiteral("DoKol")).toInt(), 8);

    // A description or column the object names wins over the event's; a modify that leaves the
    // code alone keeps what the entry has.
    const QJsonObject named = ok({QStringLiteral("ledger"), QStringLiteral("modify"), lpOf(stock)},
                                 QStringLiteral(R"({"KONTO": "USL", "TRESC": "Naprawa", "DoKol": 7})"));
    EXPECT_EQ(str(named, "TRESC"), QStringLiteral("Naprawa"));
    EXPECT_EQ(named.value(QStringLiteral("DoKol")).toInt(), 7);
    // UWAGI alone leaves KONTO unchanged, so the description set above stays.
    const QJsonObject kept = ok({QStringLiteral("ledger"), QStringLiteral("modify"), lpOf(stock)},
                                QStringLiteral(R"({"UWAGI": "x"})"));
    EXPECT_EQ(str(kept, "TRESC"), QStringLiteral("Naprawa"));
}

TEST_F(CliModify, ChangedPurchaseAmountsResplitOverTheColumnOfTheLedgerEntry)
{
    // Column 10 chosen and 150 of the 200 booked there: 50 stays out of the ledger.
    const QJsonObject doc = ok({QStringLiteral("purchases"), QStringLiteral("add")},
                               QStringLiteral(R"({"DataKsieg": "2026-03-10", "WART00": "200", "DoKol": 10, "TOWARY": "150"})"));
    EXPECT_EQ(str(doc, "NieKsieg"), QStringLiteral("50.0000"));
    EXPECT_EQ(onlyLedgerEntry().value(QStringLiteral("DoKol")).toInt(), 10);

    // The stored document's column is its entry's, 10, not the editor's default 14.
    const QJsonObject larger = ok({QStringLiteral("purchases"), QStringLiteral("modify"), lpOf(doc)},
                                  QStringLiteral(R"({"WART00": "300"})"));
    EXPECT_EQ(str(larger, "TOWARY"), QStringLiteral("250.0000"));
    EXPECT_EQ(str(larger, "KOSZTY"), QStringLiteral("0.0000"));
    EXPECT_EQ(str(larger, "NieKsieg"), QStringLiteral("50.0000"));
    EXPECT_EQ(str(onlyLedgerEntry(), "TOWARY"), QStringLiteral("250.0000"));

    // A net below the part not booked would turn the column negative: refused, nothing written.
    const CliRun against = run({QStringLiteral("purchases"), QStringLiteral("modify"), lpOf(doc)},
                               QStringLiteral(R"({"DoKol": 10, "WART00": "30"})"));
    EXPECT_EQ(against.code, cli::ExitRefused);
    EXPECT_TRUE(against.err.contains(QStringLiteral("TOWARY"))) << against.err.toStdString();
    EXPECT_TRUE(against.err.contains(QStringLiteral("NieKsieg"))) << against.err.toStdString();
    // After the refusal the ledger entry still holds the earlier 250.
    EXPECT_EQ(str(onlyLedgerEntry(), "TOWARY"), QStringLiteral("250.0000"));

    // Naming the part not booked, or the column, settles it.
    const QJsonObject settled = ok({QStringLiteral("purchases"), QStringLiteral("modify"), lpOf(doc)},
                                   QStringLiteral(R"({"WART00": "30", "NieKsieg": "0"})"));
    EXPECT_EQ(str(settled, "TOWARY"), QStringLiteral("30.0000"));
    EXPECT_EQ(str(settled, "NieKsieg"), QStringLiteral("0.0000"));
    // Naming TOWARY directly sets the column to the given 20.
    const QJsonObject given = ok({QStringLiteral("purchases"), QStringLiteral("modify"), lpOf(doc)},
                                 QStringLiteral(R"({"WART00": "20", "TOWARY": "20"})"));
    EXPECT_EQ(str(given, "TOWARY"), QStringLiteral("20.0000"));
}

TEST_F(CliModify, ChangedSalesAmountsThatWouldTurnTheColumnAgainstTheNetAreRefused)
{
    // 200 net with 150 of it in SPRZED_WYR leaves an unbooked part of 200 − 150 = 50.
    const QJsonObject doc = ok({QStringLiteral("sales"), QStringLiteral("add")},
                               QStringLiteral(R"({"DataWyst": "2026-03-10", "WART00": "200", "DoKol": 7, "SPRZED_WYR": "150"})"));
    EXPECT_EQ(str(doc, "NieKsieg"), QStringLiteral("50.0000"));
    // A net of 20 would give SPRZED_WYR 20 − 50 = −30, so the change is refused.
    const CliRun against = run({QStringLiteral("sales"), QStringLiteral("modify"), lpOf(doc)},
                               QStringLiteral(R"({"WART00": "20"})"));
    EXPECT_EQ(against.code, cli::ExitRefused);
    EXPECT_TRUE(against.err.contains(QStringLiteral("SPRZED_WYR"))) << against.err.toStdString();
    EXPECT_TRUE(against.err.contains(QStringLiteral("NieKsieg"))) << against.err.toStdString();
    // A net of 120 gives SPRZED_WYR 120 − 50 = 70.
    const QJsonObject smaller = ok({QStringLiteral("sales"), QStringLiteral("modify"), lpOf(doc)},
                                   QStringLiteral(R"({"WART00": "120"})"));
    EXPECT_EQ(str(smaller, "SPRZED_WYR"), QStringLiteral("70.0000"));
}

TEST_F(CliModify, MessagesNameTheDateAndTheMissingWorkingYear)
{
    const CliRun sale = run({QStringLiteral("sales"), QStringLiteral("add")},
                            QStringLiteral(R"({"DataWyst": "2025-03-01", "WART00": "1"})"));
    EXPECT_EQ(sale.code, cli::ExitRefused);
    // The refusal message quotes the date in day.month.year form together with the working year.
    EXPECT_EQ(sale.err.trimmed(), QStringLiteral("Data wystawienia 01.03.2025 nie leży w roku ewidencyjnym 2026"));

    // Setting ParamRok to an empty value clears the working year. Adding a ledger entry is then
    // refused with a message saying the year is not set, rather than one naming a date.
    ASSERT_EQ(run({QStringLiteral("params"), QStringLiteral("set"), QStringLiteral("ParamRok"), QString()}).code, 0);
    const CliRun entry = run({QStringLiteral("ledger"), QStringLiteral("add")},
                             QStringLiteral(R"({"DataKsieg": "2026-03-01"})"));
    EXPECT_EQ(entry.code, cli::ExitRefused);
    EXPECT_EQ(entry.err.trimmed(), QStringLiteral("Rok ewidencyjny nie jest ustawiony w parametrach programu"));
}

} // namespace
