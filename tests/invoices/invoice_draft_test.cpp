// The invoice as the editor holds it: the opening values of a new invoice, the totals per rate
// and the header's per-rate columns, the payment terms and the checks of OK.

#include "invoices/invoice_refusal_texts.h"
#include "invoice_fixture.h"
#include "invoices/invoice_draft.h"
#include "invoices/invoice_numbers.h"
#include "shell/input_rules.h"

#include <functional>

using namespace invoices;

namespace {

// A single item with price, rate and whole quantity; its values are left for the draft to compute.
InvoiceItem item(const char* netPrice, const char* rate, int quantity)
{
    InvoiceItem i;
    i.BNAZ = QStringLiteral("Towar");
    i.BCES = zl(netPrice);
    i.BPODATEK = QString::fromLatin1(rate);
    i.BIL = Quantity::whole(quantity);
    return i;
}

// 14 days after Today, 5 March, gives the 19 March due date.
PaymentTerm term(const char* amount)
{
    PaymentTerm t;
    t.Zaplat = QStringLiteral("przelew");
    t.WarPlat = zl(amount);
    t.DatPlat = QDate(2026, 3, 19);
    t.DniPlat = 14;
    return t;
}

const QDate Today(2026, 3, 5);
const QDateTime Now(Today, QTime(10, 0));

} // namespace

class InvoiceDraftTest : public InvoiceTest {
protected:
    // A new invoice numbered 1, dated Today, using the fixture's rate list.
    InvoiceDraft draft(const InvoicingParameters& parameters = {})
    {
        return InvoiceDraft::newInvoice(parameters, 1, Today, rateList());
    }
};

TEST_F(InvoiceDraftTest, ANewInvoiceStartsFromTheInvoicingParameters)
{
    const InvoiceDraft plain = draft();
    EXPECT_EQ(plain.number().series, QString());
    EXPECT_EQ(plain.number().number, 1);
    EXPECT_EQ(plain.header().date(QStringLiteral("BDATA")), Today);
    EXPECT_EQ(plain.header().date(QStringLiteral("BDATAS")), Today);
    EXPECT_EQ(plain.header().text(QStringLiteral("BDOKOL")), QStringLiteral("7"));
    EXPECT_FALSE(plain.header().boolean(QStringLiteral("BZDARZOPISDRUK")));
    EXPECT_TRUE(plain.header().boolean(QStringLiteral("BKSIEGVAT")));
    // By default the paid amount does not follow the gross total.
    EXPECT_FALSE(plain.paidFollowsGross());

    InvoicingParameters p;
    p.Druk = QStringLiteral("DruTak");
    p.VAT = QStringLiteral("VATNie");
    p.Zaplata = QStringLiteral("ZapTak");
    InvoiceDraft d = draft(p);
    EXPECT_TRUE(d.header().boolean(QStringLiteral("BZDARZOPISDRUK")));
    EXPECT_FALSE(d.header().boolean(QStringLiteral("BKSIEGVAT")));
    ASSERT_TRUE(d.paidFollowsGross());
    d.addItem(item("10.00", "22", 3), Now, Today);
    // 3 × 10.00 = 30.00 net plus 22 % makes 36.60, copied into BZAPLAT because payment follows the
    // gross.
    EXPECT_EQ(d.header().money(QStringLiteral("BZAPLAT")), zl("36.60"));
}

