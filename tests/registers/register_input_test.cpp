// What the register editors compute without a screen: totals, the VAT proposal, the split of the
// net (sales) or the ledger base (purchases) between the columns, the column lists, and filling
// an editor from a stored document.

#include "ledger/ledger_fixture.h"
#include "registers/purchase_document_input.h"
#include "registers/register_document.h"
#include "registers/sales_document_input.h"
#include "store/schema.h"

namespace {

using namespace registers;

// Builds a sale with 1000.00 net in the 22% row and the proposed VAT of 1000 × 22% = 220.00. Every
// other field keeps the SalesDocumentInput defaults, so DoKol is 7 and Firma is true.
SalesDocumentInput thousandAt22()
{
    SalesDocumentInput in;
    in.amounts.net[Row22] = zl("1000");
    in.amounts.vat[Row22] = proposedVat(zl("1000"), zl("22"));
    return in;
}

// The purchase counterpart holds 100.00 net and 22.00 VAT at 22%. The defaults leave OP set for
// the 22% row and DoKol at 14, and the purchase test relies on both.
PurchaseDocumentInput hundredAt22()
{
    PurchaseDocumentInput in;
    in.amounts.net[Row22] = zl("100");
    in.amounts.vat[Row22] = proposedVat(zl("100"), zl("22"));
    return in;
}

} // namespace

// Calls with a true second argument set ZAPLAT_WAR to the gross. Calls with false leave it as it
// was: it is still 1220 after the call at 56, and it stays empty for the fresh document at 63.
TEST(SalesDocumentInputTest, TheChosenColumnTakesWhatTheOthersDoNot)
{
    SalesDocumentInput in = thousandAt22();
    // 1000 × 22% is exactly 220.00, so no rounding comes into this case.
    EXPECT_EQ(in.amounts.vat[Row22], zl("220"));
    recomputeSales(in, true);
    const DocumentTotals totals = documentTotals(in.amounts);
    EXPECT_EQ(totals.net, zl("1000"));
    EXPECT_EQ(totals.vat, zl("220"));
    EXPECT_EQ(totals.gross, zl("1220"));
    EXPECT_EQ(in.amounts.gross(Row22), zl("1220"));
    // DoKol defaults to 7, so column 7 takes the whole 1000 net and nothing is left unbooked in
    // KolNie.
    EXPECT_EQ(in.Kol7, zl("1000"));
    EXPECT_EQ(in.KolNie, Money());
    EXPECT_EQ(in.ZAPLAT_WAR, zl("1220"));

    // With 300 typed into column 8, the chosen column 7 is recomputed as 1000 − 300 = 700.
    in.Kol8 = zl("300");
    recomputeSales(in, true);
    EXPECT_EQ(in.Kol7, zl("700"));
    EXPECT_EQ(in.KolNie, Money());

    // Column 8 chosen: column 7 stays as typed, 8 takes the rest.
    in.DoKol = 8;
    // With column 8 chosen, the 100 typed into column 7 is kept. Column 8 becomes 1000 − 100 =
    // 900, replacing the 300 typed before.
    in.Kol7 = zl("100");
    recomputeSales(in, false);
    EXPECT_EQ(in.Kol8, zl("900"));
    EXPECT_EQ(in.ZAPLAT_WAR, zl("1220"));

    // Not booked: both columns stay, the part not booked shows the rest.
    SalesDocumentInput none = thousandAt22();
    // DoKol 0 chooses no column, so neither column is filled. KolNie shows the whole net: 1000 − 0
    // − 0.
    none.DoKol = 0;
    recomputeSales(none, false);
    EXPECT_EQ(none.Kol7, Money());
    EXPECT_EQ(none.Kol8, Money());
    EXPECT_EQ(none.KolNie, zl("1000"));
    EXPECT_EQ(none.ZAPLAT_WAR, Money()); // modify mode leaves the paid amount
    // The paid amount is still empty while the gross is 1220.00, so salesPaidAmountDiffers reports
    // a difference.
    EXPECT_TRUE(salesPaidAmountDiffers(none));
}

TEST(SalesDocumentInputTest, TheVatProposalRoundsToTheGrosz)
{
    // 10.05 × 7% = 0.7035, which rounds to the grosz as 0.70.
    EXPECT_EQ(proposedVat(zl("10.05"), zl("7")), zl("0.70"));
    SalesDocumentInput in;
    in.amounts.net[Row00] = zl("50");
    in.amounts.vat[Row00] = zl("9"); // the 0% and ZW rows carry no VAT
    in.amounts.net[RowZW] = zl("25");
    in.amounts.net[RowZC] = zl("10");
    in.amounts.vat[RowZC] = zl("2.2");
    // The net total is 50 + 25 + 10 = 85. The 9.00 typed as VAT into the 0% row is not counted, so
    // the VAT total is only the 2.20 of the ZC row.
    const DocumentTotals totals = documentTotals(in.amounts);
    EXPECT_EQ(totals.net, zl("85"));
    EXPECT_EQ(totals.vat, zl("2.2"));
    // gross skips the VAT of the 0% row as well, giving 50. The ZC row gives 10 + 2.2 = 12.2.
    EXPECT_EQ(in.amounts.gross(Row00), zl("50"));
    EXPECT_EQ(in.amounts.gross(RowZC), zl("12.2"));
}

