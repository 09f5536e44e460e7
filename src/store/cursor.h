#pragma once
// A cursor over one table: an order (the primary index, a named index or a field list), a current
// record, and the restrictions a window puts on what it sees (a range of keys, a master record, a
// field equal to or between values, a month of a date). Every restriction is part of the SQL that
// reads the records, so a view costs what it shows, not what the table holds. Records are read
// page by page as the cursor moves, each page seeking in the order's index from the last record
// read, so a cursor is as quick at the end of a large table as at its start, and every change
// made through any cursor of the same database is seen by all of them at once.
//
// Writes go through at once: a post or a delete is on disk when it returns, unless a unit of work
// is open, in which case it is on disk when the unit of work commits.

#include "store/cursor_query.h"
#include "store/database.h"
#include "store/record.h"

#include <QStringList>
#include <QVariantList>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace store {

struct Bookmark {
    int64_t rowId = 0;
    bool isValid() const { return rowId != 0; }
};

class Cursor {
public:
    enum class State { Browse, Edit, Insert };
    enum class Access { Shared, Exclusive };

    // Opens a table of the database by name (letter case ignored, ".db" allowed), positioned on
    // its first record in primary order. Throws StoreError for an unknown or missing table or one
    // that is held exclusively elsewhere (or, for Exclusive, held at all elsewhere).
    Cursor(std::shared_ptr<Database> db, const QString& tableName, Access access = Access::Shared);
    Cursor(std::shared_ptr<Database> db, TableRef table, Access access = Access::Shared);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    const TableDef& table() const { return *table_; }
    Database& database() const { return *db_; }
    const std::shared_ptr<Database>& databasePtr() const { return db_; }

    // Order. Each resets a range and moves to the first record.
    void setPrimaryIndex();
    void setIndex(const QString& indexName); // a named index of the catalogue; "" = primary
    // An order by fields ("Numer_Dok;DataKsieg"): the catalogue index with those leading fields
    // when there is one (with its letter-case rule), otherwise those fields as they compare.
    void setIndexFields(const QString& fieldList);
    void setIndexFields(std::initializer_list<FieldRef> fields);
    QString indexName() const { return indexName_; }
    QStringList indexFields() const; // the order's fields, without the record number

    // Moving.
    void first();
    void last();
    void next();
    void prior();
    bool eof() const;   // after next() past the last record, after last(), or when empty
    bool bof() const;   // after prior() before the first record, after first(), or when empty
    // Moves on by up to `count` records, appending each record moved onto to `into`, as next()
    // and record() would one by one, but without copying each: for a reader that keeps what it
    // reads (a grid's page). Stops at the end (eof() is then true); gives the number appended.
    int readOn(int count, std::vector<Record>& into);
    // Every record the cursor sees, from the first, in order, handed over as readOn() hands them
    // (for a reader that keeps them all); the cursor is left at the end.
    std::vector<Record> readAll();
    bool isEmpty() const;         // one query, without moving
    bool hasRecord() const;
    const Record& record() const; // the current record, or the edit buffer while editing
    int recordCount() const;      // records the cursor can see (range, master, filter)

    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark& mark) const;
    void gotoBookmark(const Bookmark& mark); // throws when the record is gone

    // Searching on the leading fields of the current order.
    bool findKey(const QVariantList& key);    // exact; the position stays when not found
    void findNearest(const QVariantList& key); // first record >= key, or eof
    void gotoNearest();                        // after a failed findKey: where findNearest would go
    // Moves to the first record that comes after `record` (a record of this table, read with its
    // record number) in the current order, under the restrictions; `record` itself need not be
    // among them. False, the position unchanged, when none comes after it.
    bool findAfter(const Record& record);

    // Range on the leading fields of the current order: start <= key <= end, compared field by
    // field over as many fields as each bound gives.
    void setRange(const QVariantList& start, const QVariantList& end);
    void cancelRange();

    // Restrictions on fields, in SQL, combined with each other, the range, the master and the
    // order. Each replaces an earlier restriction on the same field and moves to the first record.
    // An empty field is never between values; equal to an empty value means empty.
    void restrictEqual(const QString& field, const QVariant& value);
    // low <= field <= high; a null bound leaves that side open.
    void restrictBetween(const QString& field, const QVariant& low, const QVariant& high);
    // The date field lies in the month (1..12) of the year; month 0 lifts the restriction.
    void restrictToMonth(const QString& dateField, int year, int month);
    void clearRestriction(const QString& field);
    // The same by the typed schema's constants; a field of another table is refused.
    void restrictEqual(const FieldRef& field, const QVariant& value);
    void restrictBetween(const FieldRef& field, const QVariant& low, const QVariant& high);
    void restrictToMonth(const FieldRef& dateField, int year, int month);
    void clearRestriction(const FieldRef& field);
    void clearRestrictions();
    // Only the records where at least one of the text fields, in capitals, contains `text` in
    // capitals (a search in names); an empty text lifts it. No index serves it, but the order's
    // seek still does, so reading on from a record reads no further than the next match.
    // clearRestrictions() lifts it too.
    void restrictContaining(const QStringList& fields, const QString& text);

    // Filter: while filtered, only records for which the predicate is true are seen. The predicate
    // runs on every record read, so it is for what the restrictions above cannot say.
    void setFilter(std::function<bool(const Record&)> predicate);
    void setFiltered(bool on);
    bool isFiltered() const { return filtered_ && filter_ != nullptr; }

    // Master-detail: this cursor sees only records whose leading order fields equal the named
    // fields of the master's current record, and follows the master as it moves.
    void setMaster(Cursor* master, const QString& masterFields);
    void clearMaster();

    // How many records are read from the database at a time: a window sets the number of rows it
    // shows, so that opening it reads what it shows and no more.
    void setPageSize(int rows);

    // Calculated fields, computed each time a record is read.
    void setCalcFields(std::function<void(Record&)> compute);

    // Changing.
    State state() const { return state_; }
    void append();               // a new empty record (master link fields filled in)
    void edit();                 // the current record
    Record& buffer();            // the record being appended or edited
    void post();                 // writes it; the cursor moves to it
    void cancel();
    void remove();               // deletes the current record; moves to the next (or prior)
    void emptyTable();           // deletes every record; needs exclusive access
    // Builds an index of the table anew (its name empty for the primary index, a field list
    // separated by ";", the options primary, unique, case-insensitive); needs exclusive access.
    void addIndex(const IndexDef& index);

    // Blobs of the edit buffer / the current record.
    void loadBlobFromFile(const QString& field, const QString& path);
    void saveBlobToFile(const QString& field, const QString& path) const;
    qint64 blobSize(const QString& field) const;

