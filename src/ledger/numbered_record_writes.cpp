/*
 * Looks up records by their LP number and writes them as counted units. locateNumber puts the
 * cursor in LP order only when it is not there already, then seeks the key. Each writer runs all
 * of its steps, the caller's callbacks included, inside one shell::runAsOneUnit on the cursor's
 * database. Rewrite and removal first read the stored record, run the caller's check and count it
 * out, then seek the number again before changing it.
 */
#include "ledger/numbered_record_writes.h"

#include "shell/operation_unit.h"
#include "store/store_error.h"

namespace ledger {

bool locateNumber(store::Cursor& cursor, int lp)
{
    // Numbers start at 1. Zero or a negative number is never found, and the cursor's order is left
    // as it was.
    if (lp <= 0)
        return false;
    if (cursor.indexFields() != QStringList{QStringLiteral("LP")})
        cursor.setIndexFields(QStringLiteral("LP"));
    return cursor.findKey({lp});
}

std::optional<store::Record> findNumber(store::Cursor& cursor, int lp)
{
    if (!locateNumber(cursor, lp))
        return std::nullopt;
    return cursor.record();
}

store::Record recordNumbered(store::Cursor& cursor, int lp, const QString& missing)
{
    if (!locateNumber(cursor, lp))
        throw store::StoreError(missing);
    return cursor.record();
}

store::Record appendCounted(shell::Program& program, store::Cursor& cursor, const RecordFill& fill,
                            const RecordCount& countIn)
{
    return shell::runAsOneUnit(program, cursor.database(), [&] {
        cursor.append();
        fill(cursor.buffer());
        cursor.post();
        // countIn gets the record read back after post, not the buffer.
        const store::Record stored = cursor.record();
        countIn(stored);
        return stored;
    });
}

store::Record rewriteCounted(shell::Program& program, store::Cursor& cursor, int lp, const QString& missing,
                             const RecordRewrite& rewrite, const RecordCount& countOut,
                             const RecordCount& countIn)
{
    return shell::runAsOneUnit(program, cursor.database(), [&] {
        const store::Record stored = recordNumbered(cursor, lp, missing);
        const RecordFill fill = rewrite(stored);
        countOut(stored);
        // Seeks again so that edit acts on the record numbered lp whatever the callbacks did to
        // the cursor in between.
        if (!locateNumber(cursor, lp))
            throw store::StoreError(missing);
        cursor.edit();
        fill(cursor.buffer());
        cursor.post();
        const store::Record written = cursor.record();
        countIn(written);
        return written;
    });
}

void removeCounted(shell::Program& program, store::Cursor& cursor, int lp, const QString& missing,
                   const RecordCheck& check, const RecordCount& countOut)
{
    shell::runAsOneUnit(program, cursor.database(), [&] {
        const store::Record stored = recordNumbered(cursor, lp, missing);
        check(stored);
        countOut(stored);
        // Same re-seek as in rewriteCounted, so that remove deletes the record numbered lp.
        if (!locateNumber(cursor, lp))
            throw store::StoreError(missing);
        cursor.remove();
        return true;
    });
}

} // namespace ledger
