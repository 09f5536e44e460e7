// ksiega-cli's transfer commands: transfers added, changed and deleted by the moment of entry the
// list prints, several programs adding at once, and a stored transfer printed as the list's
// "&Przelew" and "&Wpłata" print it, marking how it was printed.

#include "cli/cli_company_test.h"
#include "cli/company_invariants.h"

#include <QJsonArray>
#include <QProcess>

#include <set>

namespace {

// Builds on CliCompanyTest, whose run, added, listed and str helpers and tmp folder these tests
// use; list and add are the argument prefixes passed to ksiega-cli.
class TransferCommandsTest : public CliCompanyTest {
protected:
    const QStringList list{QStringLiteral("transfers"), QStringLiteral("list")};
    const QStringList add{QStringLiteral("transfers"), QStringLiteral("add")};

};

TEST_F(TransferCommandsTest, TransfersGoByTheMomentOfEntryTheListPrints)
{
    // The account goes in as pl 12 under the key KONTO_wie and is read back as PL 12 from
    // KONTO_WIE. The amount is written to four decimals. Kon_WIE joins the empty NRLK, the empty
    // bank number and the account with dashes, so the three give --PL 12.
    const QJsonObject first = added(add, QStringLiteral(
        R"({"NAZWA_WIE": "Hurtownia", "KONTO_wie": "pl 12", "KWOTA": "1234.5", "DATA": "2026-03-31", "TRESC": "FV 1"})"));
    EXPECT_EQ(str(first, "KONTO_WIE"), QStringLiteral("PL 12")) << "accounts in capitals";
    EXPECT_EQ(str(first, "KWOTA"), QStringLiteral("1234.5000"));
    EXPECT_EQ(str(first, "Dowod"), QStringLiteral("???"));
    EXPECT_EQ(str(first, "DataReal"), QStringLiteral("31.03.2026"));
    EXPECT_EQ(str(first, "Kon_WIE"), QStringLiteral("--PL 12"));
    // Chronol, the moment of entry, is the key that modify and delete take. A second add naming
    // only the payee gets a moment of its own, an amount of 0.0000 and a null DATA.
    const QString key = str(first, "Chronol");
    const QJsonObject second = added(add, QStringLiteral(R"({"NAZWA_WIE": "Hurtownia"})"));
    EXPECT_EQ(str(second, "KWOTA"), QStringLiteral("0.0000"));
    EXPECT_TRUE(second.value(QStringLiteral("DATA")).isNull());
    EXPECT_NE(str(second, "Chronol"), key);

    // Only the fields named in the JSON change. DATA null clears the execution date, so DataReal
    // comes back empty, while Chronol stays the key it was.
    const CliRun changed = run({QStringLiteral("transfers"), QStringLiteral("modify"), key},
                               QStringLiteral(R"({"NAZWA_PLA": "Żuraw", "DATA": null})"));
    ASSERT_EQ(changed.code, 0) << changed.err.toStdString();
    const QJsonObject after = changed.json().object();
    EXPECT_EQ(str(after, "Chronol"), key);
    EXPECT_EQ(str(after, "NAZWA_PLA"), QStringLiteral("Żuraw"));
    EXPECT_EQ(str(after, "TRESC"), QStringLiteral("FV 1")) << "fields not named keep their values";
    EXPECT_EQ(str(after, "DataReal"), QString());

    // Each refused command must end with its exit code and write to standard error. Code 2 goes
    // with an unknown field, Chronol given as input, a key that is not a moment and an unknown
    // order. Code 1 goes with a value too wide or too large and with a key that no transfer has.
    struct Refused {
        QStringList command;
        QString input;
        int code;
    };
    const Refused refused[] = {
        {add, QStringLiteral(R"({"DOKUMENT": "1"})"), 2},            // not a field of the editor
        {add, QStringLiteral(R"({"Chronol": "2026-01-01T00:00:00.000"})"), 2},
        {add, QStringLiteral(R"({"NRLK_WIE": "123"})"), 1},           // wider than its box
        {add, QStringLiteral(R"({"KWOTA": "10000000000"})"), 1},      // above the input limit
        {{QStringLiteral("transfers"), QStringLiteral("modify"), QStringLiteral("2020-01-01T00:00:00.000")}, QStringLiteral("{}"), 1},
        {{QStringLiteral("transfers"), QStringLiteral("delete"), QStringLiteral("wczoraj")}, {}, 2},
        {{QStringLiteral("transfers"), QStringLiteral("list"), QStringLiteral("--order"), QStringLiteral("kwota")}, {}, 2},
    };
    for (const Refused& r : refused) {
        const CliRun result = run(r.command, r.input);
        EXPECT_EQ(result.code, r.code) << r.command.join(QLatin1Char(' ')).toStdString() << " " << r.input.toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
    // The refusals added nothing: the list still holds the two transfers added above.
    EXPECT_EQ(listed(list).size(), 2);

    const QJsonArray byExecution = listed({QStringLiteral("transfers"), QStringLiteral("list"), QStringLiteral("--order"),
                                           QStringLiteral("execution")});
    ASSERT_EQ(byExecution.size(), 2);
    // A key deletes once; the second delete of it exits with 1, and only the second transfer is
    // left.
    EXPECT_EQ(run({QStringLiteral("transfers"), QStringLiteral("delete"), key}).code, 0);
    EXPECT_EQ(run({QStringLiteral("transfers"), QStringLiteral("delete"), key}).code, 1);
    const QJsonArray left = listed(list);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(str(left[0].toObject(), "Chronol"), str(second, "Chronol"));
}

TEST_F(TransferCommandsTest, PrintingMarksHowTheTransferWasPrinted)
{
    const QString key = str(added(add, QStringLiteral(R"({"NAZWA_WIE": "ZUS", "NRBANK_WIE": "10101010", "KONTO_WIE": "123",
        "NAZWA_PLA": "Żuraw", "NRBANK_PLA": "20202020", "KONTO_PLA": "456", "KWOTA": "100", "TRESC": "Składki"})")),
                            "Chronol");
    const QStringList print{QStringLiteral("print"), QStringLiteral("transfer"), key, QStringLiteral("--text")};

    // With --text the form comes back on standard output. As wplata it writes the amount in words
    // four times, and the list then shows Wpłata in Dowod.
    const CliRun cash = run(print + QStringList{QStringLiteral("--form"), QStringLiteral("wplata")});
    ASSERT_EQ(cash.code, 0) << cash.err.toStdString();
    EXPECT_EQ(cash.out.count(QStringLiteral("sto złotych groszy jak wyżej")), 4) << cash.out.toStdString();
    EXPECT_EQ(str(listed(list)[0].toObject(), "Dowod"), QStringLiteral("Wpłata"));

    // Printing the same transfer as przelew replaces the mark: Dowod becomes Przelew and DOKUMENT
    // 1. The payer's account, -20202020-456 with its empty NRLK part, appears four times instead
    // of the amount in words.
    const CliRun order = run(print + QStringList{QStringLiteral("--form"), QStringLiteral("przelew")});
    ASSERT_EQ(order.code, 0) << order.err.toStdString();
    EXPECT_EQ(order.out.count(QStringLiteral("sto złotych")), 0) << "a transfer order prints the payer's account";
    EXPECT_EQ(order.out.count(QStringLiteral("-20202020-456")), 4);
    EXPECT_EQ(str(listed(list)[0].toObject(), "Dowod"), QStringLiteral("Przelew"));
    EXPECT_EQ(str(listed(list)[0].toObject(), "DOKUMENT"), QStringLiteral("1"));

    // An unknown form and a missing --form each exit with 2; a well-formed key that no transfer
    // has exits with 1.
    EXPECT_EQ(run(print + QStringList{QStringLiteral("--form"), QStringLiteral("czek")}).code, 2);
    EXPECT_EQ(run(print).code, 2);
    EXPECT_EQ(run({QStringLiteral("print"), QStringLiteral("transfer"), QStringLiteral("2020-01-01T00:00:00.000"),
                   QStringLiteral("--form"), QStringLiteral("przelew"), QStringLiteral("--text")})
                  .code,
              1);
}

// Programs adding transfers to one payee at the same moment each get a moment of entry of their
// own, by which each is found again.
TEST_F(TransferCommandsTest, TransfersAddedAtOnceByProgramsKeepMomentsOfTheirOwn)
{
    // All four processes are started before any is waited for, so their adds can overlap. Each
    // gets its JSON, with amounts 1 to 4, on standard input, and the channel is closed so the
    // command sees its input end.
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(KSIEGA_CLI_BINARY),
                 {QStringLiteral("--program-folder"), tmp.path(), QStringLiteral("--company"), QStringLiteral("ABC"),
                  QStringLiteral("transfers"), QStringLiteral("add")});
        p->write(QStringLiteral(R"({"NAZWA_WIE": "URZĄD", "KWOTA": "%1"})").arg(i + 1).toUtf8());
        p->closeWriteChannel();
        writers.push_back(std::move(p));
    }
    // Each writer has up to sixty seconds and must exit with 0; its standard error is shown when
    // it does not.
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // Each listed transfer must be found again by its own Chronol, so modify by that key must
    // succeed. Four distinct keys and no invariant faults in company ABC close the test.
    std::set<QString> keys;
    for (const QJsonValue& t : listed(list)) {
        keys.insert(str(t.toObject(), "Chronol"));
        EXPECT_EQ(run({QStringLiteral("transfers"), QStringLiteral("modify"), str(t.toObject(), "Chronol")},
                      QStringLiteral(R"({"TRESC": "zmieniony"})")).code,
                  0);
    }
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(companyInvariantFaults(tmp.path(), QStringLiteral("ABC")), QStringList());
}

} // namespace
