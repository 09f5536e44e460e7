// The calculated values of register documents, the editors' rounding and VAT proposal, and the
// rule that a document made from an invoice changes only there.

#include "ledger/ledger_fixture.h"
#include "ledger/ledger_refusal.h"
#include "registers/register_document.h"
#include "store/schema.h"

namespace {

using namespace registers;

// Tests the functions that fill a register document's calculated fields, round the editors'
// amounts, propose VAT and refuse changes to documents made from an invoice. Each test builds a
// bare store::Record for SalesTable or PurchaseTable with only the fields it needs, runs the
// calculation, and reads the results as Money through calc. Nothing here opens a table or writes
// to the store.
store::Record document(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> fields)
{
    store::Record r(store::findTable(table));
    for (const auto& [name, value] : fields)
        r.setValue(QString::fromLatin1(name), value);
    return r;
}

QVariant money(const char* text) { return QVariant::fromValue(zl(text)); }

Money calc(const store::Record& r, const char* name)
{
    return r.value(QString::fromLatin1(name)).value<Money>();
}

} // namespace

TEST(RegisterDocument, SalesDocumentWithEveryRowAddsUpRowsAndTotals)
{
    store::Record r = document(SalesTable, {{"DataWyst", QDate(2026, 3, 17)},
                                            {"WART22", money("1000")}, {"VAT22", money("220")},
                                            {"WART07", money("100")},  {"VAT07", money("7")},
                                            {"WART00", money("50")},   {"WARTZW", money("30")},
                                            {"WART01", money("200")},  {"VAT01", money("10")},
                                            {"WART02", money("20.5")}, {"VAT02", money("1.03")},
                                            {"WARTZC", money("40")},   {"VATZC", money("4")},
                                            {"SPRZED_WYR", money("1000")}, {"SPRZED_USL", money("300")}});
    // Worked sums: Sum_Net is 1000+100+50+30+200+20.5+40 = 1440.5. Sum_VAT is 220+7+10+1.03+4 =
    // 242.03.
    computeSalesFields(r);
    EXPECT_EQ(calc(r, "Brut22"), zl("1220"));
    EXPECT_EQ(calc(r, "Brut07"), zl("107"));
    EXPECT_EQ(calc(r, "Brut01"), zl("210"));
    EXPECT_EQ(calc(r, "Brut02"), zl("21.53"));
    EXPECT_EQ(calc(r, "BrutZC"), zl("44"));
    EXPECT_EQ(calc(r, "Sum_Net"), zl("1440.5"));
    EXPECT_EQ(calc(r, "Sum_VAT"), zl("242.03")); // the 0% and ZW rows add no VAT
    EXPECT_EQ(calc(r, "Sum_Brut"), zl("1682.53"));
    // On a sale the booking day is taken from the issue date, DataWyst.
    EXPECT_EQ(r.value(QStringLiteral("DzienKsieg")).toInt(), 17);
    // On a sale NieKsieg is the net total less the ledger columns: 1440.5 - (1000 + 300) = 140.5.
    EXPECT_EQ(calc(r, "NieKsieg"), zl("140.5"));
}

TEST(RegisterDocument, SalesPartOutsideTheLedger)
{
    struct Case {
        const char* origin;
        int column;
        const char* column7;
        const char* notBooked;
    } cases[] = {
        {"", 7, "1000", "0"},
        {"", 7, "800", "200"},
        {"", 0, "0", "1000"},
        {"FA", 7, "800", "0"},   // an invoice's document with a ledger column is booked whole
        {"FA", 0, "800", "200"}, // without one it is not
    };
    // For a typed document NieKsieg is 1000 net less SPRZED_WYR. An FA document with a ledger
    // column gets 0 however little is in SPRZED_WYR. With no DoKol (column 0) it falls back to the
    // same subtraction.
    for (const Case& c : cases) {
        store::Record r = document(SalesTable, {{"WART22", money("1000")}, {"VAT22", money("220")},
                                                {"Zrodlo", QString::fromLatin1(c.origin)}, {"DoKol", c.column},
                                                {"SPRZED_WYR", money(c.column7)}});
        computeSalesFields(r);
        EXPECT_EQ(calc(r, "NieKsieg"), zl(c.notBooked)) << c.origin << " " << c.column << " " << c.column7;
        EXPECT_EQ(calc(r, "Sum_Brut"), zl("1220"));
        // Without DataWyst the booking day stays null.
        EXPECT_TRUE(r.value(QStringLiteral("DzienKsieg")).isNull());
    }
}

