// Catalogue lists come in Polish order from the store's indexes: the tax offices by town (their
// primary key) and by postal code, the registration bodies by name, the contractors by name and
// by symbol.

#include "catalogues/contractors.h"
#include "catalogues/registration_bodies.h"
#include "catalogues/tax_offices.h"
#include "ledger/ledger_fixture.h"

namespace {

using namespace catalogues;

// Collects one text field from each record, keeping the order of the list.
QStringList fieldOf(const std::vector<store::Record>& records, const char* field)
{
    QStringList values;
    for (const store::Record& r : records)
        values << r.text(QString::fromLatin1(field));
    return values;
}

// Turns UTF-8 literals with Polish letters into a QStringList for comparison.
QStringList utf8(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

class PolishOrderTest : public CompanyTest {};

TEST_F(PolishOrderTest, TaxOfficesByTownAndFoundByTheBeginningOfATown)
{
    TaxOffices offices(program);
    // The postal codes count down and are padded to two digits: Warszawa gets 10-000, Zamość
    // 09-000, and so on down to Malbork with 00-000. The first entry in code order is therefore
    // 00-000.
    int code = 10;
    for (const char* town : {"Warszawa", "Zamość", "Łomża", "Łódź", "Wrocław", "Lublin", "Świdnica", "Sopot",
                             "Żyrardów", "Żagań", "Malbork"}) {
        TaxOfficeInput input = newTaxOfficeInput();
        input.town = QString::fromUtf8(town);
        input.name = QStringLiteral("US ") + input.town;
        input.postalCode = QStringLiteral("%1-000").arg(code--, 2, 10, QLatin1Char('0'));
        offices.add(input);
    }
    // Polish order puts each accented letter right after its base letter: Ł after L, Ś after S, Ż
    // after Z. Towns come back in capitals.
    EXPECT_EQ(fieldOf(offices.list(), "MIEJSC_US"),
              utf8({"LUBLIN", "ŁOMŻA", "ŁÓDŹ", "MALBORK", "SOPOT", "ŚWIDNICA", "WARSZAWA", "WROCŁAW", "ZAMOŚĆ", "ŻAGAŃ",
                    "ŻYRARDÓW"}));
    // The search of the list seeks in the same order.
    const auto nearestTown = [&](const char* text) {
        const std::optional<int> lp = offices.nearest(false, QString::fromUtf8(text));
        return lp ? offices.find(*lp)->text(QStringLiteral("MIEJSC_US")) : QStringLiteral("<none>");
    };
    // ŁOMŻA comes before ŁÓDŹ because M sorts before O and Ó.
    EXPECT_EQ(nearestTown("Ł"), QStringLiteral("ŁOMŻA"));
    EXPECT_EQ(nearestTown("ŁÓ"), QStringLiteral("ŁÓDŹ"));
    // "LV" sorts after LUBLIN but before every Ł, so the search lands on ŁOMŻA.
    EXPECT_EQ(nearestTown("LV"), QStringLiteral("ŁOMŻA"));
    // "T" falls after SOPOT and ŚWIDNICA and before WARSZAWA.
    EXPECT_EQ(nearestTown("T"), QStringLiteral("WARSZAWA"));
    // ŻAGAŃ comes before ŻYRARDÓW, so it is the first match for "Ż".
    EXPECT_EQ(nearestTown("Ż"), QStringLiteral("ŻAGAŃ"));
    EXPECT_EQ(fieldOf(offices.listByPostalCode(), "KOD_POCZT").first(), QStringLiteral("00-000"));
}

TEST_F(PolishOrderTest, RegistrationBodiesByName)
{
    RegistrationBodies bodies(program);
    for (const char* name : {"Urząd Miasta Malborka", "Urząd Miasta Łodzi", "Sąd Rejonowy", "Starosta",
                             "Urząd Gminy Żabia Wola", "Urząd Gminy Zabłudów"})
        bodies.add(QString::fromUtf8(name), QStringLiteral("Ewidencja"));
    // ZABŁUDÓW sorts before ŻABIA WOLA because Z precedes Ż, and ŁODZI before MALBORKA because Ł
    // precedes M.
    EXPECT_EQ(fieldOf(bodies.list(), "Nazwa_Org"),
              utf8({"SĄD REJONOWY", "STAROSTA", "URZĄD GMINY ZABŁUDÓW", "URZĄD GMINY ŻABIA WOLA", "URZĄD MIASTA ŁODZI",
                    "URZĄD MIASTA MALBORKA"}));
}

// Names keep the case they were typed in, yet "ślusarz" sorts between "Sklep Jaś" and "zakład
// pogrzebowy", so letter case does not affect the order.
TEST_F(PolishOrderTest, ContractorsByNameAndBySymbolIgnoringLetterCase)
{
    Contractors contractors(program);
    const std::pair<const char*, const char*> added[] = {{"ŻABKA", "Żabka sklep"}, {"ZAKŁAD", "zakład pogrzebowy"},
                                                         {"ŁUK", "Łukasz Nowak"},  {"LECH", "Lech Kowal"},
                                                         {"ŚLUS", "ślusarz"},      {"SKLEP", "Sklep Jaś"}};
    for (const auto& [symbol, name] : added) {
        store::Record in = newContractorInput();
        in.setText(QStringLiteral("SODB"), QString::fromUtf8(symbol));
        in.setText(QStringLiteral("NAZOD"), QString::fromUtf8(name));
        contractors.add(in);
    }
    EXPECT_EQ(fieldOf(contractors.list(ContractorOrder::Name), "NAZOD"),
              utf8({"Lech Kowal", "Łukasz Nowak", "Sklep Jaś", "ślusarz", "zakład pogrzebowy", "Żabka sklep"}));
    EXPECT_EQ(fieldOf(contractors.list(ContractorOrder::Symbol), "SODB"),
              utf8({"LECH", "ŁUK", "SKLEP", "ŚLUS", "ZAKŁAD", "ŻABKA"}));
}

} // namespace
