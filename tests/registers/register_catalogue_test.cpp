// The catalogue of VAT register symbols: one list per side, a symbol unique within its side, the
// search the window makes.

#include "registers/register_catalogue.h"
#include "shell/input_rules.h"
#include "ledger/ledger_fixture.h"

namespace {

using namespace registers;

// Exercises RegisterCatalogue, which keeps VAT register symbols for both sides in one table,
// RegisterCatalogueTable. Symbols are stored trimmed and in capitals, input longer than four
// characters for a symbol or sixty for a description is refused, and stored descriptions are cut
// to forty. Uniqueness is checked only within a side. A clash throws CatalogueRefusal, whose
// message and caption expectRefused pins down. list returns one side in symbol order, find and
// nearest look only within that side, and the free functions map sides to codes and names.
class RegisterCatalogueTest : public CompanyTest {
protected:
    RegisterCatalogue catalogue{program};

    // A missing throw is reported through ADD_FAILURE. Any exception other than CatalogueRefusal
    // escapes and fails the test.
    void expectRefused(const std::function<void()>& action)
    {
        try {
            action();
            ADD_FAILURE() << "a symbol taken on the same side was accepted";
        } catch (const shell::CatalogueRefusal& refusal) {
            EXPECT_EQ(refusal.message(), QStringLiteral("W bazie istnieje już rejestr o podanym symbolu"));
            EXPECT_EQ(refusal.caption(), QStringLiteral("Błąd"));
        }
    }
};

// Drops the descriptions so a test can compare just the order of symbols.
std::vector<QString> symbols(const std::vector<RegisterSymbol>& list)
{
    std::vector<QString> out;
    for (const RegisterSymbol& s : list)
        out.push_back(s.symbol);
    return out;
}

} // namespace

TEST_F(RegisterCatalogueTest, ASymbolIsUniqueWithinItsSideOnly)
{
    catalogue.add(RegisterSide::Sales, QStringLiteral("a1"), QStringLiteral("Sprzedaż krajowa"));
    catalogue.add(RegisterSide::Purchase, QStringLiteral("A1"), QStringLiteral("Zakupy"));
    // a1 was stored as A1, so A1 clashes on the sales side but not on the purchase side.
    expectRefused([&] { catalogue.add(RegisterSide::Sales, QStringLiteral("A1"), QStringLiteral("Drugi")); });
    expectRefused([&] { catalogue.add(RegisterSide::Purchase, QStringLiteral("a1"), QStringLiteral("Drugi")); });

    // Both refusals left the table at the two accepted rows.
    EXPECT_EQ(count(RegisterCatalogueTable), 2);
    EXPECT_EQ(catalogue.list(RegisterSide::Sales), (std::vector<RegisterSymbol>{{"A1", "Sprzedaż krajowa"}}));
    EXPECT_EQ(catalogue.list(RegisterSide::Purchase), (std::vector<RegisterSymbol>{{"A1", "Zakupy"}}));
}

TEST_F(RegisterCatalogueTest, EachSideListsItsOwnSymbolsInOrderStoredInCapitalsAndCut)
{
    // A 50-character description is accepted but stored cut to 40.
    catalogue.add(RegisterSide::Sales, QStringLiteral("fa"), QString(50, QLatin1Char('x')));
    catalogue.add(RegisterSide::Sales, QStringLiteral(" afx "), QStringLiteral("Faktury AF"));
    catalogue.add(RegisterSide::Purchase, QStringLiteral("b"), QStringLiteral("Zakupy B"));
    // The sales list comes back as AFX, F, FA: symbol order, not insertion order.
    catalogue.add(RegisterSide::Sales, QStringLiteral("F"), QStringLiteral("Faktury F"));
    // What the editor's boxes would not take: a fifth character, a description over 60.
    EXPECT_THROW(catalogue.add(RegisterSide::Sales, QStringLiteral("afxyz"), QString()), shell::InputRefusal);
    EXPECT_THROW(catalogue.add(RegisterSide::Sales, QStringLiteral("G"), QString(61, QLatin1Char('x'))),
                 shell::InputRefusal);

    EXPECT_EQ(symbols(catalogue.list(RegisterSide::Sales)), (std::vector<QString>{"AFX", "F", "FA"}));
    EXPECT_EQ(symbols(catalogue.list(RegisterSide::Purchase)), (std::vector<QString>{"B"}));
    EXPECT_EQ(catalogue.find(RegisterSide::Sales, QStringLiteral("fa"))->description, QString(40, QLatin1Char('x')));
    // F exists only on the sales side, so the purchase side finds nothing.
    EXPECT_FALSE(catalogue.find(RegisterSide::Purchase, QStringLiteral("F")));
}