TEST(RegisterDocument, PurchaseLedgerBaseTakesGrossOnlyForRowsServingOnlyExemptSales)
{
    struct Row {
        const char *net, *vat, *zw, *op;
    } rows[] = {{"WART22", "VAT22", "ZW22", "OP22"},
                {"WART07", "VAT07", "ZW07", "OP07"},
                {"WART01", "VAT01", "ZW01", "OP01"},
                {"WART02", "VAT02", "ZW02", "OP02"},
                {"WARTZC", "VATZC", "ZWZC", "OPZC"}};
    struct Marks {
        bool zw, op;
        const char* base;
    } marks[] = {{false, false, "100"}, {true, false, "122"}, {false, true, "100"}, {true, true, "100"}};

    // Each of the five VAT rows gets all four ZW/OP combinations. Only ZW without OP switches the
    // base to gross, 100 + 22 = 122. NieKsieg is that base less TOWARY, for example 122 - 90 = 32.
    for (const Row& row : rows)
        for (const Marks& m : marks) {
            store::Record r = document(PurchaseTable, {{row.net, money("100")}, {row.vat, money("22")},
                                                       {row.zw, m.zw}, {row.op, m.op},
                                                       {"TOWARY", money("90")}});
            EXPECT_EQ(purchaseLedgerBase(r), zl(m.base)) << row.net << " zw=" << m.zw << " op=" << m.op;
            computePurchaseFields(r);
            EXPECT_EQ(calc(r, "NieKsieg"), zl(m.base) - zl("90")) << row.net;
        }
}

TEST(RegisterDocument, PurchaseSumsRowsInExactFixedPointAndTakesTheDayOfReceipt)
{
    // Amounts with four decimals (as they come from the store) are summed exactly: no grosz is
    // lost or gained on the way.
    store::Record r = document(PurchaseTable, {{"DataWyst", QDate(2026, 4, 28)}, {"DataKsieg", QDate(2026, 5, 3)},
                                               {"WART22", money("0.0049")}, {"VAT22", money("0.0011")},
                                               {"ZW22", true},
                                               {"WART00", money("10.0001")}, {"WARTZW", money("5")},
                                               {"WART07", money("1")}, {"VAT07", money("0.07")}, {"OP07", true},
                                               {"KOSZTY", money("15")}, {"PUSTA", money("0.0001")}});
    // Worked numbers: Sum_Net is 0.0049+10.0001+5+1 = 16.005. Sum_VAT is 0.0011+0.07 = 0.0711.
    // Row22 is ZW without OP, so its gross 0.006 joins the other nets: base 16.0061. NieKsieg is
    // 16.0061 - 15 - 0.0001 (PUSTA) = 1.006. DzienKsieg comes from DataKsieg (day 3), not
    // DataWyst.
    computePurchaseFields(r);
    EXPECT_EQ(r.value(QStringLiteral("DzienKsieg")).toInt(), 3);
    EXPECT_EQ(calc(r, "Sum_Net"), zl("16.005"));
    EXPECT_EQ(calc(r, "Sum_VAT"), zl("0.0711"));
    EXPECT_EQ(purchaseLedgerBase(r), zl("16.0061"));
    EXPECT_EQ(calc(r, "NieKsieg"), zl("1.006"));
}

TEST(RegisterDocument, EditorsRoundAmountsAndProposeVatToTheGroszHalvesAwayFromZero)
{
    struct {
        const char *value, *rounded;
    } amounts[] = {{"1.005", "1.01"}, {"-1.005", "-1.01"}, {"1.0049", "1"}, {"-0.0049", "0"}, {"12.34", "12.34"}};
    // Rounds to the grosz with halves away from zero: 1.005 becomes 1.01, -1.005 becomes -1.01,
    // and 1.0049 becomes 1.
    for (const auto& c : amounts)
        EXPECT_EQ(registerAmount(zl(c.value)), zl(c.rounded)) << c.value;

    struct {
        const char *net, *rate, *vat;
    } proposals[] = {{"1000", "22", "220"}, {"10.5", "7", "0.74"},  {"-10.5", "7", "-0.74"},
                     {"0.07", "7", "0"},    {"10", "8.5", "0.85"},  {"0.1", "5", "0.01"},
                     {"123456789.99", "22", "27160493.80"}};
    // The rate is in percent, and the product is rounded like registerAmount. For example, 10.5 ×
    // 7% = 0.735 gives 0.74, and 0.07 × 7% = 0.0049 gives 0. 123456789.99 × 22% = 27160493.7978
    // comes out to 27160493.80 with no loss of precision.
    for (const auto& c : proposals)
        EXPECT_EQ(proposedVat(zl(c.net), zl(c.rate)), zl(c.vat)) << c.net << " × " << c.rate;
}

TEST(RegisterDocument, DocumentMadeFromAnInvoiceIsChangedOnlyWhereItWasMade)
{
    // Zrodlo of spaces only counts as a typed document, so both checks pass.
    const store::Record typed = document(SalesTable, {{"Zrodlo", QStringLiteral("  ")}});
    EXPECT_NO_THROW(checkDocumentModifiable(typed));
    EXPECT_NO_THROW(checkDocumentDeletable(typed));

    const store::Record fromInvoice = document(SalesTable, {{"Zrodlo", QStringLiteral("FA")}});
    try {
        checkDocumentModifiable(fromInvoice);
        ADD_FAILURE() << "modify allowed";
    } catch (const ledger::LedgerRefusal& r) {
        // The refusal text names the document's origin, here FA.
        EXPECT_EQ(r.message(), QStringLiteral("Ten dokument może być modyfikowany tylko tam gdzie powstał \n(źródło=FA)"));
    }
    try {
        checkDocumentDeletable(fromInvoice);
        ADD_FAILURE() << "delete allowed";
    } catch (const ledger::LedgerRefusal& r) {
        EXPECT_EQ(r.message(), QStringLiteral("Ten dokument może być usunięty tylko tam gdzie powstał \n(źródło=FA)"));
    }
}