TEST(SalesDocumentInputTest, ColumnListsAcceptOnlyTheirColumns)
{
    const struct {
        const char* text;
        bool sales, purchases;
    } cases[] = {{"7", true, false},  {"8", true, false},  {"0", true, true},   {" 14 ", false, true},
                 {"10", false, true}, {"16", false, true}, {"15", false, false}, {"9", false, false}};
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        if (c.sales)
            EXPECT_EQ(salesColumnFromText(text), text.trimmed().toInt()) << c.text;
        else
            EXPECT_THROW(salesColumnFromText(text), ledger::LedgerRefusal) << c.text;
        if (c.purchases)
            EXPECT_EQ(purchaseColumnFromText(text), text.trimmed().toInt()) << c.text;
        else
            EXPECT_THROW(purchaseColumnFromText(text), ledger::LedgerRefusal) << c.text;
    }
    // The refusal is caught by hand so that its message and its Warning kind can be checked.
    // FAIL() reports the case where column 12 is accepted instead of refused.
    try {
        salesColumnFromText(QStringLiteral("12"));
        FAIL() << "column 12 accepted for a sale";
    } catch (const ledger::LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(),
                  QStringLiteral("Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej."));
        EXPECT_EQ(refusal.kind(), shell::CatalogueRefusal::Kind::Warning);
    }
    // Text that is not a number is refused in the same way as a number that is not on the list.
    EXPECT_THROW(purchaseColumnFromText(QStringLiteral("x")), ledger::LedgerRefusal);

    // Taking an event sets the list.
    EXPECT_EQ(salesColumnForEvent(8), 8);
    EXPECT_EQ(salesColumnForEvent(16), 0);
    EXPECT_EQ(purchaseColumnForEvent(16), 16);
    EXPECT_EQ(purchaseColumnForEvent(7), 0);
}

TEST(SalesDocumentInputTest, ModifyFillsTheEditorFromTheStoredDocument)
{
    store::Record doc(store::findTable(SalesTable));
    doc.setDate(QStringLiteral("DataWyst"), QDate(2026, 3, 12));
    doc.setDate(QStringLiteral("DataSprzed"), QDate(2026, 3, 10));
    doc.setDate(QStringLiteral("ZAPLAT_TER"), QDate(2026, 3, 24));
    doc.setMoney(QStringLiteral("WART22"), zl("1000"));
    doc.setMoney(QStringLiteral("VAT22"), zl("219.99")); // overtyped VAT stays
    doc.setMoney(QStringLiteral("SPRZED_WYR"), zl("800"));
    doc.setInteger(QStringLiteral("DoKol"), 8);
    doc.setBoolean(QStringLiteral("Firma"), false);
    // salesInputOf reads the stored record into a fresh editor state.
    const SalesDocumentInput in = salesInputOf(doc);
    // day is the day of DataWyst, 12. paymentDays counts from DataSprzed: from 10 March to 24
    // March is 14 days, whereas counting from DataWyst would give 12.
    EXPECT_EQ(in.day, 12);
    EXPECT_EQ(in.paymentDays, 14);
    // Column 7 comes from SPRZED_WYR, 800, and KolNie is the rest of the net: 1000 − 800 = 200.
    EXPECT_EQ(in.KolNie, zl("200"));
    EXPECT_EQ(in.Kol7, zl("800"));
    EXPECT_EQ(in.DoKol, 8);
    EXPECT_FALSE(in.Firma);
    // The stored 219.99 is kept instead of being replaced by the proposed 220.00.
    EXPECT_EQ(in.amounts.vat[Row22], zl("219.99"));

    // Insert starts from the defaults.
    const SalesDocumentInput fresh;
    EXPECT_TRUE(fresh.Firma);
    EXPECT_FALSE(fresh.EXPORT);
    EXPECT_EQ(fresh.DoKol, 7);
    EXPECT_EQ(fresh.ZAPLAT_SPO, QStringLiteral("gotówka"));
}

