#pragma once
// The moment a route, trip or expense document is entered (`DataZal`; a transfer's `Chronol`)
// completes its key and is the name a record goes by on the command line. A new record takes the current date and time to
// the millisecond; when another record of the table already has that moment, it takes the next
// free millisecond, so that no two records of a table share it.

#include "store/cursor.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace shell {

class Program;

// The field the routes and the trip and expense documents keep it in.
inline const QString CreationMomentField = QStringLiteral("DataZal");

// A free creation moment of the company table, at or after `now` (to the millisecond); `field`
// names the table's creation-moment field.
QDateTime freeCreationMoment(Program& program, const QString& table,
                             const QString& field = CreationMomentField,
                             const QDateTime& now = QDateTime::currentDateTime());

// The company table's cursor standing on the record entered at `moment`; nothing when there is none.
std::unique_ptr<store::Cursor> openAtCreationMoment(Program& program, const QString& table,
                                                    const QDateTime& moment,
                                                    const QString& field = CreationMomentField);

// A creation moment as the command line and the record lists write it ("2026-03-05T10:15:30.250").
QString creationMomentText(const QDateTime& moment);
// The text back; nothing when it is no such moment.
std::optional<QDateTime> readCreationMoment(const QString& text);

} // namespace shell
