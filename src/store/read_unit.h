#pragma once
// Several reads that belong together: a computation that reads a number of tables of one file.
// While a read unit is open the file's shared lock is held, so everything read sees one state of
// the file (another program's commit lands before or after, never in between) and the lock is
// taken once, not once for each statement. Another program's write waits for it like for any
// read, so a read unit is for reading and computing, not for waiting on the user. Read units
// nest; inside a unit of work one adds nothing. A unit of work cannot begin inside a read unit.
#include <memory>

namespace store {

class Database;

class ReadUnit {
public:
    explicit ReadUnit(Database& db);
    explicit ReadUnit(const std::shared_ptr<Database>& db) : ReadUnit(*db) {}
    ~ReadUnit();
    ReadUnit(const ReadUnit&) = delete;
    ReadUnit& operator=(const ReadUnit&) = delete;

private:
    Database& db_;
};

} // namespace store
