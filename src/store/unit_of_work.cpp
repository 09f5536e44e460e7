/*
 * Each unit of work is a named savepoint on its database: the constructor opens it, `commit()`
 * releases it and the destructor rolls back to it when commit never succeeded. `requireUnitOfWork`
 * lets writes through inside any unit and either refuses or reports one made outside.
 */
#include "store/unit_of_work.h"

#include "store/database.h"
#include "store/store_error.h"

#include <cstdio>
#include <utility>

namespace store {

// The name follows the nesting depth: an outer unit is "uow0", one inside it "uow1", so nested
// savepoints never share a name.
UnitOfWork::UnitOfWork(Database& db) : db_(db), name_(QStringLiteral("uow%1").arg(db.transactionDepth()))
{
    db_.savepoint(name_);
}

UnitOfWork::~UnitOfWork()
{
    if (open_)
        db_.rollbackTo(name_);
}

void UnitOfWork::commit()
{
    if (!open_)
        return;
    try {
        db_.release(name_);
        open_ = false;
    } catch (...) {
        // The flag is cleared before rolling back, so the destructor does not roll back a second
        // time after the rethrow.
        open_ = false;
        db_.rollbackTo(name_);
        throw;
    }
}

namespace {

bool& refusingWritesOutsideUnits()
{
    // The environment is read once, on first use; later changes to it have no effect, only
    // `refuseWritesOutsideUnits` does.
    static bool refuse = qEnvironmentVariableIntValue("KSIEGA_STRICT_UNITS") == 1;
    return refuse;
}

} // namespace

bool refuseWritesOutsideUnits(bool refuse)
{
    return std::exchange(refusingWritesOutsideUnits(), refuse);
}

void requireUnitOfWork(const Database& db, const QString& table, const char* what)
{
    // Any depth above zero means some unit is open, so the write counts as inside one.
    if (db.transactionDepth() > 0)
        return;
    const bool strict = refusingWritesOutsideUnits();
    const QString message = QStringLiteral("Zapis (%1) do tabeli %2 poza jednostką pracy: błąd programu.")
                                .arg(QString::fromLatin1(what), table);
    if (strict)
        throw StoreError(message);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace store
