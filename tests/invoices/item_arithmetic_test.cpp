// The arithmetic of invoice items: prices derived in both price modes (whole grosze, halves away
// from zero), values kept to four decimals (a half to the even digit), the rate read from its
// text, and the quantity's bounds.

#include "invoices/invoice_content.h"
#include "ledger/ledger_fixture.h"
#include "shell/input_rules.h"

#include <gtest/gtest.h>

using namespace invoices;

namespace {

// Passed to Quantity::parse as the text of its refusal, so the below-0.01 cases can compare the
// caught message with exactly this string.
const QString quantityTooSmallText =
    QStringLiteral("Ilość musi być większa od 0,01 !!!");

Quantity qty(const char* text)
{
    // Every parse names the field BIL, the item member the cases assign, and gives it the shared
    // refusal text; a refusal is thrown as shell::InputRefusal and is never returned.
    return Quantity::parse(QString::fromLatin1(text), QStringLiteral("BIL"), quantityTooSmallText);
}

// One row of the item table: the inputs first, then the expected prices and values as decimal text
// that zl turns into money for comparison.
struct ItemCase {
    const char* what;
    const char* mode;
    const char* netPrice;   // typed in mode B
    const char* grossPrice; // typed in mode N
    const char* rate;
    const char* quantity;
    // expected
    const char* ces;
    const char* cde;
    const char* net;
    const char* vat;
    const char* gross;
};

const ItemCase ItemCases[] = {
    {"net price 10.00 at 22 % times 3", "B", "10.00", "0", "22", "3", "10.00", "12.20", "30.0000", "6.6000", "36.6000"},
    {"gross price 12.30 at 22 % gives net price 10.08", "N", "0", "12.30", "22", "1", "10.08", "12.30", "10.0800",
     "2.2176", "12.2976"},
    {"values keep four decimals", "B", "0.33", "0", "22", "1.5", "0.33", "0.40", "0.4950", "0.1089", "0.6039"},
    {"exempt: no VAT, gross equals net", "B", "10.00", "0", "ZW", "2", "10.00", "10.00", "20.0000", "0.0000", "20.0000"},
    {"rate 0", "N", "0", "7.77", "0", "1", "7.77", "7.77", "7.7700", "0.0000", "7.7700"},
    {"an additional rate with a decimal part counts as 0 %", "B", "10.00", "0", "8,5", "1", "10.00", "10.00",
     "10.0000", "0.0000", "10.0000"},
    {"a derived price half a grosz goes up", "B", "0.25", "0", "22", "1", "0.25", "0.31", "0.2500", "0.0550", "0.3050"},
    {"a derived net price rounds to the grosz", "N", "0", "0.01", "22", "1", "0.01", "0.01", "0.0100", "0.0022", "0.0122"},
    {"a net value half a unit goes to the even digit", "B", "0.01", "0", "0", "1.005", "0.01", "0.01", "0.0100",
     "0.0000", "0.0100"},
    {"a VAT value half a unit goes to the even digit", "B", "0.01", "0", "22", "0.75", "0.01", "0.01", "0.0075",
     "0.0016", "0.0091"},
    {"rate 7 in mode N", "N", "0", "107.00", "7", "2", "100.00", "107.00", "200.0000", "14.0000", "214.0000"},
};

} // namespace

TEST(ItemArithmetic, ComputeItemValuesGivesTheWorkedFigures)
{
    for (const ItemCase& c : ItemCases) {
        SCOPED_TRACE(c.what);
        InvoiceItem item;
        // The mode codes in the table must be ones priceModeFromCode knows, because its result is
        // dereferenced without a check.
        item.BWYLICZ = *priceModeFromCode(QString::fromLatin1(c.mode));
        item.BCES = zl(c.netPrice);
        item.BCDE = zl(c.grossPrice);
        item.BPODATEK = QString::fromLatin1(c.rate);
        item.BIL = qty(c.quantity);
        // Works on the item in place. Afterwards both prices hold the figures of their mode,
        // whatever was typed for the other one, and the three values are filled in.
        ComputeItemValues(item);
        EXPECT_EQ(item.BCES, zl(c.ces));
        EXPECT_EQ(item.BCDE, zl(c.cde));
        EXPECT_EQ(item.BWARTP, zl(c.net));
        EXPECT_EQ(item.BWARTPVAT, zl(c.vat));
        EXPECT_EQ(item.BWARTPBRUT, zl(c.gross));
    }
}

TEST(ItemArithmetic, RateTextsThatAreNoWholeNumberCountAsZero)
{
    // Spaces around the number are ignored: " 7 " gives 7. Anything that is not a whole number,
    // such as an exempt code, an empty text or a decimal written with either separator, gives 0.
    EXPECT_EQ(rateFromText(QStringLiteral("22")), 22);
    EXPECT_EQ(rateFromText(QStringLiteral(" 7 ")), 7);
    for (const char* text : {"ZW", "", "8,5", "8.5", "2a"})
        EXPECT_EQ(rateFromText(QString::fromLatin1(text)), 0) << text;
}

TEST(ItemArithmetic, QuantityFromOneHundredthUpward)
{
    // A unit is a ten-thousandth, so 0.01 is 100 units whichever decimal separator is typed. Seven
    // nines is the largest quantity accepted.
    EXPECT_EQ(qty("0.01").units(), 100);
    EXPECT_EQ(qty("0,01").units(), 100);
    EXPECT_EQ(qty("9999999").units(), Quantity::Highest);
    EXPECT_EQ(qty("1.5").toDecimalString(), QStringLiteral("1.5"));
    EXPECT_EQ(qty("0.0125").toDecimalString(), QStringLiteral("0.0125"));

    // Below 0.01, also when the decimals beyond the fourth would round it up.
    for (const char* below : {"0.009", "0.00999", "0", "-1"}) {
        try {
            qty(below);
            // Reached only if parse returned, which would mean a quantity below the bound was
            // accepted.
            ADD_FAILURE() << below << " was taken";
        } catch (const shell::InputRefusal& refusal) {
            EXPECT_EQ(refusal.message(), quantityTooSmallText) << below;
        }
    }
    // A fifth decimal is refused rather than rounded. Ten million is one above the accepted range,
    // and text that is not a number, including an empty one, is refused too.
    for (const char* wrong : {"1.00001", "10000000", "abc", ""})
        EXPECT_THROW(qty(wrong), shell::InputRefusal) << wrong;
}

TEST(ItemArithmetic, TypedPricesHoldTwoDecimals)
{
    // Typed prices must have at most two decimals. A price that is too large may throw some other
    // type, so only that a throw happens is checked.
    EXPECT_EQ(priceInput(zl("12.30"), QStringLiteral("BCEs")), zl("12.30"));
    EXPECT_THROW(priceInput(zl("12.305"), QStringLiteral("BCEs")), shell::InputRefusal);
    EXPECT_ANY_THROW(priceInput(zl("10000000000"), QStringLiteral("BCEs")));
}

TEST(ItemArithmetic, AQuantityOfAnyPriceThatWouldNotFitIsRefusedNotWrapped)
{
    // The largest price times the largest quantity is past what a value can hold, so itemValues
    // has to throw rather than give a wrapped result.
    EXPECT_ANY_THROW(itemValues(zl("9999999999.99"), Quantity::fromUnits(Quantity::Highest), 22));
}
