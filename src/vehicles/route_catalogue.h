#pragma once
// The company's dictionary of routes `trasy` that are driven often: from where, to where, how far
// and why. A trip copies a route's four values. The same two places may be entered more than once;
// the moment a route was entered keeps them apart and names it.

#include "shell/keyed_catalogue.h"
#include "store/record.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace vehicles {

inline const QString RouteTable = QStringLiteral("trasy");
inline const QString NotFoundMessage = QStringLiteral("Nie znaleziono");
inline constexpr int HighestDistance = 32000;

// What the route list hands to its caller on OK.
struct SelectedRoute {
    QString Start;
    QString Stop;
    QString CEL;
    int KM = 0;
};
SelectedRoute routeSelection(const store::Record& route);

// "W słowniku nie ma trasy wprowadzonej …" with the creation moment.
QString noRouteMessage(const QDateTime& created);

// The editor's four fields.
const QStringList& routeEditorFields();

// Refuses (shell::InputRefusal) a place longer than 20, a purpose longer than 40 and a distance
// outside 0..32000. The texts keep their letter case. Takes a route or a trip (`przejazdy`), which
// carries the same four values; so do routeSelection and routeMatches.
void checkRouteInput(const store::Record& input);

// Whether a route's start or destination, in capitals, contains the trimmed search text in
// capitals. An empty text is found nowhere.
bool routeMatches(const store::Record& route, const QString& searchText);

// The dictionary, keyed by the creation moment ({DataZal}), listed in the order of start,
// destination and creation moment. Refuses (shell::InputRefusal) what checkRouteInput refuses;
// a new route is entered now.
class Routes : public shell::KeyedCatalogue {
public:
    explicit Routes(shell::Program& program);

    // The list's search: the first route after `current` (in the list's order) that matches the
    // text; it does not go round to the beginning. Nothing when none does ("Nie znaleziono").
    std::optional<store::Record> searchAfter(const store::Record& current, const QString& searchText) const;

protected:
    store::Record normalized(const store::Record& input) const override;
    void fillNew(store::Record& buffer) const override;
};

} // namespace vehicles
