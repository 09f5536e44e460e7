/*
 * Browses one table from a movable position in an SQL order. It reads rows in pages only when
 * needed, and keeps a read-ahead queue so most next() calls run no query. Setting an index, range,
 * restriction, master or filter only rebuilds the CursorQuery and calls first(), which marks the
 * first page as pending. The actual read happens on the next position query, through ensureFresh.
 * ensureFresh also compares the database generation, and the master cursor's row and generation,
 * with the values seen at the last read, and re-reads when they differ. fetchRaw produces SQL
 * rows, and fetch adds computed fields and the C++ filter on top.
 */
#include "store/cursor.h"

#include "store/collation.h"
#include "store/sql_value.h"
#include "store/store_error.h"
#include "store/table_locks.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace store {

namespace {

const TableDef* knownTable(const QString& name)
{
    const TableDef* table = findTable(name);
    if (!table)
        throw StoreError(QStringLiteral("Nieznana tabela %1.").arg(name));
    return table;
}

} // namespace

Cursor::Cursor(std::shared_ptr<Database> db, TableRef table, Access access)
    : Cursor(std::move(db), table.qname(), access)
{
}

// The table must exist both in the known definitions and in this data file. The lock is taken
// shared or exclusive by `access`. setPrimaryIndex then ends in first(), so construction reads no
// rows.
Cursor::Cursor(std::shared_ptr<Database> db, const QString& tableName, Access access)
    : db_(std::move(db)), table_(knownTable(tableName)), access_(access), query_(*table_)
{
    if (!db_->hasTable(table_->name))
        throw StoreError(QStringLiteral("Brak tabeli %1 w pliku danych %2.").arg(table_->name, db_->filePath()));
    TableLocks::acquire(db_->tableLock(*table_), access_ == Access::Exclusive);
    setPrimaryIndex();
}

Cursor::~Cursor()
{
    // Each detail's master pointer is cleared so that no detail keeps pointing at this destroyed
    // cursor. The lock is released with the same exclusivity flag it was acquired with.
    clearMaster();
    for (Cursor* detail : details_)
        detail->master_ = nullptr;
    TableLocks::release(db_->tableLock(*table_), access_ == Access::Exclusive);
}

// ---- order -----------------------------------------------------------------------------------

void Cursor::setOrder(const std::vector<int>& fields, bool caseInsensitive, bool unique, const QString& name)
{
    query_.setOrder(fields, caseInsensitive, unique);
    indexName_ = name;
    // The range and a remembered failed key are keys in the old order, so they are dropped when
    // the order changes.
    query_.rangeStart.reset();
    query_.rangeEnd.reset();
    failedFindKey_.reset();
    first();
}

void Cursor::setPrimaryIndex() { setIndex(QString()); }

void Cursor::setIndex(const QString& indexName)
{
    // An empty name means the primary index. When the table has none, the order gets no index
    // fields; an unknown non-empty name throws.
    const IndexDef* index = indexName.isEmpty() ? table_->primaryIndex() : table_->index(indexName);
    if (!index && !indexName.isEmpty())
        throw StoreError(QStringLiteral("Tabela %1 nie ma indeksu %2.").arg(table_->name, indexName));
    // The field positions of each index, worked out once: windows and computations set orders often.
    thread_local QHash<const IndexDef*, std::vector<int>> indexFields;
    // A static empty list keeps `fields` pointing at valid storage when there is no index.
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
    // Names are separated by ';', trimmed, and empty parts are skipped, so "Name; City;" gives two
    // fields. An unknown name throws.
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
    // The field must belong to this cursor's table and must not be calculated, because only stored
    // fields have positions in the table's rows.
    if (field.table != table_->id || field.calculated)
        throw StoreError(QStringLiteral("Pole %1 tabeli %2 nie należy do tabeli %3.")
                             .arg(field.qname(), field.tableDef().name, table_->name));
    return field.position;
}

