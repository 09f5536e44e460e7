// The invoice list's reading: the search of each of its five orders seeks the nearest key in that
// order's index (the last invoice when every key precedes the value), and the payer's or buyer's
// contractor is the catalogue's only when the symbol names one exactly.

#include "invoices/invoice_list.h"
#include "invoices/invoice_list_fixture.h"

using namespace invoices;

namespace {

class InvoiceListReading : public InvoiceListTest {
protected:
    void SetUp() override
    {
        InvoiceListTest::SetUp();
        storeInvoice({QStringLiteral("A"), 1, QDate(2026, 3, 5), QDate(2026, 3, 1), QStringLiteral("KOWAL"),
                      QStringLiteral("NOWAK")});
        storeInvoice({QStringLiteral("A"), 2, QDate(2026, 3, 10), QDate(2026, 3, 12), QStringLiteral("ZIELIN"),
                      QStringLiteral("KOWAL")});
        storeInvoice({QStringLiteral("B"), 1, QDate(2026, 2, 20), QDate(2026, 3, 20), QStringLiteral("ADAM"),
                      QStringLiteral("ZIELIN")});
        storeInvoice({QString(), 5, QDate(2026, 3, 7), QDate(2026, 2, 1), QStringLiteral("BORUC"),
                      QStringLiteral("BORUC")});
    }

    static QString named(const std::optional<store::Record>& r)
    {
        if (!r)
            return QStringLiteral("none");
        const InvoiceNumber n = invoiceKeyOf(*r);
        return n.series + QLatin1Char('/') + QString::number(n.number);
    }
};

TEST_F(InvoiceListReading, EachOrderSearchesTheNearestKeyOfItsIndex)
{
    struct Case {
        int order;
        QVariant value; // a series and number as "A/2", a date, or a symbol
        const char* found;
    };
    const Case cases[] = {
        {0, QStringLiteral("A/2"), "A/2"},
        {0, QStringLiteral("A/3"), "B/1"},    // the next key: the next series
        {0, QStringLiteral("/0"), "/5"},      // the empty series comes first
        {0, QStringLiteral("Z/1"), "B/1"},    // past the end: the last invoice
        {1, QDate(2026, 3, 6), "/5"},
        {1, QDate(2026, 1, 1), "B/1"},
        {1, QDate(2026, 12, 31), "A/2"},
        {2, QDate(2026, 3, 2), "A/2"},        // by the sale date, not the issue date
        {2, QDate(2026, 1, 1), "/5"},
        {3, QStringLiteral("K"), "A/1"},
        {3, QStringLiteral("ZZ"), "A/2"},
        {4, QStringLiteral("K"), "A/2"},      // the payer KOWAL, not the buyer
        {4, QStringLiteral("nowak"), "A/1"},  // the symbol orders ignore letter case
    };
    InvoiceListView view(program);
    for (const Case& c : cases) {
        view.setOrder(c.order);
        std::optional<store::Record> found;
        switch (view.searchField()) {
        case InvoiceSearchField::Number: {
            const QString text = c.value.toString();
            found = view.searchNumber({text.section(QLatin1Char('/'), 0, 0), text.section(QLatin1Char('/'), 1).toInt()});
            break;
        }
        case InvoiceSearchField::Date: found = view.searchDate(c.value.toDate()); break;
        case InvoiceSearchField::Symbol: found = view.searchSymbol(c.value.toString()); break;
        }
        EXPECT_EQ(named(found), QString::fromLatin1(c.found)) << invoiceOrders()[size_t(c.order)].item.toStdString()
                                                               << " " << c.value.toString().toStdString();
        // The view stands where the search found.
        EXPECT_EQ(named(view.cursor().record()), QString::fromLatin1(c.found));
    }
}

TEST_F(InvoiceListReading, TheOrdersListTheInvoicesByTheirIndex)
{
    InvoiceListView view(program);
    const auto listed = [&](int order) {
        view.setOrder(order);
        QStringList names;
        for (view.cursor().first(); !view.cursor().eof(); view.cursor().next())
            names << named(view.cursor().record());
        return names.join(QLatin1Char(' '));
    };
    EXPECT_EQ(listed(0), QStringLiteral("/5 A/1 A/2 B/1"));
    EXPECT_EQ(listed(1), QStringLiteral("B/1 A/1 /5 A/2"));
    EXPECT_EQ(listed(2), QStringLiteral("/5 A/1 A/2 B/1"));
    EXPECT_EQ(listed(3), QStringLiteral("B/1 /5 A/1 A/2"));
    EXPECT_EQ(listed(4), QStringLiteral("/5 A/2 A/1 B/1"));
    EXPECT_EQ(view.cursor().indexName(), QStringLiteral("ixPla"));
    // The headers come with their calculated fields.
    view.cursor().first();
    EXPECT_TRUE(view.cursor().record().value(QStringLiteral("BDoZap")).isValid());
}

TEST_F(InvoiceListReading, AContractorIsTheCataloguesOnlyForASymbolItHasExactly)
{
    addContractor(QStringLiteral("NOWAK"), QStringLiteral("Jan Nowak"));
    const std::optional<store::Record> found = invoiceContractor(program, QStringLiteral("NOWAK"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->text(QStringLiteral("NAZOD")), QStringLiteral("Jan Nowak"));
    EXPECT_FALSE(invoiceContractor(program, QStringLiteral("NOWA")).has_value());
    EXPECT_FALSE(invoiceContractor(program, QStringLiteral("nowak")).has_value());
    EXPECT_FALSE(invoiceContractor(program, QStringLiteral("  ")).has_value());
}

} // namespace
