// ksiega-cli's income-tax commands: owners, sources, monthly data, the tax scale, the PIT-5
// figures and the payment form, on a company of the command line.

#include "cli_company_test.h"

#include <QJsonArray>

namespace {

// Helpers over CliCompanyTest's run, which executes a command on the fixture's company.
class IncomeTaxCommands : public CliCompanyTest {
protected:
    // Adds an owner from the JSON and returns its Lp; a failed add is recorded by EXPECT, and the
    // test goes on with the Lp that toInt() gives for a missing field.
    int addOwner(const QString& json)
    {
        const CliRun added = run({QStringLiteral("owners"), QStringLiteral("add")}, json);
        EXPECT_EQ(added.code, 0) << added.err.toStdString();
        return added.json().object().value(QStringLiteral("Lp")).toInt();
    }

    // Runs pit5 for one owner and month and returns its JSON object.
    QJsonObject pit5(int owner, int month)
    {
        const CliRun r = run({QStringLiteral("pit5"), QStringLiteral("--owner"), QString::number(owner),
                              QStringLiteral("--month"), QString::number(month)});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.json().object();
    }
};

// A 100 percent share in each of the twelve months, written as JSON members without braces so that
// callers can join it with other fields.
const QString FullShares = QStringLiteral(
    R"("UDZIAL01":100,"UDZIAL02":100,"UDZIAL03":100,"UDZIAL04":100,"UDZIAL05":100,"UDZIAL06":100,)"
    R"("UDZIAL07":100,"UDZIAL08":100,"UDZIAL09":100,"UDZIAL10":100,"UDZIAL11":100,"UDZIAL12":100)");

TEST_F(IncomeTaxCommands, OwnersAreAddedChangedListedAndDeleted)
{
    const CliRun added = run({QStringLiteral("owners"), QStringLiteral("add")},
                             QStringLiteral(R"({"Nazwisko":"kowalski","Imie1":"jan","UDZIAL01":100})"));
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    const QJsonObject owner = added.json().object();
    EXPECT_EQ(str(owner, "Nazwisko"), QStringLiteral("KOWALSKI"));
    EXPECT_EQ(owner.value(QStringLiteral("UDZIAL01")).toDouble(), 100.0);
    EXPECT_EQ(str(owner, "Dokument"), QStringLiteral("Dowód osob"));
    // Only UDZIAL01 was given, so February's shares are below 100 percent; the add still succeeds
    // and the warning goes to stderr.
    EXPECT_TRUE(added.err.contains(QStringLiteral("Udziały w miesiącu 2 są mniejsze od 100%"))) << "the share check warns";
    const QString lp = QString::number(owner.value(QStringLiteral("Lp")).toInt());

    // Modify takes partial JSON; after the full shares are set, stderr stays empty because the
    // share check has nothing to warn about.
    const CliRun changed = run({QStringLiteral("owners"), QStringLiteral("modify"), lp}, QStringLiteral("{") + FullShares + QStringLiteral("}"));
    ASSERT_EQ(changed.code, 0) << changed.err.toStdString();
    EXPECT_EQ(str(changed.json().object(), "Imie1"), QStringLiteral("JAN")) << "fields not named keep their values";
    EXPECT_TRUE(changed.err.isEmpty()) << changed.err.toStdString();

    // An invalid PLEC value exits with 1, while naming the key field Lp exits with 2.
    EXPECT_EQ(run({QStringLiteral("owners"), QStringLiteral("modify"), lp}, QStringLiteral(R"({"PLEC":"X"})")).code, 1);
    EXPECT_EQ(run({QStringLiteral("owners"), QStringLiteral("modify"), lp}, QStringLiteral(R"({"Lp":5})")).code, 2);
    EXPECT_EQ(run({QStringLiteral("owners"), QStringLiteral("list")}).json().array().size(), 1);
    EXPECT_EQ(run({QStringLiteral("ownerdata"), QStringLiteral("show"), QStringLiteral("--owner"), lp,
                   QStringLiteral("--month"), QStringLiteral("12")}).code, 0);
    // Deleting removes the owner from list, and deleting the same Lp again exits with 1.
    EXPECT_EQ(run({QStringLiteral("owners"), QStringLiteral("delete"), lp}).code, 0);
    EXPECT_EQ(run({QStringLiteral("owners"), QStringLiteral("list")}).json().array().size(), 0);
    EXPECT_EQ(run({QStringLiteral("owners"), QStringLiteral("delete"), lp}).code, 1);
}

TEST_F(IncomeTaxCommands, AnUnknownOwnerIsRefusedByEveryCommandThatTakesOne)
{
    // Every command that takes --owner is run with owner 7, which does not exist. Each must exit
    // with 1 and name the number; "{}" is the input for the commands that read JSON.
    for (const QStringList& command :
         {QStringList{QStringLiteral("sources"), QStringLiteral("list")}, {QStringLiteral("sources"), QStringLiteral("add")},
          {QStringLiteral("ownerdata"), QStringLiteral("show"), QStringLiteral("--month"), QStringLiteral("1")},
          {QStringLiteral("ownerdata"), QStringLiteral("set"), QStringLiteral("--month"), QStringLiteral("1")},
          {QStringLiteral("pit5"), QStringLiteral("--month"), QStringLiteral("1")},
          {QStringLiteral("print"), QStringLiteral("payment"), QStringLiteral("--month"), QStringLiteral("1"), QStringLiteral("--text")}}) {
        const CliRun r = run(command + QStringList{QStringLiteral("--owner"), QStringLiteral("7")}, QStringLiteral("{}"));
        EXPECT_EQ(r.code, 1) << command.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("właściciela numer 7"))) << r.err.toStdString();
    }
}

