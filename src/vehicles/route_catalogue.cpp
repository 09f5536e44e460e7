#include "vehicles/route_catalogue.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"
#include "vehicles/creation_moment.h"

namespace vehicles {

namespace {

QString noRouteMessage(const QDateTime& created)
{
    return QStringLiteral("W słowniku nie ma trasy wprowadzonej %1.").arg(creationMomentText(created));
}

} // namespace

SelectedRoute routeSelection(const store::Record& route)
{
    return {route.text(QStringLiteral("Start")), route.text(QStringLiteral("Stop")), route.text(QStringLiteral("CEL")),
            route.integer(QStringLiteral("KM"))};
}

const QStringList& routeEditorFields()
{
    static const QStringList fields{QStringLiteral("Start"), QStringLiteral("Stop"), QStringLiteral("KM"),
                                    QStringLiteral("CEL")};
    return fields;
}

void checkRouteInput(const store::Record& input)
{
    shell::checkTypedLength(input.text(QStringLiteral("Start")), 20, QStringLiteral("Start"));
    shell::checkTypedLength(input.text(QStringLiteral("Stop")), 20, QStringLiteral("Stop"));
    shell::checkTypedLength(input.text(QStringLiteral("CEL")), 40, QStringLiteral("CEL"));
    shell::checkRange(input.integer(QStringLiteral("KM")), 0, HighestDistance, QStringLiteral("KM"));
}

bool routeMatches(const store::Record& route, const QString& searchText)
{
    const QString wanted = searchText.trimmed().toUpper();
    if (wanted.isEmpty())
        return false;
    return route.text(QStringLiteral("Start")).toUpper().contains(wanted)
           || route.text(QStringLiteral("Stop")).toUpper().contains(wanted);
}

Routes::Routes(shell::Program& program) : program_(program) {}

void Routes::forEach(const std::function<void(const store::Record&)>& visit) const
{
    auto cursor = program_.tables().open(store::Alias::RORODIROFIRMA, RouteTable);
    for (; !cursor->eof(); cursor->next())
        visit(cursor->record());
}

std::optional<store::Record> Routes::find(const QDateTime& created) const
{
    auto cursor = openAtCreationMoment(program_, RouteTable, created);
    if (!cursor)
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> Routes::searchAfter(const store::Record& current, const QString& searchText) const
{
    if (searchText.trimmed().isEmpty())
        return std::nullopt;
    auto cursor = program_.tables().open(store::Alias::RORODIROFIRMA, RouteTable);
    if (!cursor->findKey({current.value(QStringLiteral("Start")), current.value(QStringLiteral("Stop")),
                          current.value(CreationMomentField)}))
        return std::nullopt;
    for (cursor->next(); !cursor->eof(); cursor->next())
        if (routeMatches(cursor->record(), searchText))
            return cursor->record();
    return std::nullopt;
}

store::Record Routes::add(const store::Record& input)
{
    checkRouteInput(input);
    auto cursor = program_.tables().open(store::Alias::RORODIROFIRMA, RouteTable);
    store::UnitOfWork work(cursor->databasePtr());
    const QDateTime created = freeCreationMoment(program_, RouteTable);
    cursor->append();
    for (const QString& field : routeEditorFields())
        cursor->buffer().setValue(field, input.value(field));
    cursor->buffer().setValue(CreationMomentField, created);
    cursor->post();
    work.commit();
    return cursor->record();
}

store::Record Routes::modify(const QDateTime& created, const store::Record& input)
{
    checkRouteInput(input);
    store::UnitOfWork work(program_.tables().database(store::Alias::RORODIROFIRMA));
    auto cursor = openAtCreationMoment(program_, RouteTable, created);
    if (!cursor)
        throw store::StoreError(noRouteMessage(created));
    cursor->edit();
    for (const QString& field : routeEditorFields())
        cursor->buffer().setValue(field, input.value(field));
    cursor->post();
    work.commit();
    return cursor->record();
}

bool Routes::remove(const QDateTime& created)
{
    store::UnitOfWork work(program_.tables().database(store::Alias::RORODIROFIRMA));
    auto cursor = openAtCreationMoment(program_, RouteTable, created);
    if (!cursor)
        return false;
    cursor->remove();
    work.commit();
    return true;
}

} // namespace vehicles
