// Ledger records: the column totals and the net value, the column numbers, the origin and
// stock-taking rules, and FillLedgerEntry with its targets.

#include "ledger/ledger_columns.h"
#include "ledger/ledger_entry.h"
#include "ledger_fixture.h"
#include "store/schema.h"

namespace {

using namespace ledger;

// An empty record laid out as the oper table; its fields read as null until set.
store::Record operRecord()
{
    return store::Record(store::findTable(QStringLiteral("oper")));
}

// Fills every value, including origin RZ and ZrodloLP 42, so each target of FillLedgerEntry shows
// which fields it writes and which it skips. NUMER_DOK and RODB are passed to FillLedgerEntry
// separately.
LedgerEntryValues sampleValues()
{
    LedgerEntryValues v;
    v.DataKsieg = QDate(2026, 3, 15);
    v.DataDok = QDate(2026, 3, 14);
    v.SODB = QStringLiteral("ABC");
    v.NAZWA = QStringLiteral("Hurtownia");
    v.ADRES = QStringLiteral("00-001 Warszawa, Prosta 1");
    v.KONTO = QStringLiteral("SPR");
    v.TRESC = QStringLiteral("Sprzedaż");
    v.DoKol = 7;
    v.amounts.SPRZED_WYR = zl("100");
    v.amounts.PUSTA = zl("1.5");
    v.UWAGI = QStringLiteral("uwagi");
    v.ZAPLAT_WAR = zl("98.5");
    v.ZAPLAT_SPO = QStringLiteral("przelew");
    v.ZAPLAT_TER = QDate(2026, 3, 29);
    v.Zrodlo = QStringLiteral("RZ");
    v.ZrodloLP = 42;
    return v;
}

} // namespace

// From the amounts set here: SUMA_PRZYCH = SPRZED_WYR + SPRZED_USL = 100 + 20.5 = 120.5, with
// SPRZED_TOW's 999 left out. SUMA_ZAK = TOWARY + UBOCZNE = 31.25. SUMA_KOSZT = REKLAMA + PLACE +
// KOSZTY = 2 + 3 - 4 = 1. DzienKsieg is the day of DataKsieg, 28.
TEST(LedgerRecords, TotalsAndNetValueLeaveTheThirdIncomeAmountOut)
{
    store::Record entry = operRecord();
    entry.setMoney(QStringLiteral("SPRZED_WYR"), zl("100"));
    entry.setMoney(QStringLiteral("SPRZED_TOW"), zl("999"));
    entry.setMoney(QStringLiteral("SPRZED_USL"), zl("20.5"));
    entry.setMoney(QStringLiteral("TOWARY"), zl("30"));
    entry.setMoney(QStringLiteral("UBOCZNE"), zl("1.25"));
    entry.setMoney(QStringLiteral("REKLAMA"), zl("2"));
    entry.setMoney(QStringLiteral("PLACE"), zl("3"));
    entry.setMoney(QStringLiteral("KOSZTY"), zl("-4"));
    entry.setMoney(QStringLiteral("PUSTA"), zl("7"));
    entry.setDate(QStringLiteral("DataKsieg"), QDate(2026, 2, 28));
    computeLedgerFields(entry);

    EXPECT_EQ(entry.money(QStringLiteral("SUMA_PRZYCH")), zl("120.5"));
    EXPECT_EQ(entry.money(QStringLiteral("SUMA_ZAK")), zl("31.25"));
    EXPECT_EQ(entry.money(QStringLiteral("SUMA_KOSZT")), zl("1"));
    EXPECT_EQ(entry.integer(QStringLiteral("DzienKsieg")), 28);
    EXPECT_EQ(ledgerNetValue(entry), zl("81.25")); // 120.5 - (31.25 + 1 + 7)

    // monthSumAmounts drops SPRZED_TOW to zero too, while it passes a negative KOSZTY through
    // unchanged.
    const shell::LedgerColumnAmounts sums = monthSumAmounts(ledgerAmountsOf(entry));
    EXPECT_EQ(sums.SPRZED_TOW, Money());
    EXPECT_EQ(sums.KOSZTY, zl("-4"));
}

// PUSTA feeds none of the three totals but is subtracted in the net value, so 12.34 gives -12.34.
// Without DataKsieg, DzienKsieg stays null.
TEST(LedgerRecords, AnEntryWithOnlyTheFreeColumnHasZeroTotalsAndANegativeNetValue)
{
    store::Record entry = operRecord();
    entry.setMoney(QStringLiteral("PUSTA"), zl("12.34"));
    computeLedgerFields(entry);
    EXPECT_EQ(entry.money(QStringLiteral("SUMA_PRZYCH")), Money());
    EXPECT_EQ(entry.money(QStringLiteral("SUMA_ZAK")), Money());
    EXPECT_EQ(entry.money(QStringLiteral("SUMA_KOSZT")), Money());
    EXPECT_TRUE(entry.isNull(QStringLiteral("DzienKsieg")));
    EXPECT_EQ(ledgerNetValue(entry), zl("-12.34"));
}