TEST_F(IncomeTaxCommands, MonthDataSetComputesAndRedistributes)
{
    const QString lp = QString::number(addOwner(QStringLiteral("{") + FullShares + QStringLiteral("}")));
    const auto set = [&](int month, const QString& json) {
        return run({QStringLiteral("ownerdata"), QStringLiteral("set"), QStringLiteral("--owner"), lp,
                    QStringLiteral("--month"), QString::number(month)}, json);
    };
    // With Automat set, the contribution is derived: 2000 times 19.52 percent gives 390.40 for
    // both WAR_WUE and WAR5_WUE.
    const CliRun automatic = set(1, QStringLiteral(R"({"Automat":true,"PODSTAWA":"2000","STAW_WUE":19.52,"MC_WUE":2})"));
    ASSERT_EQ(automatic.code, 0) << automatic.err.toStdString();
    EXPECT_EQ(str(automatic.json().object(), "WAR_WUE"), QStringLiteral("390.4000"));
    EXPECT_EQ(str(automatic.json().object(), "WAR5_WUE"), QStringLiteral("390.4000"));
    const CliRun february = run({QStringLiteral("ownerdata"), QStringLiteral("show"), QStringLiteral("--owner"), lp,
                                 QStringLiteral("--month"), QStringLiteral("2")});
    // MC_WUE 2 books January's computed contribution as SKLADKI in February.
    EXPECT_EQ(str(february.json().object(), "SKLADKI"), QStringLiteral("390.4000"));
    // SKLADKI is derived, so typing it exits with 2, while month 13 in MC_WUR exits with 1.
    EXPECT_EQ(set(2, QStringLiteral(R"({"SKLADKI":"5"})")).code, 2) << "computed, never typed";
    EXPECT_EQ(set(2, QStringLiteral(R"({"MC_WUR":13})")).code, 1);
}

