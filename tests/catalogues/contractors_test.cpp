// The contractor catalogue: the one-line address, the NIP that must be unique when given, the
// symbol that may be shared, and the lookups the editors make.

#include "catalogues/contractors.h"
#include "ledger/ledger_fixture.h"

namespace {

using namespace catalogues;

// Each test gets its own Contractors catalogue over the fixture's program. The base class
// CompanyTest is constructed before this member, so the program already exists when the catalogue
// is built from it.
class ContractorsTest : public CompanyTest {
protected:
    Contractors contractors{program};

    // Builds an input from newContractorInput with the NIP, fills the symbol (SODB) and the name
    // (NAZOD), and returns what Contractors::add stored, so tests can read back the capitalised
    // fields and the assigned LP. The default name lets tests that only care about the symbol and
    // the NIP stay short.
    store::Record add(const char* symbol, const char* nip, const char* name = "Nazwa")
    {
        // The NIP is passed through newContractorInput rather than set afterwards, and it comes
        // back in the RODB field.
        store::Record in = newContractorInput(QString::fromUtf8(nip));
        in.setText(QStringLiteral("SODB"), QString::fromUtf8(symbol));
        in.setText(QStringLiteral("NAZOD"), QString::fromUtf8(name));
        return contractors.add(in);
    }
};

} // namespace

TEST(ContractorRecords, AddressKeepsItsSeparatorsWhenPartsAreEmpty)
{
    store::Record c = newContractorInput();
    c.setText(QStringLiteral("Kod_poczt"), QStringLiteral("00-950"));
    c.setText(QStringLiteral("Miejsce"), QStringLiteral(" Warszawa "));
    // With street and house number empty, both separators stay: "00-950" + " " + "Warszawa"
    // (trimmed) + ", " + "" + " " + "" gives "00-950 Warszawa,  ", with two trailing spaces.
    EXPECT_EQ(ContractorAddress(c), QStringLiteral("00-950 Warszawa,  "));
    c.setText(QStringLiteral("Ulica"), QStringLiteral("Długa "));
    c.setText(QStringLiteral("Nr_domu"), QStringLiteral("5/7"));
    // The street is trimmed too: "Długa " and "5/7" give "Długa 5/7" after the comma.
    EXPECT_EQ(ContractorAddress(c), QStringLiteral("00-950 Warszawa, Długa 5/7"));

    // The proposed symbol is the NIP with its dashes removed: "123-456-78-90" becomes
    // "1234567890".
    EXPECT_EQ(proposedSymbol(QStringLiteral("123-456-78-90")), QStringLiteral("1234567890"));
    // A fresh input carries the defaults that the editor also shows: payment in cash, the business
    // flag set, the export flag cleared.
    EXPECT_EQ(c.text(QStringLiteral("ZAPLAT")), QStringLiteral("gotówka"));
    EXPECT_TRUE(c.boolean(QStringLiteral("Firma")));
    EXPECT_FALSE(c.boolean(QStringLiteral("EXPORT")));
    // contractorSelection carries the composed address and the payment fields over into the
    // structure the editors receive.
    const SelectedContractor chosen = contractorSelection(c);
    EXPECT_EQ(chosen.address, QStringLiteral("00-950 Warszawa, Długa 5/7"));
    EXPECT_EQ(chosen.paymentMethod, QStringLiteral("gotówka"));
    EXPECT_TRUE(chosen.business);
}

TEST_F(ContractorsTest, ANipIsUniqueWhenGivenAndStoredInCapitals)
{
    // Symbol and NIP are stored in capitals ("abc" becomes "ABC", "pl-123" becomes "PL-123"),
    // while the name keeps its letter case.
    const store::Record first = add("abc", "pl-123", "Łódzka Hurtownia");
    EXPECT_EQ(first.text(QStringLiteral("SODB")), QStringLiteral("ABC"));
    EXPECT_EQ(first.text(QStringLiteral("RODB")), QStringLiteral("PL-123"));
    EXPECT_EQ(first.text(QStringLiteral("NAZOD")), QStringLiteral("Łódzka Hurtownia"));
    add("X", "");
    // An empty NIP and a blank NIP are not checked for uniqueness, so X and Y are both accepted.
    add("Y", "  "); // two contractors without a NIP can coexist

    // Reusing "pl-123" must throw a CatalogueRefusal with this exact text and caption. If it does
    // not throw, FAIL ends the test.
    try {
        add("OTHER", "pl-123");
        FAIL() << "a taken NIP was accepted";
    } catch (const shell::CatalogueRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("W bazie istnieje już kontrahent z podanym NIPem. Zmień NIP"));
        EXPECT_EQ(refusal.caption(), QStringLiteral("Błąd"));
    }
    // The count is three (first, X and Y), so the refused add wrote nothing to the table.
    EXPECT_EQ(count(QStringLiteral("kontrah")), 3);

    // Saving a contractor again with its own NIP is accepted; taking another's is not.
    const int lp = first.integer(QStringLiteral("LP"));
    // Modifying a record under its own LP while keeping its own NIP passes the uniqueness check,
    // so that check leaves out the record being changed.
    store::Record change = first;
    change.setText(QStringLiteral("Miejsce"), QStringLiteral("Łódź"));
    EXPECT_EQ(contractors.modify(lp, change).text(QStringLiteral("Miejsce")), QStringLiteral("Łódź"));
    const store::Record second = add("Z", "999");
    store::Record steal = second;
    steal.setText(QStringLiteral("RODB"), QStringLiteral("PL-123"));
    // Taking the NIP of another contractor in a modify is refused. The next line shows that the
    // stored NIP stays "999", so the refusal writes nothing.
    EXPECT_THROW(contractors.modify(second.integer(QStringLiteral("LP")), steal), shell::CatalogueRefusal);
    EXPECT_EQ(contractors.find(second.integer(QStringLiteral("LP")))->text(QStringLiteral("RODB")), QStringLiteral("999"));

    // After the removal the NIP "PL-123" is free again for anyone.
    contractors.remove(lp);
    EXPECT_FALSE(contractors.find(lp));
    EXPECT_FALSE(contractors.isNipTaken(QStringLiteral("PL-123")));
}

