/*
 * Checks, matches and selects routes of the `trasy` dictionary and builds its catalogue.
 * routeFieldsOf picks the field descriptors by the record's table, so one checker, matcher and
 * selector serve route and trip records alike. Routes stamps each new route with a creation moment
 * as its key, and searchAfter walks on from the current route.
 */
#include "vehicles/route_catalogue.h"

#include "shell/creation_moment.h"
#include "shell/input_rules.h"
#include "store/schema_fields.h"

namespace vehicles {

QString noRouteMessage(const QDateTime& created)
{
    return QStringLiteral("W słowniku nie ma trasy wprowadzonej %1.").arg(shell::creationMomentText(created));
}

namespace {

// The four values of a route, which a trip carries too (at other positions).
struct RouteFields {
    store::TextField start, stop, purpose;
    store::SmallIntField distance;
};

const RouteFields& routeFieldsOf(const store::Record& record)
{
    using namespace db;
    // Static constexpr so the returned reference outlives the call; the two tables hold the same
    // values at different positions.
    static constexpr RouteFields route{trasy::Start, trasy::Stop, trasy::CEL, trasy::KM};
    static constexpr RouteFields trip{przejazdy::Start, przejazdy::Stop, przejazdy::CEL, przejazdy::KM};
    // An invalid record, or any table other than `przejazdy`, is read with the route layout.
    return record.isValid() && record.table().id == przejazdy::table.id ? trip : route;
}

} // namespace

SelectedRoute routeSelection(const store::Record& route)
{
    const RouteFields& f = routeFieldsOf(route);
    return {route.get(f.start), route.get(f.stop), route.get(f.purpose), route.get(f.distance)};
}

const QStringList& routeEditorFields()
{
    static const QStringList fields{db::trasy::Start.qname(), db::trasy::Stop.qname(), db::trasy::KM.qname(),
                                    db::trasy::CEL.qname()};
    return fields;
}

void checkRouteInput(const store::Record& input)
{
    const RouteFields& f = routeFieldsOf(input);
    // Each text is measured against its own field's typed length.
    for (const store::TextField& text : {f.start, f.stop, f.purpose})
        shell::checkTypedLength(input.get(text), text);
    shell::checkRange(input.get(f.distance), 0, HighestDistance, f.distance.qname());
}

bool routeMatches(const store::Record& route, const QString& searchText)
{
    // Both sides are uppercased and compared as substrings of start or destination only, so "krak"
    // finds "Kraków"; the purpose is never searched.
    const QString wanted = searchText.trimmed().toUpper();
    if (wanted.isEmpty())
        return false;
    const RouteFields& f = routeFieldsOf(route);
    return route.get(f.start).toUpper().contains(wanted) || route.get(f.stop).toUpper().contains(wanted);
}

Routes::Routes(shell::Program& program)
    : shell::KeyedCatalogue(program, {.table = db::trasy::table,
                                      .keyFields = {db::trasy::DataZal},
                                      .editorFields = {db::trasy::Start, db::trasy::Stop, db::trasy::KM, db::trasy::CEL},
                                      .missingMessage = [](const Key& key) { return noRouteMessage(key.value(0).toDateTime()); }})
{
}

store::Record Routes::normalized(const store::Record& input) const
{
    checkRouteInput(input);
    return input;
}

void Routes::fillNew(store::Record& buffer) const
{
    buffer.set(db::trasy::DataZal, shell::freeCreationMoment(program(), RouteTable));
}

std::optional<store::Record> Routes::searchAfter(const store::Record& current, const QString& searchText) const
{
    // A blank search returns before the table is even opened.
    if (searchText.trimmed().isEmpty())
        return std::nullopt;
    auto cursor = open();
    // The cursor's key is start, destination and creation moment, the list's order. If the current
    // route can no longer be found under these values, the search gives nothing.
    if (!cursor->findKey({current.value(db::trasy::Start.position), current.value(db::trasy::Stop.position),
                          current.value(db::trasy::DataZal.position)}))
        return std::nullopt;
    // next() runs first, so the current route itself is skipped. The walk stops at eof without
    // going round to the beginning.
    for (cursor->next(); !cursor->eof(); cursor->next())
        if (routeMatches(cursor->record(), searchText))
            return cursor->record();
    return std::nullopt;
}

} // namespace vehicles
