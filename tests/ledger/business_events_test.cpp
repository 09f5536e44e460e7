// The business-event catalogue: choosing for the ledger and the registers, adding and changing
// with the duplicate-code check, and the statistics.

#include "ledger/business_events.h"
#include "ledger/ledger_columns.h"
#include "ledger_fixture.h"
#include "support/in_unit.h"

namespace {

using namespace ledger;

// Each test starts from an empty catalogue: the nearest-code test finds nothing before it adds
// anything.
class BusinessEventsTest : public CompanyTest {
protected:
    BusinessEvents events{program};

    // Adds an event whose description is "opis " plus the code, and returns the stored record. The
    // choosing test builds the same text to check SelectedEvent::description, so the two must
    // change together.
    store::Record event(const char* code, int column)
    {
        return events.add({QString::fromLatin1(code), QStringLiteral("opis ") + QString::fromLatin1(code), column});
    }
};

} // namespace

TEST_F(BusinessEventsTest, AddingStoresTheColumnInCapitalsAndRefusesATakenCode)
{
    // The code typed as "abc" is stored as "ABC" in Konto, with the column in DoKol. A new event
    // starts with no statistics: WartRok is the empty Money and IlRok is 0.
    const store::Record abc = events.add({QStringLiteral("abc"), QStringLiteral("Opłaty"), 14});
    EXPECT_EQ(abc.text(QStringLiteral("Konto")), QStringLiteral("ABC"));
    EXPECT_EQ(abc.integer(QStringLiteral("DoKol")), 14);
    EXPECT_EQ(abc.money(QStringLiteral("WartRok")), Money());
    EXPECT_EQ(abc.integer(QStringLiteral("IlRok")), 0);

    // Adding "ABC" again must throw a LedgerRefusal with the exact message and the Błąd caption
    // shown to the user. The first add was typed in lower case, so the duplicate check compares
    // against the stored capitals.
    try {
        events.add({QStringLiteral("ABC"), QStringLiteral("inny"), 7});
        FAIL() << "a taken code was accepted";
    } catch (const LedgerRefusal& refusal) {
        EXPECT_EQ(refusal.message(), QStringLiteral("W bazie istnieje już zdarzenie o podanym kodzie. Musisz podać inny"));
        EXPECT_EQ(refusal.caption(), QStringLiteral("Błąd"));
    }
    // An empty description is refused too. The count of one afterwards shows that neither refused
    // add left a record.
    EXPECT_THROW(events.add({QStringLiteral("XYZ"), QString(), 9}), LedgerRefusal);
    EXPECT_EQ(events.list().size(), 1u);
    // find takes the code in capitals, and TRESC keeps the description as typed, case included.
    EXPECT_EQ(events.find(QStringLiteral("ABC"))->text(QStringLiteral("TRESC")), QStringLiteral("Opłaty"));
}

TEST_F(BusinessEventsTest, ChangingKeepsTheStatisticsAndRefusesAnotherEventsCode)
{
    event("SPR", 7);
    event("KOSZT", 14);
    // One update of 100 for month 3 is recorded inside a company unit. This gives SPR Wart03 = 100
    // and Il03 = 1 to carry through the rename below.
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QStringLiteral("SPR"), 3, true, true, zl("100")); });

    // Saving without changing the code is accepted.
    EXPECT_NO_THROW(events.modify(QStringLiteral("SPR"), {QStringLiteral("SPR"), QStringLiteral("Sprzedaż"), 8}));
    // Taking the code KOSZT, which another event holds, is refused. The call above shows that a
    // record keeping its own code passes the duplicate check.
    EXPECT_THROW(events.modify(QStringLiteral("SPR"), {QStringLiteral("KOSZT"), QString(), 7}), LedgerRefusal);

    // The new code "sprz" is stored as SPRZ, and the record keeps Wart03 = 100 and Il03 = 1, so
    // the statistics move with the renamed event. The old code SPR then finds nothing.
    const store::Record renamed = events.modify(QStringLiteral("SPR"), {QStringLiteral("sprz"), QStringLiteral("x"), 7});
    EXPECT_EQ(renamed.text(QStringLiteral("Konto")), QStringLiteral("SPRZ"));
    EXPECT_EQ(renamed.money(QStringLiteral("Wart03")), zl("100"));
    EXPECT_EQ(renamed.integer(QStringLiteral("Il03")), 1);
    EXPECT_FALSE(events.find(QStringLiteral("SPR")));

    // Removing a code that was never added (NIEMA) raises no refusal and leaves KOSZT as the only
    // event.
    events.remove(QStringLiteral("SPRZ"));
    events.remove(QStringLiteral("NIEMA"));
    ASSERT_EQ(events.list().size(), 1u);
    EXPECT_EQ(events.list().front().text(QStringLiteral("Konto")), QStringLiteral("KOSZT"));
}