TEST_F(RegisterCatalogueTest, ChangingRefusesOnlyAnotherRecordsSymbol)
{
    catalogue.add(RegisterSide::Sales, QStringLiteral("A"), QStringLiteral("Pierwszy"));
    catalogue.add(RegisterSide::Sales, QStringLiteral("B"), QStringLiteral("Drugi"));
    catalogue.add(RegisterSide::Purchase, QStringLiteral("C"), QStringLiteral("Zakupy"));

    // Keeping its own symbol is no duplicate.
    catalogue.modify(RegisterSide::Sales, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("Nowy opis"));
    expectRefused([&] { catalogue.modify(RegisterSide::Sales, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("x")); });
    // The purchase side's C does not block the sales side.
    catalogue.modify(RegisterSide::Sales, QStringLiteral("B"), QStringLiteral("c"), QStringLiteral("Drugi"));

    EXPECT_EQ(catalogue.list(RegisterSide::Sales),
              (std::vector<RegisterSymbol>{{"A", "Nowy opis"}, {"C", "Drugi"}}));
    EXPECT_EQ(catalogue.list(RegisterSide::Purchase), (std::vector<RegisterSymbol>{{"C", "Zakupy"}}));
}

TEST_F(RegisterCatalogueTest, DeletingTakesOnlyThatSidesRecord)
{
    catalogue.add(RegisterSide::Sales, QStringLiteral("A1"), QStringLiteral("S"));
    catalogue.add(RegisterSide::Purchase, QStringLiteral("A1"), QStringLiteral("Z"));
    catalogue.remove(RegisterSide::Purchase, QStringLiteral("A1"));
    EXPECT_TRUE(catalogue.list(RegisterSide::Purchase).empty());
    EXPECT_EQ(symbols(catalogue.list(RegisterSide::Sales)), (std::vector<QString>{"A1"}));
}

TEST_F(RegisterCatalogueTest, SearchLandsOnTheNearestSymbolWithinTheSide)
{
    // An empty side gives no result.
    EXPECT_FALSE(catalogue.nearest(RegisterSide::Sales, QStringLiteral("A")));
    catalogue.add(RegisterSide::Sales, QStringLiteral("B"), {});
    catalogue.add(RegisterSide::Sales, QStringLiteral("D"), {});
    catalogue.add(RegisterSide::Purchase, QStringLiteral("C"), {});
    catalogue.add(RegisterSide::Purchase, QStringLiteral("Z"), {});

    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"", "B"}, {"b", "B"}, {"C", "D"}, {"D", "D"}, {"X", "D"}};
    for (const auto& c : cases)
        EXPECT_EQ(catalogue.nearest(RegisterSide::Sales, QString::fromUtf8(c.text))->symbol, QString::fromUtf8(c.expected))
            << c.text;
    // On the purchase side D falls between C and Z and lands on Z.
    EXPECT_EQ(catalogue.nearest(RegisterSide::Purchase, QStringLiteral("D"))->symbol, QStringLiteral("Z"));
}

TEST(RegisterSides, CodesAndNames)
{
    EXPECT_EQ(sideCode(RegisterSide::Sales), QStringLiteral("S"));
    EXPECT_EQ(sideCode(RegisterSide::Purchase), QStringLiteral("Z"));
    // Side codes are read regardless of case, and an unknown code gives an empty result.
    EXPECT_EQ(sideFromCode(QStringLiteral("z")), RegisterSide::Purchase);
    EXPECT_FALSE(sideFromCode(QStringLiteral("X")));
    EXPECT_EQ(registerSideNames(), (QStringList{QStringLiteral("Rejestry sprzedaży"), QStringLiteral("Rejestry zakupów")}));
}