// The valid columns are 0, 7, 8, 10 to 14 and 16. Column 0 is valid but has no field, and each
// invalid number maps to an empty field name.
TEST(LedgerRecords, ColumnNumbersAndTheirFields)
{
    const struct {
        int column;
        const char* field;
        bool valid;
    } cases[] = {
        {0, "", true},         {7, "SPRZED_WYR", true}, {8, "SPRZED_USL", true}, {10, "TOWARY", true},
        {11, "UBOCZNE", true}, {12, "REKLAMA", true},   {13, "PLACE", true},     {14, "KOSZTY", true},
        {16, "PUSTA", true},   {9, "", false},          {15, "", false},         {17, "", false},
        {1, "", false},        {6, "", false},          {-7, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLedgerColumn(c.column), c.valid) << c.column;
        EXPECT_EQ(ledgerColumnField(c.column), QString::fromLatin1(c.field)) << c.column;
        // The reverse lookup runs only for columns with a field, and it is given the name in lower
        // case, so ledgerColumnOfField matches names regardless of case. SPRZED_TOW has no column.
        if (*c.field) {
            EXPECT_EQ(ledgerColumnOfField(QString::fromLatin1(c.field).toLower()), c.column);
        }
    }
    EXPECT_FALSE(ledgerColumnOfField(QStringLiteral("SPRZED_TOW")));
    // parseColumnText trims spaces and gives nothing for trailing letters or an empty text.
    EXPECT_EQ(parseColumnText(QStringLiteral(" 16 ")), 16);
    EXPECT_FALSE(parseColumnText(QStringLiteral("1a")));
    EXPECT_FALSE(parseColumnText(QString()));

    // LedgerAmounts::column points into the named member, 14 at KOSZTY, and gives nullptr for a
    // number outside the list.
    LedgerAmounts a;
    *a.column(14) = zl("5");
    EXPECT_EQ(a.KOSZTY, zl("5"));
    EXPECT_EQ(a.column(15), nullptr);
}

TEST(LedgerRecords, StockTakingCodesAreTrimmedAndInCapitals)
{
    // Only REM-P and REM-K count as stock-taking codes, after trimming and in any case. Near
    // misses such as REM, REM-X and REM-K1 do not.
    for (const char* code : {"REM-P", "REM-K", "rem-k", " Rem-p  "})
        EXPECT_TRUE(isStockTakingCode(QString::fromLatin1(code))) << code;
    for (const char* code : {"", "REM", "REM-X", "REMK", "REM-K1"})
        EXPECT_FALSE(isStockTakingCode(QString::fromLatin1(code))) << code;

    // A record with Zrodlo null or blank counts as typed into the ledger; an origin such as RS
    // makes it a register's entry.
    store::Record entry = operRecord();
    EXPECT_TRUE(isTypedEntry(entry));
    entry.setText(QStringLiteral("Zrodlo"), QStringLiteral("  "));
    EXPECT_TRUE(isTypedEntry(entry));
    entry.setText(QStringLiteral("Zrodlo"), QStringLiteral("RS"));
    EXPECT_FALSE(isTypedEntry(entry));
}

TEST(LedgerRecords, FillLedgerEntryWritesOriginFieldsOnlyForTheRegisters)
{
    const LedgerEntryValues values = sampleValues();

    // The ksiega target writes the dates, number, RODB, column, amounts and payment fields. It
    // leaves Zrodlo and ZrodloLP null even though the values carry them, and it keeps an amount
    // already in SPRZED_TOW.
    store::Record typed = operRecord();
    typed.setMoney(QStringLiteral("SPRZED_TOW"), zl("5")); // an edited entry keeps it
    ASSERT_TRUE(FillLedgerEntry(QStringLiteral("ksiega"), QStringLiteral("FV/1"), QStringLiteral("123"), values, typed));
    EXPECT_EQ(typed.date(QStringLiteral("DataKsieg")), QDate(2026, 3, 15));
    EXPECT_EQ(typed.text(QStringLiteral("NUMER_DOK")), QStringLiteral("FV/1"));
    EXPECT_EQ(typed.text(QStringLiteral("RODB")), QStringLiteral("123"));
    EXPECT_EQ(typed.integer(QStringLiteral("DoKol")), 7);
    EXPECT_EQ(typed.money(QStringLiteral("PUSTA")), zl("1.5"));
    EXPECT_EQ(typed.money(QStringLiteral("ZAPLAT_WAR")), zl("98.5"));
    EXPECT_EQ(typed.date(QStringLiteral("ZAPLAT_TER")), QDate(2026, 3, 29));
    EXPECT_TRUE(typed.isNull(QStringLiteral("Zrodlo")));
    EXPECT_TRUE(typed.isNull(QStringLiteral("ZrodloLP")));
    EXPECT_EQ(typed.money(QStringLiteral("SPRZED_TOW")), zl("5"));
    // Everything written reads back as the same values.
    LedgerEntryValues back = ledgerEntryValuesOf(typed);
    EXPECT_EQ(back.amounts, values.amounts);
    EXPECT_EQ(back.ZAPLAT_SPO, values.ZAPLAT_SPO);
    EXPECT_EQ(back.ADRES, values.ADRES);

    // Register targets, matched in any case (REJS, rejz), also write Zrodlo and ZrodloLP. These
    // records start empty, so the null SPRZED_TOW shows only that nothing writes it.
    for (const char* target : {"REJS", "rejz"}) {
        store::Record posted = operRecord();
        ASSERT_TRUE(FillLedgerEntry(QString::fromLatin1(target), QStringLiteral("RZ-1"), QString(), values, posted));
        EXPECT_EQ(posted.text(QStringLiteral("Zrodlo")), QStringLiteral("RZ")) << target;
        EXPECT_EQ(posted.integer(QStringLiteral("ZrodloLP")), 42) << target;
        EXPECT_TRUE(posted.isNull(QStringLiteral("SPRZED_TOW"))) << target;
    }

    // An unknown target returns false and writes nothing, not even the number and the date.
    store::Record untouched = operRecord();
    EXPECT_FALSE(FillLedgerEntry(QStringLiteral("FAKTURY"), QStringLiteral("X"), QString(), values, untouched));
    EXPECT_TRUE(untouched.isNull(QStringLiteral("NUMER_DOK")));
    EXPECT_TRUE(untouched.isNull(QStringLiteral("DataKsieg")));
}
