#include "store/cursor_query.h"

#include "store/collation.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <map>
#include <tuple>

namespace store {

QString CursorQuery::quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

bool CursorQuery::sameValue(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (caseInsensitive && (type == FieldType::String || type == FieldType::Memo))
        return polishCompare(a.toString(), b.toString()) == 0;
    return a == b;
}

CursorQuery::CursorQuery(const TableDef& table) : table_(&table)
{
    // Every column of the table, built once for each table: windows open cursors often.
    thread_local QHash<const TableDef*, QString> selectLists;
    QString& columns = selectLists[table_];
    if (columns.isEmpty()) {
        QStringList names{QStringLiteral("rowid")};
        for (const FieldDef& f : table_->fields)
            names << quoted(f.name);
        columns = names.join(QLatin1Char(','));
    }
    selectList_ = columns;
}

void CursorQuery::setOrder(const std::vector<int>& fields, bool caseInsensitive, bool unique)
{
    // The columns of an order and the key its queries' texts are shared under, built once for
    // each table and order: windows and computations open cursors often.
    struct Built {
        std::vector<OrderColumn> columns;
        QByteArray textKey;
    };
    thread_local std::map<std::tuple<const TableDef*, std::vector<int>, bool>, Built, std::less<>> built;
    auto found = built.find(std::forward_as_tuple(table_, fields, caseInsensitive));
    if (found == built.end())
        found = built.emplace(std::make_tuple(table_, fields, caseInsensitive), Built{}).first;
    Built& order = found->second;
    if (order.columns.empty()) {
        for (int f : fields) {
            const FieldDef& def = table_->fields[static_cast<size_t>(f)];
            QString sql = quoted(def.name);
            // Text orders in Polish, as the index that serves the order is built.
            if (def.type == FieldType::String || def.type == FieldType::Memo)
                sql += QLatin1String(" COLLATE ") + QLatin1String(polishCollationFor(caseInsensitive));
            order.columns.push_back({f, def.type, sql});
        }
        order.columns.push_back({-1, FieldType::Integer, QStringLiteral("rowid")});
        // A short key of its own for each order, so that finding a query's statement hashes a
        // few bytes and not the order's text.
        static std::atomic<int> orders{0};
        order.textKey = QByteArray::number(++orders).append('|');
    }
    order_ = order.columns;
    orderTextKey_ = order.textKey;
    // A number the store assigns is never given twice, so an order ending in one is unique too.
    orderUnique_ = unique
                   || (!fields.empty() && table_->fields[static_cast<size_t>(fields.back())].type == FieldType::AutoInc);
}

// The seeks that read the records after (or, backward, before) an anchor, in the order they come.
// A record follows the anchor at the first order column where the two differ, so the records
// after it are, nearest first: those equal on every column but the last and greater on it, then
// those equal on all but the last two and greater on the one before, and so on. Neighbouring
// levels are read as one row value, `(a, b, rowid) > (?, ?, ?)`, which SQLite seeks in the index;
// an empty anchor value (empty comes first) and a case-insensitive column (a row value compares
// it without the index's collation) stand on their own level. Backward, the empty values of a
// column come after the smaller ones and get a seek of their own.
std::vector<CursorQuery::Piece> CursorQuery::anchorPieces(Direction dir, const Anchor& anchor) const
{
    std::vector<Piece> pieces;
    const QVariantList& key = anchor.key;
    const int length = static_cast<int>(key.size());
    if (anchor.kind == Anchor::Start || length == 0)
        return pieces;
    auto plain = [&](int i) {
        const OrderColumn& c = order_[static_cast<size_t>(i)];
        // A long run of records equal on every field is cut by the record number only when the
        // order is unique; otherwise the record number gets its own seek.
        return !c.sql.contains(QLatin1String(" COLLATE ")) && (c.field >= 0 || orderUnique_);
    };
    if (dir == Direction::Backward) {
        for (int i = length - 1; i >= 0; --i) {
            if (key[i].isNull())
                continue; // nothing comes before an empty value
            pieces.push_back({Piece::Less, i, i, i + 1});
            const OrderColumn& c = order_[static_cast<size_t>(i)];
            if (c.field >= 0 && c.type != FieldType::AutoInc)
                pieces.push_back({Piece::IsNull, i, i, i + 1});
        }
        return pieces;
    }
    bool inclusive = anchor.kind == Anchor::AtOrAfter;
    int i = length - 1;
    while (i >= 0) {
        if (key[i].isNull()) {
            if (inclusive)
                pieces.push_back({Piece::EqualOnly, i + 1, i + 1, i + 1});
            pieces.push_back({Piece::NotNull, i, i, i + 1});
            --i;
            inclusive = false;
            continue;
        }
        int from = i;
        while (from > 0 && !key[from - 1].isNull() && plain(from - 1) && plain(i))
            --from;
        pieces.push_back({inclusive ? Piece::AtLeast : Piece::Greater, from, from, i + 1});
        inclusive = false;
        i = from - 1;
    }
    return pieces;
}

void CursorQuery::addPiece(Sql& sql, const Anchor& anchor, const Piece& piece) const
{
    sql.shape.append('P').append(static_cast<char>('0' + piece.op)).append(static_cast<char>(piece.equal))
        .append(static_cast<char>(piece.to));
    for (int i = 0; i < piece.equal; ++i) {
        const QString t = sql.eq(order_[static_cast<size_t>(i)], anchor.key[i]);
        sql.term('a', [&] { return t; });
    }
    const OrderColumn& first = order_[static_cast<size_t>(piece.from)];
    switch (piece.op) {
    case Piece::EqualOnly: return;
    case Piece::NotNull: sql.term('z', [&] { return first.sql + QLatin1String(" IS NOT NULL"); }); return;
    case Piece::IsNull: sql.term('Z', [&] { return first.sql + QLatin1String(" IS NULL"); }); return;
    case Piece::Less: {
        const QString mark = sql.param(first.type, anchor.key[piece.from]);
        sql.term('<', [&] { return first.sql + QLatin1String(" < ") + mark; });
        return;
    }
    case Piece::Greater:
    case Piece::AtLeast: {
        QStringList columns, marks;
        for (int i = piece.from; i < piece.to; ++i) {
            const OrderColumn& c = order_[static_cast<size_t>(i)];
            columns << c.sql;
            marks << sql.param(c.type, anchor.key[i]);
        }
        const QLatin1String op(piece.op == Piece::Greater ? " > " : " >= ");
        sql.term('>', [&] {
            return columns.size() == 1 ? columns.front() + op + marks.front()
                                       : QLatin1Char('(') + columns.join(QLatin1Char(',')) + QLatin1Char(')') + op
                                             + QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        });
        return;
    }
    }
}

// Adds the range, the master link, the field restrictions and one seek from the anchor to a
// query. A query is made of up to two parts on the first order field that is not fixed by an
// equality: part 0 the records where that field is empty, part 1 those where it is not; each part
// can then seek in the index, which a single condition mixing empty and non-empty values could not.
// When nothing bounds that field, part 0 holds every record and part 1 none.
void CursorQuery::buildRestrictions(Sql& sql, Direction dir, const Anchor& anchor, int part, const Piece* piece,
                                    const std::optional<QVariantList>& masterKey) const
{
    std::optional<QVariantList> start = rangeStart, end = rangeEnd;
    if (masterKey) {
        start = masterKey;
        end = start;
    }
    // Leading fields fixed by equal bounds.
    size_t fixed = 0;
    if (start && end)
        while (fixed < static_cast<size_t>(std::min(start->size(), end->size()))
               && sameValue((*start)[static_cast<int>(fixed)], (*end)[static_cast<int>(fixed)],
                            order_[fixed].type, false))
            ++fixed;
    // Bounds that are the same on every field they give say no more than the equalities below
    // (a master's link, a range of one key): they add no comparison of their own.
    const bool onlyEqual = start && end && fixed == static_cast<size_t>(start->size())
                           && fixed == static_cast<size_t>(end->size());
    if (start && !onlyEqual)
        sql.compare(order_, *start, true, true);
    if (end && !onlyEqual)
        sql.compare(order_, *end, false, true);
    if (piece)
        addPiece(sql, anchor, *piece);
    for (const FieldRestriction& r : restrictions) {
        const FieldDef& def = table_->fields[static_cast<size_t>(r.field)];
        const QString column = quoted(def.name);
        sql.shape.append('R').append(QByteArray::number(r.field)); // the text names the field
        if (r.equal && r.low.isNull()) {
            sql.term('i', [&] { return column + QLatin1String(" IS NULL"); });
            continue;
        }
        if (r.equal) {
            const QString mark = sql.param(def.type, r.low);
            sql.term('=', [&] {
                const QString equal = column + QLatin1String(" = ") + mark;
                if (def.type != FieldType::String && def.type != FieldType::Memo)
                    return equal;
                // Texts equal byte for byte are equal in the exact Polish order too, and only they
                // are: saying so as well lets an index of the field in that order find the records
                // instead of reading the whole table.
                return QLatin1Char('(') + equal + QLatin1String(" AND ") + column + QLatin1String(" COLLATE ")
                       + QLatin1String(polishCollationFor(false)) + QLatin1String(" = ") + mark + QLatin1Char(')');
            });
            continue;
        }
        if (!r.low.isNull()) {
            const QString mark = sql.param(def.type, r.low);
            sql.term('(', [&] { return column + QLatin1String(" >= ") + mark; });
        }
        if (!r.high.isNull()) {
            const QString mark = sql.param(def.type, r.high);
            sql.term(')', [&] { return column + QLatin1String(" <= ") + mark; });
        }
    }
    if (containing) {
        sql.shape.append('C');
        for (int f : containing->fields)
            sql.shape.append(QByteArray::number(f)).append(','); // the text names the fields
        const QString mark = sql.param(FieldType::String, containing->text);
        sql.term('c', [&] {
            QStringList alternatives;
            for (int f : containing->fields)
                alternatives << QStringLiteral("instr(%1(%2), %3) > 0")
                                    .arg(QLatin1String(PolishUpperFunctionName),
                                         quoted(table_->fields[static_cast<size_t>(f)].name), mark);
            return QLatin1Char('(') + alternatives.join(QLatin1String(" OR ")) + QLatin1Char(')');
        });
    }

    for (size_t i = 0; i < fixed; ++i) {
        const QString t = sql.eq(order_[i], (*start)[static_cast<int>(i)]);
        sql.term('f', [&] { return t; });
    }
    if (fixed >= order_.size() - 1) {
        // No field left to split on empty values (only the record number orders what is left):
        // the first part holds every row and the second none, or each row would be read twice.
        if (part == 1)
            sql.never();
        return;
    }
    const OrderColumn& pivot = order_[fixed];
    const int p = static_cast<int>(fixed);
    std::optional<QVariant> lower, upper;
    bool emptyAllowed = true, emptyOnly = false;
    auto raise = [&](const QVariant& v) {
        if (v.isNull())
            return;
        emptyAllowed = false;
        lower = v; // the bounds met here lie in order, the last one is the tightest
    };
    auto cap = [&](const QVariant& v) {
        if (v.isNull())
            emptyOnly = true;
        else
            upper = v;
    };
    if (start && start->size() > p)
        raise((*start)[p]);
    if (end && end->size() > p)
        cap((*end)[p]);
    if (anchor.kind == Anchor::AtOrAfter && anchor.key.size() > p)
        raise(anchor.key[p]);
    if (anchor.kind == Anchor::After && anchor.key.size() > p) {
        if (dir == Direction::Forward)
            raise(anchor.key[p]);
        else
            cap(anchor.key[p]);
    }
    // A restriction on the pivot field with a bound leaves no empty value.
    for (const FieldRestriction& r : restrictions)
        if (r.field == pivot.field && !(r.low.isNull() && r.high.isNull()))
            emptyAllowed = false;
        else if (r.field == pivot.field && r.equal)
            emptyOnly = true;
    if (emptyAllowed && !emptyOnly && !upper) {
        // Nothing bounds the field (a lower bound would have ruled out empty values): one query
        // reads its empty and non-empty values alike, in the same order as the two parts would
        // (empty first forward, last backward), and needs no seek that a mix would prevent.
        if (part == 0)
            sql.shape.append('W');
        else
            sql.never();
        return;
    }
    if (part == 0) {
        if (emptyAllowed)
            sql.term('n', [&] { return pivot.sql + QLatin1String(" IS NULL"); });
        else
            sql.never();
        return;
    }
    if (emptyOnly) {
        sql.never();
        return;
    }
    sql.term('N', [&] { return pivot.sql + QLatin1String(" IS NOT NULL"); });
    if (lower) {
        const QString mark = sql.param(pivot.type, *lower);
        sql.term('[', [&] { return pivot.sql + QLatin1String(" >= ") + mark; });
    }
    if (upper) {
        const QString mark = sql.param(pivot.type, *upper);
        sql.term(']', [&] { return pivot.sql + QLatin1String(" <= ") + mark; });
    }
}

QString CursorQuery::selectText(Sql& sql, Direction dir, const Anchor& anchor, int part, const Piece* piece, int limit,
                                const std::optional<QVariantList>& masterKey, const QString& extra,
                                const QVariantList& extraParams) const
{
    buildRestrictions(sql, dir, anchor, part, piece, masterKey);
    if (!extra.isEmpty()) {
        QString term = extra;
        for (const QVariant& v : extraParams)
            term = term.arg(sql.param(FieldType::Integer, v));
        sql.terms << term;
    }
    QStringList orderBy;
    for (const OrderColumn& c : order_)
        orderBy << c.sql + (dir == Direction::Backward ? QLatin1String(" DESC") : QLatin1String(""));
    const QString limitMark = sql.param(FieldType::Integer, limit);
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT %5")
        .arg(selectList_, quoted(table_->name), sql.where(), orderBy.join(QLatin1Char(',')), limitMark);
}

QString CursorQuery::partsQuery(const QString& perPart, const QString& join, Sql& params,
                                const std::optional<QVariantList>& masterKey) const
{
    QStringList parts;
    for (int part : {0, 1}) {
        params.nextQuery();
        buildRestrictions(params, Direction::Forward, Anchor{}, part, nullptr, masterKey);
        if (!params.impossible)
            parts << QLatin1Char('(') + perPart.arg(params.where()) + QLatin1Char(')');
    }
    return parts.isEmpty() ? QString() : QLatin1String("SELECT ") + parts.join(join);
}

} // namespace store
