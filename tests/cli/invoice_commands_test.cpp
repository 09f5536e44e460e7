// ksiega-cli invoices: the proposed number and an invoice completed as the editor completes it.

#include "cli_company_test.h"

#include <QJsonArray>

// Uses CliCompanyTest's company and run() with no state of its own.
class InvoiceCommandsTest : public CliCompanyTest {};

TEST_F(InvoiceCommandsTest, ComputeGivesTheEditorsFiguresAndStoresNothing)
{
    // Item 1 has net price 10.00 at 22%, so its gross price is 12.20 and its net value 3 × 10.00 =
    // 30.00. Item 2 gives only the gross 12.30 with BWYLICZ N, so its net is 12.30 / 1.22 =
    // 10.082, rounded to 10.08, and its VAT 10.08 × 0.22 = 2.2176. Item 3 is exempt: 0.33 × 1.5 =
    // 0.495.
    const CliRun r = run({QStringLiteral("invoices"), QStringLiteral("compute")}, QStringLiteral(R"({
        "BID": "a", "BDATA": "2026-03-05",
        "items": [
            {"BNAZ": "Śruby", "BCEs": "10.00", "BPODATEK": "22", "BIL": 3},
            {"BNAZ": "Usługa", "BWYLICZ": "N", "BCDE": "12.30", "BPODATEK": "22", "BIL": "1"},
            {"BNAZ": "Zwolnione", "BCEs": "0.33", "BPODATEK": "ZW", "BIL": 1.5}
        ],
        "payments": [{"BZAPLAT": "przelew", "BWARPLAT": "49.39", "BDNIPLAT": 14}]
    })"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject o = r.json().object();
    // Series "a" comes back upper-cased, the number proposed is 1, and BDATAS carries BDATA's
    // date.
    EXPECT_EQ(str(o, "BID"), QStringLiteral("A"));
    EXPECT_EQ(o.value(QStringLiteral("BNRFAK")).toInt(), 1);
    EXPECT_EQ(str(o, "BDATAS"), QStringLiteral("2026-03-05"));
    EXPECT_EQ(str(o, "BDOKOL"), QStringLiteral("7"));
    // At 22% the nets are 30.00 + 10.08 = 40.08, with VAT 40.08 × 0.22 = 8.8176 and gross 48.8976.
    // Adding the exempt 0.495 gives an invoice gross and amount due of 49.3926, kept to four
    // places.
    EXPECT_EQ(str(o, "Bnet22"), QStringLiteral("40.0800"));
    EXPECT_EQ(str(o, "Bvat22"), QStringLiteral("8.8176"));
    EXPECT_EQ(str(o, "Bbrut22"), QStringLiteral("48.8976"));
    EXPECT_EQ(str(o, "BnetZW"), QStringLiteral("0.4950"));
    EXPECT_EQ(str(o, "BWARTbrut"), QStringLiteral("49.3926"));
    EXPECT_EQ(str(o, "BDoZap"), QStringLiteral("49.3926"));

    const QJsonArray items = o.value(QStringLiteral("items")).toArray();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(str(items[0].toObject(), "BCDE"), QStringLiteral("12.2000"));
    EXPECT_EQ(str(items[1].toObject(), "BCEs"), QStringLiteral("10.0800"));
    EXPECT_EQ(str(items[1].toObject(), "BWartpVAT"), QStringLiteral("2.2176"));
    EXPECT_EQ(str(items[2].toObject(), "BWARTPbrut"), QStringLiteral("0.4950"));
    EXPECT_DOUBLE_EQ(items[2].toObject().value(QStringLiteral("BIL")).toDouble(), 1.5);

    // The rate table has seven rows. Only row 3 (ZW) and the last row, RAZEM, which carries the
    // invoice gross, are checked.
    const QJsonArray rates = o.value(QStringLiteral("rates")).toArray();
    ASSERT_EQ(rates.size(), 7);
    EXPECT_EQ(str(rates[3].toObject(), "Bstaw"), QStringLiteral("ZW"));
    EXPECT_EQ(str(rates[6].toObject(), "Bstaw"), QStringLiteral("RAZEM"));
    EXPECT_EQ(str(rates[6].toObject(), "Bbrutto"), QStringLiteral("49.3926"));
    // The one payment of 49.39 leaves 49.3926 − 49.39 = 0.0026 unassigned. The payment's BDNIPLAT
    // comes back as given.
    EXPECT_EQ(str(o, "UnassignedAmount"), QStringLiteral("0.0026"));
    EXPECT_EQ(o.value(QStringLiteral("payments")).toArray().at(0).toObject().value(QStringLiteral("BDNIPLAT")).toInt(), 14);

    // compute stored nothing, so series A still proposes number 1.
    EXPECT_EQ(run({QStringLiteral("invoices"), QStringLiteral("next-number"), QStringLiteral("--series"), QStringLiteral("A")}).out,
              QStringLiteral("1\n"));
}

