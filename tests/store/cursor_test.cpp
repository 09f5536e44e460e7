// The table store as the windows use it: order, searching, ranges, filters, master and detail,
// bookmarks and writing.

#include "store_fixture.h"
#include "support/qt_printers.h"

#include "store/store_error.h"
#include "support/in_unit.h"

#include <QFile>

#include <gtest/gtest.h>

using store::Cursor;
using store::Record;

namespace {

QDate d(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// Appends a ledger entry and returns its number.
int addEntry(Cursor& oper, const char* booked, const QString& number, const char* documentDate = nullptr)
{
    oper.append();
    oper.buffer().setDate(QStringLiteral("DataKsieg"), d(booked));
    oper.buffer().setText(QStringLiteral("NUMER_DOK"), number);
    if (documentDate)
        oper.buffer().setDate(QStringLiteral("DataDok"), d(documentDate));
    inUnit(oper, [&] { oper.post(); });
    return oper.record().integer(QStringLiteral("LP"));
}

QStringList walk(Cursor& c, const char* field)
{
    QStringList seen;
    for (c.first(); !c.eof(); c.next())
        seen << c.record().text(QString::fromLatin1(field));
    return seen;
}

QStringList walkBack(Cursor& c, const char* field)
{
    QStringList seen;
    for (c.last(); !c.bof(); c.prior())
        seen << c.record().text(QString::fromLatin1(field));
    return seen;
}

class CursorTest : public ::testing::Test, public StoreFixture {};

} // namespace

TEST_F(CursorTest, PrimaryOrderAndMovingBothWays)
{
    auto oper = open(QStringLiteral("oper"));
    // An empty cursor reports both eof and bof.
    EXPECT_TRUE(oper->isEmpty());
    EXPECT_TRUE(oper->eof());
    EXPECT_TRUE(oper->bof());
    addEntry(*oper, "2003-03-15", QStringLiteral("B"));
    addEntry(*oper, "2003-01-02", QStringLiteral("A"));
    addEntry(*oper, "2003-03-15", QStringLiteral("C"));
    // B and C share a booking date and keep the order in which they were entered; A is earlier and
    // comes first.
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(walkBack(*oper, "NUMER_DOK"), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(oper->recordCount(), 3);
    oper->first();
    // bof is true while standing on the first record, and prior() there stays on A instead of
    // leaving the data.
    EXPECT_TRUE(oper->bof());
    oper->prior();
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("A"));
    oper->last();
    // In the same way, eof is true on the last record, and next() there stays on C.
    EXPECT_TRUE(oper->eof());
    oper->next();
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("C"));
}

TEST_F(CursorTest, MovesAcrossManyPages)
{
    auto oper = open(QStringLiteral("oper"));
    // Three hundred entries on one date make the cursor read in many pages.
    for (int i = 0; i < 300; ++i)
        addEntry(*oper, "2003-05-01", QString::number(i).rightJustified(3, QLatin1Char('0')));
    const QStringList forward = walk(*oper, "NUMER_DOK");
    ASSERT_EQ(forward.size(), 300);
    // Numbers are zero-padded to three digits, so string order matches entry order, which alone
    // decides among equal dates.
    EXPECT_TRUE(std::is_sorted(forward.begin(), forward.end()));
    QStringList backward = walkBack(*oper, "NUMER_DOK");
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);
}

