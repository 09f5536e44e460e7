#pragma once
// One user operation that writes to several tables: a document, its ledger entry, its event
// statistics and its monthly sums. Everything written through the database between construction
// and commit() reaches the disk together, durably, when commit() returns; when the scope is left
// without commit() (an error was thrown), none of it stays. Units of work nest: only the
// outermost commit writes to disk.

#include <QString>

#include <memory>

namespace store {

class Database;

class UnitOfWork {
public:
    explicit UnitOfWork(Database& db);
    explicit UnitOfWork(const std::shared_ptr<Database>& db) : UnitOfWork(*db) {}
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    void commit(); // throws StoreError when the write fails; then nothing of the unit stays

private:
    Database& db_;
    QString name_;
    bool open_ = true;
};

} // namespace store
