#pragma once
// What the sales and the purchase register share in reading and writing their documents: a
// document by its number, the documents of a month, and the insert, modify and delete of the
// register browsers. Each write is one unit of work; the register brings its own checks, how it
// writes a document's fields and what a stored document counts in (its ledger entry, its event's
// statistics, the month's sums).

#include "ledger/numbered_record_writes.h"
#include "store/cursor.h"
#include "store/record.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace registers {

// What tells one register from the other.
struct RegisterTableParts {
    std::unique_ptr<store::Cursor> (*open)(shell::Program& program);
    QString dateField;                      // the date that places a document in its month
    QString noDateMessage;                  // a stored document without that date
    QString eventContext;                   // the event catalogue's caller context
    QString (*noDocumentMessage)(int lp);   // no document with that number
};

// Writes a document's fields, placed on the register date given.
using DocumentWrite = std::function<void(const QDate& placed, store::Record& buffer)>;

// The base of each register's operations: it finds and lists the documents, and runs the
// register's insert, modify and delete.
class RegisterWrites {
public:
    // The document with this number, with the calculated fields.
    std::optional<store::Record> find(int lp) const;
    // The documents of `month` of the working year (0: the whole table) in the browser's order
    // (the register date, then the number), with the calculated fields.
    std::vector<store::Record> list(int month) const;
    // The same documents, each handed over as it is read.
    void forEachDocument(int month, const std::function<void(const store::Record&)>& visit) const;

protected:
    RegisterWrites(shell::Program& program, RegisterTableParts parts);

    // The document placed on the working year, `month` and `day` (refused outside the month), after
    // `checkInput` and the check of the event `eventCode` for the register.
    store::Record insertDocument(int month, int day, const QString& eventCode, const std::function<void()>& checkInput,
                         const DocumentWrite& write, const ledger::RecordCount& countIn);
    // The document stays in its month, the day may change; the event is checked when its code
    // changes. A document made elsewhere is refused.
    store::Record modifyDocument(int lp, int day, const QString& eventCode, const std::function<void()>& checkInput,
                         const DocumentWrite& write, const ledger::RecordCount& countOut,
                         const ledger::RecordCount& countIn);
    // Refuses a document made elsewhere, asks `confirm` "Usunąć wybrany zapis"; on yes counts the
    // document out and deletes it. Returns whether it was deleted; an unknown number deletes nothing.
    bool removeDocument(int lp, const std::function<bool(const QString&)>& confirm,
                        const ledger::RecordCount& countOut);

    shell::Program& program_;

private:
    RegisterTableParts parts_;
};

} // namespace registers