TEST_F(CursorTest, ReadingOnInPagesGivesWhatStepsGive)
{
    auto oper = open(QStringLiteral("oper"));
    for (int i = 0; i < 23; ++i)
        addEntry(*oper, "2003-05-01", QString::number(i).rightJustified(3, QLatin1Char('0')));
    // Each read record gets a calculated Numer equal to its NUMER_DOK, which checks that readOn
    // fills calculated fields too.
    oper->setCalcFields([](Record& r) { r.setCalculated(QStringLiteral("Numer"), r.text(QStringLiteral("NUMER_DOK"))); });
    const QStringList expected = walk(*oper, "NUMER_DOK");
    // Pages of the store smaller than, equal to and larger than what is read at a time.
    for (int pageSize : {4, 7, 64}) {
        oper->setPageSize(pageSize);
        oper->first();
        // The list starts with the current record, and readOn appends the records after it.
        std::vector<Record> read{oper->record()};
        std::vector<int> counts;
        while (!oper->eof()) {
            // readOn appends up to 7 records and returns how many it took: 22 records after the
            // first split as 7, 7, 7, 1.
            counts.push_back(oper->readOn(7, read));
            if (!oper->eof()) { // the cursor stands on the last record read
                EXPECT_EQ(oper->record().rowId(), read.back().rowId()) << pageSize;
            }
        }
        // 1 + 7 + 7 + 7 + 1 = 23, the whole table, whatever the store's page size.
        EXPECT_EQ(counts, (std::vector<int>{7, 7, 7, 1})) << pageSize;
        QStringList numbers, calculated;
        for (const Record& r : read) {
            numbers << r.text(QStringLiteral("NUMER_DOK"));
            calculated << r.text(QStringLiteral("Numer"));
        }
        EXPECT_EQ(numbers, expected) << pageSize;
        EXPECT_EQ(calculated, expected) << pageSize;
        // At the end it stays on the last record, as next() leaves it.
        EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("022"));
        // At the end nothing is left to read, so readOn returns 0.
        EXPECT_EQ(oper->readOn(3, read), 0);

        // Reading all starts at the first record wherever the cursor stands, and keeps the range.
        oper->first();
        // Moving off the first record shows that readAll starts from the top, not from the current
        // position.
        oper->next();
        QStringList all;
        for (const Record& r : oper->readAll())
            all << r.text(QStringLiteral("Numer"));
        EXPECT_EQ(all, expected) << pageSize;
        EXPECT_TRUE(oper->eof());
        oper->setIndexFields(QStringLiteral("NUMER_DOK"));
        // The range is inclusive at both ends: "005".."016" is 12 records, expected.mid(5, 12).
        oper->setRange({QStringLiteral("005")}, {QStringLiteral("016")});
        all.clear();
        for (const Record& r : oper->readAll())
            all << r.text(QStringLiteral("NUMER_DOK"));
        EXPECT_EQ(all, expected.mid(5, 12)) << pageSize;
        // A range beyond every key reads nothing.
        oper->setRange({QStringLiteral("100")}, {QStringLiteral("200")});
        EXPECT_TRUE(oper->readAll().empty()) << pageSize;
        // Restores the primary order before the next page size is tried.
        oper->setPrimaryIndex();
    }
}

TEST_F(CursorTest, MonthRangeOnBookingDate)
{
    auto oper = open(QStringLiteral("oper"));
    addEntry(*oper, "2003-02-28", QStringLiteral("feb"));
    addEntry(*oper, "2003-03-01", QStringLiteral("mar1"));
    addEntry(*oper, "2003-03-31", QStringLiteral("mar31"));
    addEntry(*oper, "2004-03-10", QStringLiteral("next year"));
    // Both bounds are inclusive: 03-01 and 03-31 are in, while 02-28 and 2004-03-10 are out.
    oper->setRange({d("2003-03-01")}, {d("2003-03-31")});
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), (QStringList{"mar1", "mar31"}));
    EXPECT_EQ(walkBack(*oper, "NUMER_DOK"), (QStringList{"mar31", "mar1"}));
    EXPECT_EQ(oper->recordCount(), 2);
    // Keys given as text are read as the field's type.
    oper->setRange({QStringLiteral("2003-02-01")}, {QStringLiteral("2003-02-28")});
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), (QStringList{"feb"}));
    oper->cancelRange();
    EXPECT_EQ(oper->recordCount(), 4);
}