TEST_F(InvoiceDraftTest, TotalsPerRateFillTheHeaderColumnsByPosition)
{
    // The four fixed rates, then the fixture's two additional ones: 8,5 spelled as the running
    // locale writes it, and 3.
    ASSERT_EQ(rateList(), (QStringList{"22", "7", "0", "ZW", QLocale().toString(8.5), "3"}));
    InvoiceDraft d = draft();
    d.addItem(item("10.00", "22", 3), Now, Today);  // 30.00 + 6.60
    d.addItem(item("100.00", "7", 1), Now, Today);  // 100.00 + 7.00
    d.addItem(item("5.00", "0", 2), Now, Today);    // 10.00
    d.addItem(item("4.00", "ZW", 1), Now, Today);   // 4.00
    // The rate is taken from the list itself so that it matches the locale's spelling exactly.
    d.addItem(item("20.00", rateList().at(4).toLatin1().constData(), 1), Now, Today); // 20.00 at 0 %
    d.addItem(item("50.00", "3", 2), Now, Today);   // 100.00 + 3.00
    d.addItem(item("1.00", "22", 1), Now, Today);   // 1.00 + 0.22

    const std::vector<RateTotal>& rows = d.rateTotals();
    // One row per rate in the list's order, then RAZEM.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].Bstaw, QStringLiteral("22"));
    // At 22 %: 30 + 1 = 31 net, and 6.60 + 0.22 = 6.82 VAT.
    EXPECT_EQ(rows[0].Bnetto, zl("31"));
    EXPECT_EQ(rows[0].Bvat, zl("6.82"));
    EXPECT_EQ(rows[0].Bbrutto, zl("37.82"));
    EXPECT_EQ(rows[6].Bstaw, QStringLiteral("RAZEM"));
    // Net 31 + 100 + 10 + 4 + 20 + 100 = 265; VAT 6.82 + 7 + 3 = 16.82.
    EXPECT_EQ(rows[6].Bnetto, zl("265"));
    EXPECT_EQ(rows[6].Bvat, zl("16.82"));
    EXPECT_EQ(rows[6].Bbrutto, zl("281.82"));

    const store::Record& h = d.header();
    // The header columns follow list positions: the fifth rate fills BnetA and BvatA, the sixth
    // BnetB and BvatB; 0 and ZW are checked for net only.
    const std::pair<const char*, const char*> columns[] = {
        {"Bnet22", "31"}, {"Bvat22", "6.82"}, {"Bnet7", "100"}, {"Bvat7", "7"},   {"Bnet0", "10"},
        {"BnetZW", "4"},  {"BnetA", "20"},    {"BvatA", "0"},   {"BnetB", "100"}, {"BvatB", "3"},
        {"BWARTnet", "265"}, {"BWARTvat", "16.82"}, {"BWARTbrut", "281.82"}};
    for (const auto& [field, value] : columns)
        EXPECT_EQ(h.money(QString::fromLatin1(field)), zl(value)) << field;
    EXPECT_EQ(d.grossTotal(), zl("281.82"));
}

TEST_F(InvoiceDraftTest, AnItemWhoseRateLeftTheListStaysButCountsInNoTotal)
{
    // An item stored while the second additional rate was 5 %.
    InvoiceItem old = item("10.00", "22", 1);
    ComputeItemValues(old);
    // Its values are those of 5 %: 10.00 net, 0.50 VAT, 10.50 gross, yet 5 is not in the list.
    old.BPODATEK = QStringLiteral("5");
    old.BWARTPVAT = zl("0.50");
    old.BWARTPBRUT = zl("10.50");
    store::Record header(store::findTable(InvoiceTable));
    setInvoiceKey(header, {QStringLiteral("A"), 1});
    // The second item is stored as item() built it, without ComputeItemValues, so it has no
    // values.
    const std::vector<store::Record> items{itemRecord(old, {QStringLiteral("A"), 1}),
                                           itemRecord(item("2.00", "0", 1), {QStringLiteral("A"), 1})};
    InvoiceDraft d = InvoiceDraft::storedInvoice(header, items, {}, {}, rateList());
    ASSERT_EQ(d.items().size(), 2u);
    EXPECT_EQ(d.rateTotals()[6].Bbrutto, Money());   // the "0" item was stored without values
    // The header total is empty too: the 5 % item is left out and the other has no values.
    EXPECT_EQ(d.header().money(QStringLiteral("BWARTnet")), Money());

    d.changeItem(1, d.items()[1], Today); // edited, it gets its values
    EXPECT_EQ(d.rateTotals()[6].Bnetto, zl("2"));
    EXPECT_EQ(d.items()[0].BWARTPBRUT, zl("10.50")); // still there, left out
}

