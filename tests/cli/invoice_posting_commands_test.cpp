// ksiega-cli invoices list, add, modify and delete: what the editor proposes for what the object
// leaves out, a named value standing over a proposal, the register document, ledger entry and
// statistics following every change, and the checks that refuse a change.

#include "cli_company_test.h"
#include "company_invariants.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/table_store.h"
#include "support/in_unit.h"

#include <QJsonArray>

#include <functional>

namespace {

// The command group named first on every invoice command line.
const QString Invoices = QStringLiteral("invoices");

class InvoicePostingCommandsTest : public CliCompanyTest {
protected:
    // Adds two events with columns 7 and 8, a payer PLA paying by transfer within 14 days, a buyer
    // ODB whose payer is PLA, and product P1 at 10.00 with tax 22. The invoicing parameters supply
    // the issuer and place that add proposes.
    void SetUp() override
    {
        CliCompanyTest::SetUp();
        // If the base setup failed fatally, the company may not exist, so nothing more is added.
        if (HasFatalFailure())
            return;
        const char* setup[][2] = {
            {"events", R"({"Konto": "SPR", "TRESC": "Sprzedaż", "DoKol": 7})"},
            {"events", R"({"Konto": "USL", "TRESC": "Usługi", "DoKol": 8})"},
            {"contractors", R"({"SODB": "PLA", "RODB": "5550001111", "NAZOD": "Płatnik S.A.", "ZAPLAT": "przelew", "DNIPLAT": 14})"},
            {"contractors", R"({"SODB": "ODB", "RODB": "5550002222", "NAZOD": "Odbiorca", "SPLA": "PLA"})"},
            {"products", R"({"BWyr": "P1", "BNaz": "Towar", "BCes": "10.00", "BPodatek": "22"})"},
        };
        // Each record goes in through its group's add command with the JSON as input, and ASSERT
        // stops at the first that fails.
        for (const auto& [what, object] : setup)
            ASSERT_EQ(run({QString::fromLatin1(what), QStringLiteral("add")}, QString::fromUtf8(object)).code, 0) << object;
        ASSERT_EQ(run({QStringLiteral("invoice-params"), QStringLiteral("set")},
                      QStringLiteral(R"({"Wystawia": "Jan Łęcki", "Miejsce": "Kraków"})")).code, 0);
    }

    // Reports the command and its error output when the exit code isn't 0, but still returns
    // whatever object the output parses to.
    QJsonObject ok(const QStringList& args, const QString& input = {})
    {
        const CliRun r = run(args, input);
        EXPECT_EQ(r.code, 0) << args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
        return r.json().object();
    }
    // Doesn't check the exit code, so a failed list shows up as an unexpected size.
    QJsonArray list(const QString& what, const QStringList& options = {})
    {
        return run(QStringList{what, QStringLiteral("list")} + options).json().array();
    }

    void expectConsistent()
    {
        // Returns one text per disagreement between the company's stored figures; an empty list
        // means they agree.
        const QStringList faults = companyInvariantFaults(tmp.path(), QStringLiteral("ABC"));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }

    // The company opened in this process, for what no command may do.
    void inCompany(const std::function<void(shell::Program&)>& work)
    {
        // Opens the company directly in this process and chooses the first one in the catalogue,
        // so tests can change tables in ways no command allows.
        shell::Program program(tmp.path());
        shell::CompanyCatalogue catalogue(program);
        catalogue.choose(catalogue.list().front().integer(QStringLiteral("NumFir")));
        work(program);
    }
};

} // namespace