TEST_F(ContractorsTest, ASharedSymbolIsAmbiguousAndTheFirstByNumberIsShown)
{
    // a1 and a2 share the symbol ABC, and only abd holds ABD. Their LPs are used to check which
    // record a lookup reports.
    const int a1 = add("ABC", "1").integer(QStringLiteral("LP"));
    const int a2 = add("ABC", "2").integer(QStringLiteral("LP"));
    const int abd = add("ABD", "3").integer(QStringLiteral("LP"));
    add("XYZ", "4");

    EXPECT_TRUE(contractors.isSymbolShared(QStringLiteral("ABC")));
    // Leaving a1 out still finds a2, so ABC stays shared.
    EXPECT_TRUE(contractors.isSymbolShared(QStringLiteral("ABC"), a1));
    EXPECT_FALSE(contractors.isSymbolShared(QStringLiteral("ABD"), abd));
    // ABD leaving out its own holder is not shared. Passing 0, which the check treats as no
    // exclusion, counts abd and reports the symbol as taken.
    EXPECT_TRUE(contractors.isSymbolShared(QStringLiteral("ABD"), 0));
    add("QQQ", "5");
    EXPECT_EQ(contractors.withSymbol(QStringLiteral("ABC")).size(), 2u);

    // An exact symbol held by two contractors is marked ambiguous, so takeAtOnce is false and the
    // editor cannot take it directly. nearest points at the lower LP, a1.
    const ContractorMatch shared = contractors.match(ContractorOrder::Symbol, QStringLiteral("ABC"));
    EXPECT_TRUE(shared.exact);
    EXPECT_TRUE(shared.ambiguous);
    EXPECT_FALSE(shared.takeAtOnce());
    EXPECT_EQ(shared.nearest->integer(QStringLiteral("LP")), a1);
    EXPECT_NE(a1, a2);

    const ContractorMatch single = contractors.match(ContractorOrder::Symbol, QStringLiteral("ABD"));
    EXPECT_TRUE(single.takeAtOnce());
    // "AB" matches no symbol exactly. The nearest record is the first symbol at or after it in
    // symbol order, which is ABC.
    const ContractorMatch partial = contractors.match(ContractorOrder::Symbol, QStringLiteral("AB"));
    EXPECT_FALSE(partial.exact);
    EXPECT_EQ(partial.nearest->text(QStringLiteral("SODB")), QStringLiteral("ABC"));

    // An exact, single NIP match can be taken at once.
    const ContractorMatch byNip = contractors.match(ContractorOrder::Nip, QStringLiteral("3"));
    EXPECT_TRUE(byNip.takeAtOnce());
    EXPECT_EQ(byNip.nearest->text(QStringLiteral("SODB")), QStringLiteral("ABD"));

    // "b" is matched as if capitalised. In symbol order ABC, ABC, ABD, QQQ, XYZ, "B" falls between
    // ABD and QQQ, so QQQ is the nearest.
    EXPECT_EQ(contractors.nearest(ContractorOrder::Symbol, QStringLiteral("b"))->text(QStringLiteral("SODB")),
              QStringLiteral("QQQ"));
    // In NIP order the five NIPs "1" to "5" sort with "1" first.
    const std::vector<store::Record> byName = contractors.list(ContractorOrder::Nip);
    ASSERT_EQ(byName.size(), 5u);
    EXPECT_EQ(byName.front().text(QStringLiteral("RODB")), QStringLiteral("1"));
    // The order choices in the sequence they are offered.
    EXPECT_EQ(contractorOrderItems(), (QStringList{QStringLiteral("Symbol"), QStringLiteral("NIP"), QStringLiteral("Nazwa")}));
}