TEST_F(CursorTest, SearchOnDocumentNumberIgnoresCaseAndFindsNearest)
{
    auto oper = open(QStringLiteral("oper"));
    addEntry(*oper, "2003-03-01", QStringLiteral("FV/10"));
    addEntry(*oper, "2003-03-02", QStringLiteral("fv/20"));
    addEntry(*oper, "2003-03-03", QStringLiteral("KP/1"));
    oper->setIndex(QStringLiteral("ixNrDok"));
    // The index name resolves to its fields, ending with LP, so equal numbers and dates still have
    // one order.
    EXPECT_EQ(oper->indexFields(), (QStringList{"NUMER_DOK", "DataKsieg", "LP"}));

    // The search ignores letter case, so "FV/20" finds the stored "fv/20".
    ASSERT_TRUE(oper->findKey({QStringLiteral("FV/20")}));
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("fv/20"));

    // A failed search leaves the cursor where it was until asked to go to the nearest key.
    EXPECT_FALSE(oper->findKey({QStringLiteral("FV/15")}));
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("fv/20"));
    oper->first();
    EXPECT_FALSE(oper->findKey({QStringLiteral("fv/15")}));
    oper->gotoNearest();
    // Ignoring case, fv/10 < fv/15 < fv/20, so the nearest key at or after fv/15 is fv/20.
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("fv/20"));

    // "G" falls between the FV numbers and KP/1, so KP/1 is the nearest at or after it.
    oper->findNearest({QStringLiteral("G")});
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("KP/1"));
    oper->findNearest({QStringLiteral("ZZ")});
    // A key past every record leaves the cursor at eof.
    EXPECT_TRUE(oper->eof());

    // An order given by field list uses the index with those leading fields.
    oper->setIndexFields(QStringLiteral("numer_dok"));
    EXPECT_EQ(oper->indexName(), QStringLiteral("ixNrDok"));
    EXPECT_TRUE(oper->findKey({QStringLiteral("kp/1")}));
}

TEST_F(CursorTest, PolishOrderIgnoringLetterCase)
{
    auto kontrah = open(QStringLiteral("kontrah"));
    for (const char* name : {"Malbork", "łódź", "Lublin", "Lodz", "ŁÓDŹ", "Zakopane", "Łańcut"}) {
        kontrah->append();
        kontrah->buffer().setText(QStringLiteral("NAZOD"), QString::fromUtf8(name));
        inUnit(*kontrah, [&] { kontrah->post(); });
    }
    kontrah->setIndex(QStringLiteral("ixNazwa"));
    QStringList names = walk(*kontrah, "NAZOD");
    // "łódź" and "ŁÓDŹ" are equal and keep their order of entry.
    EXPECT_EQ(names, (QStringList{"Lodz", "Lublin", "Łańcut", "łódź", "ŁÓDŹ", "Malbork", "Zakopane"}));
    ASSERT_TRUE(kontrah->findKey({QStringLiteral("ŁÓDŹ")}));
    // The search lands on the first of the equal keys, the lower case one entered first.
    EXPECT_EQ(kontrah->record().text(QStringLiteral("NAZOD")), QStringLiteral("łódź"));
    ASSERT_TRUE(kontrah->findKey({QStringLiteral("lodz")}));
    // Diacritics count, so "lodz" finds "Lodz" and not the "łódź" entries.
    EXPECT_EQ(kontrah->record().text(QStringLiteral("NAZOD")), QStringLiteral("Lodz"));
}

TEST_F(CursorTest, EmptyDatesComeFirstAndStillPage)
{
    auto oper = open(QStringLiteral("oper"));
    addEntry(*oper, "2003-01-05", QStringLiteral("dated b"), "2003-01-04");
    addEntry(*oper, "2003-01-05", QStringLiteral("undated 1"));
    addEntry(*oper, "2003-01-06", QStringLiteral("dated a"), "2003-01-01");
    addEntry(*oper, "2003-01-07", QStringLiteral("undated 2"));
    // In ixDataDok order empty document dates come first, in entry order, then dated a (01-01) and
    // dated b (01-04).
    oper->setIndex(QStringLiteral("ixDataDok"));
    const QStringList forward{"undated 1", "undated 2", "dated a", "dated b"};
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), forward);
    EXPECT_EQ(walkBack(*oper, "NUMER_DOK"), (QStringList{"dated b", "dated a", "undated 2", "undated 1"}));
    // A null key finds the first empty date.
    EXPECT_TRUE(oper->findKey({QVariant()}));
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("undated 1"));
    // dated a (01-01) is before 01-02, so the nearest at or after it is dated b (01-04).
    oper->findNearest({d("2003-01-02")});
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("dated b"));
    // A range from empty to empty holds only the empty dates.
    oper->setRange({QVariant()}, {QVariant()});
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), (QStringList{"undated 1", "undated 2"}));
    EXPECT_EQ(oper->recordCount(), 2);
}