TEST_F(InvoiceDraftTest, ItemsGetDistinctMomentsInTheOrderAdded)
{
    InvoiceDraft d = draft();
    d.addItem(item("1.00", "22", 1), Now, Today);
    d.addItem(item("2.00", "22", 1), Now, Today);
    // Dated a minute earlier, it still gets a moment after the two before it.
    d.addItem(item("3.00", "22", 1), Now.addSecs(-60), Today); // a clock set back
    ASSERT_EQ(d.items().size(), 3u);
    // The two items added at the same Now still get distinct, rising moments.
    EXPECT_LT(d.items()[0].BTIME, d.items()[1].BTIME);
    EXPECT_LT(d.items()[1].BTIME, d.items()[2].BTIME);

    const QDateTime first = d.items()[0].BTIME;
    d.changeItem(0, item("9.00", "7", 2), Today.addDays(1));
    // The change keeps the first item's moment and takes the new date.
    EXPECT_EQ(d.items()[0].BTIME, first);
    EXPECT_EQ(d.items()[0].BDATAP, Today.addDays(1));
    d.removeItem(1);
    // Removing the second item moves the 3.00 item to index 1.
    EXPECT_EQ(d.items()[1].BCES, zl("3.00"));
}

TEST_F(InvoiceDraftTest, TheItemEditorsChecksApply)
{
    InvoiceDraft d = draft();
    InvoiceItem smallest = item("1.00", "22", 1);
    // 100 units is 0.01, the smallest quantity taken: 0.01 × 1.00 = 0.01 net.
    smallest.BIL = Quantity::fromUnits(100);
    d.addItem(smallest, Now, Today);
    EXPECT_EQ(d.items().back().BWARTP, zl("0.01"));

    InvoiceItem tooSmall = smallest;
    // 90 units falls below 0.01 and is refused with the message checked below.
    tooSmall.BIL = Quantity::fromUnits(90);
    try {
        d.addItem(tooSmall, Now, Today);
        ADD_FAILURE() << "0.009 was taken";
    } catch (const shell::InputRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("Ilość musi być większa od 0,01 !!!"));
    }
    // 5 is not in the rate list; a price of 1.005 is refused as well.
    EXPECT_THROW(d.addItem(item("1.00", "5", 1), Now, Today), shell::InputRefusal); // no such rate
    EXPECT_THROW(d.addItem(item("1.005", "22", 1), Now, Today), shell::InputRefusal);
    // The refused items leave the draft with the one item added.
    EXPECT_EQ(d.items().size(), 1u);
}

TEST_F(InvoiceDraftTest, ANewTermStartsWithThePayersHabitsAndWhatIsLeft)
{
    InvoiceDraft d = draft();
    // The payer's habits, offered to each new term.
    d.payerMethod = QStringLiteral("przelew");
    d.payerDays = 14;
    d.addItem(item("10.00", "22", 3), Now, Today);
    d.addTerm(term("10.00"), Now);
    const PaymentTerm next = d.newTerm(Today);
    EXPECT_EQ(next.Zaplat, QStringLiteral("przelew"));
    EXPECT_EQ(next.DniPlat, 14);
    // Today plus the payer's 14 days.
    EXPECT_EQ(next.DatPlat, QDate(2026, 3, 19));
    // 36.60 gross less the 10.00 term leaves 26.60, both offered as the new amount and reported as
    // unassigned.
    EXPECT_EQ(next.WarPlat, zl("26.60"));
    EXPECT_EQ(d.unassigned(), zl("26.60"));
}

TEST_F(InvoiceDraftTest, OkNeedsTermsThatAddUpToTheGrossTotalWithinHalfAGrosz)
{
    InvoiceNumbering numbering(program);
    InvoiceDraft empty = draft();
    EXPECT_TRUE(checkInvoiceOk(empty, numbering).accepted()); // no items, no terms: both 0

    InvoiceItem n = item("0", "22", 1);
    n.BWYLICZ = PriceMode::NetFromGross;
    n.BCDE = zl("12.30");
    InvoiceDraft d = draft();
    d.addItem(n, Now, Today); // gross 12.2976
    // A gross total with no terms at all differs.
    EXPECT_TRUE(checkInvoiceOk(d, numbering).termsDiffer);
    d.addTerm(term("12.29"), Now);
    // 12.29 is 0.0076 short of 12.2976, more than half a grosz.
    EXPECT_TRUE(checkInvoiceOk(d, numbering).termsDiffer);
    d.changeTerm(0, term("12.30"));
    // 12.30 is 0.0024 over, within half a grosz.
    EXPECT_TRUE(checkInvoiceOk(d, numbering).accepted());

    EXPECT_TRUE(paymentTermsMatch(zl("0.0049"), Money()));
    // The bound is exclusive: a difference of exactly 0.0050 fails.
    EXPECT_FALSE(paymentTermsMatch(zl("0.0050"), Money()));
    // Rounded to two decimals, with the whole part padded to seven digits and a minus sign ahead
    // of the padding.
    EXPECT_EQ(paymentCheckText(zl("1234.005")), QStringLiteral("0001234.01"));
    EXPECT_EQ(paymentCheckText(zl("-12.5")), QStringLiteral("-0000012.50"));
}

