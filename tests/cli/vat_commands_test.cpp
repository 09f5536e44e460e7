// ksiega-cli vatdata and vat7: the monthly data typed over the stored month with the dialog's
// checks, and the month's boxes as the settlement works them out.

#include "cli_company_test.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Adds two helpers to CliCompanyTest. `ok` runs a command, fails the test with its stderr unless
// it exits 0, and hands back the JSON object it printed. `vat7` is `ok` with the month already put
// into `--month`.
class CliVat : public CliCompanyTest {
protected:
    // Every caller here expects success, so a failure shows the program's own error text instead
    // of a puzzling empty object further down.
    QJsonObject ok(const QStringList& args, const QString& input = {})
    {
        const CliRun r = run(args, input);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.json().object();
    }
    QJsonObject vat7(int month) { return ok({QStringLiteral("vat7"), QStringLiteral("--month"), QString::number(month)}); }
};

} // namespace

// Sets month 4 twice. The second input names only one field, and the first call's Reman and Okres
// are still there afterwards. So a set changes just the fields it names and keeps the rest of the
// stored month.
TEST_F(CliVat, MonthlyDataIsTypedOverTheStoredMonth)
{
    const QStringList set{QStringLiteral("vatdata"), QStringLiteral("set"), QStringLiteral("--month"), QStringLiteral("4")};
    ok(set, QStringLiteral(R"({"Reman": "12.34", "Okres": "2"})"));
    // The key is sent as naliczNadwyzka and read back as NaliczNadwyzka, so the field name is
    // matched without regard to the case of its first letter.
    const QJsonObject saved = ok(set, QStringLiteral(R"({"naliczNadwyzka": "99.5"})"));
    // Amounts come back with four decimals: "12.34" is stored and shown as "12.3400".
    EXPECT_EQ(str(saved, "Reman"), QStringLiteral("12.3400"));
    EXPECT_EQ(str(saved, "NaliczNadwyzka"), QStringLiteral("99.5000"));
    EXPECT_EQ(str(saved, "Okres"), QStringLiteral("2"));
    // show returns exactly the object that the last set printed.
    EXPECT_EQ(ok({QStringLiteral("vatdata"), QStringLiteral("show"), QStringLiteral("--month"), QStringLiteral("4")}), saved);
    const QJsonObject march = ok({QStringLiteral("vatdata"), QStringLiteral("show"), QStringLiteral("--month"), QStringLiteral("3")});
    // A month that was never set still has a record whose fields are empty rather than zero.
    EXPECT_TRUE(march.value(QStringLiteral("Reman")).isNull()); // never typed: empty, read as 0
    EXPECT_EQ(str(march, "Okres"), QString());

    // What the dialog would not take is refused and nothing is written.
    const struct {
        const char* input;
        const char* named;
    } refused[] = {
        {R"({"Okres": "4"})", "Okres"},
        {R"({"MC": 5})", "MC"},
        {R"({"Reman": "10000000000"})", "Reman"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.input);
        const CliRun refusal = run(set, QString::fromLatin1(r.input));
        // A value the checks reject exits with 1, while a field the command does not know (just
        // below) exits with 2.
        EXPECT_EQ(refusal.code, 1);
        EXPECT_TRUE(refusal.err.contains(QString::fromLatin1(r.named))) << refusal.err.toStdString();
    }
    const CliRun unknown = run(set, QStringLiteral(R"({"Nieznane": "1"})"));
    EXPECT_EQ(unknown.code, 2);
    // Month 4 is unchanged after all four failed sets, so a refused set writes nothing.
    EXPECT_EQ(ok({QStringLiteral("vatdata"), QStringLiteral("show"), QStringLiteral("--month"), QStringLiteral("4")}), saved);
    // A month outside 1–12 is a usage error, not a data error.
    EXPECT_EQ(run({QStringLiteral("vatdata"), QStringLiteral("show"), QStringLiteral("--month"), QStringLiteral("13")}).code, 2);
}