// A range that fixes the leading field leaves the next one unbounded: its empty and dated values
// are read together, in order, page by page (one record a page, so every step seeks from the
// last record), and a bound on it still leaves the empty ones out or in as it should.
TEST_F(CursorTest, EmptyValuesUnderAFixedLeadingFieldKeepTheirPlace)
{
    auto oper = open(QStringLiteral("oper"));
    const struct {
        const char* account;
        const char* number;
        const char* documentDate;
    } entries[] = {{"B", "b dated 2", "2003-01-09"}, {"A", "a other", "2003-01-01"}, {"B", "b undated 1", nullptr},
                   {"B", "b dated 1", "2003-01-02"}, {"C", "c other", nullptr},       {"B", "b undated 2", nullptr}};
    for (const auto& e : entries) {
        oper->append();
        oper->buffer().setText(QStringLiteral("KONTO"), QString::fromLatin1(e.account));
        oper->buffer().setDate(QStringLiteral("DataKsieg"), d("2003-01-05"));
        oper->buffer().setText(QStringLiteral("NUMER_DOK"), QString::fromLatin1(e.number));
        if (e.documentDate)
            oper->buffer().setDate(QStringLiteral("DataDok"), d(e.documentDate));
        inUnit(*oper, [&] { oper->post(); });
    }
    // One record per page makes every step seek again from the last record read.
    oper->setPageSize(1);
    // Semicolons separate the fields; KONTO leads and DataDok follows.
    oper->setIndexFields(QStringLiteral("KONTO;DataDok"));
    // Only KONTO is fixed to B; DataDok is left unbounded, so its empty and dated values are read
    // together.
    oper->setRange({QStringLiteral("B")}, {QStringLiteral("B")});
    const QStringList forward{"b undated 1", "b undated 2", "b dated 1", "b dated 2"};
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), forward);
    EXPECT_EQ(walkBack(*oper, "NUMER_DOK"), (QStringList{"b dated 2", "b dated 1", "b undated 2", "b undated 1"}));
    EXPECT_EQ(oper->recordCount(), 4);
    EXPECT_FALSE(oper->isEmpty());
    EXPECT_TRUE(oper->findKey({QStringLiteral("B"), d("2003-01-09")}));
    // prior() from the found b dated 2 goes to b dated 1 within the range.
    oper->prior();
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("b dated 1"));

    // An upper bound of 01-05 on DataDok keeps the empty dates and b dated 1 (01-02) and drops b
    // dated 2 (01-09).
    oper->setRange({QStringLiteral("B")}, {QStringLiteral("B"), d("2003-01-05")});
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), (QStringList{"b undated 1", "b undated 2", "b dated 1"}));
    // A lower bound of 01-01 drops the empty dates and keeps both dated entries.
    oper->setRange({QStringLiteral("B"), d("2003-01-01")}, {QStringLiteral("B")});
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), (QStringList{"b dated 1", "b dated 2"}));
    EXPECT_EQ(oper->recordCount(), 2);
}

TEST_F(CursorTest, FilterHidesRecordsAndCounts)
{
    auto oper = open(QStringLiteral("oper"));
    for (int i = 1; i <= 150; ++i)
        addEntry(*oper, "2003-04-01", QString::number(i));
    // The filter keeps numbers that are multiples of 50: 50, 100 and 150 out of 150.
    oper->setFilter([](const Record& r) { return r.text(QStringLiteral("NUMER_DOK")).toInt() % 50 == 0; });
    // The filter takes effect only once switched on, and recordCount then counts only what passes.
    oper->setFiltered(true);
    EXPECT_EQ(walk(*oper, "NUMER_DOK"), (QStringList{"50", "100", "150"}));
    EXPECT_EQ(walkBack(*oper, "NUMER_DOK"), (QStringList{"150", "100", "50"}));
    EXPECT_EQ(oper->recordCount(), 3);
    oper->setFiltered(false);
    EXPECT_EQ(oper->recordCount(), 150);
}