TEST_F(InvoiceDraftTest, OkOfANewInvoiceChecksItsNumberBeforeTheTerms)
{
    storeHeader(QStringLiteral("A"), 1);
    InvoiceNumbering numbering(program);
    InvoiceDraft d = draft();
    d.header().setText(QStringLiteral("BID"), QStringLiteral("A"));
    d.addItem(item("10.00", "22", 1), Now, Today);
    InvoiceOkCheck check = checkInvoiceOk(d, numbering);
    // A/1 is already stored, and with no term the 12.20 gross is unassigned; the number's message
    // comes first.
    EXPECT_EQ(check.messages(), (QStringList{NumberTakenText, PaymentsDifferText}));

    // Number 0 with a matching 12.20 term leaves only the invalid-number message.
    d.header().setInteger(QStringLiteral("BNRFAK"), 0);
    d.addTerm(term("12.20"), Now);
    check = checkInvoiceOk(d, numbering);
    EXPECT_EQ(check.messages(), QStringList{InvalidNumberText});

    // A stored invoice being changed keeps its number: no number check.
    store::Record header(store::findTable(InvoiceTable));
    setInvoiceKey(header, {QStringLiteral("A"), 1});
    header.setDate(QStringLiteral("BDATA"), Today);
    // No items and no terms, so both totals are zero and the terms match.
    InvoiceDraft stored = InvoiceDraft::storedInvoice(header, {}, {}, {}, rateList());
    EXPECT_TRUE(checkInvoiceOk(stored, numbering).accepted());
    // …and cannot change it, nor its issue date.
    for (const auto& change : std::vector<std::function<void(store::Record&)>>{
             [](store::Record& h) { h.setText(QStringLiteral("BID"), QStringLiteral("B")); },
             [](store::Record& h) { h.setInteger(QStringLiteral("BNRFAK"), 2); },
             [](store::Record& h) { h.setDate(QStringLiteral("BDATA"), Today.addDays(1)); }}) {
        InvoiceDraft changed = stored;
        change(changed.header());
        // A change to the series, the number or the issue date each gives only
        // IdentityChangedText.
        EXPECT_EQ(checkInvoiceOk(changed, numbering).messages(), QStringList{IdentityChangedText});
    }
}

TEST_F(InvoiceDraftTest, TheHeaderInputRules)
{
    InvoiceDraft d = draft();
    store::Record typed = d.header();
    // " ab " is trimmed and put in upper case.
    typed.setText(QStringLiteral("BID"), QStringLiteral(" ab "));
    typed.setText(QStringLiteral("BODB"), QStringLiteral("kowal"));
    const store::Record taken = invoiceHeaderInput(typed);
    EXPECT_EQ(taken.text(QStringLiteral("BID")), QStringLiteral("AB"));
    EXPECT_EQ(taken.text(QStringLiteral("BODB")), QStringLiteral("KOWAL"));

    const std::pair<const char*, const char*> refused[] = {
        {"BID", "ABC"}, {"BDOKOL", "10"}, {"BZDARZ", "rem-k"}, {"BODBADRES", "x"}, {"BFORM", "ABCDEF"}};
    for (const auto& [field, value] : refused) {
        store::Record wrong = d.header();
        QString text = QString::fromLatin1(value);
        // For BODBADRES the test uses 61 characters in place of the listed "x".
        if (QByteArray(field) == "BODBADRES")
            text = QString(61, QLatin1Char('x'));
        wrong.setText(QString::fromLatin1(field), text);
        EXPECT_THROW(invoiceHeaderInput(wrong), shell::InputRefusal) << field;
    }
}
