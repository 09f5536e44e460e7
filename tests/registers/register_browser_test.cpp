// What the register browsers show: the month filter on the issue date of a sale and the receipt
// date of a purchase, the twelve sort orders with their search, and which typed event codes the
// register editors take without opening the catalogue.

#include "ledger/business_events.h"
#include "ledger/ledger_fixture.h"
#include "registers/register_browser.h"
#include "registers/register_document.h"
#include "registers/register_event.h"
#include "support/in_unit.h"

namespace {

using namespace registers;

// Writes sales and purchase rows straight into the store with addSale and addPurchase, without
// going through the register operations. It then asks RegisterView, registerSortChoices and
// eventTakenAtOnce what a browser shows. A RegisterView is made for one kind and month and changes
// with setMonth and setSortChoice. Its documents() returns records in the chosen order with
// calculated fields such as NieKsieg filled in, and search() lands on the nearest key in that
// order. eventTakenAtOnce accepts a typed code only when it matches an event whose ledger column
// suits the register's kind.
class RegisterBrowserTest : public CompanyTest {
protected:
    // Every sale has 100 in WART22 and 80 in SPRZED_WYR, so its calculated NieKsieg comes to 100 -
    // 80 = 20. The symbol defaults to empty.
    void addSale(const QDate& issued, const QDate& sold, const char* number, const char* symbol = "")
    {
        auto t = program.tables().open(store::Alias::RORODIROFIRMA, SalesTable);
        t->append();
        t->buffer().setDate(QStringLiteral("DataWyst"), issued);
        t->buffer().setDate(QStringLiteral("DataSprzed"), sold);
        t->buffer().setText(QStringLiteral("NUMER_DOK"), QString::fromLatin1(number));
        t->buffer().setText(QStringLiteral("SYMB_REJ"), QString::fromLatin1(symbol));
        t->buffer().setMoney(QStringLiteral("WART22"), zl("100"));
        t->buffer().setMoney(QStringLiteral("SPRZED_WYR"), zl("80"));
        inUnit(*t, [&] { t->post(); });
    }
    // A purchase gets no amounts. Only its dates and number matter to these tests.
    void addPurchase(const QDate& received, const QDate& issued, const char* number)
    {
        auto t = program.tables().open(store::Alias::RORODIROFIRMA, PurchaseTable);
        t->append();
        t->buffer().setDate(QStringLiteral("DataKsieg"), received);
        t->buffer().setDate(QStringLiteral("DataWyst"), issued);
        t->buffer().setText(QStringLiteral("NUMER_DOK"), QString::fromLatin1(number));
        inUnit(*t, [&] { t->post(); });
    }
    // Turns a result into its visible order of document numbers, so one comparison checks both
    // filter and sort.
    static QStringList numbers(const std::vector<store::Record>& documents)
    {
        QStringList list;
        for (const store::Record& d : documents)
            list << d.text(QStringLiteral("NUMER_DOK"));
        return list;
    }
};

TEST_F(RegisterBrowserTest, SortChoicesNameTheRegistersIndexesAndSearchFields)
{
    for (RegisterKind kind : {RegisterKind::Sales, RegisterKind::Purchase}) {
        const auto& choices = registerSortChoices(kind);
        // Both kinds offer twelve choices that share names and search fields. They differ at
        // choice 1 (index ixDataSprzed for sales, ixDataWyst for purchases) and in choice 0's
        // field, which for purchases is DataKsieg. Choice 0 has no index name.
        ASSERT_EQ(choices.size(), 12u);
        EXPECT_EQ(choices[0].item, QStringLiteral("Dzień wystawienia"));
        EXPECT_EQ(choices[0].index, QString());
        EXPECT_EQ(choices[1].item, QStringLiteral("Data sprzedaży"));
        EXPECT_EQ(choices[10].item, QStringLiteral("Źródło"));
        EXPECT_EQ(choices[11].item, QStringLiteral("Symbol rejestru VAT"));
        EXPECT_EQ(choices[11].index, QStringLiteral("ixSymbRej"));
        EXPECT_EQ(choices[8].search, ledger::LedgerSearchField::PaymentMethod);
        EXPECT_EQ(choices[6].search, ledger::LedgerSearchField::Event);
    }
    EXPECT_EQ(registerSortChoices(RegisterKind::Sales)[1].index, QStringLiteral("ixDataSprzed"));
    EXPECT_EQ(registerSortChoices(RegisterKind::Purchase)[1].index, QStringLiteral("ixDataWyst"));
    EXPECT_EQ(registerSortChoices(RegisterKind::Purchase)[0].field, QStringLiteral("DataKsieg"));
}

TEST_F(RegisterBrowserTest, MonthFilterUsesIssueDateForSalesAndReceiptDateForPurchases)
{
    // The dates cross month boundaries on purpose. S-MAR was sold in February and S-APR in March,
    // so only the issue date puts S-MAR, and not S-APR, in March. Z-MAR and Z-APR likewise follow
    // DataKsieg, not DataWyst.
    addSale(QDate(2026, 3, 20), QDate(2026, 2, 28), "S-MAR");
    addSale(QDate(2026, 4, 1), QDate(2026, 3, 31), "S-APR");
    addSale(QDate(2025, 3, 5), QDate(2025, 3, 5), "S-OLD"); // another year
    addPurchase(QDate(2026, 3, 2), QDate(2026, 2, 27), "Z-MAR");
    addPurchase(QDate(2026, 4, 2), QDate(2026, 3, 30), "Z-APR");

    RegisterView sales(program, RegisterKind::Sales, 3);
    EXPECT_EQ(numbers(sales.documents()), QStringList{QStringLiteral("S-MAR")});
    sales.setMonth(0); // the whole table, also other years
    // With no month the default order is by issue date across years, so the 2025 sale comes first.
    EXPECT_EQ(numbers(sales.documents()),
              (QStringList{QStringLiteral("S-OLD"), QStringLiteral("S-MAR"), QStringLiteral("S-APR")}));

    RegisterView purchases(program, RegisterKind::Purchase, 3);
    EXPECT_EQ(numbers(purchases.documents()), QStringList{QStringLiteral("Z-MAR")});
    purchases.setMonth(4);
    EXPECT_EQ(numbers(purchases.documents()), QStringList{QStringLiteral("Z-APR")});
    // The calculated values come with the documents.
    sales.setMonth(3);
    // 100 in WART22 less 80 in SPRZED_WYR gives NieKsieg 20.
    EXPECT_EQ(sales.documents().front().money(QStringLiteral("NieKsieg")), zl("20"));
}

TEST_F(RegisterBrowserTest, SearchGoesToTheNearestKeyInTheChosenOrder)
{
    // Dates, numbers and symbols are in different orders, so each sort choice gives a different
    // sequence.
    addSale(QDate(2026, 3, 1), QDate(2026, 3, 1), "F/3", "B");
    addSale(QDate(2026, 3, 2), QDate(2026, 3, 2), "F/1", "C");
    addSale(QDate(2026, 3, 3), QDate(2026, 3, 3), "F/2", "A");
    RegisterView view(program, RegisterKind::Sales, 3);

    view.setSortChoice(11); // "Symbol rejestru VAT"
    EXPECT_EQ(numbers(view.documents()), (QStringList{QStringLiteral("F/2"), QStringLiteral("F/3"), QStringLiteral("F/1")}));
    EXPECT_EQ(view.search(QStringLiteral("A"))->text(QStringLiteral("NUMER_DOK")), QStringLiteral("F/2"));
    // Search finds the first key not below the text. AB falls after A and before B, so it lands on
    // B.
    EXPECT_EQ(view.search(QStringLiteral("AB"))->text(QStringLiteral("SYMB_REJ")), QStringLiteral("B"));

    view.setSortChoice(2); // "Numer dokumentu": a number that is not there lands on the next one
    // Keys compare as text, so F/15 sorts after F/1 and before F/2, and the search lands on F/2.
    EXPECT_EQ(view.search(QStringLiteral("F/15"))->text(QStringLiteral("NUMER_DOK")), QStringLiteral("F/2"));

    view.setSortChoice(1); // "Data sprzedaży"
    EXPECT_EQ(view.search(QDate(2026, 3, 2))->text(QStringLiteral("NUMER_DOK")), QStringLiteral("F/1"));
}

TEST_F(RegisterBrowserTest, TypedEventCodesAreTakenAtOnceOnlyWithAColumnTheRegisterPostsTo)
{
    // These events have columns 7 and 8 (taken by sales) and 10 and 16 (taken by purchases), plus
    // BEZ with column 0, which only purchases take.
    ledger::BusinessEvents events(program);
    events.add({QStringLiteral("SPRZ"), QStringLiteral("Sprzedaż"), 7});
    events.add({QStringLiteral("USL"), QStringLiteral("Usługi"), 8});
    events.add({QStringLiteral("TOW"), QStringLiteral("Towary"), 10});
    events.add({QStringLiteral("PUSTA"), QStringLiteral("Pusta"), 16});
    events.add({QStringLiteral("BEZ"), QStringLiteral("Bez kolumny"), 0});

    struct Case {
        RegisterKind kind;
        const char* code;
        bool taken;
    };
    const Case cases[] = {
        {RegisterKind::Sales, "SPRZ", true},     {RegisterKind::Sales, "USL", true},
        {RegisterKind::Sales, "TOW", false},     {RegisterKind::Sales, "PUSTA", false},
        {RegisterKind::Sales, "BEZ", false},     {RegisterKind::Sales, "SP", false}, // not the code typed
        {RegisterKind::Purchase, "TOW", true},   {RegisterKind::Purchase, "PUSTA", true},
        {RegisterKind::Purchase, "BEZ", true},   {RegisterKind::Purchase, "SPRZ", false},
        {RegisterKind::Purchase, "USL", false},  {RegisterKind::Purchase, "ZZZ", false},
    };
    for (const Case& c : cases) {
        const auto taken = eventTakenAtOnce(program, c.kind, QString::fromLatin1(c.code));
        // The message names the code and the kind, so a failing case can be told apart.
        EXPECT_EQ(taken.has_value(), c.taken) << c.code << (c.kind == RegisterKind::Sales ? " sales" : " purchase");
        if (taken) {
            EXPECT_EQ(taken->code, QString::fromLatin1(c.code));
        }
    }
    // The event returned carries its column, 10 for TOW.
    EXPECT_EQ(eventTakenAtOnce(program, RegisterKind::Purchase, QStringLiteral("TOW"))->column, 10);
    EXPECT_EQ(eventContext(RegisterKind::Sales), QStringLiteral("RS"));
    EXPECT_EQ(wrongEventColumnMessage(RegisterKind::Purchase),
              QStringLiteral("Niewłaściwa kolumna księgi dla dokumentu z rejestru zakupów"));
}

} // namespace