TEST_F(CursorTest, DetailFollowsItsMaster)
{
    auto owners = open(QStringLiteral("spolka"));
    int numbers[2];
    for (int i = 0; i < 2; ++i) {
        owners->append();
        owners->buffer().setText(QStringLiteral("Nazwisko"), i == 0 ? QStringLiteral("Adamski") : QStringLiteral("Nowak"));
        inUnit(*owners, [&] { owners->post(); });
        numbers[i] = owners->record().integer(QStringLiteral("Lp"));
    }
    auto months = open(QStringLiteral("dane_mc"));
    for (int owner : numbers)
        for (int m = 1; m <= 3; ++m) {
            months->append();
            months->buffer().setInteger(QStringLiteral("LpSpolki"), owner);
            months->buffer().setInteger(QStringLiteral("MC"), m);
            inUnit(*months, [&] { months->post(); });
        }
    // The months are linked to the owner cursor through Lp; the checks below show they follow its
    // LpSpolki.
    months->setMaster(owners.get(), QStringLiteral("Lp"));
    owners->first();
    EXPECT_EQ(months->recordCount(), 3);
    EXPECT_EQ(months->record().integer(QStringLiteral("LpSpolki")), numbers[0]);
    // Moving the master moves the detail onto the second owner's months.
    owners->next();
    EXPECT_EQ(months->record().integer(QStringLiteral("LpSpolki")), numbers[1]);
    EXPECT_EQ(walk(*months, "MC"), (QStringList{"1", "2", "3"}));
    // A new detail record takes the master's link value.
    months->append();
    months->buffer().setInteger(QStringLiteral("MC"), 4);
    inUnit(*months, [&] { months->post(); });
    EXPECT_EQ(months->record().integer(QStringLiteral("LpSpolki")), numbers[1]);
    EXPECT_EQ(months->recordCount(), 4);
    // Back on the first owner, only its three months are counted; the new month belongs to the
    // second.
    owners->prior();
    EXPECT_EQ(months->recordCount(), 3);
}

TEST_F(CursorTest, ChangesAreSeenByEveryCursorAtOnce)
{
    auto writer = open(QStringLiteral("oper"));
    auto reader = open(QStringLiteral("oper"));
    EXPECT_TRUE(reader->eof());
    addEntry(*writer, "2003-06-01", QStringLiteral("first"));
    // The reader sees the writer's new entry without any refresh.
    EXPECT_FALSE(reader->eof());
    EXPECT_EQ(reader->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("first"));
    writer->edit();
    writer->buffer().setText(QStringLiteral("NUMER_DOK"), QStringLiteral("changed"));
    inUnit(*writer, [&] { writer->post(); });
    EXPECT_EQ(reader->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("changed"));
    addEntry(*writer, "2003-06-02", QStringLiteral("second"));
    writer->first();
    // This removes "changed" (06-01), the record the reader stands on.
    inUnit(*writer, [&] { writer->remove(); });
    // The reader's record is gone; it moves on to the one that follows.
    EXPECT_EQ(reader->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("second"));
}

TEST_F(CursorTest, BookmarksReturnToTheRecord)
{
    auto oper = open(QStringLiteral("oper"));
    addEntry(*oper, "2003-01-01", QStringLiteral("a"));
    addEntry(*oper, "2003-01-02", QStringLiteral("b"));
    addEntry(*oper, "2003-01-03", QStringLiteral("c"));
    oper->first();
    oper->next();
    const store::Bookmark mark = oper->bookmark();
    oper->last();
    oper->gotoBookmark(mark);
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("b"));
    oper->next();
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("c"));
    oper->gotoBookmark(mark);
    inUnit(*oper, [&] { oper->remove(); });
    // Removing the bookmarked record makes the bookmark invalid.
    EXPECT_FALSE(oper->bookmarkValid(mark));
    EXPECT_THROW(oper->gotoBookmark(mark), store::StoreError);
    // The failed gotoBookmark throws and leaves the cursor on c, the record after the removed one.
    EXPECT_EQ(oper->record().text(QStringLiteral("NUMER_DOK")), QStringLiteral("c"));
}