void Cursor::setIndexPositions(const std::vector<int>& fields, const QString& fieldList)
{
    // Uses the first index whose leading fields match the given ones, and takes all of that
    // index's fields and options. For example, [Name] with an index on "Name;City" orders by Name,
    // then City. When no index matches, the given fields order case-sensitively and non-uniquely.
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
    for (const OrderColumn& c : query_.order())
        if (c.field >= 0)
            names << table_->fields[static_cast<size_t>(c.field)].name;
    return names;
}

QVariantList Cursor::keyOf(const Record& record) const
{
    QVariantList key;
    for (const OrderColumn& c : query_.order())
        key << (c.field >= 0 ? record.value(c.field) : QVariant(static_cast<qlonglong>(record.rowId())));
    return key;
}

QVariantList Cursor::normalizedKey(const QVariantList& key) const
{
    // A key must have fewer values than the order has columns. With three order columns, at most
    // two values are accepted. Each value is converted to the type of its column's field.
    if (key.size() >= static_cast<int>(query_.order().size()))
        throw StoreError(QStringLiteral("Za dużo pól klucza dla tabeli %1.").arg(table_->name));
    QVariantList result;
    for (int i = 0; i < key.size(); ++i) {
        const OrderColumn& c = query_.order()[static_cast<size_t>(i)];
        result << Record::convert(table_->fields[static_cast<size_t>(c.field)], key[i]);
    }
    return result;
}

// ---- reading ---------------------------------------------------------------------------------

std::optional<QVariantList> Cursor::masterKey() const
{
    return master_ ? std::optional<QVariantList>(masterValues()) : std::nullopt;
}

// A detail whose master stands on no record shows no rows at all.
bool Cursor::masterBlocks() const { return master_ && !master_->hasRecord(); }

QVariantList Cursor::masterValues() const
{
    QVariantList values;
    const Record& m = master_->record();
    // The master's named fields supply values for the detail's leading order columns, in the same
    // sequence.
    for (const QString& f : masterFields_)
        values << m.value(f);
    return normalizedKey(values);
}




