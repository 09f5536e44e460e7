#pragma once
// The program-wide table of rates per kilometre `tab_poj`, shared by every company: from a date
// on, one rate for engines up to 900 cm3 and one for engines from 901 cm3.

#include "shell/keyed_catalogue.h"
#include "store/record.h"

#include <QDate>
#include <QString>
#include <QStringList>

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

// "W tabeli nie ma stawki z dnia …".
QString noRateMessage(const QDate& firstDay);

// Refuses (shell::InputRefusal) an empty date or one outside the dates the program takes, and a
// rate below 0, above 9999.9999 or with more than four decimals.
void checkRateInput(const store::Record& input);

// The rates, keyed by their first day ({ODDNIA}), in date order. "&Zapisz" of the editor adds
// or modifies; a rate starting on the same day as another is refused with the duplicate message
// (caption "Błąd") and nothing is written. `modify` may change the date.
class MileageRates : public shell::KeyedCatalogue {
public:
    explicit MileageRates(shell::Program& program);

protected:
    store::Record normalized(const store::Record& input) const override;
    void checkStored(const store::Record& input, const std::optional<Key>& own) const override;
};

} // namespace vehicles