TEST_F(CursorTest, TextIsCutToItsWidthAndNumbersAreNeverReused)
{
    auto oper = open(QStringLiteral("oper"));
    // Ł is two bytes in UTF-8, so the 60-character cut is checked in characters, not bytes.
    const QString longName = QString(70, QChar(0x0141)); // 70 × "Ł": characters, not bytes
    oper->append();
    oper->buffer().setDate(QStringLiteral("DataKsieg"), d("2003-01-01"));
    oper->buffer().setText(QStringLiteral("NAZWA"), longName);
    inUnit(*oper, [&] { oper->post(); });
    EXPECT_EQ(oper->record().text(QStringLiteral("NAZWA")), longName.left(60));
    const int first = oper->record().integer(QStringLiteral("LP"));
    const int second = addEntry(*oper, "2003-01-02", QStringLiteral("x"));
    const int third = addEntry(*oper, "2003-01-03", QStringLiteral("y"));
    EXPECT_EQ(second, first + 1);
    oper->last();
    inUnit(*oper, [&] { oper->remove(); });
    oper->last();
    inUnit(*oper, [&] { oper->remove(); });
    // The two highest numbers were removed, but the next entry gets third + 1, so numbers are not
    // given again.
    EXPECT_EQ(addEntry(*oper, "2003-01-04", QStringLiteral("z")), third + 1);
    // An entry number cannot be changed once given.
    oper->edit();
    oper->buffer().setInteger(QStringLiteral("LP"), 1000);
    inUnit(*oper, [&] { oper->post(); });
    // The new LP written into the buffer is ignored on post, and the record keeps its number.
    EXPECT_EQ(oper->record().integer(QStringLiteral("LP")), third + 1);
}

TEST_F(CursorTest, UniqueKeysAreRefusedAndTheEditStays)
{
    auto events = open(QStringLiteral("zdarzenia"));
    events->append();
    events->buffer().setText(QStringLiteral("Konto"), QStringLiteral("100"));
    inUnit(*events, [&] { events->post(); });
    events->append();
    events->buffer().setText(QStringLiteral("Konto"), QStringLiteral("100"));
    // The second "100" breaks a unique key, so post throws.
    EXPECT_THROW(inUnit(*events, [&] { events->post(); }), store::StoreError);
    // After the refused post the cursor stays in Insert with its buffer, so the value can be
    // corrected and posted again.
    EXPECT_EQ(events->state(), Cursor::State::Insert);
    events->buffer().setText(QStringLiteral("Konto"), QStringLiteral("200"));
    inUnit(*events, [&] { events->post(); });
    EXPECT_EQ(events->recordCount(), 2);
}

TEST_F(CursorTest, CalculatedFieldsAreComputedOnEveryRead)
{
    auto oper = open(QStringLiteral("oper"));
    addEntry(*oper, "2003-07-09", QStringLiteral("x"));
    oper->setCalcFields([](Record& r) { r.setCalculated(QStringLiteral("DzienKsieg"), r.date(QStringLiteral("DataKsieg")).day()); });
    oper->first();
    EXPECT_EQ(oper->record().integer(QStringLiteral("DzienKsieg")), 9);
    oper->edit();
    oper->buffer().setDate(QStringLiteral("DataKsieg"), d("2003-07-21"));
    inUnit(*oper, [&] { oper->post(); });
    // Posting the new date recomputes the calculated day from 9 to 21.
    EXPECT_EQ(oper->record().integer(QStringLiteral("DzienKsieg")), 21);
}