TEST_F(IncomeTaxCommands, Pit5AndItsPaymentForm)
{
    // A single tax threshold at 0 with 19 percent; a second threshold at the same PODSTAWA is
    // refused with the message below.
    ASSERT_EQ(run({QStringLiteral("taxscale"), QStringLiteral("add")}, QStringLiteral(R"({"PODSTAWA":0,"PROCENT":19})")).code, 0);
    EXPECT_EQ(run({QStringLiteral("taxscale"), QStringLiteral("add")}, QStringLiteral(R"({"PODSTAWA":0,"PROCENT":20})")).err.trimmed(),
              QStringLiteral("W bazie istnieje już próg podatkowy o podanej wartości"));
    const int owner = addOwner(QStringLiteral(R"({"Nazwisko":"Kowalski","Imie1":"Jan","NIP":"123-456-78-90","Kwota_Wolna":"530.08",)")
                               + FullShares + QStringLiteral("}"));
    // January sums of 10000 in sales and 4000 in costs give an income of 6000 in C21_month, and 19
    // percent of that is the tax of 1140.
    ASSERT_EQ(run({QStringLiteral("sums"), QStringLiteral("correct"), QStringLiteral("--month"), QStringLiteral("1")},
                  QStringLiteral(R"({"SPRZED_WYR":"10000","KOSZTY":"4000"})")).code, 0);

    const QJsonObject january = pit5(owner, 1);
    const QJsonObject month = january.value(QStringLiteral("months")).toObject().value(QStringLiteral("1")).toObject();
    EXPECT_EQ(str(month, "C19"), QStringLiteral("10000.0000"));
    EXPECT_EQ(str(month, "C21_month"), QStringLiteral("6000.0000"));
    EXPECT_EQ(str(month, "tax"), QStringLiteral("1140.0000"));
    EXPECT_EQ(str(month, "J59"), QStringLiteral("609.9000"));
    EXPECT_EQ(month.value(QStringLiteral("K68")).toDouble(), 100.0);
    EXPECT_TRUE(month.value(QStringLiteral("J56")).isNull());
    // The payment equals J59 and is also given as formatted text and in Polish words.
    EXPECT_EQ(str(january, "payment"), QStringLiteral("609.9000"));
    EXPECT_EQ(str(january, "paymentText"), QStringLiteral("609,90 zł"));
    EXPECT_EQ(str(january, "paymentWords"), QStringLiteral("sześćset dziewięć złotych dziewięćdziesiąt groszy "));
    EXPECT_TRUE(january.value(QStringLiteral("messages")).toArray().isEmpty());
    EXPECT_EQ(january.value(QStringLiteral("months")).toObject().size(), 12);

    const CliRun form = run({QStringLiteral("print"), QStringLiteral("payment"), QStringLiteral("--owner"),
                             QString::number(owner), QStringLiteral("--month"), QStringLiteral("1"),
                             QStringLiteral("--payer"), QStringLiteral("owner"), QStringLiteral("--text")});
    ASSERT_EQ(form.code, 0) << form.err.toStdString();
    // The amount appears four times on the text form.
    EXPECT_EQ(form.out.count(QStringLiteral("609,90 zł")), 4);
    // The form's lines of both copies (the stubs may break the longer texts into lines).
    EXPECT_GE(form.out.count(QStringLiteral("Podatek z PIT-5 za m-c 1.2026; NIP podatnika: 123-456-78-90")), 2);
    EXPECT_GE(form.out.count(QStringLiteral("sześćset dziewięć złotych dziewięćdziesiąt groszy")), 2) << "cash: the words";
    EXPECT_TRUE(form.out.contains(QStringLiteral("KOWALSKI JAN, ")));
}

} // namespace

namespace {

TEST_F(IncomeTaxCommands, Pit5PagesPrintTheMonthsBoxes)
{
    ASSERT_EQ(run({QStringLiteral("taxscale"), QStringLiteral("add")}, QStringLiteral(R"({"PODSTAWA":0,"PROCENT":19})")).code, 0);
    const int owner = addOwner(QStringLiteral(R"({"Nazwisko":"Kowalski","NIP":"1234567890",)") + FullShares + QStringLiteral("}"));
    // Each of the first three months gets sales of 1000 at the single 19 percent threshold, so
    // each month's advance is 190.
    for (int month : {1, 2, 3})
        ASSERT_EQ(run({QStringLiteral("sums"), QStringLiteral("correct"), QStringLiteral("--month"), QString::number(month)},
                      QStringLiteral(R"({"SPRZED_WYR":"1000"})")).code, 0);
    const auto page = [&](int month, int number) {
        const CliRun r = run({QStringLiteral("print"), QStringLiteral("pit5"), QStringLiteral("--owner"),
                              QString::number(owner), QStringLiteral("--month"), QString::number(month),
                              QStringLiteral("--page"), QString::number(number), QStringLiteral("--text")});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.out;
    };
    const QString first = page(3, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("POLTAX"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("3.2026")));
    // Page one for March shows the running income, 3 times 1000.
    EXPECT_TRUE(first.contains(QStringLiteral("| 3 000,00 |"))) << first.toStdString();
    // March: box 59 the advance of March, box 58 those of January and February together.
    const QString third = page(3, 3);
    // Box 58 is January's and February's advances together, 2 times 190, and box 59 is March's own
    // 190.
    EXPECT_TRUE(third.contains(QStringLiteral("| 58. | 380,00\n"))) << third.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("| 59. | 190,00\n"))) << third.toStdString();
    // The form has four pages, each numbered as n of 4, so asking for page 5 exits with 2.
    for (int number = 1; number <= 4; ++number)
        EXPECT_TRUE(page(3, number).contains(QStringLiteral("%1/4").arg(number)));
    EXPECT_EQ(run({QStringLiteral("print"), QStringLiteral("pit5"), QStringLiteral("--owner"), QString::number(owner),
                   QStringLiteral("--month"), QStringLiteral("3"), QStringLiteral("--page"), QStringLiteral("5"),
                   QStringLiteral("--text")}).code, 2);
}

} // namespace
