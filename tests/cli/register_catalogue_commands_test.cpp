// ksiega-cli on the catalogue of VAT register symbols (registers list/add).

#include "cli_company_test.h"
#include "errors.h"
#include "registers/register_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class CliRegisterCatalogue : public CliCompanyTest {
protected:
    // add sends the JSON object on stdin to "registers add" and returns the whole run, so a test
    // can check the code and stderr.
    CliRun add(const char* json) { return run({QStringLiteral("registers"), QStringLiteral("add")}, QString::fromUtf8(json)); }
    // listed flattens the printed array into "Strona:SYMB_REJ:OPIS" items joined by single spaces.
    // A register with no description ends in a colon, as in "S:B:", and an empty listing gives an
    // empty string.
    QString listed(const QStringList& options = {})
    {
        const CliRun listing = run(QStringList{QStringLiteral("registers"), QStringLiteral("list")} + options);
        EXPECT_EQ(listing.code, 0) << listing.err.toStdString();
        QStringList rows;
        for (const QJsonValue& v : listing.json().array()) {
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
    // The symbol is stored in upper case: "a1" is printed back as "A1".
    EXPECT_EQ(first.json().object().value(QStringLiteral("SYMB_REJ")).toString(), QStringLiteral("A1"));
    // Lower-case field names and a lower-case side "s" are accepted. OPIS may be left out.
    ASSERT_EQ(add(R"({"strona": "s", "symb_rej": "B"})").code, 0);
    // A1 already exists on side Z, but the same symbol is accepted on side S.
    ASSERT_EQ(add(R"({"Strona": "S", "SYMB_REJ": "A1", "OPIS": "Sprzedaż"})").code, 0);

    // The listing puts side S before Z, and within a side it is ordered by symbol.
    EXPECT_EQ(listed(), QStringLiteral("S:A1:Sprzedaż S:B: Z:A1:Zakupy"));
    EXPECT_EQ(listed({QStringLiteral("--side"), QStringLiteral("Z")}), QStringLiteral("Z:A1:Zakupy"));
    EXPECT_EQ(listed({QStringLiteral("--side=S")}), QStringLiteral("S:A1:Sprzedaż S:B:"));
}

TEST_F(CliRegisterCatalogue, RefusesADuplicateOnTheSameSideAndBadInput)
{
    ASSERT_EQ(add(R"({"Strona": "S", "SYMB_REJ": "F"})").code, 0);
    // The duplicate check ignores case: "f" clashes with the stored "F" on the same side. It is
    // refused with ExitRefused and the catalogue's message.
    const CliRun duplicate = add(R"({"Strona": "S", "SYMB_REJ": "f", "OPIS": "drugi"})");
    EXPECT_EQ(duplicate.code, cli::ExitRefused);
    EXPECT_TRUE(duplicate.err.contains(QStringLiteral("W bazie istnieje już rejestr o podanym symbolu"))) << duplicate.err.toStdString();

    // Each bad input must be a usage error whose message names the problem: a missing side, the
    // unknown side Q, a missing symbol, or the unknown field Kolor.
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
        const CliRun refused = add(b.json);
        EXPECT_EQ(refused.code, cli::ExitUsage) << b.json;
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(b.mentioned))) << refused.err.toStdString();
    }
    // An unknown --side value for list is also a usage error.
    EXPECT_EQ(run({QStringLiteral("registers"), QStringLiteral("list"), QStringLiteral("--side"), QStringLiteral("X")}).code,
              cli::ExitUsage);
    // Only F is stored; no refused input reached the catalogue.
    EXPECT_EQ(listed(), QStringLiteral("S:F:"));
}