TEST_F(InvoicePostingCommandsTest, AddProposesWhatTheEditorProposesAndANamedValueStandsOverIt)
{
    // The event's column, the buyer's payer with his usual method and term, the series' number.
    QJsonObject o = ok({Invoices, QStringLiteral("add")}, QStringLiteral(R"({
        "BID": "a", "BDATA": "2026-03-05", "BZDARZ": "usl", "BODB": "odb",
        "items": [{"BIDENT": "p1", "BIL": 3}, {"BNAZ": "Montaż", "BCEs": "20.00", "BPODATEK": "7"}]})"));
    EXPECT_EQ(str(o, "BID"), QStringLiteral("A"));
    // The first invoice of series A gets number 1, and the next one added gets 2.
    EXPECT_EQ(o.value(QStringLiteral("BNRFAK")).toInt(), 1);
    // Column 8 comes from event USL, because no BDOKOL is given.
    EXPECT_EQ(str(o, "BDOKOL"), QStringLiteral("8"));
    EXPECT_EQ(str(o, "BODBNAZWA"), QStringLiteral("Odbiorca"));
    // PLA is the payer named by buyer ODB's SPLA.
    EXPECT_EQ(str(o, "BPLA"), QStringLiteral("PLA"));
    EXPECT_EQ(str(o, "BPLANAZWA"), QStringLiteral("Płatnik S.A."));
    EXPECT_EQ(str(o, "BKTOWYSTAWIA"), QStringLiteral("Jan Łęcki"));
    EXPECT_EQ(str(o, "BMIEJSCEWYST"), QStringLiteral("Kraków"));
    // Net is 3 × 10.00 for P1 plus 20.00 for the typed line, which makes 50.00.
    EXPECT_EQ(str(o, "BWARTnet"), QStringLiteral("50.0000"));
    // Gross adds 30.00 at 22%, which is 36.60, and 20.00 at 7%, which is 21.40.
    EXPECT_EQ(str(o, "BWARTbrut"), QStringLiteral("58.0000")); // 36.60 + 21.40
    ASSERT_EQ(o.value(QStringLiteral("items")).toArray().size(), 2);
    const QJsonArray terms = o.value(QStringLiteral("payments")).toArray();
    ASSERT_EQ(terms.size(), 1);
    // A single term carries the payer's method, the whole gross, and a due date of 2026-03-05 plus
    // 14 days, which is 2026-03-19.
    EXPECT_EQ(str(terms[0].toObject(), "BZAPLAT"), QStringLiteral("przelew"));
    EXPECT_EQ(str(terms[0].toObject(), "BWARPLAT"), QStringLiteral("58.0000"));
    EXPECT_EQ(str(terms[0].toObject(), "BDATPLAT"), QStringLiteral("2026-03-19"));

    // Named values count as typed last: the column over the event's, a payer over the buyer's.
    o = ok({Invoices, QStringLiteral("add")}, QStringLiteral(R"({
        "BID": "A", "BDATA": "2026-03-20", "BZDARZ": "USL", "BDOKOL": "7", "BODB": "ODB", "BPLA": "INNY",
        "items": [{"BNAZ": "Towar", "BCEs": "100.00"}],
        "payments": [{"BZAPLAT": "gotówka", "BWARPLAT": "122.00"}]})"));
    EXPECT_EQ(o.value(QStringLiteral("BNRFAK")).toInt(), 2);
    // BDOKOL 7 is given, so it wins over the 8 that event USL would bring.
    EXPECT_EQ(str(o, "BDOKOL"), QStringLiteral("7"));
    EXPECT_EQ(str(o, "BPLA"), QStringLiteral("INNY"));
    // INNY is not a contractor here, so no payer name is filled in.
    EXPECT_EQ(str(o, "BPLANAZWA"), QString());

    const QJsonArray sales = list(QStringLiteral("sales"));
    ASSERT_EQ(sales.size(), 2);
    const QJsonObject first = sales[0].toObject();
    // The register document number is built from the series, the invoice number and the year.
    EXPECT_EQ(str(first, "NUMER_DOK"), QStringLiteral("FV/A/1/2026"));
    EXPECT_EQ(str(first, "Zrodlo"), QStringLiteral("FA"));
    // The register document names the payer PLA, not the buyer ODB.
    EXPECT_EQ(str(first, "SODB"), QStringLiteral("PLA"));
    // Column 8 puts the first invoice's 50.00 in services, while column 7 puts the second
    // invoice's 100.00 in goods.
    EXPECT_EQ(str(first, "SPRZED_USL"), QStringLiteral("50.0000"));
    EXPECT_EQ(str(sales[1].toObject(), "SPRZED_WYR"), QStringLiteral("100.0000"));
    // Takes the third entry of the sums, which this test reads as March.
    const QJsonObject march = run({QStringLiteral("sums")}).json().array().at(2).toObject();
    EXPECT_EQ(str(march, "SPRZED_WYR"), QStringLiteral("100.0000"));
    EXPECT_EQ(str(march, "SPRZED_USL"), QStringLiteral("50.0000"));
    // Only the 3 × 10.00 of P1 count toward its year value; the "Towar" line is typed by name with
    // no BIDENT.
    EXPECT_EQ(str(list(QStringLiteral("products"))[0].toObject(), "WartRok"), QStringLiteral("30.0000"));
    expectConsistent();

    // What the editor refuses is refused, and nothing is stored.
    const struct {
        const char* object;
        const char* message;
    } refused[] = {
        {R"({"BID": "A", "BNRFAK": 1, "BDATA": "2026-03-05"})", "Faktura o podanym numerze już istnieje"},
        {R"({"BNRFAK": -4})", "Niedopuszczalny numer faktury"},
        {R"({"items": [{"BCEs": "1.00"}], "payments": []})", "Suma sposobów/terminów zapłaty musi być równa"},
        {R"({"BDOKOL": "10"})", "nieistniejący numer kolumny"},
    };
    for (const auto& c : refused) {
        const CliRun r = run({Invoices, QStringLiteral("add")}, QString::fromUtf8(c.object));
        EXPECT_EQ(r.code, 1) << c.object;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.object << ": " << r.err.toStdString();
    }
    // Both lists still hold two entries, so a refused add stores neither an invoice nor a register
    // document.
    EXPECT_EQ(list(Invoices).size(), 2);
    EXPECT_EQ(list(QStringLiteral("sales")).size(), 2);
}

