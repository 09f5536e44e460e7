#include "store/cursor.h"

#include "store/collation.h"
#include "store/sql_value.h"
#include "store/store_error.h"
#include "store/table_locks.h"
#include "store/unit_of_work.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <tuple>

namespace store {

namespace {


QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

bool sameValue(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (caseInsensitive && (type == FieldType::String || type == FieldType::Memo))
        return polishCompare(a.toString(), b.toString()) == 0;
    return a == b;
}

} // namespace

// A WHERE clause under construction with its parameters. Building the text costs more than
// running a small query, so a query is first built without text, recording the shape of every
// choice made; the text is built only for a shape not met before and then kept by the cursor.
struct Cursor::Sql {
    bool withText = false;
    bool impossible = false; // a part that no record can satisfy
    QByteArray shape;
    QStringList terms;
    std::vector<std::pair<FieldType, QVariant>> params;

    explicit Sql(bool text) : withText(text) {}

    QString param(FieldType type, const QVariant& value)
    {
        params.emplace_back(type, value);
        return withText ? QLatin1Char('?') + QString::number(params.size()) : QString();
    }
    void term(char code, const std::function<QString()>& text)
    {
        shape.append(code);
        if (withText)
            terms << text();
    }
    void never()
    {
        shape.append('0');
        impossible = true;
    }
    QString eq(const OrderColumn& c, const QVariant& v)
    {
        shape.append(v.isNull() ? 'E' : 'e');
        if (v.isNull())
            return withText ? c.sql + QLatin1String(" IS NULL") : QString();
        const QString mark = param(c.type, v);
        return withText ? c.sql + QLatin1String(" = ") + mark : QString();
    }
    // Strictly greater / less in the store's order, where an empty value comes first.
    QString gt(const OrderColumn& c, const QVariant& v)
    {
        shape.append(v.isNull() ? 'G' : 'g');
        if (v.isNull())
            return withText ? c.sql + QLatin1String(" IS NOT NULL") : QString();
        const QString mark = param(c.type, v);
        return withText ? c.sql + QLatin1String(" > ") + mark : QString();
    }
    QString lt(const OrderColumn& c, const QVariant& v)
    {
        shape.append(v.isNull() ? 'L' : 'l');
        if (v.isNull())
            return withText ? QStringLiteral("0") : QString();
        const QString mark = param(c.type, v);
        return withText ? QLatin1Char('(') + c.sql + QLatin1String(" < ") + mark + QLatin1String(" OR ") + c.sql
                              + QLatin1String(" IS NULL)")
                        : QString();
    }
    // Lexicographic comparison of the leading columns with a key.
    void compare(const std::vector<OrderColumn>& cols, const QVariantList& key, bool greater, bool inclusive)
    {
        shape.append(greater ? '>' : '<').append(inclusive ? '=' : '.').append(static_cast<char>(key.size()));
        QStringList alternatives;
        for (int i = 0; i < key.size(); ++i) {
            QStringList parts;
            for (int j = 0; j < i; ++j)
                parts << eq(cols[static_cast<size_t>(j)], key[j]);
            parts << (greater ? gt(cols[static_cast<size_t>(i)], key[i]) : lt(cols[static_cast<size_t>(i)], key[i]));
            if (withText)
                alternatives << parts.join(QLatin1String(" AND "));
        }
        if (inclusive) {
            QStringList parts;
            for (int j = 0; j < key.size(); ++j)
                parts << eq(cols[static_cast<size_t>(j)], key[j]);
            if (withText)
                alternatives << parts.join(QLatin1String(" AND "));
        }
        if (withText && !alternatives.isEmpty())
            terms << QLatin1String("((") + alternatives.join(QLatin1String(") OR (")) + QLatin1String("))");
    }
    QString where() const { return terms.isEmpty() ? QString() : QLatin1String(" WHERE ") + terms.join(QLatin1String(" AND ")); }
    // Starts the terms of another query whose parameters follow this one's.
    void nextQuery()
    {
        terms.clear();
        impossible = false;
    }
};

Cursor::Cursor(std::shared_ptr<Database> db, TableRef table, Access access)
    : Cursor(std::move(db), table.qname(), access)
{
}

Cursor::Cursor(std::shared_ptr<Database> db, const QString& tableName, Access access)
    : db_(std::move(db)), table_(findTable(tableName)), access_(access)
{
    if (!table_)
        throw StoreError(QStringLiteral("Nieznana tabela %1.").arg(tableName));
    if (!db_->hasTable(table_->name))
        throw StoreError(QStringLiteral("Brak tabeli %1 w pliku danych %2.").arg(table_->name, db_->filePath()));
    TableLocks::acquire(db_->tableLock(*table_), access_ == Access::Exclusive);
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
    setPrimaryIndex();
}

Cursor::~Cursor()
{
    clearMaster();
    for (Cursor* detail : details_)
        detail->master_ = nullptr;
    TableLocks::release(db_->tableLock(*table_), access_ == Access::Exclusive);
}

// ---- order -----------------------------------------------------------------------------------

void Cursor::setOrder(const std::vector<int>& fields, bool caseInsensitive, bool unique, const QString& name)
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
    indexName_ = name;
    // A number the store assigns is never given twice, so an order ending in one is unique too.
    orderUnique_ = unique
                   || (!fields.empty() && table_->fields[static_cast<size_t>(fields.back())].type == FieldType::AutoInc);
    rangeStart_.reset();
    rangeEnd_.reset();
    failedFindKey_.reset();
    first();
}