TEST_F(InvoiceCommandsTest, ComputeRefusesWhatTheItemEditorRefuses)
{
    // Each case is one item, a piece of the expected message and the exit code. Code 1 is for the
    // editor's value checks. Code 2 is for BCDE given together with BCEs, an unknown BWYLICZ, and
    // BLP.
    const struct {
        const char* item;
        const char* message; // part of the message on standard error
        int code;
    } cases[] = {
        {R"({"BCEs": "1.00", "BIL": 0.009})", "Ilość musi być większa od 0,01 !!!", 1},
        {R"({"BCEs": "1.00", "BIL": "0,01", "BPODATEK": "5"})", "Stawki VAT", 1},
        {R"({"BCEs": "1.001"})", "dwa miejsca", 1},
        {R"({"BCEs": "1.00", "BCDE": "1.22"})", "BCDE", 2},
        {R"({"BCEs": "1.00", "BWYLICZ": "X"})", "BWYLICZ", 2},
        {R"({"BLP": 3})", "BLP", 2},
    };
    for (const auto& c : cases) {
        const CliRun r = run({QStringLiteral("invoices"), QStringLiteral("compute")},
                             QStringLiteral(R"({"items": [%1]})").arg(QString::fromUtf8(c.item)));
        EXPECT_EQ(r.code, c.code) << c.item;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.item << ": " << r.err.toStdString();
    }
    // 0.01 is the smallest quantity taken: 100.00 × 0.01 gives net 1.00.
    const CliRun smallest = run({QStringLiteral("invoices"), QStringLiteral("compute")},
                                QStringLiteral(R"({"items": [{"BCEs": "100.00", "BIL": 0.01}]})"));
    ASSERT_EQ(smallest.code, 0) << smallest.err.toStdString();
    EXPECT_EQ(str(smallest.json().object(), "BWARTnet"), QStringLiteral("1.0000"));
}

