// ksiega-cli on the catalogue of VAT register symbols (registers list/add).

#include "cli_run.h"
#include "errors.h"
#include "registers/register_catalogue.h"
#include "support/test_folder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class CliRegisterCatalogue : public ::testing::Test {
protected:
    TestFolder tmp;
    void SetUp() override
    {
        ASSERT_EQ(runIn(tmp.path(), {QStringLiteral("init")}).code, 0);
        ASSERT_EQ(runIn(tmp.path(), {QStringLiteral("company"), QStringLiteral("add"), QStringLiteral("ABC")}).code, 0);
    }
    CliRun inCompany(const QStringList& args, const QString& input = {})
    {
        return runIn(tmp.path(), QStringList{QStringLiteral("--company"), QStringLiteral("ABC")} + args, input);
    }
    CliRun add(const char* json) { return inCompany({QStringLiteral("registers"), QStringLiteral("add")}, QString::fromUtf8(json)); }
    QString listed(const QStringList& options = {})
    {
        const CliRun run = inCompany(QStringList{QStringLiteral("registers"), QStringLiteral("list")} + options);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        QStringList rows;
        for (const QJsonValue& v : run.json().array()) {
            const QJsonObject o = v.toObject();
            rows << o.value(QStringLiteral("Strona")).toString() + QLatin1Char(':') + o.value(QStringLiteral("SYMB_REJ")).toString()
                        + QLatin1Char(':') + o.value(QStringLiteral("OPIS")).toString();
        }
        return rows.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(CliRegisterCatalogue, AddsPerSideAndListsOneSideOrBoth)
{
    const CliRun first = add(R"({"Strona": "Z", "SYMB_REJ": "a1", "OPIS": "Zakupy"})");
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_EQ(first.json().object().value(QStringLiteral("SYMB_REJ")).toString(), QStringLiteral("A1"));
    ASSERT_EQ(add(R"({"strona": "s", "symb_rej": "B"})").code, 0);
    ASSERT_EQ(add(R"({"Strona": "S", "SYMB_REJ": "A1", "OPIS": "Sprzedaż"})").code, 0);

    EXPECT_EQ(listed(), QStringLiteral("S:A1:Sprzedaż S:B: Z:A1:Zakupy"));
    EXPECT_EQ(listed({QStringLiteral("--side"), QStringLiteral("Z")}), QStringLiteral("Z:A1:Zakupy"));
    EXPECT_EQ(listed({QStringLiteral("--side=S")}), QStringLiteral("S:A1:Sprzedaż S:B:"));
}

TEST_F(CliRegisterCatalogue, RefusesADuplicateOnTheSameSideAndBadInput)
{
    ASSERT_EQ(add(R"({"Strona": "S", "SYMB_REJ": "F"})").code, 0);
    const CliRun duplicate = add(R"({"Strona": "S", "SYMB_REJ": "f", "OPIS": "drugi"})");
    EXPECT_EQ(duplicate.code, cli::ExitRefused);
    EXPECT_TRUE(duplicate.err.contains(registers::DuplicateRegisterMessage)) << duplicate.err.toStdString();

    const struct {
        const char* json;
        const char* mentioned;
    } bad[] = {
        {R"({"SYMB_REJ": "X"})", "Strona"},
        {R"({"Strona": "Q", "SYMB_REJ": "X"})", "Q"},
        {R"({"Strona": "S"})", "SYMB_REJ"},
        {R"({"Strona": "S", "SYMB_REJ": "X", "Kolor": "x"})", "Kolor"},
    };
    for (const auto& b : bad) {
        const CliRun run = add(b.json);
        EXPECT_EQ(run.code, cli::ExitUsage) << b.json;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(b.mentioned))) << run.err.toStdString();
    }
    EXPECT_EQ(inCompany({QStringLiteral("registers"), QStringLiteral("list"), QStringLiteral("--side"), QStringLiteral("X")}).code,
              cli::ExitUsage);
    EXPECT_EQ(listed(), QStringLiteral("S:F:"));
}
