// Reading a stored invoice: its items in the order they were first added, its terms by due date,
// method and moment, nothing of another invoice; and items written back from the editor keep
// their order and figures.

#include "invoice_fixture.h"
#include "invoices/invoice_details.h"
#include "support/in_unit.h"

using namespace invoices;

namespace {

// The issue day of every stored invoice here.
const QDate Issued(2026, 3, 5);

// 10:minute on the issue day; the smaller the minute, the earlier the item counts as added.
QDateTime at(int minute)
{
    return QDateTime(Issued, QTime(10, minute));
}

} // namespace

class InvoiceDetailsTest : public InvoiceTest {
protected:
    // Two invoices of series A, so reading one must leave out the other's rows.
    const InvoiceNumber A1{QStringLiteral("A"), 1};
    const InvoiceNumber A2{QStringLiteral("A"), 2};

    // ComputeItemValues fills the item's values from price, quantity and rate before the record is
    // stored.
    void appendItem(const InvoiceNumber& n, const char* name, int minute, const char* price, int quantity)
    {
        InvoiceItem item;
        item.BNAZ = QString::fromLatin1(name);
        item.BCES = zl(price);
        item.BIL = Quantity::whole(quantity);
        item.BPODATEK = QStringLiteral("22");
        item.BTIME = at(minute);
        item.BDATAP = Issued;
        ComputeItemValues(item);
        append(InvoiceItemTable, itemRecord(item, n));
    }

    // Every term is worth 1 zł; only due date, method and moment vary.
    void appendTerm(const InvoiceNumber& n, const QDate& due, const char* method, int minute)
    {
        PaymentTerm t;
        t.DatPlat = due;
        t.Zaplat = QString::fromUtf8(method);
        t.WarPlat = zl("1");
        t.BTime = at(minute);
        append(PaymentTermTable, termRecord(t, n));
    }

    QStringList names(const std::vector<store::Record>& items)
    {
        QStringList all;
        for (const store::Record& r : items)
            all << r.text(QStringLiteral("BNAZ"));
        return all;
    }
};

TEST_F(InvoiceDetailsTest, ItemsComeInTheOrderTheyWereFirstAddedAndTermsByDueDate)
{
    storeHeader(A1.series, A1.number);
    storeHeader(A2.series, A2.number);
    // Appended out of order and with A2's item in between, so both ordering by moment and keeping
    // to one invoice show.
    appendItem(A1, "third", 2, "3.00", 1);
    appendItem(A2, "other", 0, "9.00", 1);
    appendItem(A1, "first", 0, "1.00", 1);
    appendItem(A1, "second", 1, "2.00", 2);
    appendTerm(A1, QDate(2026, 4, 1), "przelew", 1);
    appendTerm(A1, QDate(2026, 3, 20), "gotówka", 2);
    appendTerm(A1, QDate(2026, 3, 20), "czek", 3);
    appendTerm(A2, QDate(2026, 3, 1), "czek", 0);

    EXPECT_EQ(names(readInvoiceItems(program, A1)), (QStringList{"first", "second", "third"}));
    QStringList methods;
    for (const store::Record& t : readPaymentTerms(program, A1))
        methods << t.text(QStringLiteral("BZAPLAT"));
    // The two terms due on 20 March come by method, czek before gotówka, though czek was added
    // later; przelew, due in April, comes last.
    EXPECT_EQ(methods, (QStringList{"czek", "gotówka", "przelew"}));

    const std::optional<InvoiceDraft> draft = storedInvoiceDraft(program, A1, {});
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(draft->mode(), EditorMode::Modify);
    ASSERT_EQ(draft->items().size(), 3u);
    EXPECT_EQ(draft->grossTotal(), zl("9.76")); // 8.00 net + 1.76 VAT
    // Three terms of 1 zł each.
    EXPECT_EQ(draft->sumOfTerms(), zl("3"));
    // No header B/1 is stored, so there is no draft.
    EXPECT_FALSE(storedInvoiceDraft(program, {QStringLiteral("B"), 1}, {}).has_value());
}

TEST_F(InvoiceDetailsTest, ItemsWrittenBackFromTheEditorKeepTheirOrderAndFigures)
{
    storeHeader(A1.series, A1.number);
    appendItem(A1, "second", 5, "2.00", 2);
    appendItem(A1, "first", 1, "1.00", 1);
    // The draft lists "first" (10:01) before "second" (10:05), so index 0 is "first".
    InvoiceDraft draft = *storedInvoiceDraft(program, A1, {});
    InvoiceItem changed = draft.items()[0];
    changed.BIL = Quantity::fromUnits(15000); // 1.5
    // The change keeps the item's moment but gives it the next day's date.
    draft.changeItem(0, changed, Issued.addDays(1));
    // A copy of "second" added at 10:30, after both.
    draft.addItem(draft.items()[1], at(30), Issued.addDays(1));

    // As a save writes them: the old items go, the editor's are written anew.
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, InvoiceItemTable);
        // Each remove leaves the cursor on the next record, so the loop needs no step and stops
        // once the table is empty.
        for (cursor->first(); !cursor->eof();)
            inUnit(*cursor, [&] { cursor->remove(); });
    }
    for (const InvoiceItem& item : draft.items())
        append(InvoiceItemTable, itemRecord(item, A1));

    const std::vector<store::Record> stored = readInvoiceItems(program, A1);
    // "first" (10:01), "second" (10:05), then the copy (10:30).
    EXPECT_EQ(names(stored), (QStringList{"first", "second", "second"}));
    const InvoiceItem back = itemFromRecord(stored[0]);
    EXPECT_EQ(back.BIL, Quantity::fromUnits(15000));
    // 1.5 × 1.00 = 1.50 net; 22 % of that is 0.33.
    EXPECT_EQ(back.BWARTP, zl("1.50"));
    EXPECT_EQ(back.BWARTPVAT, zl("0.33"));
    // The moment kept through changeItem.
    EXPECT_EQ(back.BTIME, at(1));
    EXPECT_EQ(back.BDATAP, Issued.addDays(1));
}