TEST_F(InvoiceCommandsTest, ProductsComputeTheLeftOutPriceAndKeepTheReservedOne)
{
    // Symbol "sruba" is upper-cased, the gross price 10.00 × 1.22 = 12.20 is computed, and BWylicz
    // comes back as B.
    CliRun r = run({QStringLiteral("products"), QStringLiteral("add")},
                   QStringLiteral(R"({"BWyr": "sruba", "BNaz": "Śruba", "BCes": "10.00", "BPodatek": "22"})"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(str(r.json().object(), "BWyr"), QStringLiteral("SRUBA"));
    EXPECT_EQ(str(r.json().object(), "BCde"), QStringLiteral("12.2000"));
    EXPECT_EQ(str(r.json().object(), "BWylicz"), QStringLiteral("B"));

    // Prices entered gross: a new product computes its net price.
    ASSERT_EQ(run({QStringLiteral("invoice-params"), QStringLiteral("set")}, QStringLiteral(R"({"Ceny": "BRUTTO"})")).code, 0);
    r = run({QStringLiteral("products"), QStringLiteral("add")}, QStringLiteral(R"({"BWyr": "", "BCde": "12.30"})"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(str(r.json().object(), "BCes"), QStringLiteral("10.0800"));

    // A new net price of 20.00 recomputes the gross as 24.40. modify may not change the symbol
    // (exit 2), and adding an existing symbol is refused (exit 1).
    r = run({QStringLiteral("products"), QStringLiteral("modify"), QStringLiteral("SRUBA")}, QStringLiteral(R"({"BCes": "20.00"})"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(str(r.json().object(), "BCde"), QStringLiteral("24.4000"));
    EXPECT_EQ(run({QStringLiteral("products"), QStringLiteral("modify"), QStringLiteral("SRUBA")},
                  QStringLiteral(R"({"BWyr": "INNY"})")).code, 2);
    EXPECT_EQ(run({QStringLiteral("products"), QStringLiteral("add")}, QStringLiteral(R"({"BWyr": "SRUBA"})")).code, 1);

    // The product with the empty symbol cannot be deleted. After SRUBA is deleted, it is the only
    // product listed, with WartRok 0.
    r = run({QStringLiteral("products"), QStringLiteral("delete"), QString()});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Kasowanie niemożliwe"))) << r.err.toStdString();
    EXPECT_EQ(run({QStringLiteral("products"), QStringLiteral("delete"), QStringLiteral("SRUBA")}).code, 0);
    r = run({QStringLiteral("products"), QStringLiteral("list")});
    ASSERT_EQ(r.json().array().size(), 1);
    EXPECT_EQ(str(r.json().array()[0].toObject(), "WartRok"), QStringLiteral("0.0000"));
}

TEST_F(InvoiceCommandsTest, AnItemNamingAProductTakesWhatTheObjectLeavesOut)
{
    // The product gives the gross price 12.30 at 7% with BWylicz N.
    ASSERT_EQ(run({QStringLiteral("products"), QStringLiteral("add")},
                  QStringLiteral(R"({"BWyr": "USL", "BNaz": "Montaż", "BJm": "USŁ", "BWylicz": "N", "BCde": "12.30", "BPodatek": "7"})"))
                  .code,
              0);
    // The item names only the product, in lower case, and a quantity; the rest comes from the
    // product. The net price is 12.30 / 1.07 = 11.495, rounded to 11.50, and the value is 2 ×
    // 11.50 = 23.00.
    const CliRun r = run({QStringLiteral("invoices"), QStringLiteral("compute")},
                         QStringLiteral(R"({"items": [{"BIDENT": "usl", "BIL": 2}]})"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject item = r.json().object().value(QStringLiteral("items")).toArray().at(0).toObject();
    EXPECT_EQ(str(item, "BIDENT"), QStringLiteral("USL"));
    EXPECT_EQ(str(item, "BNAZ"), QStringLiteral("Montaż"));
    EXPECT_EQ(str(item, "BPODATEK"), QStringLiteral("7"));
    EXPECT_EQ(str(item, "BWYLICZ"), QStringLiteral("N"));
    EXPECT_EQ(str(item, "BCEs"), QStringLiteral("11.5000"));
    EXPECT_EQ(str(item, "BWARTP"), QStringLiteral("23.0000"));
}

TEST_F(InvoiceCommandsTest, PhrasesAndInvoicingParameters)
{
    // The symbol is upper-cased, so "P14" is a duplicate (exit 1). The newline in Formulka is kept
    // as given.
    CliRun r = run({QStringLiteral("phrases"), QStringLiteral("add")},
                   QStringLiteral(R"({"Symbol": "p14", "Formulka": "Przelew\n14 dni"})"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(run({QStringLiteral("phrases"), QStringLiteral("add")}, QStringLiteral(R"({"Symbol": "P14"})")).code, 1);
    r = run({QStringLiteral("phrases"), QStringLiteral("list")});
    EXPECT_EQ(str(r.json().array()[0].toObject(), "Formulka"), QStringLiteral("Przelew\n14 dni"));
    EXPECT_EQ(run({QStringLiteral("phrases"), QStringLiteral("delete"), QStringLiteral("P14")}).code, 0);
    EXPECT_EQ(run({QStringLiteral("phrases"), QStringLiteral("list")}).json().array().size(), 0);

    // Before any set, Nadruk is NadRaz and Ile1 is "2".
    r = run({QStringLiteral("invoice-params"), QStringLiteral("show")});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(str(r.json().object(), "Nadruk"), QStringLiteral("NadRaz"));
    EXPECT_EQ(str(r.json().object(), "Ile1"), QStringLiteral("2"));
    r = run({QStringLiteral("invoice-params"), QStringLiteral("set")},
            QStringLiteral(R"({"Nadruk": "NadBez", "Ile1": "3", "Wystawia": "Jan Łęcki"})"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(str(run({QStringLiteral("invoice-params"), QStringLiteral("show")}).json().object(), "Wystawia"),
              QStringLiteral("Jan Łęcki"));
    // Values a field does not take are refused with exit 1: Nadruk NadOdz, Ile1 0 and Ceny
    // "netto". An unknown field such as Kolor is a usage error, exit 2.
    for (const char* wrong : {R"({"Nadruk": "NadOdz"})", R"({"Ile1": "0"})", R"({"Ceny": "netto"})"})
        EXPECT_EQ(run({QStringLiteral("invoice-params"), QStringLiteral("set")}, QString::fromUtf8(wrong)).code, 1) << wrong;
    EXPECT_EQ(run({QStringLiteral("invoice-params"), QStringLiteral("set")}, QStringLiteral(R"({"Kolor": "x"})")).code, 2);
}

TEST_F(InvoiceCommandsTest, ANamedEventBringsItsDescriptionAndColumnUnlessItBooksElsewhere)
{
    ASSERT_EQ(run({QStringLiteral("events"), QStringLiteral("add")},
                  QStringLiteral(R"({"Konto": "USL", "TRESC": "Usługi", "DoKol": 8})")).code, 0);
    ASSERT_EQ(run({QStringLiteral("events"), QStringLiteral("add")},
                  QStringLiteral(R"({"Konto": "TOW", "TRESC": "Zakup towaru", "DoKol": 10})")).code, 0);
    // The event code is upper-cased, and the event's TRESC and DoKol fill BZDARZOPIS and BDOKOL.
    CliRun r = run({QStringLiteral("invoices"), QStringLiteral("compute")}, QStringLiteral(R"({"BZDARZ": "usl"})"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(str(r.json().object(), "BZDARZ"), QStringLiteral("USL"));
    EXPECT_EQ(str(r.json().object(), "BZDARZOPIS"), QStringLiteral("Usługi"));
    EXPECT_EQ(str(r.json().object(), "BDOKOL"), QStringLiteral("8"));

    // TOW books to column 10, which compute refuses with "Niewłaściwa kolumna księgi". REM-K,
    // which this test never adds, is refused too.
    r = run({QStringLiteral("invoices"), QStringLiteral("compute")}, QStringLiteral(R"({"BZDARZ": "TOW"})"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Niewłaściwa kolumna księgi"))) << r.err.toStdString();
    r = run({QStringLiteral("invoices"), QStringLiteral("compute")}, QStringLiteral(R"({"BZDARZ": "REM-K"})"));
    EXPECT_EQ(r.code, 1);
}