// Each row gives a code, its column, the register context (RS, RZ or none) and the expected
// refusal. By the table, RS refuses columns 10 and 14, RZ refuses 7 and 8, and the empty context
// accepts the listed columns. REM-K with column 0 reaches the stock-taking refusal under RS
// because column 0 passes the column check.
TEST_F(BusinessEventsTest, ChoosingRefusesWrongColumnsAndStockTakingForTheRegisters)
{
    const char* const sales = "Niewłaściwa kolumna księgi dla dokumentu z rejestru sprzedaży";
    const char* const purchases = "Niewłaściwa kolumna księgi dla dokumentu z rejestru zakupów";
    const char* const stock = "Remanent powinien być wprowadzony bezpośrednio do księgi";
    const struct {
        const char* code;
        int column;
        const char* context;
        const char* refusal; // nullptr: accepted
    } cases[] = {
        {"K14", 14, "RS", sales},     {"K10", 10, "RS", sales},
        {"K16", 16, "RS", nullptr},   {"K0", 0, "RS", nullptr},
        {"K7", 7, "RZ", purchases},   {"K8", 8, "RZ", purchases},
        {"K14", 14, "RZ", nullptr},   {"K7", 7, "", nullptr},
        {"REM-P", 10, "", nullptr},   {"REM-P", 10, "RZ", stock},
        {"REM-P", 10, "RS", sales}, // the column is looked at first
        {"REM-K", 0, "RS", stock},
    };
    // Codes repeat across rows (K14, REM-P), so each event is added only the first time. A
    // repeated row must give the same column, or the stored event would not match it.
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        if (!events.find(code))
            event(c.code, c.column);
        const store::Record e = *events.find(code);
        const QString context = QString::fromLatin1(c.context);
        // A refused row must throw with exactly its message. An accepted row must return the
        // stored code, the column and the "opis " description.
        if (c.refusal) {
            try {
                chooseEvent(e, context);
                ADD_FAILURE() << c.code << " accepted for '" << c.context << "'";
            } catch (const LedgerRefusal& refusal) {
                EXPECT_EQ(refusal.message(), QString::fromUtf8(c.refusal)) << c.code << " " << c.context;
            }
        } else {
            const SelectedEvent chosen = chooseEvent(e, context);
            EXPECT_EQ(chosen.code, code);
            EXPECT_EQ(chosen.column, c.column);
            EXPECT_EQ(chosen.description, QStringLiteral("opis ") + code);
        }
    }
}

TEST_F(BusinessEventsTest, StatisticsMoveByMonthAndIgnoreUnknownCodesAndMonths)
{
    event("SPR", 7);
    // Two month-3 updates add up to 100 + 0.0001 = 100.0001 in Wart03 with Il03 = 2, so the fourth
    // decimal place is kept. The third call, with the first flag false, puts -50 in Wart12. That
    // gives WartRok = 100.0001 - 50 = 50.0001 and IlRok = 3.
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QStringLiteral("SPR"), 3, true, true, zl("100")); });
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QStringLiteral("SPR"), 3, true, true, zl("0.0001")); });
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QStringLiteral("SPR"), 12, false, true, zl("50")); }); // a purchase document
    store::Record spr = *events.find(QStringLiteral("SPR"));
    EXPECT_EQ(spr.money(QStringLiteral("Wart03")), zl("100.0001"));
    EXPECT_EQ(spr.integer(QStringLiteral("Il03")), 2);
    EXPECT_EQ(spr.money(QStringLiteral("Wart12")), zl("-50"));
    EXPECT_EQ(spr.money(QStringLiteral("WartRok")), zl("50.0001"));
    EXPECT_EQ(spr.integer(QStringLiteral("IlRok")), 3);

    // With both flags false, the call takes 100.0001 and one count back off month 3. Wart03
    // returns to zero, Il03 goes from 2 to 1 and IlRok from 3 to 2.
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QStringLiteral("SPR"), 3, false, false, zl("100.0001")); });
    // Month 13, a code differing only in case, an unknown code and an empty code each leave SPR as
    // the previous call left it. None of them creates an event, as the figures and the list size
    // of one below show.
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QStringLiteral("SPR"), 13, true, true, zl("7")); });
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QStringLiteral("spr"), 3, true, true, zl("7")); });   // not exactly the code
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QStringLiteral("NIEMA"), 3, true, true, zl("7")); });
    inCompanyUnit(program, [&] { UpdateEventStatistics(program, QString(), 3, true, true, zl("7")); });
    spr = *events.find(QStringLiteral("SPR"));
    EXPECT_EQ(spr.money(QStringLiteral("Wart03")), Money());
    EXPECT_EQ(spr.integer(QStringLiteral("Il03")), 1);
    EXPECT_EQ(spr.integer(QStringLiteral("IlRok")), 2);
    EXPECT_EQ(events.list().size(), 1u);
}

TEST_F(BusinessEventsTest, NearestCodeIsTheFirstEqualOrFollowing)
{
    // An empty catalogue has no nearest code. With B and D stored, nearest returns the first code
    // equal to or after the key: C gives D, B gives B, and an empty key gives B. Past the last
    // code, Z still gives D, the last one.
    EXPECT_FALSE(events.nearest(QStringLiteral("A")));
    event("B", 0);
    event("D", 0);
    EXPECT_EQ(events.nearest(QStringLiteral("C"))->text(QStringLiteral("Konto")), QStringLiteral("D"));
    EXPECT_EQ(events.nearest(QStringLiteral("B"))->text(QStringLiteral("Konto")), QStringLiteral("B"));
    EXPECT_EQ(events.nearest(QString())->text(QStringLiteral("Konto")), QStringLiteral("B"));
    EXPECT_EQ(events.nearest(QStringLiteral("Z"))->text(QStringLiteral("Konto")), QStringLiteral("D"));
}
