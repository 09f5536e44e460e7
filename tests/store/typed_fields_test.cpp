// The typed schema: each constant reaches the field the catalogue names, records read and write
// through it in the field's type, a field of another table is refused, and a cursor takes the
// constants for its order and restrictions.

#include "store_fixture.h"

#include "store/record_binding.h"
#include "store/schema_fields.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

#include <gtest/gtest.h>

using store::Cursor;
using store::FieldRef;
using store::FieldType;
using store::Record;

namespace {

// Finds a catalogue table by name and records a test failure when no table has that name.
const store::TableDef& tableOf(const char* name)
{
    const store::TableDef* table = store::findTable(QString::fromLatin1(name));
    EXPECT_NE(table, nullptr) << name;
    return *table;
}

// Parses a money literal and takes the parsed value directly, so it is given only valid amounts
// such as "99.99".
Money zl(const char* text) { return *Money::parse(QString::fromLatin1(text)); }

} // namespace

// Each case checks four things: the constant's table id, that its position equals the catalogue
// index of its own name, that def() points at that very FieldDef, and that its type, width and
// decimals match. In the cases, width is set only for String and Memo fields, 2 decimals for Money
// and 4 for Float.
TEST(TypedFields, ConstantsNameTheCatalogueFieldAtTheirPosition)
{
    struct Case {
        FieldRef field;
        const char* table;
        FieldType type;
        int width;
        int decimals;
    };
    // Fields early, late and numbered in their tables, of every kind of type.
    const Case cases[] = {
        {db::oper::DataKsieg, "oper", FieldType::Date, 0, 0},
        {db::oper::DoKol, "oper", FieldType::SmallInt, 0, 0},
        {db::oper::NUMER_DOK, "oper", FieldType::String, 20, 0},
        {db::oper::ZAPLAT_WAR, "oper", FieldType::Money, 0, 2},
        {db::kontrah::KONTo, "kontrah", FieldType::String, 35, 0},
        {db::spolka::UDZIAL10, "spolka", FieldType::Float, 0, 4},
        {db::spolka::UDZIAL01, "spolka", FieldType::Float, 0, 4},
        {db::fapoz::BNAZ, "fapoz", FieldType::Memo, 255, 0},
        {db::fapoz::BTIME, "fapoz", FieldType::DateTime, 0, 0},
        {db::archiwum::Kopia, "archiwum", FieldType::Blob, 0, 0},
        {db::firma::USkodProw, "firma", FieldType::String, 6, 0},
        {db::ksiegi::NumFir, "ksiegi", FieldType::AutoInc, 0, 0},
    };
    for (const Case& c : cases) {
        const store::TableDef& table = tableOf(c.table);
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(table.name, c.field.qname()).toStdString());
        EXPECT_EQ(c.field.table, table.id);
        EXPECT_EQ(c.field.position, table.fieldIndex(c.field.qname()));
        // Comparing addresses proves that def() gives the catalogue's own entry at that position.
        EXPECT_EQ(&c.field.def(), &table.fields[static_cast<size_t>(c.field.position)]);
        EXPECT_EQ(c.field.type, c.type);
        EXPECT_EQ(c.field.width, c.width);
        EXPECT_EQ(c.field.decimals, c.decimals);
        EXPECT_FALSE(c.field.calculated);
    }
    // The table constant must resolve to the same catalogue object that findTable returns.
    EXPECT_EQ(&db::rejz::table.def(), &tableOf("rejz"));
    // A calculated field is declared with its table and is no stored field.
    EXPECT_TRUE(db::oper::calculated::SUMA_KOSZT.calculated);
    // A calculated field is not among the stored fields, so fieldIndex gives -1, and its position
    // indexes the separate list of calculated fields.
    EXPECT_EQ(tableOf("oper").fieldIndex(QStringLiteral("SUMA_KOSZT")), -1);
    EXPECT_EQ(tableOf("oper").calculatedIndex(QStringLiteral("SUMA_KOSZT")), db::oper::calculated::SUMA_KOSZT.position);
}

