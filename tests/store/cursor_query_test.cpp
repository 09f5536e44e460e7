// The SQL of a cursor's queries, built without a database: the order's columns and collations,
// the restrictions on fields, a range or a master's key fixing leading fields, the two parts on
// the first free order field (its empty values apart), and the seeks that read on from a record.

#include "store/collation.h"
#include "store/cursor_query.h"
#include "support/qt_printers.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using store::CursorQuery;
using Direction = CursorQuery::Direction;
using Anchor = CursorQuery::Anchor;

// Routes: Start, Stop, KM, CEL, DataZal; the primary order Start;Stop;DataZal.
constexpr int Start = 0, Stop = 1, Km = 2, Purpose = 3, Created = 4;

struct Built {
    QString text;
    QVariantList params;
    bool impossible = false;
};

// One read of the query's part, with its first seek from the anchor (none from the start).
Built read(const CursorQuery& query, Direction dir, const Anchor& anchor, int part, int limit,
           const std::optional<QVariantList>& masterKey = std::nullopt, int piece = 0)
{
    const std::vector<CursorQuery::Piece> pieces = query.anchorPieces(dir, anchor);
    CursorQuery::Sql sql(true);
    Built built;
    built.text = query.selectText(sql, dir, anchor, part, pieces.empty() ? nullptr : &pieces[static_cast<size_t>(piece)],
                                  limit, masterKey);
    built.impossible = sql.impossible;
    for (const auto& [type, value] : sql.params)
        built.params << value;
    return built;
}

class CursorQueryTest : public ::testing::Test {
protected:
    CursorQuery query{*store::findTable(QStringLiteral("trasy"))};
    const QString select = QStringLiteral("SELECT rowid,\"Start\",\"Stop\",\"KM\",\"CEL\",\"DataZal\" FROM \"trasy\"");
    const QString collate = QStringLiteral(" COLLATE ") + QLatin1String(store::polishCollationFor(false));
    QString orderBy(const char* direction = "")
    {
        const QString d = QString::fromLatin1(direction);
        return QStringLiteral(" ORDER BY \"Start\"%1%2,\"Stop\"%1%2,\"DataZal\"%2,rowid%2").arg(collate, d);
    }

    void SetUp() override { query.setOrder({Start, Stop, Created}, false, true); }
};

TEST_F(CursorQueryTest, AnUnrestrictedReadTakesTheWholeOrderInOnePart)
{
    const Built forward = read(query, Direction::Forward, Anchor{}, 0, 64);
    EXPECT_EQ(forward.text, select + orderBy() + QStringLiteral(" LIMIT ?1"));
    EXPECT_EQ(forward.params, QVariantList{64});
    EXPECT_FALSE(forward.impossible);
    EXPECT_TRUE(read(query, Direction::Forward, Anchor{}, 1, 64).impossible);

    const Built backward = read(query, Direction::Backward, Anchor{}, 0, 1);
    EXPECT_EQ(backward.text, select + orderBy(" DESC") + QStringLiteral(" LIMIT ?1"));
}

TEST_F(CursorQueryTest, RestrictionsOnFieldsBecomeTermsWithTheirValuesAsParameters)
{
    query.restrictions.push_back({Km, 300, 300, true});
    query.restrictions.push_back({Purpose, QVariant(), QVariant(), true});
    query.restrictions.push_back({Created, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QVariant(), false});
    query.containing = CursorQuery::ContainingRestriction{{Start, Stop}, QStringLiteral("ŁÓDŹ")};
    const Built built = read(query, Direction::Forward, Anchor{}, 0, 10);
    EXPECT_EQ(built.text,
              select
                  + QStringLiteral(" WHERE \"KM\" = ?1 AND \"CEL\" IS NULL AND \"DataZal\" >= ?2"
                                   " AND (instr(%1(\"Start\"), ?3) > 0 OR instr(%1(\"Stop\"), ?3) > 0)")
                        .arg(QLatin1String(store::PolishUpperFunctionName))
                  + orderBy() + QStringLiteral(" LIMIT ?4"));
    EXPECT_EQ(built.params,
              (QVariantList{300, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QStringLiteral("ŁÓDŹ"), 10}));

    // A text is compared byte for byte and in the exact order, so that an index in that order serves it.
    query.restrictions = {{Start, QStringLiteral("Kraków"), QStringLiteral("Kraków"), true}};
    query.containing.reset();
    EXPECT_EQ(read(query, Direction::Forward, Anchor{}, 0, 10).text,
              select + QStringLiteral(" WHERE (\"Start\" = ?1 AND \"Start\" COLLATE %1 = ?1)")
                           .arg(QLatin1String(store::polishCollationFor(false)))
                  + orderBy() + QStringLiteral(" LIMIT ?2"));
}

