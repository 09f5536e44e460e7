#pragma once
// The purchase register browser's insert, modify and delete of a document. Each is one unit of
// work on the company database: the document, its own "RZ" ledger entry, the event statistics and
// the month's sums are written together or not at all. A document with ledger amounts (any of
// columns 10..16 not zero) has an "RZ" entry and counts in the monthly sums of its receipt month;
// one without counts only in its event's statistics. A purchase counts negative in its event. The
// program's `monthSumsChanged` is told after each change of the sums and once more when an
// operation fails.

#include "registers/purchase_document_input.h"
#include "registers/register_writes.h"
#include "store/record.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace registers {

class PurchaseRegister : public RegisterWrites {
public:
    explicit PurchaseRegister(shell::Program& program);

    // find() and list() come from RegisterWrites; a month's documents are those received in it, in
    // the order of that date and the number.

    // Insert of the browser with `month` chosen (0 and a day outside the month are refused, as are
    // an event booking to column 7 or 8, "Niewłaściwa kolumna księgi dla dokumentu z rejestru
    // zakupów", and stock-taking codes). The document is written received on the working year,
    // the month and the input's day; its event's statistics are lowered by its ledger base and
    // counted up; with ledger amounts it gets its "RZ" entry (column `input.DoKol`) and is added to
    // the month's sums. Returns the stored document.
    store::Record insert(int month, const PurchaseDocumentInput& input);

    // Modify of the browser: the document stays in its month, the day may change (its "RZ" entry
    // moves to the new receipt date). The stored document is taken out of its "RZ" entry, event
    // and sums, rewritten, and put in again with the new values.
    store::Record modify(int lp, const PurchaseDocumentInput& input);

    // Delete of the browser: asks `confirm` "Usunąć wybrany zapis"; on yes takes the document out
    // of its event, the sums and its "RZ" entry and deletes it. Returns whether it was deleted.
    bool remove(int lp, const std::function<bool(const QString&)>& confirm);
};

} // namespace registers