TEST(TypedFields, RecordsReadAndWriteEachTypeThroughItsConstant)
{
    // One record is filled through typed constants and then read back both by constant and by
    // name.
    Record entry(&db::oper::table.def());
    entry.set(db::oper::DataKsieg, QDate(2026, 3, 5));
    entry.set(db::oper::NUMER_DOK, QStringLiteral("FV/1\t/2026"));
    entry.set(db::oper::SPRZED_WYR, zl("1234.5678"));
    entry.set(db::oper::DoKol, 8);
    EXPECT_EQ(entry.get(db::oper::DataKsieg), QDate(2026, 3, 5));
    // The tab written above reads back as a space, because NUMER_DOK is a one-line String field.
    EXPECT_EQ(entry.get(db::oper::NUMER_DOK), QStringLiteral("FV/1 /2026")); // as a one-line field keeps it
    EXPECT_EQ(entry.get(db::oper::SPRZED_WYR), zl("1234.5678"));
    EXPECT_EQ(entry.get(db::oper::DoKol), 8);
    // The same values by name: one record, two ways in.
    EXPECT_EQ(entry.money(QStringLiteral("sprzed_wyr")), zl("1234.5678"));
    // Empty fields read as their type's empty value and can be emptied again.
    EXPECT_TRUE(entry.get(db::oper::TOWARY).isZero());
    // Each empty value takes its type's own form: a zero Money, an empty string, and an invalid
    // QDate that also reports null.
    EXPECT_TRUE(entry.get(db::oper::KONTO).isEmpty());
    EXPECT_FALSE(entry.get(db::oper::ZAPLAT_TER).isValid());
    EXPECT_TRUE(entry.isNull(db::oper::ZAPLAT_TER));
    entry.setNull(db::oper::DataKsieg);
    EXPECT_TRUE(entry.isNull(db::oper::DataKsieg));

    Record company(&db::firma::table.def());
    company.set(db::firma::VAT, true);
    EXPECT_TRUE(company.get(db::firma::VAT));
    Record rate(&db::tab_poj::table.def());
    rate.set(db::tab_poj::POJ_900, 0.8358);
    EXPECT_DOUBLE_EQ(rate.get(db::tab_poj::POJ_900), 0.8358);

    // A calculated value is set with setCalculated, and reading it by name returns a QVariant that
    // holds the Money.
    entry.setCalculated(db::oper::calculated::SUMA_PRZYCH, zl("10"));
    EXPECT_EQ(entry.get(db::oper::calculated::SUMA_PRZYCH), zl("10"));
    EXPECT_EQ(entry.value(QStringLiteral("SUMA_PRZYCH")).value<Money>(), zl("10"));
}

TEST(TypedFields, AFieldOfAnotherTableIsRefused)
{
    // The registers share names at other positions: reading one through the other's constant
    // would read the wrong field.
    Record purchase(&db::rejz::table.def());
    // rejz and rejs share field names at different positions, so a rejs constant must be refused
    // on a rejz record. So must a calculated field of oper, and any constant on a Record with no
    // table.
    EXPECT_THROW(purchase.get(db::rejs::DataSprzed), store::StoreError);
    EXPECT_THROW(purchase.set(db::rejs::NUMER_DOK, QStringLiteral("X")), store::StoreError);
    EXPECT_THROW(purchase.get(db::oper::calculated::SUMA_ZAK), store::StoreError);
    EXPECT_THROW(Record().get(db::rejz::NUMER_DOK), store::StoreError);
    EXPECT_NO_THROW(purchase.set(db::rejz::NUMER_DOK, QStringLiteral("X")));
}