private:
    using OrderColumn = CursorQuery::OrderColumn;
    using Direction = CursorQuery::Direction;
    using Anchor = CursorQuery::Anchor;
    using Sql = CursorQuery::Sql;
    using FieldRestriction = CursorQuery::FieldRestriction;

    void setOrder(const std::vector<int>& fields, bool caseInsensitive, bool unique, const QString& name);
    void setIndexPositions(const std::vector<int>& fields, const QString& name);
    int positionOf(const FieldRef& field) const; // a stored field of this table
    QVariantList keyOf(const Record& record) const;
    QVariantList normalizedKey(const QVariantList& key) const;
    std::vector<Record> fetch(Direction dir, const Anchor& anchor, int wanted, bool* exhausted) const;
    std::vector<Record> fetchRaw(Direction dir, const Anchor& anchor, int limit, const QString& extra,
                                 const QVariantList& extraParams) const;
    std::optional<Record> readRow(int64_t rowId, bool applyRestrictions) const;
    void restrict(FieldRestriction restriction);
    bool masterBlocks() const;
    QVariantList masterValues() const;
    std::optional<QVariantList> masterKey() const; // the master's values, when there is a master
    void ensureFresh() const;
    void readFirstPage() const; // what first() leaves to the first use of the position
    void reposition(std::optional<Record> at) const;
    void positionAfter(const QVariantList& key) const;
    void requireBrowse(const char* what) const;

    std::shared_ptr<Database> db_;
    const TableDef* table_;
    Access access_;
    CursorQuery query_; // the order and the restrictions, and the SQL of the queries they make

    int pageSize_ = 64;
    QString indexName_;
    std::function<bool(const Record&)> filter_;
    bool filtered_ = false;
    std::function<void(Record&)> calc_;
    Cursor* master_ = nullptr;
    QStringList masterFields_;
    std::vector<Cursor*> details_;

    // Position, refreshed lazily when the database has changed since it was read.
    mutable Record current_;
    mutable bool hasCurrent_ = false;
    mutable bool eof_ = true;
    mutable bool bof_ = true;
    mutable std::deque<Record> ahead_;
    mutable bool aheadExhausted_ = false;
    mutable uint64_t seenGeneration_ = 0;
    mutable int64_t seenMasterRow_ = 0;
    mutable uint64_t seenMasterGeneration_ = 0;
    // Set by first(): the first page is read when the position is first used, so a cursor that is
    // opened, ordered and then sent to a key at once never reads a page it does not show.
    mutable bool firstPending_ = false;
    std::optional<QVariantList> failedFindKey_;

    State state_ = State::Browse;
    Record buffer_;
};

} // namespace store