TEST(PurchaseDocumentInputTest, TheBaseIsNetExceptForRowsServingOnlyExemptSales)
{
    PurchaseDocumentInput in = hundredAt22();
    // OP is set by default for the 22% row and the chosen column starts at 14. The base below is
    // therefore the net.
    EXPECT_TRUE(in.OP[Row22]);
    EXPECT_EQ(in.DoKol, 14);
    recomputePurchase(in, true);
    EXPECT_EQ(in.columns.Kol14, zl("100"));
    EXPECT_EQ(in.KolNie, Money());
    // A true call sets the paid amount to the gross, 100 + 22 = 122.
    EXPECT_EQ(in.ZAPLAT_WAR, zl("122"));

    in.OP[Row22] = false;
    in.ZW[Row22] = true;
    recomputePurchase(in, true);
    // With only ZW set, the VAT is not deductible, so the base becomes the gross: 100 + 22 = 122.
    EXPECT_EQ(in.columns.Kol14, zl("122"));

    in.OP[Row22] = true; // OP and ZW: the VAT is deductible
    recomputePurchase(in, true);
    EXPECT_EQ(in.columns.Kol14, zl("100"));

    // Typing into another column leaves the rest in the chosen one.
    in.columns.Kol10 = zl("30");
    recomputePurchase(in, true);
    // 30 typed into column 10 leaves 100 − 30 = 70 for the chosen column 14, so nothing remains
    // unbooked.
    EXPECT_EQ(in.columns.Kol14, zl("70"));
    EXPECT_EQ(in.KolNie, Money());

    // A 0% row booked to column 10; its OP/ZW flags do not exist and do not count.
    PurchaseDocumentInput zero;
    zero.DoKol = 10;
    zero.amounts.net[Row00] = zl("100");
    zero.ZW[Row00] = true;
    zero.OP[Row00] = false;
    recomputePurchase(zero, true);
    EXPECT_EQ(zero.columns.Kol10, zl("100"));

    // Not booked: the columns stay as they are.
    PurchaseDocumentInput none = hundredAt22();
    none.DoKol = 0;
    none.columns.Kol16 = zl("40");
    // With no column chosen, the 40 typed into column 16 stays. KolNie shows the rest of the net
    // base: 100 − 40 = 60.
    recomputePurchase(none, false);
    EXPECT_EQ(none.columns.Kol16, zl("40"));
    EXPECT_EQ(none.KolNie, zl("60"));
}

TEST(PurchaseDocumentInputTest, ModifyFillsTheEditorFromTheStoredDocument)
{
    store::Record doc(store::findTable(PurchaseTable));
    doc.setDate(QStringLiteral("DataKsieg"), QDate(2026, 5, 6));
    doc.setDate(QStringLiteral("DataWyst"), QDate(2026, 5, 1));
    doc.setDate(QStringLiteral("ZAPLAT_TER"), QDate(2026, 5, 31));
    doc.setMoney(QStringLiteral("WART22"), zl("100"));
    doc.setMoney(QStringLiteral("VAT22"), zl("22"));
    doc.setBoolean(QStringLiteral("ZW22"), true);
    doc.setBoolean(QStringLiteral("ST00"), true);
    doc.setMoney(QStringLiteral("TOWARY"), zl("100"));
    // The second argument of purchaseInputOf becomes DoKol, as the check below shows.
    const PurchaseDocumentInput in = purchaseInputOf(doc, 16);
    // day is taken from the receipt date DataKsieg, 6. paymentDays counts from DataWyst: from 1
    // May to 31 May is 30 days.
    EXPECT_EQ(in.day, 6);
    EXPECT_EQ(in.paymentDays, 30);
    EXPECT_EQ(in.DoKol, 16);
    // OP22 was not stored, so it reads as false, unlike the default of a fresh input. ZW22 and
    // ST00 read back as set.
    EXPECT_FALSE(in.OP[Row22]);
    EXPECT_TRUE(in.ZW[Row22]);
    EXPECT_TRUE(in.ST[Row00]);
    // TOWARY is read back as column 10. With ZW alone on the 22% row, the base is 122, so 122 −
    // 100 = 22 remains for KolNie.
    EXPECT_EQ(in.columns.Kol10, zl("100"));
    EXPECT_EQ(in.KolNie, zl("22")); // the base is the gross 122.00

    const PurchaseDocumentInput fresh;
    // A fresh purchase input has OP set for the 22%, 7%, A, B and ZC rows, and has every ZW and ST
    // flag cleared.
    for (int row : {Row22, Row07, RowA, RowB, RowZC})
        EXPECT_TRUE(fresh.OP[row]) << row;
    EXPECT_EQ(fresh.ZW, (std::array<bool, VatRowCount>{}));
    EXPECT_EQ(fresh.ST, (std::array<bool, VatRowCount>{}));
}