TEST_F(InvoicePostingCommandsTest, ModifyAndDeleteKeepEveryFigureInStep)
{
    // Invoice 1 is 2 × P1 in March, worth 20.00 net, and invoice 2 is in April.
    ok({Invoices, QStringLiteral("add")},
       QStringLiteral(R"({"BDATA": "2026-03-05", "BZDARZ": "SPR", "items": [{"BIDENT": "P1", "BIL": 2}]})"));
    ok({Invoices, QStringLiteral("add")},
       QStringLiteral(R"({"BDATA": "2026-04-07", "BZDARZ": "SPR", "items": [{"BIDENT": "P1", "BIL": 1}]})"));

    // The empty series is the empty argument; a new event brings its column.
    QJsonObject o = ok({Invoices, QStringLiteral("modify"), QString(), QStringLiteral("1")},
                       QStringLiteral(R"({"BZDARZ": "USL", "BZAM": "Zamówienie 7"})"));
    EXPECT_EQ(str(o, "BDOKOL"), QStringLiteral("8"));
    EXPECT_EQ(str(o, "BZAM"), QStringLiteral("Zamówienie 7"));
    // Items that aren't given are kept.
    EXPECT_EQ(o.value(QStringLiteral("items")).toArray().size(), 1); // kept
    // The 20.00 net moves from goods to services because the new column is 8.
    EXPECT_EQ(str(list(QStringLiteral("sales"))[0].toObject(), "SPRZED_USL"), QStringLiteral("20.0000"));
    expectConsistent();

    // Items given replace the list; the terms must follow them.
    const QString newItems = QStringLiteral(R"("items": [{"BIDENT": "P1", "BIL": 5}, {"BNAZ": "Inne", "BCEs": "1.00", "BPODATEK": "ZW"}])");
    // Items given without payments keep the old term, which no longer matches the new gross, so
    // the change is refused.
    CliRun r = run({Invoices, QStringLiteral("modify"), QString(), QStringLiteral("1")}, QStringLiteral("{%1}").arg(newItems));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("musi być równa wartości faktury"))) << r.err.toStdString();
    // 5 × 10.00 at 22% is 61.00, and 1.00 exempt brings it to 62.00 gross and 51.00 net.
    o = ok({Invoices, QStringLiteral("modify"), QString(), QStringLiteral("1")},
           QStringLiteral(R"({%1, "payments": [{"BZAPLAT": "gotówka", "BWARPLAT": "62.00"}]})").arg(newItems));
    EXPECT_EQ(str(o, "BWARTnet"), QStringLiteral("51.0000"));
    EXPECT_EQ(o.value(QStringLiteral("items")).toArray().size(), 2);
    // P1's March value is now 5 × 10.00 = 50.00, so the new items replaced the old ones rather
    // than adding to them.
    EXPECT_EQ(str(list(QStringLiteral("products"))[0].toObject(), "BWart03"), QStringLiteral("50.0000"));
    expectConsistent();

    // The series, number and issue date stay; an invoice that is not there is refused.
    for (const char* object : {R"({"BID": "B"})", R"({"BNRFAK": 9})", R"({"BDATA": "2026-03-06"})"}) {
        r = run({Invoices, QStringLiteral("modify"), QString(), QStringLiteral("1")}, QString::fromUtf8(object));
        EXPECT_EQ(r.code, 1) << object;
        EXPECT_TRUE(r.err.contains(QStringLiteral("nie można zmienić jej serii"))) << r.err.toStdString();
    }
    // A number with no invoice is refused with exit 1, while a number that isn't a whole number is
    // a usage error with exit 2.
    EXPECT_EQ(run({Invoices, QStringLiteral("modify"), QString(), QStringLiteral("9")}, QStringLiteral("{}")).code, 1);
    EXPECT_EQ(run({Invoices, QStringLiteral("modify"), QString(), QStringLiteral("x")}, QStringLiteral("{}")).code, 2);

    // The month's list; each invoice with its items and terms.
    const QJsonArray april = list(Invoices, {QStringLiteral("--month"), QStringLiteral("4")});
    ASSERT_EQ(april.size(), 1);
    EXPECT_EQ(april[0].toObject().value(QStringLiteral("BNRFAK")).toInt(), 2);
    EXPECT_EQ(april[0].toObject().value(QStringLiteral("payments")).toArray().size(), 1);
    EXPECT_EQ(list(Invoices).size(), 2);
    EXPECT_EQ(run({Invoices, QStringLiteral("list"), QStringLiteral("--month"), QStringLiteral("13")}).code, 2);

    EXPECT_EQ(run({Invoices, QStringLiteral("delete"), QString(), QStringLiteral("1")}).code, 0);
    // The second delete finds nothing and is refused.
    r = run({Invoices, QStringLiteral("delete"), QString(), QStringLiteral("1")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Nie ma faktury"))) << r.err.toStdString();
    ASSERT_EQ(list(QStringLiteral("sales")).size(), 1);
    const QJsonObject march = run({QStringLiteral("sums")}).json().array().at(2).toObject();
    // March held only invoice 1, so after the delete its services total and entry count are zero.
    EXPECT_EQ(str(march, "SPRZED_USL"), QStringLiteral("0.0000"));
    EXPECT_EQ(march.value(QStringLiteral("POZYCJE")).toInt(), 0);
    expectConsistent();
}

TEST_F(InvoicePostingCommandsTest, TheCompanyCheckFindsARegisterDocumentThatDisagreesWithItsInvoice)
{
    ok({Invoices, QStringLiteral("add")},
       QStringLiteral(R"({"BDATA": "2026-03-05", "BZDARZ": "SPR", "items": [{"BIDENT": "P1", "BIL": 2}]})"));
    expectConsistent();
    // Opens the "rejs" table through the program and runs the change on its first record within
    // inUnit. Only one invoice exists, so that record is its FA document.
    const auto changeDocument = [&](const std::function<void(store::Cursor&)>& change) {
        inCompany([&](shell::Program& program) {
            auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, QStringLiteral("rejs"));
            inUnit(*cursor, [&] {
                cursor->first();
                change(*cursor);
            });
        });
    };
    changeDocument([](store::Cursor& c) {
        c.edit();
        c.buffer().setText(QStringLiteral("SODB"), QStringLiteral("INNY"));
        c.post();
    });
    QStringList faults = companyInvariantFaults(tmp.path(), QStringLiteral("ABC"));
    // The fault names the invoice "/1", which is the empty series with number 1.
    EXPECT_TRUE(faults.join(QLatin1Char('\n')).contains(QStringLiteral("FA document of invoice /1: SODB is INNY"))) << faults.join(QLatin1Char('\n')).toStdString();
    // With the document removed, the check reports that the invoice has none.
    changeDocument([](store::Cursor& c) { c.remove(); });
    faults = companyInvariantFaults(tmp.path(), QStringLiteral("ABC"));
    EXPECT_TRUE(faults.contains(QStringLiteral("invoice /1 has no FA document"))) << faults.join(QLatin1Char('\n')).toStdString();
}
