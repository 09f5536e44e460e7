#include "store/unit_of_work.h"

#include "store/database.h"

namespace store {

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
        open_ = false;
        db_.rollbackTo(name_);
        throw;
    }
}

} // namespace store