// Each bind pairs a struct member with a field constant and returns the binding, so the calls
// chain. write copies every bound member into the record, and read builds a new struct from the
// record's fields.
TEST(TypedFields, ABindingReadsAndWritesAStructMemberByMember)
{
    struct Payment {
        QString method;
        Money amount;
        QDate due;
    };
    const auto binding = store::RecordBinding<Payment>()
                             .bind(&Payment::method, db::oper::ZAPLAT_SPO)
                             .bind(&Payment::amount, db::oper::ZAPLAT_WAR)
                             .bind(&Payment::due, db::oper::ZAPLAT_TER);
    Record entry(&db::oper::table.def());
    binding.write(Payment{QStringLiteral("przelew"), zl("99.99"), QDate(2026, 4, 1)}, entry);
    EXPECT_EQ(entry.text(QStringLiteral("ZAPLAT_SPO")), QStringLiteral("przelew"));
    const Payment back = binding.read(entry);
    EXPECT_EQ(back.method, QStringLiteral("przelew"));
    EXPECT_EQ(back.amount, zl("99.99"));
    EXPECT_EQ(back.due, QDate(2026, 4, 1));
}

class TypedCursorTest : public ::testing::Test, public StoreFixture {};

TEST_F(TypedCursorTest, OrdersAndRestrictsByConstants)
{
    // The cursor is opened with the typed table constant instead of a table name.
    Cursor contractors(db, db::kontrah::table);
    {
        store::UnitOfWork work(*db);
        for (const char* symbol : {"BETA", "ALFA", "GAMMA"}) {
            contractors.append();
            contractors.buffer().set(db::kontrah::SODB, QString::fromLatin1(symbol));
            contractors.buffer().set(db::kontrah::Miejsce, QStringLiteral("Łódź"));
            contractors.post();
        }
        work.commit();
    }
    // The rows were appended as BETA, ALFA, GAMMA, so finding ALFA first proves that the SODB
    // order took effect.
    contractors.setIndexFields({db::kontrah::SODB});
    contractors.first();
    EXPECT_EQ(contractors.record().get(db::kontrah::SODB), QStringLiteral("ALFA"));
    contractors.restrictEqual(db::kontrah::SODB, QStringLiteral("GAMMA"));
    EXPECT_EQ(contractors.recordCount(), 1);
    EXPECT_EQ(contractors.record().get(db::kontrah::SODB), QStringLiteral("GAMMA"));
    contractors.clearRestriction(db::kontrah::SODB);
    EXPECT_EQ(contractors.recordCount(), 3);
    // A restriction through a constant of another table is refused, even though oper also has a
    // field named SODB.
    EXPECT_THROW(contractors.restrictEqual(db::oper::SODB, QStringLiteral("ALFA")), store::StoreError);
}

TEST_F(TypedCursorTest, AWriteOutsideAUnitOfWorkIsRefusedWhileSuchWritesAreRefused)
{
    // The setting is global, and the call returns its previous value. Restore's destructor puts
    // that value back even when an ASSERT ends the test early.
    const bool before = store::refuseWritesOutsideUnits(true);
    struct Restore {
        bool before;
        ~Restore() { store::refuseWritesOutsideUnits(before); }
    } restore{before};
    Cursor events(db, db::zdarzenia::table);
    events.append();
    events.buffer().set(db::zdarzenia::Konto, QStringLiteral("SPR"));
    EXPECT_THROW(events.post(), store::StoreError);
    // cancel discards the append that was refused, so the table stays empty and the cursor is free
    // for the next append.
    events.cancel();
    EXPECT_TRUE(events.isEmpty());
    {
        store::UnitOfWork work(*db);
        events.append();
        events.buffer().set(db::zdarzenia::Konto, QStringLiteral("SPR"));
        events.post();
        work.commit();
    }
    ASSERT_EQ(events.recordCount(), 1);
    // Removing outside a unit is refused just as posting is, and the count stays 1.
    EXPECT_THROW(events.remove(), store::StoreError);
    EXPECT_EQ(events.recordCount(), 1);
}