// One sale of 1000.99 net and 220.22 VAT, plus 20.90 of input tax typed into the March data,
// traced through the declaration boxes.
TEST_F(CliVat, Vat7PrintsTheSettledBoxesOfTheMonth)
{
    ok({QStringLiteral("events"), QStringLiteral("add")}, QStringLiteral(R"({"Konto": "SPR", "TRESC": "Sprzedaż", "DoKol": 7})"));
    ok({QStringLiteral("sales"), QStringLiteral("add")},
       QStringLiteral(R"({"DataWyst": "2026-03-12", "KONTO": "SPR", "WART22": "1000.99", "VAT22": "220.22"})"));
    ok({QStringLiteral("vatdata"), QStringLiteral("set"), QStringLiteral("--month"), QStringLiteral("3")},
       QStringLiteral(R"({"NaliczZFaktur": "20.90"})"));

    const QJsonObject march = vat7(3);
    const QJsonObject boxes = march.value(QStringLiteral("boxes")).toObject();
    QStringList keys = boxes.keys();
    // QJsonObject returns its keys sorted as strings, so they are re-sorted by number to make
    // first and last the lowest and highest box.
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    // Boxes 19 to 68 are 50 numbers; leaving out the four checked just below gives 46.
    EXPECT_EQ(keys.size(), 46);
    EXPECT_EQ(keys.first(), QStringLiteral("19"));
    EXPECT_EQ(keys.last(), QStringLiteral("68"));
    for (const char* fixed : {"21", "23", "24", "27"})
        EXPECT_FALSE(boxes.contains(QString::fromLatin1(fixed))) << fixed;
    // Each amount loses its fraction: 1000.99 becomes 1000, 220.22 becomes 220 and 20.90 becomes
    // 20. Box 63 is then 220 − 20 = 200.
    EXPECT_EQ(str(boxes, "32"), QStringLiteral("1000.0000"));
    EXPECT_EQ(str(boxes, "33"), QStringLiteral("220.0000"));
    EXPECT_EQ(str(boxes, "40"), QStringLiteral("20.0000"));
    EXPECT_EQ(str(boxes, "63"), QStringLiteral("200.0000"));
    EXPECT_EQ(march.value(QStringLiteral("taxpayerKind")).toInt(), 2);
    EXPECT_EQ(march.value(QStringLiteral("rateA")).toInt(), 0);
    // The message is null whenever the month has sales; April below has none.
    EXPECT_TRUE(march.value(QStringLiteral("message")).isNull());

    // A month without sales carries the screen's message.
    const QJsonObject april = vat7(4);
    EXPECT_EQ(april.value(QStringLiteral("message")).toString(),
              QStringLiteral(" UWAGA !!! Brak sprzedaży. W następnym miesiącu wpisz zakupy do sekcji D.2 "));
    // Without `--month` vat7 has no month to settle and refuses as a usage error.
    EXPECT_EQ(run({QStringLiteral("vat7")}).code, 2);
}

