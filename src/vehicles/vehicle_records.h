#pragma once
// The two month-by-month records of the working year that the vehicle statements read: the trips
// made on business (`przejazdy`) and the documents of the car's costs (`pojazdydok`). Both keep
// the month and day but not the year, which is the working year; both are kept in the order of
// month, day, vehicle, number and creation moment, and a record goes by its creation moment.
// A record keeps its month: a change cannot move it to another one.

#include "store/record.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace shell {
class Program;
}

namespace vehicles {

enum class VehicleRecordKind { Trips, Costs };

inline const QString TripTable = QStringLiteral("przejazdy");
inline const QString CostTable = QStringLiteral("pojazdydok");
QString recordTable(VehicleRecordKind kind);

// "Musisz wybrać miesiąc do którego chcesz dopisać przejazd" / "… dokument".
QString chooseMonthMessage(VehicleRecordKind kind);

// The fields the editor sets (the month is the list's).
const QStringList& recordEditorFields(VehicleRecordKind kind);

// The number of days of the month in the working year; refused while no working year is set.
int daysInMonth(int workingYear, int month);

// The day a new record's editor starts with: the day of its last use, lowered to the last day of
// the month (a February trip after one on the 31st starts on the 28th in a common year).
int preparedDay(int lastUsedDay, int workingYear, int month);

// A new record's editor as the list prepares it from the row it stands on (none in an empty
// list): a trip takes the row's vehicle, a document its vehicle and description; the day as
// given; every other text empty, the distance or the amounts 0.
store::Record newRecordInput(VehicleRecordKind kind, const std::optional<store::Record>& current, int day);

// The editor's fields as they are checked and stored, in the month (1..12) of the working year:
// the vehicle's number and the trip's or document's number without blanks around them and in
// capitals; a document's net and VAT to the grosz (halves away from zero) and its gross their
// sum. Refuses (shell::InputRefusal, naming the field) a month not chosen, a day outside the
// month, a text longer than its box, a distance outside 0..32000 and an amount beyond the input
// limit. A vehicle's number need not be in the catalogue, and may be empty.
store::Record recordInput(VehicleRecordKind kind, const store::Record& input, int month, int workingYear);

class VehicleRecords {
public:
    VehicleRecords(shell::Program& program, VehicleRecordKind kind);

    VehicleRecordKind kind() const { return kind_; }

    // The records of the month (0: every record), in the table's order, each handed over as it
    // is read.
    void forEach(int month, const std::function<void(const store::Record&)>& visit) const;
    std::optional<store::Record> find(const QDateTime& created) const;

    // OK of the editor after an insert in `month` (1..12; 0 is refused with chooseMonthMessage):
    // the record is entered now. Returns the stored record.
    store::Record add(int month, const store::Record& input);
    // OK of the editor after a change: the editor's fields are stored; the month and the creation
    // moment stay.
    store::Record modify(const QDateTime& created, const store::Record& input);
    bool remove(const QDateTime& created);

private:
    shell::Program& program_;
    VehicleRecordKind kind_;
};

} // namespace vehicles
