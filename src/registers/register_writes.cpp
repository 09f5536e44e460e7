/*
 * Runs the insert, modify and delete shared by the sales and purchase registers. Each method opens
 * a fresh cursor through `parts_.open` and runs the caller's checks in a fixed order. It then
 * hands the record write and the counting callbacks to the ledger helpers `appendCounted`,
 * `rewriteCounted` and `removeCounted`. `RegisterTableParts` picks the table, the date that places
 * a document in its month, the event context and the messages. The reads (`find`, `list`,
 * `forEachDocument`) also open their own cursor per call, and no state is kept between calls
 * beyond `program_` and `parts_`.
 */
#include "registers/register_writes.h"

#include "ledger/ledger_operations.h"
#include "registers/register_document.h"
#include "registers/register_event.h"
#include "registers/register_table.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"

#include <utility>

namespace registers {

namespace {

// The column holding a stored document's event code, compared in modify to decide whether the
// event needs checking again.
const QString Konto = QStringLiteral("KONTO");

} // namespace

RegisterWrites::RegisterWrites(shell::Program& program, RegisterTableParts parts)
    : program_(program), parts_(std::move(parts))
{
}

std::optional<store::Record> RegisterWrites::find(int lp) const
{
    // The cursor is a temporary, so it stays open until `findNumber` has returned and is closed at
    // the end of this statement.
    return ledger::findNumber(*parts_.open(program_), lp);
}

std::vector<store::Record> RegisterWrites::list(int month) const
{
    auto cursor = parts_.open(program_);
    // The year comes from the program's state at the time of the call, so a changed working year
    // changes which documents a month lists.
    return documentsOfMonth(*cursor, parts_.dateField, program_.state().WorkingYear, month);
}

void RegisterWrites::forEachDocument(int month, const std::function<void(const store::Record&)>& visit) const
{
    auto cursor = parts_.open(program_);
    forEachDocumentOfMonth(*cursor, parts_.dateField, program_.state().WorkingYear, month, visit);
}

store::Record RegisterWrites::insertDocument(int month, int day, const QString& eventCode,
                                             const std::function<void()>& checkInput, const DocumentWrite& write,
                                     const ledger::RecordCount& countIn)
{
    // The placed date is built before any check, so a bad month or day is reported ahead of the
    // editor's checks and the event check.
    const QDate placed = ledger::bookingDate(program_.state().WorkingYear, month, day, parts_.dateField);
    checkInput();
    // The code is compared in capitals, so a code typed in lower case is checked as the code it
    // will be stored as.
    checkRegisterEvent(program_, shell::capitalCode(eventCode), parts_.eventContext);

    // The cursor is opened only after every check has passed; `write` and `countIn` are then run
    // by `appendCounted` on the new record.
    auto cursor = parts_.open(program_);
    return ledger::appendCounted(
        program_, *cursor, [&](store::Record& buffer) { write(placed, buffer); }, countIn);
}

store::Record RegisterWrites::modifyDocument(int lp, int day, const QString& eventCode,
                                             const std::function<void()>& checkInput, const DocumentWrite& write,
                                     const ledger::RecordCount& countOut, const ledger::RecordCount& countIn)
{
    auto cursor = parts_.open(program_);
    // Built once and used both for the first lookup and for the lookup inside the rewrite.
    const QString missing = parts_.noDocumentMessage(lp);
    // The checks run on the document as the user opened it, and again on the document as stored
    // when it is written, since another program may have changed it meanwhile.
    const auto check = [&](const store::Record& stored) {
        // Returns the placed date so the rewrite writes the date that its own check accepted.
        checkDocumentModifiable(stored);
        // Only the day comes from the input; the year and month stay the stored ones. For example,
        // a document stored on 15 March with day 20 becomes 20 March of the same year.
        const QDate oldPlaced = stored.date(parts_.dateField);
        if (!oldPlaced.isValid())
            throw store::StoreError(parts_.noDateMessage);
        const QDate placed = ledger::bookingDate(oldPlaced.year(), oldPlaced.month(), day, parts_.dateField);
        checkInput();
        // As in the editor, the event's column is checked when the code changes.
        if (shell::capitalCode(eventCode) != stored.text(Konto))
            checkRegisterEvent(program_, shell::capitalCode(eventCode), parts_.eventContext);
        // Any refusal above leaves the lambda by an exception, so a date is returned only when
        // every check has passed.
        return placed;
    };
    // The first check runs on the record as opened and its date is discarded; an unknown number is
    // refused here by `recordNumbered` with `missing`.
    check(ledger::recordNumbered(*cursor, lp, missing));

    return ledger::rewriteCounted(
        program_, *cursor, lp, missing,
        [&](const store::Record& stored) -> ledger::RecordFill {
            const QDate placed = check(stored);
            // `placed` is copied into the fill because it is a local of the enclosing lambda,
            // which has returned before the fill runs.
            return [&write, placed](store::Record& buffer) { write(placed, buffer); };
        },
        countOut, countIn);
}

bool RegisterWrites::removeDocument(int lp, const std::function<bool(const QString&)>& confirm,
                            const ledger::RecordCount& countOut)
{
    auto cursor = parts_.open(program_);
    // An unknown number returns false before any check or question.
    const std::optional<store::Record> old = ledger::findNumber(*cursor, lp);
    if (!old)
        return false;
    // A document that cannot be deleted is refused before the user is asked anything.
    checkDocumentDeletable(*old);
    if (!confirm(ledger::DeleteEntryQuestion))
        return false;
    // The same deletable check is passed on for `removeCounted` to apply; `countOut` takes the
    // document out of its counts.
    ledger::removeCounted(program_, *cursor, lp, parts_.noDocumentMessage(lp), checkDocumentDeletable, countOut);
    return true;
}

} // namespace registers