TEST_F(CursorQueryTest, AMastersKeyFixesTheLeadingFieldsAndABoundedFieldIsReadInTwoParts)
{
    // Nothing bounds the field after the master's: one part reads its empty and other values alike.
    const QVariantList master{QStringLiteral("Kraków")};
    const Built detail = read(query, Direction::Forward, Anchor{}, 0, 64, master);
    EXPECT_EQ(detail.text, select + QStringLiteral(" WHERE \"Start\"%1 = ?1").arg(collate) + orderBy()
                               + QStringLiteral(" LIMIT ?2"));
    EXPECT_EQ(detail.params, (QVariantList{QStringLiteral("Kraków"), 64}));
    EXPECT_TRUE(read(query, Direction::Forward, Anchor{}, 1, 64, master).impossible);

    // A range over the first field compares it with each bound, and bounds it: its empty values
    // (none, from "A" on) and the others are two parts.
    query.rangeStart = QVariantList{QStringLiteral("A")};
    query.rangeEnd = QVariantList{QStringLiteral("K")};
    const Built ranged = read(query, Direction::Forward, Anchor{}, 1, 5);
    const QString from = QStringLiteral("((\"Start\"%1 > ?1) OR (\"Start\"%1 = ?2))").arg(collate);
    const QString to = QStringLiteral("(((\"Start\"%1 < ?3 OR \"Start\"%1 IS NULL)) OR (\"Start\"%1 = ?4))").arg(collate);
    const QString filled = QStringLiteral("\"Start\"%1 IS NOT NULL AND \"Start\"%1 >= ?5 AND \"Start\"%1 <= ?6").arg(collate);
    EXPECT_EQ(ranged.text, select + QStringLiteral(" WHERE ") + from + QStringLiteral(" AND ") + to
                               + QStringLiteral(" AND ") + filled + orderBy() + QStringLiteral(" LIMIT ?7"));
    EXPECT_TRUE(read(query, Direction::Forward, Anchor{}, 0, 5).impossible); // no empty Start from "A" on
}

TEST_F(CursorQueryTest, ReadingOnFromARecordSeeksFromItsKeyNearestFirst)
{
    const QDateTime created(QDate(2026, 3, 5), QTime(10, 15, 30, 250));
    const Anchor after{Anchor::After, {QStringLiteral("Kraków"), QStringLiteral("Łódź"), created, 7}};
    const auto where = [&](const Built& built) {
        const int from = built.text.indexOf(QLatin1String(" WHERE ")) + 7;
        return built.text.mid(from, built.text.indexOf(QLatin1String(" ORDER BY ")) - from).replace(collate, QString());
    };
    // Forward: the same route entered later, then a later stop, then a later start; the creation
    // moment and the record number are read as one row value, which the index seeks.
    ASSERT_EQ(query.anchorPieces(Direction::Forward, after).size(), 3u);
    const Built sameRoute = read(query, Direction::Forward, after, 1, 64, std::nullopt, 0);
    EXPECT_EQ(where(sameRoute), QStringLiteral("\"Start\" = ?1 AND \"Stop\" = ?2 AND (\"DataZal\",rowid) > (?3,?4)"
                                               " AND \"Start\" IS NOT NULL AND \"Start\" >= ?5"));
    EXPECT_EQ(sameRoute.params, (QVariantList{QStringLiteral("Kraków"), QStringLiteral("Łódź"), created, 7,
                                              QStringLiteral("Kraków"), 64}));
    EXPECT_EQ(where(read(query, Direction::Forward, after, 1, 64, std::nullopt, 1)),
              QStringLiteral("\"Start\" = ?1 AND \"Stop\" > ?2 AND \"Start\" IS NOT NULL AND \"Start\" >= ?3"));
    EXPECT_EQ(where(read(query, Direction::Forward, after, 1, 64, std::nullopt, 2)),
              QStringLiteral("\"Start\" > ?1 AND \"Start\" IS NOT NULL AND \"Start\" >= ?2"));

    // Backward, the nearest record before it is the same key with a smaller record number.
    const Built before = read(query, Direction::Backward, after, 1, 1, std::nullopt, 0);
    EXPECT_EQ(where(before), QStringLiteral("\"Start\" = ?1 AND \"Stop\" = ?2 AND \"DataZal\" = ?3 AND rowid < ?4"
                                            " AND \"Start\" IS NOT NULL AND \"Start\" <= ?5"));
    EXPECT_TRUE(before.text.endsWith(QLatin1String("rowid DESC LIMIT ?6")));
}

} // namespace
