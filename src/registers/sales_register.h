#pragma once
// The sales register browser's insert, modify and delete of a document. Each is one unit of work
// on the company database: the document, the month's "RS" ledger entry, the event statistics and
// the month's sums are written together or not at all. A document counts once in the monthly sums
// (its columns 7 and 8, and one in `POZYCJE`), also when the month's "RS" entry already exists.
// The program's `monthSumsChanged` is told after each change of the sums and once more when an
// operation fails.

#include "registers/sales_document_input.h"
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

// Puts a stored sales document into (`in`), or takes it out of, the month's "RS" entry, its
// event's statistics and the month's sums: one document each time. Runs inside the caller's unit
// of work. The register's own writes use it, and so does invoicing for the documents it makes.
void countSalesDocument(shell::Program& program, const store::Record& document, bool in);

class SalesRegister : public RegisterWrites {
public:
    explicit SalesRegister(shell::Program& program);

    // find() and list() come from RegisterWrites; a month's documents are those issued in it, in
    // the order of that date and the number.

    // Insert of the browser with `month` chosen: 0 is refused with "Musisz wybrać miesiąc do
    // którego chcesz dopisać dowód księgowy", a day outside the month is refused, then the
    // editor's checks and the event's column ("Niewłaściwa kolumna księgi dla dokumentu z rejestru
    // sprzedaży"; stock-taking codes are refused). The document is written issued on the working
    // year, the month and the input's day, then posted to the "RS" entry, counted in its event's
    // statistics and in the month's sums. Returns the stored document.
    store::Record insert(int month, const SalesDocumentInput& input);

    // Modify of the browser: refuses a document made elsewhere ("Ten dokument może być modyfikowany
    // tylko tam gdzie powstał …"); the document stays in its month, the day may change. The stored
    // document is taken out of the "RS" entry, its event and the sums, rewritten, and put in again.
    store::Record modify(int lp, const SalesDocumentInput& input);

    // Delete of the browser: refuses a document made elsewhere, asks `confirm` "Usunąć wybrany
    // zapis"; on yes takes it out of the "RS" entry (which stays, also at zero), its event and the
    // sums, and deletes it. Returns whether it was deleted; an unknown number deletes nothing.
    bool remove(int lp, const std::function<bool(const QString&)>& confirm);
};

} // namespace registers