void Cursor::setPrimaryIndex() { setIndex(QString()); }

void Cursor::setIndex(const QString& indexName)
{
    const IndexDef* index = indexName.isEmpty() ? table_->primaryIndex() : table_->index(indexName);
    if (!index && !indexName.isEmpty())
        throw StoreError(QStringLiteral("Tabela %1 nie ma indeksu %2.").arg(table_->name, indexName));
    // The field positions of each index, worked out once: windows and computations set orders often.
    thread_local QHash<const IndexDef*, std::vector<int>> indexFields;
    static const std::vector<int> none;
    const std::vector<int>* fields = &none;
    if (index) {
        auto known = indexFields.constFind(index);
        if (known == indexFields.constEnd()) {
            std::vector<int> positions;
            for (const QString& f : index->fieldList())
                positions.push_back(table_->fieldIndex(f));
            known = indexFields.insert(index, positions);
        }
        fields = &*known;
    }
    setOrder(*fields, index && index->isCaseInsensitive(), index && index->isUnique(), index ? index->name : QString());
}

void Cursor::setIndexFields(const QString& fieldList)
{
    std::vector<int> fields;
    for (const QString& name : fieldList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int f = table_->fieldIndex(name.trimmed());
        if (f < 0)
            throw StoreError(QStringLiteral("Tabela %1 nie ma pola %2.").arg(table_->name, name));
        fields.push_back(f);
    }
    setIndexPositions(fields, fieldList);
}

void Cursor::setIndexFields(std::initializer_list<FieldRef> fieldRefs)
{
    std::vector<int> fields;
    QStringList names;
    for (const FieldRef& field : fieldRefs) {
        fields.push_back(positionOf(field));
        names << field.qname();
    }
    setIndexPositions(fields, names.join(QLatin1Char(';')));
}

int Cursor::positionOf(const FieldRef& field) const
{
    if (field.table != table_->id || field.calculated)
        throw StoreError(QStringLiteral("Pole %1 tabeli %2 nie należy do tabeli %3.")
                             .arg(field.qname(), field.tableDef().name, table_->name));
    return field.position;
}

void Cursor::setIndexPositions(const std::vector<int>& fields, const QString& fieldList)
{
    for (const IndexDef& index : table_->indexes) {
        const QStringList indexFields = index.fieldList();
        if (indexFields.size() < static_cast<int>(fields.size()))
            continue;
        bool leading = true;
        for (size_t i = 0; i < fields.size() && leading; ++i)
            leading = table_->fieldIndex(indexFields[static_cast<int>(i)]) == fields[i];
        if (leading) {
            std::vector<int> all;
            for (const QString& f : indexFields)
                all.push_back(table_->fieldIndex(f));
            setOrder(all, index.isCaseInsensitive(), index.isUnique(), index.name);
            return;
        }
    }
    setOrder(fields, false, false, fieldList);
}

QStringList Cursor::indexFields() const
{
    QStringList names;
    for (const OrderColumn& c : order_)
        if (c.field >= 0)
            names << table_->fields[static_cast<size_t>(c.field)].name;
    return names;
}

QVariantList Cursor::keyOf(const Record& record) const
{
    QVariantList key;
    for (const OrderColumn& c : order_)
        key << (c.field >= 0 ? record.value(c.field) : QVariant(static_cast<qlonglong>(record.rowId())));
    return key;
}

QVariantList Cursor::normalizedKey(const QVariantList& key) const
{
    if (key.size() >= static_cast<int>(order_.size()))
        throw StoreError(QStringLiteral("Za dużo pól klucza dla tabeli %1.").arg(table_->name));
    QVariantList result;
    for (int i = 0; i < key.size(); ++i) {
        const OrderColumn& c = order_[static_cast<size_t>(i)];
        result << Record::convert(table_->fields[static_cast<size_t>(c.field)], key[i]);
    }
    return result;
}

// ---- reading ---------------------------------------------------------------------------------

bool Cursor::masterBlocks() const { return master_ && !master_->hasRecord(); }

QVariantList Cursor::masterValues() const
{
    QVariantList values;
    const Record& m = master_->record();
    for (const QString& f : masterFields_)
        values << m.value(f);
    return normalizedKey(values);
}

