// Numbering invoices within a series, the number check of a new invoice, the unique key of the
// header, and the two forms of an invoice's number.

#include "invoices/invoice_refusal_texts.h"
#include "invoice_fixture.h"
#include "invoices/invoice_numbers.h"
#include "store/store_error.h"

using namespace invoices;

// Numbering tests. Headers are written with the base fixture's storeHeader and deleted with
// deleteHeader, and the results are read back through an InvoiceNumbering bound to the same
// program.
class InvoiceNumberingTest : public InvoiceTest {
protected:
    // Built from the base class's program, which is constructed before this member.
    InvoiceNumbering numbering{program};

    // Stores headers 1 through upTo of one series; an upTo of 0 or less stores nothing.
    void storeSeries(const QString& series, int upTo)
    {
        for (int n = 1; n <= upTo; ++n)
            storeHeader(series, n);
    }
};

TEST_F(InvoiceNumberingTest, ProposesOneMoreThanTheHighestNumberOfTheSeries)
{
    const QString A = QStringLiteral("A");
    EXPECT_EQ(numbering.NextInvoiceNumber(A), 1);
    storeSeries(A, 7);
    EXPECT_EQ(numbering.NextInvoiceNumber(A), 8);

    // With 1–7 stored, removing 3 leaves 7 as the highest, so the proposal stays 8.
    deleteHeader(A, 3); // a gap inside the series is not filled
    EXPECT_EQ(numbering.NextInvoiceNumber(A), 8);
    // The proposal is the highest stored number plus one, so dropping 7 leaves 6 as the top and 7
    // is offered again.
    deleteHeader(A, 7); // the highest number is proposed again
    EXPECT_EQ(numbering.NextInvoiceNumber(A), 7);
}

TEST_F(InvoiceNumberingTest, EachSeriesIsNumberedOnItsOwn)
{
    storeSeries(QStringLiteral("A"), 7);
    storeSeries(QString(), 2);
    storeSeries(QStringLiteral("AB"), 4);
    storeHeader(QStringLiteral("B"), 40);
    // Worked: the empty series has 1–2, so 3; "AB" is counted apart from "A" despite the shared
    // prefix, so 5; B has only 40, so 41 regardless of the empty range 1–39; C has nothing, so 1.
    EXPECT_EQ(numbering.NextInvoiceNumber(QString()), 3);
    EXPECT_EQ(numbering.NextInvoiceNumber(QStringLiteral("A")), 8);
    EXPECT_EQ(numbering.NextInvoiceNumber(QStringLiteral("AB")), 5);
    EXPECT_EQ(numbering.NextInvoiceNumber(QStringLiteral("B")), 41);
    EXPECT_EQ(numbering.NextInvoiceNumber(QStringLiteral("C")), 1);
}

TEST_F(InvoiceNumberingTest, ANumberAtTheCeilingIsFollowedOnlyAboveIt)
{
    storeHeader(QStringLiteral("A"), 5);
    // With 5 and NumberCeiling + 3 stored in A, the proposal follows the higher one: NumberCeiling
    // + 4.
    storeHeader(QStringLiteral("A"), NumberCeiling + 3);
    EXPECT_EQ(numbering.NextInvoiceNumber(QStringLiteral("A")), NumberCeiling + 4);
}

TEST_F(InvoiceNumberingTest, TheCheckOfANewNumber)
{
    storeSeries(QStringLiteral("A"), 3);
    EXPECT_EQ(numbering.check({QStringLiteral("A"), 2}), NumberCheck::Taken);
    EXPECT_EQ(numbering.check({QStringLiteral("A"), 4}), NumberCheck::Free);
    EXPECT_EQ(numbering.check({QString(), 2}), NumberCheck::Free);
    // Zero and negative numbers are Invalid whatever is stored, while A/4 and the empty series' 2
    // are Free.
    EXPECT_EQ(numbering.check({QStringLiteral("A"), 0}), NumberCheck::Invalid);
    EXPECT_EQ(numbering.check({QStringLiteral("A"), -5}), NumberCheck::Invalid);
    EXPECT_EQ(InvoiceNumbering::messageOf(NumberCheck::Taken), NumberTakenText);
    EXPECT_EQ(InvoiceNumbering::messageOf(NumberCheck::Invalid), InvalidNumberText);
}

TEST_F(InvoiceNumberingTest, TheHeaderKeyRefusesASecondInvoiceWithTheSameNumber)
{
    storeHeader(QStringLiteral("A"), 1);
    storeHeader(QString(), 1);
    // The second insert of an existing key, in a named series or the empty one, throws StoreError,
    // and the count stays at the two first inserts.
    EXPECT_THROW(storeHeader(QStringLiteral("A"), 1), store::StoreError);
    EXPECT_THROW(storeHeader(QString(), 1), store::StoreError);
    EXPECT_EQ(count(InvoiceTable), 2);
}

TEST(InvoiceNumberForms, TitleTakesTheIssueYearAndTheRegisterNumberTheWorkingYear)
{
    // The title's year comes from the issue date, so 2003-12-30 gives 2003. The register number's
    // year is the passed argument, and an empty series leaves "FV//".
    EXPECT_EQ(invoiceTitle({QString(), 5}, QDate(2004, 6, 1)), QStringLiteral("Faktura VAT nr 5/2004"));
    EXPECT_EQ(salesRegisterNumber({QString(), 5}, 2004), QStringLiteral("FV//5/2004"));
    EXPECT_EQ(invoiceTitle({QStringLiteral("A"), 12}, QDate(2004, 1, 2)), QStringLiteral("Faktura VAT nr A/12/2004"));
    EXPECT_EQ(invoiceTitle({QStringLiteral("A"), 12}, QDate(2003, 12, 30)), QStringLiteral("Faktura VAT nr A/12/2003"));
    EXPECT_EQ(salesRegisterNumber({QStringLiteral("A"), 12}, 2004), QStringLiteral("FV/A/12/2004"));
}
