/*
 * Picks and looks up record creation moments, kept to the millisecond, in a company table.
 * freeCreationMoment cuts the given time to the stored text form, then moves it forward one
 * millisecond at a time while some record already holds it. openAtCreationMoment restricts a
 * cursor to one moment. The two text helpers write and read that same form.
 */
#include "shell/creation_moment.h"

#include "shell/program.h"

namespace shell {

namespace {

const QString MomentFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// True when the cursor, restricted to records whose field equals the moment, still holds any
// record.
bool taken(store::Cursor& cursor, const QString& field, const QDateTime& moment)
{
    cursor.restrictEqual(field, moment);
    return !cursor.isEmpty();
}

} // namespace

QDateTime freeCreationMoment(Program& program, const QString& table, const QString& field,
                             const QDateTime& now)
{
    // Stored to the millisecond: a moment is compared as it will be stored.
    QDateTime moment = QDateTime::fromString(now.toString(MomentFormat), MomentFormat);
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, table);
    // The same cursor is restricted again on each pass. With .250 and .251 both taken, the loop
    // returns .252.
    while (taken(*cursor, field, moment))
        moment = moment.addMSecs(1);
    return moment;
}

std::unique_ptr<store::Cursor> openAtCreationMoment(Program& program, const QString& table,
                                                    const QDateTime& moment, const QString& field)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, table);
    cursor->restrictEqual(field, moment);
    // With no record at that moment, the caller gets nullptr rather than an empty cursor.
    if (cursor->isEmpty())
        return nullptr;
    cursor->first();
    return cursor;
}

QString creationMomentText(const QDateTime& moment)
{
    return moment.toString(MomentFormat);
}

std::optional<QDateTime> readCreationMoment(const QString& text)
{
    // Blanks around the text are dropped first. Text that is not an ISO date and time gives
    // nothing.
    QDateTime moment = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

} // namespace shell
