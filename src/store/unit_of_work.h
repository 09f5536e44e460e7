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

// Every write goes through a unit of work; one made outside any is a fault of the program (its
// operation did not say where it begins and ends). While writes outside units are refused (where
// the environment sets KSIEGA_STRICT_UNITS=1, or after refuseWritesOutsideUnits(true)) the store
// refuses it with a StoreError; otherwise it reports it on standard error, naming the table, and
// writes it as a unit of its own.
void requireUnitOfWork(const Database& db, const QString& table, const char* what);
// Sets whether writes outside units are refused; returns the setting it replaces.
bool refuseWritesOutsideUnits(bool refuse);

} // namespace store