TEST_F(CursorTest, CalculatedValuesByPositionAndByNameAreOne)
{
    // The list maps positions to names: 0 is Dzien and 1 is Opis.
    static const store::CalculatedFields list({QStringLiteral("Dzien"), QStringLiteral("Opis")});
    Record r(store::findTable(QStringLiteral("oper")));
    r.setCalculated(QStringLiteral("opis"), QStringLiteral("najpierw po nazwie"));
    r.setCalculated(list, 0, 5);
    // Names match regardless of letter case: "opis" set by name is read back as "OPIS".
    EXPECT_EQ(r.value(QStringLiteral("OPIS")).toString(), QStringLiteral("najpierw po nazwie"));
    EXPECT_EQ(r.integer(QStringLiteral("dzien")), 5);
    // Setting by name writes the same value that position 0 wrote, replacing the 5.
    r.setCalculated(QStringLiteral("Dzien"), 6);
    r.setCalculated(list, 1, QStringLiteral("po miejscu"));
    // A name in neither list can still be set by name.
    r.setCalculated(QStringLiteral("Inne"), true);
    EXPECT_EQ(r.integer(QStringLiteral("Dzien")), 6);
    EXPECT_EQ(r.text(QStringLiteral("Opis")), QStringLiteral("po miejscu"));
    EXPECT_TRUE(r.boolean(QStringLiteral("Inne")));
    // A second list's values go by name beside the first.
    static const store::CalculatedFields other({QStringLiteral("Opis"), QStringLiteral("Suma")});
    r.setCalculated(other, 1, QVariant::fromValue(Money::fromUnits(7)));
    r.setCalculated(other, 0, QStringLiteral("z drugiej"));
    EXPECT_EQ(r.money(QStringLiteral("Suma")), Money::fromUnits(7));
    EXPECT_EQ(r.text(QStringLiteral("Opis")), QStringLiteral("z drugiej"));
    // A stored field keeps its own value under its name.
    r.setMoney(QStringLiteral("TOWARY"), Money::fromUnits(3));
    // The stored field is read by its index in the table, and its value is kept apart from the
    // calculated ones.
    EXPECT_EQ(r.money(r.table().fieldIndex(QStringLiteral("TOWARY"))), Money::fromUnits(3));
    EXPECT_THROW(r.value(QStringLiteral("Brak")), store::StoreError);
    r.clear();
    // clear() drops the calculated values, so Dzien becomes unknown and reading it throws.
    EXPECT_THROW(r.value(QStringLiteral("Dzien")), store::StoreError);
}

TEST_F(CursorTest, BlobsGoToAndFromFiles)
{
    QFile source(folder.file(QStringLiteral("in.bin")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    QByteArray bytes(5000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    source.write(bytes);
    source.close();

    // The archive is a separate database file, created on first use and given the Archive schema.
    auto archiveDb = store::Database::open(folder.file(QStringLiteral("arch.db")), store::Database::Mode::CreateIfMissing);
    archiveDb->ensureSchema(store::Scope::Archive);
    Cursor archive(archiveDb, QStringLiteral("archiwum"));
    archive.append();
    archive.buffer().setValue(QStringLiteral("Czas"), QDateTime(d("2003-01-01"), QTime(12, 0)));
    // The file is loaded into the buffer's Kopia field and reaches the table only when the record
    // is posted.
    archive.loadBlobFromFile(QStringLiteral("Kopia"), source.fileName());
    inUnit(archive, [&] { archive.post(); });
    EXPECT_EQ(archive.blobSize(QStringLiteral("Kopia")), 5000);
    archive.saveBlobToFile(QStringLiteral("Kopia"), folder.file(QStringLiteral("out.bin")));
    QFile out(folder.file(QStringLiteral("out.bin")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), bytes);
    // A destination in a folder that does not exist makes the save throw StoreError.
    EXPECT_THROW(archive.saveBlobToFile(QStringLiteral("Kopia"), folder.file(QStringLiteral("no/such/dir/x"))),
                 store::StoreError);
}

TEST_F(CursorTest, UnknownTablesAndFieldsAreRefused)
{
    EXPECT_THROW(open(QStringLiteral("nosuch")), store::StoreError);
    // A table name given in capitals with a .DB suffix still opens the table oper.
    auto oper = open(QStringLiteral("OPER.DB"));
    EXPECT_EQ(oper->table().name, QStringLiteral("oper"));
    EXPECT_THROW(oper->setIndex(QStringLiteral("ixNothing")), store::StoreError);
    oper->append();
    EXPECT_THROW(oper->buffer().setText(QStringLiteral("NoField"), QStringLiteral("x")), store::StoreError);
    // A double given for SPRZED_WYR is refused with StoreError.
    EXPECT_THROW(oper->buffer().setValue(QStringLiteral("SPRZED_WYR"), 12.5), store::StoreError);
    // A text that cannot be read as a date is refused with StoreError.
    EXPECT_THROW(oper->buffer().setValue(QStringLiteral("DataKsieg"), QStringLiteral("31.02.2003")), store::StoreError);
}
