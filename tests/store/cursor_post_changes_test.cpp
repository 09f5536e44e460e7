// Posting a change writes the fields the change touched: every kind of change reaches the table,
// and a field left alone keeps what another cursor wrote meanwhile.

#include "store_fixture.h"
#include "support/qt_printers.h"
#include "support/in_unit.h"

#include <gtest/gtest.h>

TEST(CursorPostChanges, EveryKindOfChangeIsWrittenAndUntouchedFieldsAreLeftAlone)
{
    StoreFixture store;
    auto mine = store.open(QStringLiteral("oper"));
    mine->append();
    mine->buffer().setDate(QStringLiteral("DataKsieg"), QDate(2026, 3, 1));
    mine->buffer().setText(QStringLiteral("NUMER_DOK"), QStringLiteral("A"));
    mine->buffer().setText(QStringLiteral("UWAGI"), QStringLiteral("uwagi"));
    mine->buffer().setMoney(QStringLiteral("TOWARY"), Money::fromZloty(5));
    inUnit(*mine, [&] { mine->post(); });

    mine->edit();
    auto other = store.open(QStringLiteral("oper"));
    other->edit();
    other->buffer().setText(QStringLiteral("TRESC"), QStringLiteral("z innego okna"));
    inUnit(*other, [&] { other->post(); });

    // A value to null, null to a value, a changed amount, a text only in letter case, one unchanged.
    mine->buffer().setNull(QStringLiteral("UWAGI"));
    mine->buffer().setDate(QStringLiteral("DataDok"), QDate(2026, 2, 27));
    mine->buffer().setMoney(QStringLiteral("TOWARY"), Money::fromZloty(6));
    mine->buffer().setText(QStringLiteral("NUMER_DOK"), QStringLiteral("a"));
    mine->buffer().setDate(QStringLiteral("DataKsieg"), QDate(2026, 3, 1));
    inUnit(*mine, [&] { mine->post(); });

    auto check = store.open(QStringLiteral("oper"));
    const store::Record r = check->record();
    EXPECT_TRUE(r.text(QStringLiteral("UWAGI")).isEmpty());
    EXPECT_EQ(r.date(QStringLiteral("DataDok")), QDate(2026, 2, 27));
    EXPECT_EQ(r.money(QStringLiteral("TOWARY")).units(), Money::fromZloty(6).units());
    EXPECT_EQ(r.text(QStringLiteral("NUMER_DOK")), QStringLiteral("a"));
    EXPECT_EQ(r.date(QStringLiteral("DataKsieg")), QDate(2026, 3, 1));
    EXPECT_EQ(r.text(QStringLiteral("TRESC")), QStringLiteral("z innego okna"));

    // A post that changes nothing leaves the record as it is.
    mine->edit();
    inUnit(*mine, [&] { mine->post(); });
    EXPECT_EQ(store.open(QStringLiteral("oper"))->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("a"));
}
