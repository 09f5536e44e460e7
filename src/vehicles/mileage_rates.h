#pragma once
// The program-wide table of rates per kilometre `tab_poj`, shared by every company: from a date
// on, one rate for engines up to 900 cm3 and one for engines from 901 cm3.

#include "store/record.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace shell {
class Program;
}

namespace vehicles {

inline const QString MileageRateTable = QStringLiteral("tab_poj");
inline const QString DuplicateRateMessage = QStringLiteral("W bazie istnieje już stawka z podanego dnia");
// Engines above this capacity (cm3) take the second rate.
inline constexpr int SmallEngineCapacity = 900;

// The rate per kilometre in force on `date` for an engine of `capacity` cm3: that of the record
// with the latest first day not after the date; the first record when the date precedes every
// record. 0 when the table is empty.
double MileageRateOn(shell::Program& program, const QDate& date, int capacity);

// A rate as the grid and the statements show it, with four decimals: "0,8358".
QString rateText(double rate);

// The editor's three fields.
const QStringList& rateEditorFields();

// Refuses (shell::InputRefusal) an empty date or one outside the dates the program takes, and a
// rate below 0, above 9999.9999 or with more than four decimals.
void checkRateInput(const store::Record& input);

class MileageRates {
public:
    explicit MileageRates(shell::Program& program);

    // Every rate in date order.
    void forEach(const std::function<void(const store::Record&)>& visit) const;
    std::optional<store::Record> find(const QDate& firstDay) const;
    // Where the table stands after a date search: the first rate from that date on, the last one
    // when every rate is older, nothing when there are none.
    std::optional<store::Record> nearest(const QDate& date) const;

    // "&Zapisz" of the editor. Refused with the duplicate message (caption "Błąd") when another
    // rate starts on the same day; nothing is written then. `modify` may change the date.
    store::Record add(const store::Record& input);
    store::Record modify(const QDate& firstDay, const store::Record& input);
    bool remove(const QDate& firstDay);

private:
    shell::Program& program_;
};

} // namespace vehicles
