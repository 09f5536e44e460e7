// The product catalogue: the dialog's price computation and checks, the reserved product of the
// empty symbol, the monthly statistics and their average prices, and the phrase catalogue.

#include "invoice_fixture.h"
#include "invoices/phrases.h"
#include "invoices/products.h"
#include "shell/input_rules.h"
#include "store/store_error.h"

using namespace invoices;

namespace {

// Builds a product record in the catalogue's table. Its name always carries a line break, so the
// tests can check that the break survives storing.
store::Record product(const char* symbol, const char* mode, const char* net, const char* gross, const char* rate)
{
    store::Record r(store::findTable(ProductTable));
    r.setText(QStringLiteral("BWyr"), QString::fromUtf8(symbol));
    r.setText(QStringLiteral("BNaz"), QStringLiteral("Opis\ndrugi wiersz"));
    r.setText(QStringLiteral("BJm"), QStringLiteral("SZT"));
    r.setText(QStringLiteral("BWylicz"), QString::fromLatin1(mode));
    r.setMoney(QStringLiteral("BCes"), zl(net));
    r.setMoney(QStringLiteral("BCde"), zl(gross));
    r.setText(QStringLiteral("BPodatek"), QString::fromLatin1(rate));
    return r;
}

} // namespace

class ProductsTest : public InvoiceTest {
protected:
    // Built anew for each test over the fixture's program.
    Products products{program};
};

TEST_F(ProductsTest, TheDialogComputesThePriceOfItsMode)
{
    // add upper-cases and trims the symbol. In mode B it replaces the typed 999 with the gross
    // derived from net: 10.00 × 1.22 = 12.20.
    const store::Record b = products.add(product(" sruba ", "B", "10.00", "999", "22"));
    EXPECT_EQ(b.text(QStringLiteral("BWyr")), QStringLiteral("SRUBA"));
    EXPECT_EQ(b.money(QStringLiteral("BCde")), zl("12.20"));
    EXPECT_EQ(b.text(QStringLiteral("BNaz")), QStringLiteral("Opis\ndrugi wiersz")); // the line break stays

    // In mode N the net price comes from gross: 12.30 / 1.22 = 10.08.
    const store::Record n = products.add(product("USL", "N", "0", "12.30", "22"));
    EXPECT_EQ(n.money(QStringLiteral("BCes")), zl("10.08"));
    // The exempt rate counts as 0 %, so gross equals net.
    const store::Record zw = products.add(product("ZW", "B", "7.50", "0", "ZW"));
    EXPECT_EQ(zw.money(QStringLiteral("BCde")), zl("7.50"));

    // USL was just added, so find has a value here. The selection carries the product's mode and
    // its stored gross price.
    const SelectedProduct chosen = productSelection(*products.find(QStringLiteral("USL")));
    EXPECT_EQ(chosen.BWylicz, PriceMode::NetFromGross);
    EXPECT_EQ(chosen.BCde, zl("12.30"));
}

TEST_F(ProductsTest, ASymbolIsUniqueAndAChangeKeepsItAndTheStatistics)
{
    products.add(product("SRUBA", "B", "10.00", "0", "22"));
    try {
        // The lower-case symbol is normalised to SRUBA, so it collides with the first product and
        // is refused with a catalogue refusal, not an input refusal.
        products.add(product("sruba", "B", "1.00", "0", "7"));
        ADD_FAILURE() << "a second SRUBA was added";
    } catch (const shell::CatalogueRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("W katalogu istnieje już towar/usługa o podanym symbolu. Musisz podać inny symbol"));
    }
    // With the flags true this adds a value of 30 and a quantity of 3 to month 3, so there are
    // statistics for the change below to keep.
    products.UpdateProductStatistics(QStringLiteral("SRUBA"), 3, true, zl("30"), Quantity::whole(3), true, true);
    // The symbol passed to modify wins over the record's INNY. The gross is recomputed at the new
    // rate, 11.00 × 1.07 = 11.77, and the month-3 value of 30 stays.
    const store::Record changed = products.modify(QStringLiteral("SRUBA"), product("INNY", "B", "11.00", "0", "7"));
    EXPECT_EQ(changed.text(QStringLiteral("BWyr")), QStringLiteral("SRUBA"));
    EXPECT_EQ(changed.money(QStringLiteral("BCde")), zl("11.77"));
    EXPECT_EQ(changed.money(QStringLiteral("BWart03")), zl("30"));
    // Three decimals in a price are refused by the input rules before anything is stored.
    EXPECT_THROW(products.add(product("X", "B", "1.001", "0", "22")), shell::InputRefusal);
    EXPECT_THROW(products.add(product("Y", "B", "1.00", "0", "5")), shell::InputRefusal);
}

