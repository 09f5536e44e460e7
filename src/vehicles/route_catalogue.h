#pragma once
// The company's dictionary of routes `trasy` that are driven often: from where, to where, how far
// and why. A trip copies a route's four values. The same two places may be entered more than once;
// the moment a route was entered keeps them apart and names it.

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

// The editor's four fields.
const QStringList& routeEditorFields();

// Refuses (shell::InputRefusal) a place longer than 20, a purpose longer than 40 and a distance
// outside 0..32000. The texts keep their letter case.
void checkRouteInput(const store::Record& input);

// Whether a route's start or destination, in capitals, contains the trimmed search text in
// capitals. An empty text is found nowhere.
bool routeMatches(const store::Record& route, const QString& searchText);

class Routes {
public:
    explicit Routes(shell::Program& program);

    // Every route in the order of start, destination and creation moment.
    void forEach(const std::function<void(const store::Record&)>& visit) const;
    std::optional<store::Record> find(const QDateTime& created) const;

    // The list's search: the first route after `current` (in the list's order) that matches the
    // text; it does not go round to the beginning. Nothing when none does ("Nie znaleziono").
    std::optional<store::Record> searchAfter(const store::Record& current, const QString& searchText) const;

    // OK of the editor: a new route entered now, or the route's four values changed (its creation
    // moment stays). Both return the stored record.
    store::Record add(const store::Record& input);
    store::Record modify(const QDateTime& created, const store::Record& input);
    bool remove(const QDateTime& created);

private:
    shell::Program& program_;
};

} // namespace vehicles