TEST_F(CliVat, PrintsTheDeclarationAndTheRegisters)
{
    ok({QStringLiteral("events"), QStringLiteral("add")}, QStringLiteral(R"({"Konto": "SPR", "TRESC": "Sprzedaż", "DoKol": 7})"));
    ok({QStringLiteral("events"), QStringLiteral("add")}, QStringLiteral(R"({"Konto": "TOW", "TRESC": "Towar", "DoKol": 10})"));
    // Two sales under the symbols FA and AF, so that `--symbol` below can be shown picking one of
    // them.
    ok({QStringLiteral("sales"), QStringLiteral("add")},
       QStringLiteral(R"({"DataWyst": "2026-03-12", "NUMER_DOK": "FV/1", "SYMB_REJ": "FA", "KONTO": "SPR", "WART22": "1000"})"));
    ok({QStringLiteral("sales"), QStringLiteral("add")},
       QStringLiteral(R"({"DataWyst": "2026-03-13", "NUMER_DOK": "AF/2", "SYMB_REJ": "AF", "KONTO": "SPR", "WART22": "10"})"));
    ok({QStringLiteral("purchases"), QStringLiteral("add")},
       QStringLiteral(R"({"DataKsieg": "2026-03-14", "NUMER_DOK": "Z/1", "KONTO": "TOW", "WART22": "100", "ST22": true})"));

    // Runs a print command, expects exit 0 and returns its stdout, which holds the printed text.
    const auto text = [&](const QStringList& args) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.out;
    };
    const QString page1 = text({"print", "vat7", "--month", "3", "--page", "1", "--text"});
    EXPECT_TRUE(page1.startsWith(QStringLiteral("--- page 1/1 ---\n")));
    // 1 010 is the net of both sales, 1000 + 10, with a space between the thousands.
    EXPECT_TRUE(page1.contains(QStringLiteral("1 010 | 222"))) << page1.toStdString();
    const QString page2 = text({"print", "vat7", "--month", "3", "--page", "2", "--text"});
    EXPECT_TRUE(page2.contains(QStringLiteral("***) POUCZENIE:")));

    const QString payment = text({"print", "vat7-payment", "--month", "3", "--text"});
    // Box 63: 222 of output tax less 22 of this month's purchase.
    EXPECT_TRUE(payment.contains(QStringLiteral("\nPodatek VAT za m-c 3.2026; NIP podatnika:\n"))) << payment.toStdString();
    // The payment slip gives the amount with a decimal comma and the currency, then spells it out
    // in words.
    EXPECT_TRUE(payment.contains(QStringLiteral("\n200,00 zł\ndwieście złotych zero groszy\n"))) << payment.toStdString();

    // `--symbol f` keeps the sale of symbol FA and leaves out the one of symbol AF.
    const QString sales = text({"print", "sales", "--month", "3", "--symbol", "f", "--text"});
    EXPECT_TRUE(sales.contains(QStringLiteral("Rejestr Sprzedaży VAT za okres | Marzec.2026")));
    EXPECT_TRUE(sales.contains(QStringLiteral(" | FV/1 | ")));
    EXPECT_FALSE(sales.contains(QStringLiteral(" | AF/2 | ")));
    // `--without-documents` leaves the document numbers out of the register.
    EXPECT_FALSE(text({"print", "sales", "--month", "3", "--without-documents", "--text"}).contains(QStringLiteral("FV/1")));

    const QString byRates = text({"print", "purchases", "--month", "3", "--layout", "stawki", "--text"});
    EXPECT_TRUE(byRates.contains(QStringLiteral("Struktura zakupów wyliczona z")));
    EXPECT_TRUE(byRates.contains(QStringLiteral(" | Z/1 | ")));
    // Month 0 stands for the whole year, and the vat7 layout of the purchase register accepts it.
    const QString vat7 = text({"print", "purchases", "--month", "0", "--layout", "vat7", "--text"});
    EXPECT_TRUE(vat7.contains(QStringLiteral("Cały rok.2026")));
    EXPECT_TRUE(vat7.contains(QStringLiteral("Środki trwałe -->")));

    // Each of these exits with 2. The reasons are: a page the two-page declaration lacks; a
    // missing `--text`; an unknown payment kind; month 0 for sales, or for purchases in the stawki
    // layout; purchases with no layout; and an over-long symbol.
    const QStringList usage[] = {
        {"print", "vat7", "--month", "3", "--page", "3", "--text"},
        {"print", "vat7", "--month", "3", "--page", "1"},
        {"print", "vat7-payment", "--month", "3", "--kind", "czek", "--text"},
        {"print", "sales", "--month", "0", "--text"},
        {"print", "purchases", "--month", "0", "--layout", "stawki", "--text"},
        {"print", "purchases", "--month", "3", "--text"},
        {"print", "sales", "--month", "3", "--symbol", "ABCDE", "--text"},
    };
    for (const QStringList& args : usage)
        EXPECT_EQ(run(args).code, 2) << args.join(QLatin1Char(' ')).toStdString();
}