TEST_F(ProductsTest, TheProductOfTheEmptySymbolCannotBeDeleted)
{
    // The empty symbol is accepted by add; it is the only product that remove refuses.
    products.add(product("", "B", "0", "0", "22"));
    products.add(product("A", "B", "0", "0", "22"));
    try {
        products.remove(QString());
        ADD_FAILURE() << "the reserved product was deleted";
    } catch (const shell::CatalogueRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Ta pozycja zarezerwowana jest dla innych, nieopisanych w katalogu towarów/usług. "
            "Kasowanie niemożliwe !!!"));
    }
    // Other products are removed as normal, while the reserved one is still found.
    products.remove(QStringLiteral("A"));
    EXPECT_TRUE(products.find(QString()).has_value());
    EXPECT_FALSE(products.find(QStringLiteral("A")).has_value());
}

TEST_F(ProductsTest, StatisticsOfAnItemComeAndGoAndGiveAveragePrices)
{
    products.add(product("SRUBA", "B", "10.00", "0", "22"));
    // Month 3 gets 30 for 3 and then 10 for 1.5 (15000 units): the value is 40, the quantity 4.5
    // over 2 operations, and the average 40 / 4.5 = 8.8889 kept to four decimals. Month 4 gets 5
    // for a quantity of 0. The year totals are 45 over 4.5, giving 10, across 3 operations.
    products.UpdateProductStatistics(QStringLiteral("SRUBA"), 3, true, zl("30"), Quantity::whole(3), true, true);
    products.UpdateProductStatistics(QStringLiteral("SRUBA"), 3, true, zl("10"), Quantity::fromUnits(15000), true, true);
    products.UpdateProductStatistics(QStringLiteral("SRUBA"), 4, true, zl("5"), Quantity::fromUnits(0), true, true);
    // The lower-case symbol finds no product, so its 99 and 9 appear in none of the totals checked
    // below.
    products.UpdateProductStatistics(QStringLiteral("sruba"), 3, true, zl("99"), Quantity::whole(9), true, true); // not exact
    store::Record p = *products.find(QStringLiteral("SRUBA"));
    EXPECT_EQ(p.money(QStringLiteral("BWart03")), zl("40"));
    EXPECT_DOUBLE_EQ(p.real(QStringLiteral("Bil03")), 4.5);
    EXPECT_EQ(p.integer(QStringLiteral("Bilop03")), 2);
    EXPECT_EQ(p.money(QStringLiteral("Cen03")), zl("8.8889"));
    EXPECT_EQ(p.money(QStringLiteral("Cen04")), Money()); // no quantity: no average, whatever the value
    EXPECT_EQ(p.money(QStringLiteral("WartRok")), zl("45"));
    EXPECT_EQ(p.money(QStringLiteral("CenRok")), zl("10"));
    EXPECT_EQ(p.integer(QStringLiteral("OperRok")), 3);

    // With the flags false the same figures are taken back: 40 − 30 = 10, 4.5 − 3 = 1.5, and 2 − 1
    // = 1 operation.
    products.UpdateProductStatistics(QStringLiteral("SRUBA"), 3, false, zl("30"), Quantity::whole(3), false, false);
    p = *products.find(QStringLiteral("SRUBA"));
    EXPECT_EQ(p.money(QStringLiteral("BWart03")), zl("10"));
    EXPECT_DOUBLE_EQ(p.real(QStringLiteral("Bil03")), 1.5);
    EXPECT_EQ(p.integer(QStringLiteral("Bilop03")), 1);
}

