#pragma once
// Finding, inserting, rewriting and deleting a record by its number (`LP`) the way the ledger and
// both VAT registers do. Each write is one unit of work on the cursor's database: the record and
// everything it counts in (its event's statistics, the month's sums, its ledger postings) are
// written together or not at all. What a record counts in is the caller's: `countIn` puts a stored
// record in, `countOut` takes it out.

#include "store/cursor.h"
#include "store/record.h"

#include <QString>

#include <functional>
#include <optional>

namespace shell {
class Program;
}

namespace ledger {

// Writes a record's fields into the cursor's buffer.
using RecordFill = std::function<void(store::Record& buffer)>;
// Puts a stored record into, or takes it out of, what it counts in.
using RecordCount = std::function<void(const store::Record& stored)>;
// Checks the record as it is stored now (throwing a refusal) and says how to rewrite it.
using RecordRewrite = std::function<RecordFill(const store::Record& stored)>;
// Checks the record as it is stored now, throwing a refusal.
using RecordCheck = std::function<void(const store::Record& stored)>;

// Goes to the record numbered `lp`, in number order (the cursor keeps that order afterwards).
bool locateNumber(store::Cursor& cursor, int lp);
// The record numbered `lp`; nothing when there is none.
std::optional<store::Record> findNumber(store::Cursor& cursor, int lp);
// The record numbered `lp`; throws store::StoreError(`missing`) when there is none.
store::Record recordNumbered(store::Cursor& cursor, int lp, const QString& missing);

// Appends a record, fills and posts it, then counts it in. Returns the stored record.
store::Record appendCounted(shell::Program& program, store::Cursor& cursor, const RecordFill& fill,
                            const RecordCount& countIn);
// Inside the unit of work, so that another program's change made since the user opened the
// record is neither lost nor counted twice: the record numbered `lp` is read as it is stored now
// (StoreError `missing` when it has gone), `rewrite` checks it and says how to fill it, it is
// counted out, rewritten, posted and counted in. Returns the stored record.
store::Record rewriteCounted(shell::Program& program, store::Cursor& cursor, int lp, const QString& missing,
                             const RecordRewrite& rewrite, const RecordCount& countOut,
                             const RecordCount& countIn);
// Inside the unit of work: the record numbered `lp` is read as it is stored now (StoreError
// `missing` when it has gone), checked, counted out and deleted.
void removeCounted(shell::Program& program, store::Cursor& cursor, int lp, const QString& missing,
                   const RecordCheck& check, const RecordCount& countOut);

} // namespace ledger