// The seeks that read the records after (or, backward, before) an anchor, in the order they come.
// A record follows the anchor at the first order column where the two differ, so the records
// after it are, nearest first: those equal on every column but the last and greater on it, then
// those equal on all but the last two and greater on the one before, and so on. Neighbouring
// levels are read as one row value, `(a, b, rowid) > (?, ?, ?)`, which SQLite seeks in the index;
// an empty anchor value (empty comes first) and a case-insensitive column (a row value compares
// it without the index's collation) stand on their own level. Backward, the empty values of a
// column come after the smaller ones and get a seek of their own.
std::vector<Cursor::Piece> Cursor::anchorPieces(Direction dir, const Anchor& anchor) const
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

void Cursor::addPiece(Sql& sql, const Anchor& anchor, const Piece& piece) const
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
void Cursor::buildRestrictions(Sql& sql, Direction dir, const Anchor& anchor, int part, const Piece* piece) const
{
    std::optional<QVariantList> start = rangeStart_, end = rangeEnd_;
    if (master_) {
        start = masterValues();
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
    for (const FieldRestriction& r : restrictions_) {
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
    if (containing_) {
        sql.shape.append('C');
        for (int f : containing_->fields)
            sql.shape.append(QByteArray::number(f)).append(','); // the text names the fields
        const QString mark = sql.param(FieldType::String, containing_->text);
        sql.term('c', [&] {
            QStringList alternatives;
            for (int f : containing_->fields)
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
    for (const FieldRestriction& r : restrictions_)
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

std::vector<Record> Cursor::fetchRaw(Direction dir, const Anchor& anchor, int limit, const QString& extra,
                                     const QVariantList& extraParams) const
{
    std::vector<Record> rows;
    if (masterBlocks())
        return rows;
    const auto queryText = [&](int part, const Piece* piece) {
        Sql full(true);
        buildRestrictions(full, dir, anchor, part, piece);
        if (!extra.isEmpty()) {
            QString term = extra;
            for (const QVariant& v : extraParams)
                term = term.arg(full.param(FieldType::Integer, v));
            full.terms << term;
        }
        QStringList orderBy;
        for (const OrderColumn& c : order_)
            orderBy << c.sql + (dir == Direction::Backward ? QLatin1String(" DESC") : QLatin1String(""));
        const QString limitMark = full.param(FieldType::Integer, limit);
        return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT %5")
            .arg(selectList_, quoted(table_->name), full.where(), orderBy.join(QLatin1Char(',')), limitMark);
    };
    const std::vector<Piece> pieces = anchorPieces(dir, anchor);
    const int parts[2] = {dir == Direction::Forward ? 0 : 1, dir == Direction::Forward ? 1 : 0};
    for (int part : parts) {
        for (size_t n = 0; n < std::max<size_t>(pieces.size(), 1); ++n) {
            if (static_cast<int>(rows.size()) >= limit)
                return rows;
            const Piece* piece = pieces.empty() ? nullptr : &pieces[n];
            // The parameters, and the shape of the query they belong to.
            Sql sql(false);
            buildRestrictions(sql, dir, anchor, part, piece);
            if (sql.impossible)
                break; // the part holds nothing, whatever the seek
            for (const QVariant& v : extraParams)
                sql.param(FieldType::Integer, v);
            sql.param(FieldType::Integer, limit - static_cast<int>(rows.size()));
            // The same query of any cursor on the table in the same order has the same statement
            // on the connection, and the same text on any other: a window opened again builds no
            // SQL and looks up no statement by its text.
            QByteArray key = orderTextKey_;
            key.append(sql.shape).append(dir == Direction::Forward ? 'F' : 'B');
            if (!extra.isEmpty())
                key.append(extra.toUtf8());
            sqlite3_stmt* stmt = db_->statement(key, [&] {
                thread_local QHash<QByteArray, QString> sharedTexts;
                QString& shared = sharedTexts[key];
                if (shared.isEmpty())
                    shared = queryText(part, piece);
                return shared;
            });
            StatementScope scope(stmt);
            for (size_t i = 0; i < sql.params.size(); ++i)
                bindField(stmt, static_cast<int>(i) + 1, sql.params[i].first, sql.params[i].second);
            rows.reserve(static_cast<size_t>(limit));
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                Record r(table_);
                r.setRowId(sqlite3_column_int64(stmt, 0));
                readRawRow(stmt, 1, r);
                rows.push_back(std::move(r));
            }
            if (rc != SQLITE_DONE)
                db_->fail(QStringLiteral("Błąd odczytu tabeli %1").arg(table_->name));
        }
    }
    return rows;
}

// One statement over both parts of the restrictions: `perPart` with "%1" for a part's WHERE
// clause, the parts joined by `join`.
QString Cursor::partsQuery(const QString& perPart, const QString& join, Sql& params) const
{
    QStringList parts;
    for (int part : {0, 1}) {
        params.nextQuery();
        buildRestrictions(params, Direction::Forward, Anchor{}, part, nullptr);
        if (!params.impossible)
            parts << QLatin1Char('(') + perPart.arg(params.where()) + QLatin1Char(')');
    }
    return parts.isEmpty() ? QString() : QLatin1String("SELECT ") + parts.join(join);
}

std::vector<Record> Cursor::fetch(Direction dir, const Anchor& anchor, int wanted, bool* exhausted) const
{
    if (!isFiltered() && !calc_) {
        std::vector<Record> rows = fetchRaw(dir, anchor, wanted, QString(), {});
        if (exhausted)
            *exhausted = static_cast<int>(rows.size()) < wanted;
        return rows;
    }
    std::vector<Record> result;
    Anchor from = anchor;
    for (;;) {
        const int limit = isFiltered() ? std::max(wanted, pageSize_) : wanted;
        std::vector<Record> rows = fetchRaw(dir, from, limit, QString(), {});
        const bool more = static_cast<int>(rows.size()) == limit;
        const QVariantList lastKey = rows.empty() ? QVariantList() : keyOf(rows.back());
        for (Record& r : rows) {
            if (calc_)
                calc_(r);
            if (!isFiltered() || filter_(r))
                result.push_back(std::move(r));
        }
        if (static_cast<int>(result.size()) >= wanted || !more) {
            if (exhausted)
                *exhausted = !more;
            return result;
        }
        from = Anchor{Anchor::After, lastKey};
    }
}

std::optional<Record> Cursor::readRow(int64_t rowId, bool applyRestrictions) const
{
    std::vector<Record> rows;
    if (applyRestrictions) {
        rows = fetchRaw(Direction::Forward, Anchor{}, 1, QStringLiteral("rowid = %1"), {QVariant(static_cast<qlonglong>(rowId))});
    } else {
        sqlite3_stmt* stmt = db_->statement("ROW|" + table_->name.toUtf8(), [&] {
            return QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(selectList_, quoted(table_->name));
        });
        StatementScope scope(stmt);
        sqlite3_bind_int64(stmt, 1, rowId);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            Record r(table_);
            r.setRowId(rowId);
            readRawRow(stmt, 1, r);
            rows.push_back(std::move(r));
        }
    }
    if (rows.empty())
        return std::nullopt;
    Record r = std::move(rows.front());
    if (calc_)
        calc_(r);
    if (applyRestrictions && isFiltered() && !filter_(r))
        return std::nullopt;
    return r;
}

// ---- position --------------------------------------------------------------------------------

void Cursor::reposition(std::optional<Record> at) const
{
    firstPending_ = false;
    ahead_.clear();
    aheadExhausted_ = false;
    seenGeneration_ = db_->generation();
    hasCurrent_ = at.has_value();
    if (at)
        current_ = std::move(*at);
    eof_ = bof_ = !hasCurrent_;
}

// Moves to the first record after the key, or the last one before it, or nowhere.
void Cursor::positionAfter(const QVariantList& key) const
{
    std::vector<Record> after = fetch(Direction::Forward, Anchor{Anchor::After, key}, 1, nullptr);
    if (!after.empty()) {
        reposition(after.front());
        return;
    }
    std::vector<Record> before = fetch(Direction::Backward, Anchor{Anchor::After, key}, 1, nullptr);
    reposition(before.empty() ? std::nullopt : std::optional<Record>(before.front()));
    eof_ = true;
}

void Cursor::ensureFresh() const
{
    if (firstPending_) {
        readFirstPage();
        return;
    }
    if (master_) {
        const int64_t masterRow = master_->hasRecord() ? master_->record().rowId() : 0;
        if (masterRow != seenMasterRow_ || master_->db_->generation() != seenMasterGeneration_) {
            const bool moved = masterRow != seenMasterRow_;
            seenMasterRow_ = masterRow;
            seenMasterGeneration_ = master_->db_->generation();
            if (moved) {
                std::vector<Record> rows = fetch(Direction::Forward, Anchor{}, pageSize_, &aheadExhausted_);
                const bool exhausted = aheadExhausted_;
                reposition(rows.empty() ? std::nullopt : std::optional<Record>(rows.front()));
                if (!rows.empty()) {
                    ahead_.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
                    aheadExhausted_ = exhausted;
                }
                return;
            }
        }
    }
    if (seenGeneration_ == db_->generation())
        return;
    if (!hasCurrent_) {
        std::vector<Record> rows = fetch(Direction::Forward, Anchor{}, 1, nullptr);
        reposition(rows.empty() ? std::nullopt : std::optional<Record>(rows.front()));
        return;
    }
    const QVariantList oldKey = keyOf(current_);
    if (std::optional<Record> again = readRow(current_.rowId(), true)) {
        const bool wasEof = eof_, wasBof = bof_;
        reposition(again);
        eof_ = wasEof;
        bof_ = wasBof;
        return;
    }
    positionAfter(oldKey);
}

void Cursor::first()
{
    ahead_.clear();
    hasCurrent_ = false;
    eof_ = bof_ = true;
    firstPending_ = true;
}

void Cursor::readFirstPage() const
{
    bool exhausted = false;
    std::vector<Record> rows = fetch(Direction::Forward, Anchor{}, pageSize_, &exhausted);
    seenMasterRow_ = master_ && master_->hasRecord() ? master_->record().rowId() : 0;
    seenMasterGeneration_ = master_ ? master_->db_->generation() : 0;
    reposition(rows.empty() ? std::nullopt : std::optional<Record>(std::move(rows.front())));
    if (!rows.empty()) {
        ahead_.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
        aheadExhausted_ = exhausted;
    }
    bof_ = true;
}

void Cursor::last()
{
    std::vector<Record> rows = fetch(Direction::Backward, Anchor{}, 1, nullptr);
    seenMasterRow_ = master_ && master_->hasRecord() ? master_->record().rowId() : 0;
    seenMasterGeneration_ = master_ ? master_->db_->generation() : 0;
    reposition(rows.empty() ? std::nullopt : std::optional<Record>(rows.front()));
    aheadExhausted_ = true;
    eof_ = true;
}

void Cursor::next()
{
    requireBrowse("next");
    ensureFresh();
    if (!hasCurrent_) {
        eof_ = true;
        return;
    }
    if (ahead_.empty() && !aheadExhausted_) {
        bool exhausted = false;
        std::vector<Record> rows = fetch(Direction::Forward, Anchor{Anchor::After, keyOf(current_)}, pageSize_, &exhausted);
        ahead_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        aheadExhausted_ = exhausted;
    }
    if (ahead_.empty()) {
        eof_ = true;
        return;
    }
    current_ = std::move(ahead_.front());
    ahead_.pop_front();
    eof_ = bof_ = false;
}

int Cursor::readOn(int count, std::vector<Record>& into)
{
    requireBrowse("next");
    ensureFresh();
    int appended = 0;
    while (appended < count && hasCurrent_) {
        if (ahead_.empty() && !aheadExhausted_) {
            bool exhausted = false;
            std::vector<Record> rows = fetch(Direction::Forward, Anchor{Anchor::After, keyOf(current_)}, pageSize_, &exhausted);
            ahead_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
            aheadExhausted_ = exhausted;
        }
        if (ahead_.empty())
            break;
        Record r = std::move(ahead_.front());
        ahead_.pop_front();
        ++appended;
        eof_ = bof_ = false;
        // The cursor stands on the record only where its position is needed: on the last one
        // handed over, and where the next page is read from it.
        if (appended == count || ahead_.empty())
            current_ = r;
        into.push_back(std::move(r));
    }
    if (appended < count)
        eof_ = true;
    return appended;
}

std::vector<Record> Cursor::readAll()
{
    first();
    std::vector<Record> all;
    if (eof())
        return all;
    all.push_back(record());
    readOn(std::numeric_limits<int>::max(), all);
    return all;
}

void Cursor::prior()
{
    requireBrowse("prior");
    ensureFresh();
    if (!hasCurrent_) {
        bof_ = true;
        return;
    }
    std::vector<Record> rows = fetch(Direction::Backward, Anchor{Anchor::After, keyOf(current_)}, 1, nullptr);
    if (rows.empty()) {
        bof_ = true;
        return;
    }
    ahead_.push_front(std::move(current_));
    current_ = std::move(rows.front());
    eof_ = bof_ = false;
}

bool Cursor::eof() const
{
    ensureFresh();
    return eof_ || !hasCurrent_;
}

bool Cursor::bof() const
{
    ensureFresh();
    return bof_ || !hasCurrent_;
}

bool Cursor::hasRecord() const
{
    ensureFresh();
    return hasCurrent_;
}

bool Cursor::isEmpty() const
{
    if (isFiltered() || !firstPending_)
        return !hasRecord();
    // The first page is not read yet: ask whether there is a record without reading it.
    if (masterBlocks())
        return true;
    Sql sql(true);
    const QString text = partsQuery(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1%2)").arg(quoted(table_->name), QStringLiteral("%1")),
                                    QStringLiteral(" OR "), sql);
    if (text.isEmpty())
        return true;
    sqlite3_stmt* stmt = db_->statement(text);
    StatementScope scope(stmt);
    for (size_t i = 0; i < sql.params.size(); ++i)
        bindField(stmt, static_cast<int>(i) + 1, sql.params[i].first, sql.params[i].second);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        db_->fail(QStringLiteral("Błąd odczytu tabeli %1").arg(table_->name));
    return sqlite3_column_int(stmt, 0) == 0;
}

const Record& Cursor::record() const
{
    if (state_ != State::Browse)
        return buffer_;
    ensureFresh();
    if (!hasCurrent_)
        throw StoreError(QStringLiteral("Tabela %1 nie ma bieżącego zapisu.").arg(table_->name));
    return current_;
}

int Cursor::recordCount() const
{
    if (masterBlocks())
        return 0;
    if (isFiltered()) {
        bool exhausted = false;
        int count = 0;
        Anchor from;
        do {
            std::vector<Record> rows = fetch(Direction::Forward, from, 4 * pageSize_, &exhausted);
            count += static_cast<int>(rows.size());
            if (rows.empty())
                break;
            from = Anchor{Anchor::After, keyOf(rows.back())};
        } while (!exhausted);
        return count;
    }
    Sql sql(true);
    const QString text = partsQuery(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(quoted(table_->name), QStringLiteral("%1")),
                                    QStringLiteral(" + "), sql);
    if (text.isEmpty())
        return 0;
    sqlite3_stmt* stmt = db_->statement(text);
    StatementScope scope(stmt);
    for (size_t i = 0; i < sql.params.size(); ++i)
        bindField(stmt, static_cast<int>(i) + 1, sql.params[i].first, sql.params[i].second);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        db_->fail(QStringLiteral("Błąd odczytu tabeli %1").arg(table_->name));
    return sqlite3_column_int(stmt, 0);
}

Bookmark Cursor::bookmark() const
{
    return hasRecord() ? Bookmark{current_.rowId()} : Bookmark{};
}

bool Cursor::bookmarkValid(const Bookmark& mark) const
{
    return mark.isValid() && readRow(mark.rowId, true).has_value();
}

void Cursor::gotoBookmark(const Bookmark& mark)
{
    requireBrowse("gotoBookmark");
    std::optional<Record> r = mark.isValid() ? readRow(mark.rowId, true) : std::nullopt;
    if (!r)
        throw StoreError(QStringLiteral("Zapamiętany zapis tabeli %1 już nie istnieje.").arg(table_->name));
    reposition(r);
}

// ---- searching -------------------------------------------------------------------------------

bool Cursor::findKey(const QVariantList& key)
{
    requireBrowse("findKey");
    const QVariantList values = normalizedKey(key);
    std::vector<Record> rows = fetch(Direction::Forward, Anchor{Anchor::AtOrAfter, values}, 1, nullptr);
    if (!rows.empty()) {
        const Record& r = rows.front();
        bool equal = true;
        for (int i = 0; i < values.size() && equal; ++i) {
            const OrderColumn& c = order_[static_cast<size_t>(i)];
            equal = sameValue(r.value(c.field), values[i], c.type, c.sql.contains(QLatin1String(PolishCollationName)));
        }
        if (equal) {
            failedFindKey_.reset();
            reposition(r);
            return true;
        }
    }
    failedFindKey_ = values;
    return false;
}

void Cursor::findNearest(const QVariantList& key)
{
    requireBrowse("findNearest");
    failedFindKey_.reset();
    std::vector<Record> rows = fetch(Direction::Forward, Anchor{Anchor::AtOrAfter, normalizedKey(key)}, 1, nullptr);
    if (rows.empty()) {
        // Past the end: no current record on the far side, so the cursor stands at the end.
        last();
        return;
    }
    reposition(rows.front());
}

bool Cursor::findAfter(const Record& record)
{
    requireBrowse("findAfter");
    std::vector<Record> rows = fetch(Direction::Forward, Anchor{Anchor::After, keyOf(record)}, 1, nullptr);
    if (rows.empty())
        return false;
    failedFindKey_.reset();
    reposition(rows.front());
    return true;
}

void Cursor::gotoNearest()
{
    if (!failedFindKey_)
        return;
    const QVariantList key = *failedFindKey_;
    findNearest(key);
}

void Cursor::setRange(const QVariantList& start, const QVariantList& end)
{
    rangeStart_ = normalizedKey(start);
    rangeEnd_ = normalizedKey(end);
    first();
}

void Cursor::cancelRange()
{
    rangeStart_.reset();
    rangeEnd_.reset();
    first();
}

void Cursor::restrict(FieldRestriction restriction)
{
    const FieldDef& def = table_->fields[static_cast<size_t>(restriction.field)];
    restriction.low = Record::convert(def, restriction.low);
    restriction.high = Record::convert(def, restriction.high);
    restrictions_.erase(std::remove_if(restrictions_.begin(), restrictions_.end(),
                                       [&](const FieldRestriction& r) { return r.field == restriction.field; }),
                        restrictions_.end());
    restrictions_.push_back(std::move(restriction));
    first();
}

void Cursor::restrictEqual(const QString& field, const QVariant& value)
{
    restrict({table_->fieldIndex(table_->field(field).name), value, value, true});
}

void Cursor::restrictBetween(const QString& field, const QVariant& low, const QVariant& high)
{
    restrict({table_->fieldIndex(table_->field(field).name), low, high, false});
}

void Cursor::restrictEqual(const FieldRef& field, const QVariant& value)
{
    restrict({positionOf(field), value, value, true});
}

void Cursor::restrictBetween(const FieldRef& field, const QVariant& low, const QVariant& high)
{
    restrict({positionOf(field), low, high, false});
}

void Cursor::restrictToMonth(const FieldRef& dateField, int year, int month)
{
    restrictToMonth(table_->fields[static_cast<size_t>(positionOf(dateField))].name, year, month);
}

void Cursor::clearRestriction(const FieldRef& field)
{
    clearRestriction(table_->fields[static_cast<size_t>(positionOf(field))].name);
}

void Cursor::restrictToMonth(const QString& dateField, int year, int month)
{
    if (month == 0) {
        clearRestriction(dateField);
        return;
    }
    const QDate firstDay(year, month, 1);
    if (!firstDay.isValid()) {
        // No date lies in a month of no year: bounds that nothing lies between.
        restrictBetween(dateField, QDate(9999, 12, 31), QDate(1, 1, 1));
        return;
    }
    restrictBetween(dateField, firstDay, firstDay.addMonths(1).addDays(-1));
}

void Cursor::clearRestriction(const QString& field)
{
    const int f = table_->fieldIndex(table_->field(field).name);
    restrictions_.erase(std::remove_if(restrictions_.begin(), restrictions_.end(),
                                       [&](const FieldRestriction& r) { return r.field == f; }),
                        restrictions_.end());
    first();
}

void Cursor::restrictContaining(const QStringList& fields, const QString& text)
{
    if (text.isEmpty()) {
        containing_.reset();
    } else {
        ContainingRestriction restriction{{}, text.toUpper()};
        for (const QString& name : fields)
            restriction.fields.push_back(table_->fieldIndex(table_->field(name).name));
        containing_ = std::move(restriction);
    }
    first();
}

void Cursor::clearRestrictions()
{
    containing_.reset();
    restrictions_.clear();
    first();
}

void Cursor::setFilter(std::function<bool(const Record&)> predicate)
{
    filter_ = std::move(predicate);
    if (filtered_)
        first();
}

void Cursor::setFiltered(bool on)
{
    filtered_ = on;
    first();
}

void Cursor::setMaster(Cursor* master, const QString& masterFields)
{
    clearMaster();
    masterFields_ = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (masterFields_.size() >= static_cast<int>(order_.size()))
        throw StoreError(QStringLiteral("Indeks tabeli %1 ma za mało pól do powiązania.").arg(table_->name));
    for (const QString& f : masterFields_)
        master->table().field(f); // throws when the master has no such field
    master_ = master;
    master->details_.push_back(this);
    first();
}

void Cursor::clearMaster()
{
    if (!master_)
        return;
    auto& list = master_->details_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    master_ = nullptr;
    masterFields_.clear();
}

void Cursor::setPageSize(int rows) { pageSize_ = std::max(1, rows); }

void Cursor::setCalcFields(std::function<void(Record&)> compute)
{
    calc_ = std::move(compute);
    if (hasCurrent_ && calc_)
        calc_(current_);
    for (Record& r : ahead_)
        if (calc_)
            calc_(r);
}

// ---- changing --------------------------------------------------------------------------------

void Cursor::requireBrowse(const char* what) const
{
    if (state_ != State::Browse)
        throw StoreError(QStringLiteral("Tabela %1: najpierw zapisz lub anuluj zmieniany zapis (%2).")
                             .arg(table_->name, QLatin1String(what)));
}

void Cursor::append()
{
    requireBrowse("append");
    buffer_ = Record(table_);
    if (master_ && master_->hasRecord()) {
        const QVariantList values = masterValues();
        for (int i = 0; i < values.size(); ++i)
            buffer_.setValue(order_[static_cast<size_t>(i)].field, values[i]);
    }
    state_ = State::Insert;
}

void Cursor::edit()
{
    requireBrowse("edit");
    ensureFresh();
    if (!hasCurrent_)
        throw StoreError(QStringLiteral("Tabela %1 nie ma zapisu do zmiany.").arg(table_->name));
    buffer_ = current_;
    state_ = State::Edit;
}

Record& Cursor::buffer()
{
    if (state_ == State::Browse)
        throw StoreError(QStringLiteral("Tabela %1: zapis nie jest zmieniany.").arg(table_->name));
    return buffer_;
}

void Cursor::post()
{
    if (state_ == State::Browse)
        return;
    requireUnitOfWork(*db_, table_->name, "post");
    const QString sp = QStringLiteral("post");
    db_->savepoint(sp);
    int64_t rowId = buffer_.rowId();
    try {
        std::vector<int> fields;
        // A change rewrites only the fields that differ from the stored record, so the indexes of
        // fields left as they were are not touched.
        const bool changesOnly = state_ == State::Edit && hasCurrent_ && current_.rowId() == rowId;
        for (size_t f = 0; f < table_->fields.size(); ++f) {
            const FieldDef& def = table_->fields[f];
            if (def.type == FieldType::AutoInc) {
                if (state_ == State::Insert)
                    buffer_.setValue(static_cast<int>(f), db_->nextAutoInc(*table_));
                else
                    continue; // assigned once, never changed
            }
            if (def.type == FieldType::String && def.width > 0) {
                const QString text = buffer_.value(static_cast<int>(f)).toString();
                if (text.size() > def.width)
                    buffer_.setValue(static_cast<int>(f), text.left(def.width));
            }
            if (changesOnly && buffer_.value(static_cast<int>(f)) == current_.value(static_cast<int>(f))
                && buffer_.value(static_cast<int>(f)).isNull() == current_.value(static_cast<int>(f)).isNull())
                continue;
            fields.push_back(static_cast<int>(f));
        }
        // The statement is found by the table and the fields written; its text is built only the
        // first time the connection meets them (a save writes many records of the same shape).
        QByteArray key = (state_ == State::Insert ? "INSERT|" : "UPDATE|") + table_->name.toUtf8() + '|';
        for (int f : fields)
            key.append(static_cast<char>(f & 0xff)).append(static_cast<char>(f >> 8));
        const auto text = [&] {
            QStringList names, marks;
            for (int f : fields) {
                names << quoted(table_->fields[static_cast<size_t>(f)].name);
                marks << QLatin1Char('?') + QString::number(marks.size() + 1);
            }
            if (state_ == State::Insert)
                return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(quoted(table_->name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
            QStringList sets;
            for (int i = 0; i < names.size(); ++i)
                sets << names[i] + QLatin1String(" = ") + marks[i];
            return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                .arg(quoted(table_->name), sets.join(QLatin1Char(',')))
                .arg(fields.size() + 1);
        };
        sqlite3_stmt* stmt = fields.empty() ? nullptr : db_->statement(key, text);
        if (stmt) {
            StatementScope scope(stmt);
            for (size_t i = 0; i < fields.size(); ++i)
                bindField(stmt, static_cast<int>(i) + 1, table_->fields[static_cast<size_t>(fields[i])].type,
                          buffer_.value(fields[i]));
            if (state_ == State::Edit)
                sqlite3_bind_int64(stmt, static_cast<int>(fields.size()) + 1, rowId);
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
                throw StoreError(QStringLiteral("W tabeli %1 jest już zapis o takim kluczu.").arg(table_->name));
            if (rc != SQLITE_DONE)
                db_->fail(QStringLiteral("Nie można zapisać do tabeli %1").arg(table_->name));
        }
        if (state_ == State::Insert)
            rowId = sqlite3_last_insert_rowid(db_->handle());
        db_->release(sp);
    } catch (...) {
        db_->rollbackTo(sp);
        throw;
    }
    db_->changed();
    state_ = State::Browse;
    // The cursor stands on the written record, even when it falls outside the range or filter.
    std::optional<Record> written = readRow(rowId, true);
    if (!written)
        written = readRow(rowId, false);
    reposition(written);
}

void Cursor::cancel()
{
    state_ = State::Browse;
    buffer_ = Record();
}

void Cursor::remove()
{
    requireBrowse("remove");
    requireUnitOfWork(*db_, table_->name, "remove");
    ensureFresh();
    if (!hasCurrent_)
        throw StoreError(QStringLiteral("Tabela %1 nie ma zapisu do usunięcia.").arg(table_->name));
    const QVariantList key = keyOf(current_);
    sqlite3_stmt* stmt = db_->statement("DELETE|" + table_->name.toUtf8(), [&] {
        return QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoted(table_->name));
    });
    {
        StatementScope scope(stmt);
        sqlite3_bind_int64(stmt, 1, current_.rowId());
        if (sqlite3_step(stmt) != SQLITE_DONE)
            db_->fail(QStringLiteral("Nie można usunąć zapisu z tabeli %1").arg(table_->name));
    }
    db_->changed();
    positionAfter(key);
}

void Cursor::emptyTable()
{
    requireBrowse("emptyTable");
    requireUnitOfWork(*db_, table_->name, "emptyTable");
    if (access_ != Access::Exclusive)
        throw StoreError(QStringLiteral("Tabelę %1 można opróżnić tylko po otwarciu jej na wyłączność.").arg(table_->name));
    db_->exec(QStringLiteral("DELETE FROM %1").arg(quoted(table_->name)));
    db_->changed();
    reposition(std::nullopt);
}

void Cursor::addIndex(const IndexDef& index)
{
    requireBrowse("addIndex");
    if (access_ != Access::Exclusive)
        throw StoreError(QStringLiteral("Indeks tabeli %1 można założyć tylko po otwarciu jej na wyłączność.").arg(table_->name));
    db_->rebuildIndex(*table_, index);
}

// ---- blobs -----------------------------------------------------------------------------------

void Cursor::loadBlobFromFile(const QString& field, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("Nie można odczytać pliku %1.").arg(path));
    buffer().setValue(field, file.readAll());
}

void Cursor::saveBlobToFile(const QString& field, const QString& path) const
{
    QFile file(path);
    const QByteArray bytes = record().blob(field);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw StoreError(QStringLiteral("Nie można zapisać pliku %1.").arg(path));
}

qint64 Cursor::blobSize(const QString& field) const { return record().blob(field).size(); }

} // namespace store