TEST_F(ProductsTest, ANewProductStartsAsACopyOfTheCurrentOne)
{
    const QStringList units{QStringLiteral("SZT"), QStringLiteral("KG")};
    // With a current product and false, the copy keeps its symbol but switches to mode B. Added
    // unchanged, it collides with USL.
    const store::Record copy = newProductInput(products.add(product("USL", "N", "0", "12.30", "7")), false, units, rateList());
    EXPECT_EQ(copy.text(QStringLiteral("BWyr")), QStringLiteral("USL"));
    EXPECT_EQ(copy.text(QStringLiteral("BWylicz")), QStringLiteral("B")); // prices entered net
    EXPECT_THROW(products.add(copy), shell::CatalogueRefusal);             // unchanged: the symbol exists

    // With no current product and true, the input starts from placeholder texts, the unit SZT,
    // rate 22 and mode N.
    const store::Record cleared = newProductInput(std::nullopt, true, units, rateList());
    EXPECT_EQ(cleared.text(QStringLiteral("BWyr")), QStringLiteral("SYMBOL"));
    EXPECT_EQ(cleared.text(QStringLiteral("BNaz")), QStringLiteral("OPIS TOWARU/USŁUGI"));
    EXPECT_EQ(cleared.text(QStringLiteral("BJm")), QStringLiteral("SZT"));
    EXPECT_EQ(cleared.text(QStringLiteral("BPodatek")), QStringLiteral("22"));
    EXPECT_EQ(cleared.text(QStringLiteral("BWylicz")), QStringLiteral("N"));
}

TEST_F(ProductsTest, PhrasesKeepUniqueSymbolsAndTheirLineBreaks)
{
    Phrases phrases(program);
    // Phrase symbols are trimmed and upper-cased like product symbols, and the text keeps its line
    // break.
    EXPECT_EQ(phrases.add({QStringLiteral(" p14 "), QStringLiteral("Płatne przelewem\nw ciągu 14 dni")}).symbol,
              QStringLiteral("P14"));
    phrases.add({QStringLiteral("GOT"), QStringLiteral("Zapłacono gotówką")});
    phrases.add({QString(), QStringLiteral("Bez symbolu")});
    // Duplicates are found without regard to case, both on add and when modify would move onto
    // another phrase's symbol. Keeping its own symbol is allowed.
    EXPECT_THROW(phrases.add({QStringLiteral("got"), QString()}), shell::CatalogueRefusal);
    EXPECT_THROW(phrases.modify(QStringLiteral("GOT"), {QStringLiteral("P14"), QString()}), shell::CatalogueRefusal);
    EXPECT_EQ(phrases.modify(QStringLiteral("GOT"), {QStringLiteral("GOT"), QStringLiteral("Gotówka")}).text,
              QStringLiteral("Gotówka"));
    // Renaming the symbol replaces the entry, so the old symbol is no longer found.
    phrases.modify(QStringLiteral("GOT"), {QStringLiteral("G"), QStringLiteral("Gotówka")});
    EXPECT_FALSE(phrases.find(QStringLiteral("GOT")).has_value());
    EXPECT_EQ(phrases.find(QStringLiteral("P14"))->text, QStringLiteral("Płatne przelewem\nw ciągu 14 dni"));
    // Stored symbols are now empty, G and P14; asked for H, nearest gives P14.
    EXPECT_EQ(phrases.nearest(QStringLiteral("H"))->symbol, QStringLiteral("P14"));
    // A six-letter symbol is refused by the input rules, not by the catalogue.
    EXPECT_THROW(phrases.add({QStringLiteral("ABCDEF"), QString()}), shell::InputRefusal);
    phrases.remove(QStringLiteral("P14"));
    // The phrase with the empty symbol and G remain.
    EXPECT_EQ(phrases.list().size(), 2u);
}

TEST_F(ProductsTest, AnAdditionalRateWithADecimalPartIsStoredWhole)
{
    // The size check makes sure the Latin-1 conversion hands product() the whole three-character
    // text.
    const QString additional = rateList().at(4); // "8,5" as the rate list shows it
    ASSERT_EQ(additional.size(), 3);
    products.add(product("DODATKOWA", "B", "10.00", "0", additional.toLatin1().constData()));
    const store::Record stored = *products.find(QStringLiteral("DODATKOWA"));
    EXPECT_EQ(stored.text(QStringLiteral("BPodatek")), additional);
    EXPECT_EQ(stored.money(QStringLiteral("BCde")), zl("10.00")); // a rate with a decimal part counts as 0 %
}