// Reads up to `limit` rows from `anchor` in `dir`, running one query for each part and anchor
// piece in turn. Each query asks only for the rows still missing. For example, with a limit of 50,
// if the first query returns 30, the next one binds a limit of 20. A part whose restrictions are
// impossible is skipped whole.
std::vector<Record> Cursor::fetchRaw(Direction dir, const Anchor& anchor, int limit, const QString& extra,
                                     const QVariantList& extraParams) const
{
    std::vector<Record> rows;
    if (masterBlocks())
        return rows;
    const std::optional<QVariantList> master = masterKey();
    const auto queryText = [&](int part, const CursorQuery::Piece* piece) {
        Sql full(true);
        return query_.selectText(full, dir, anchor, part, piece, limit, master, extra, extraParams);
    };
    const std::vector<CursorQuery::Piece> pieces = query_.anchorPieces(dir, anchor);
    // Forward runs part 0 and then part 1. Backward runs them in the opposite sequence.
    const int parts[2] = {dir == Direction::Forward ? 0 : 1, dir == Direction::Forward ? 1 : 0};
    for (int part : parts) {
        // With no anchor pieces, the loop still runs once, with a null piece.
        for (size_t n = 0; n < std::max<size_t>(pieces.size(), 1); ++n) {
            if (static_cast<int>(rows.size()) >= limit)
                return rows;
            const CursorQuery::Piece* piece = pieces.empty() ? nullptr : &pieces[n];
            // The parameters, and the shape of the query they belong to.
            Sql sql(false);
            query_.buildRestrictions(sql, dir, anchor, part, piece, master);
            if (sql.impossible)
                break; // the part holds nothing, whatever the seek
            for (const QVariant& v : extraParams)
                sql.param(FieldType::Integer, v);
            // The remaining limit is bound last, after the restriction and extra parameters.
            sql.param(FieldType::Integer, limit - static_cast<int>(rows.size()));
            // The same query of any cursor on the table in the same order has the same statement
            // on the connection, and the same text on any other: a window opened again builds no
            // SQL and looks up no statement by its text.
            QByteArray key = query_.orderTextKey();
            key.append(sql.shape).append(dir == Direction::Forward ? 'F' : 'B');
            if (!extra.isEmpty())
                key.append(extra.toUtf8());
            sqlite3_stmt* stmt = db_->statement(key, [&] {
                // Query texts are cached per key for this thread, so a second connection reuses
                // the text without building it again.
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
                // Column 0 holds the rowid, and the fields start at column 1.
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


// Without a filter or computed fields, one raw read answers. Otherwise it reads pages, computes
// each record, and keeps those the filter accepts, until `wanted` records are kept or the table
// runs out. `exhausted` tells whether the last raw page came back short.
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
        // A filter can reject rows, so each round reads at least a page. With only computed
        // fields, `wanted` rows are enough.
        const int limit = isFiltered() ? std::max(wanted, pageSize_) : wanted;
        std::vector<Record> rows = fetchRaw(dir, from, limit, QString(), {});
        const bool more = static_cast<int>(rows.size()) == limit;
        // The key is taken before the rows are moved out. The next round starts after the last row
        // read, even if the filter rejected it, so no row is read twice.
        const QVariantList lastKey = rows.empty() ? QVariantList() : keyOf(rows.back());
        for (Record& r : rows) {
            if (calc_)
                calc_(r);
            if (!isFiltered() || filter_(r))
                result.push_back(std::move(r));
        }
        // The result can hold more than `wanted` records when a page keeps many of them.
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
        // With restrictions applied, the row is read through the cursor's own query, so the range,
        // master and restrictions all apply. Without them, a plain statement cached under "ROW|"
        // plus the table name reads the row directly.
        rows = fetchRaw(Direction::Forward, Anchor{}, 1, QStringLiteral("rowid = %1"), {QVariant(static_cast<qlonglong>(rowId))});
    } else {
        sqlite3_stmt* stmt = db_->statement("ROW|" + table_->name.toUtf8(), [&] {
            return QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(query_.selectList(), CursorQuery::quoted(table_->name));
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
    // The filter is only checked when restrictions are wanted, so a direct read returns rows that
    // the filter would hide.
    if (applyRestrictions && isFiltered() && !filter_(r))
        return std::nullopt;
    return r;
}

// ---- position --------------------------------------------------------------------------------

void Cursor::reposition(std::optional<Record> at) const
{
    // Any new position throws away the read-ahead and records the current generation, so
    // ensureFresh sees no change until the next write.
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
    // Finding nothing after the key, it takes the last record before the key. eof_ is set even
    // then, because the cursor stands at the end.
    std::vector<Record> before = fetch(Direction::Backward, Anchor{Anchor::After, key}, 1, nullptr);
    reposition(before.empty() ? std::nullopt : std::optional<Record>(before.front()));
    eof_ = true;
}

void Cursor::ensureFresh() const
{
    // A pending first page is read before anything else.
    if (firstPending_) {
        readFirstPage();
        return;
    }
    if (master_) {
        // 0 stands for a master with no current record.
        const int64_t masterRow = master_->hasRecord() ? master_->record().rowId() : 0;
        if (masterRow != seenMasterRow_ || master_->db_->generation() != seenMasterGeneration_) {
            const bool moved = masterRow != seenMasterRow_;
            seenMasterRow_ = masterRow;
            seenMasterGeneration_ = master_->db_->generation();
            if (moved) {
                std::vector<Record> rows = fetch(Direction::Forward, Anchor{}, pageSize_, &aheadExhausted_);
                // reposition resets aheadExhausted_, so the flag from fetch is kept here and
                // restored after reposition.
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
    // When the database has changed since the last read and there is no current record, it starts
    // again from the first one.
    if (!hasCurrent_) {
        std::vector<Record> rows = fetch(Direction::Forward, Anchor{}, 1, nullptr);
        reposition(rows.empty() ? std::nullopt : std::optional<Record>(rows.front()));
        return;
    }
    const QVariantList oldKey = keyOf(current_);
    // The current record is read again by rowid and kept even if its key changed, while the eof
    // and bof flags stay as they were. If it is gone, or no longer passes the restrictions, the
    // cursor moves to what follows its old key.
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
    // Nothing is read here. The first page is fetched lazily by ensureFresh.
    ahead_.clear();
    hasCurrent_ = false;
    eof_ = bof_ = true;
    firstPending_ = true;
}

void Cursor::readFirstPage() const
{
    bool exhausted = false;
    std::vector<Record> rows = fetch(Direction::Forward, Anchor{}, pageSize_, &exhausted);
    // Recording the master's row and generation stops ensureFresh from at once reloading the page
    // it has just read.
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
    // Only the last record is read. aheadExhausted_ stops next() from querying past it. prior()
    // fetches backward one record at a time.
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
    // The read-ahead is refilled from the current record's key only when it is empty and the last
    // page was not short.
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

// Appends up to `count` records after the current one to `into` and returns how many it added. eof
// is set when fewer than `count` could be read.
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
    // record() triggers the pending first page, and readOn then adds everything after it.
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
    // One record is fetched backward from the current key. The old current record goes to the
    // front of the read-ahead, so the next next() returns it without a query.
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
    // A cursor with no current record is at both its end and its start.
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
    // With a filter, only reading rows can tell whether the cursor is empty. Once the first page
    // is read, the answer is already known.
    if (isFiltered() || !firstPending_)
        return !hasRecord();
    // The first page is not read yet: ask whether there is a record without reading it.
    if (masterBlocks())
        return true;
    Sql sql(true);
    // The "%1" left after the table name is filled in per part by partsQuery, and the parts are
    // joined with OR. An empty text means no part can hold a record.
    const QString text = query_.partsQuery(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1%2)")
                                               .arg(CursorQuery::quoted(table_->name), QStringLiteral("%1")),
                                           QStringLiteral(" OR "), sql, masterKey());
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
    // Outside browsing, the record being edited is returned, with no freshness check.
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
    // A filter runs in C++, so counting reads every matching record in pages four times the page
    // size.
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
    // One COUNT(*) per part, added together with "+" in a single statement.
    const QString text = query_.partsQuery(QStringLiteral("SELECT COUNT(*) FROM %1%2")
                                               .arg(CursorQuery::quoted(table_->name), QStringLiteral("%1")),
                                           QStringLiteral(" + "), sql, masterKey());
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
    // A bookmark holds only the rowid. The cursor gives an empty bookmark when it has no record.
    return hasRecord() ? Bookmark{current_.rowId()} : Bookmark{};
}

bool Cursor::bookmarkValid(const Bookmark& mark) const
{
    // Valid only while the row still exists and still passes the restrictions and the filter.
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
    // Seeks the first record at or after the key, then checks that each given value matches. A
    // PL_CI column compares without case. For a key ["Kowal"] that lands on "Kowalski", the check
    // fails and the position stays where it was.
    std::vector<Record> rows = fetch(Direction::Forward, Anchor{Anchor::AtOrAfter, values}, 1, nullptr);
    if (!rows.empty()) {
        const Record& r = rows.front();
        bool equal = true;
        for (int i = 0; i < values.size() && equal; ++i) {
            const OrderColumn& c = query_.order()[static_cast<size_t>(i)];
            equal = CursorQuery::sameValue(r.value(c.field), values[i], c.type, c.sql.contains(QLatin1String(PolishCollationName)));
        }
        if (equal) {
            failedFindKey_.reset();
            reposition(r);
            return true;
        }
    }
    // The failed key is remembered so that gotoNearest can move to where it would have been.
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
    // When nothing follows, the position and any remembered failed key stay as they were.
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
    // Copied first, because findNearest resets failedFindKey_ before it uses the key.
    const QVariantList key = *failedFindKey_;
    findNearest(key);
}

void Cursor::setRange(const QVariantList& start, const QVariantList& end)
{
    // Both ends go through normalizedKey, so each must have fewer values than the order has
    // columns.
    query_.rangeStart = normalizedKey(start);
    query_.rangeEnd = normalizedKey(end);
    first();
}

void Cursor::cancelRange()
{
    query_.rangeStart.reset();
    query_.rangeEnd.reset();
    first();
}

void Cursor::restrict(FieldRestriction restriction)
{
    const FieldDef& def = table_->fields[static_cast<size_t>(restriction.field)];
    // The bounds are converted to the field's type. Any earlier restriction on the same field is
    // replaced, so each field has at most one restriction.
    restriction.low = Record::convert(def, restriction.low);
    restriction.high = Record::convert(def, restriction.high);
    query_.restrictions.erase(std::remove_if(query_.restrictions.begin(), query_.restrictions.end(),
                                             [&](const FieldRestriction& r) { return r.field == restriction.field; }),
                              query_.restrictions.end());
    query_.restrictions.push_back(std::move(restriction));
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
    // Month 0 removes the date restriction.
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
    // From the first day to the last day of the month. For 2024 and 2, that is 2024-02-01 to
    // 2024-02-29.
    restrictBetween(dateField, firstDay, firstDay.addMonths(1).addDays(-1));
}

void Cursor::clearRestriction(const QString& field)
{
    const int f = table_->fieldIndex(table_->field(field).name);
    query_.restrictions.erase(std::remove_if(query_.restrictions.begin(), query_.restrictions.end(),
                                             [&](const FieldRestriction& r) { return r.field == f; }),
                              query_.restrictions.end());
    first();
}

void Cursor::restrictContaining(const QStringList& fields, const QString& text)
{
    if (text.isEmpty()) {
        query_.containing.reset();
    } else {
        // The text is uppercased with QString::toUpper, the same conversion PL_UPPER applies to
        // text in SQL.
        CursorQuery::ContainingRestriction restriction{{}, text.toUpper()};
        for (const QString& name : fields)
            restriction.fields.push_back(table_->fieldIndex(table_->field(name).name));
        query_.containing = std::move(restriction);
    }
    first();
}

void Cursor::clearRestrictions()
{
    query_.containing.reset();
    query_.restrictions.clear();
    first();
}

void Cursor::setFilter(std::function<bool(const Record&)> predicate)
{
    filter_ = std::move(predicate);
    // A new predicate changes the rows only while filtering is on.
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
    // The master fields must be fewer than the detail's order columns, and each one must exist in
    // the master. This is all checked before the cursors are linked.
    if (masterFields_.size() >= static_cast<int>(query_.order().size()))
        throw StoreError(QStringLiteral("Indeks tabeli %1 ma za mało pól do powiązania.").arg(table_->name));
    for (const QString& f : masterFields_)
        master->table().field(f); // throws when the master has no such field
    master_ = master;
    // Registering with the master lets the master's destructor clear this cursor's master pointer.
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

// A page size below 1 is raised to 1.
void Cursor::setPageSize(int rows) { pageSize_ = std::max(1, rows); }

void Cursor::setCalcFields(std::function<void(Record&)> compute)
{
    calc_ = std::move(compute);
    // Records already held get their computed values at once, not only records read later.
    if (hasCurrent_ && calc_)
        calc_(current_);
    for (Record& r : ahead_)
        if (calc_)
            calc_(r);
}

void Cursor::requireBrowse(const char* what) const
{
    if (state_ != State::Browse)
        throw StoreError(QStringLiteral("Tabela %1: najpierw zapisz lub anuluj zmieniany zapis (%2).")
                             .arg(table_->name, QLatin1String(what)));
}

} // namespace store
