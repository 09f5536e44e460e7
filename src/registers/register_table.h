#pragma once
// Reading a VAT register's table the way both register browsers do: the table with its calculated
// fields, and the documents of a month of the working year by the date that places them in the
// register.

#include "store/cursor.h"
#include "store/record.h"

#include <functional>
#include <memory>
#include <vector>

namespace shell {
class Program;
}

namespace registers {

// The sales register (`rejs`) or purchase register (`rejz`) in its primary order, with the
// calculated fields.
std::unique_ptr<store::Cursor> openSalesRegister(shell::Program& program);
std::unique_ptr<store::Cursor> openPurchaseRegister(shell::Program& program);

// The documents whose `dateField` lies in `month` of `workingYear` (month 0: every document), in
// the cursor's order: all at once, or each handed over as it is read.
std::vector<store::Record> documentsOfMonth(store::Cursor& cursor, const QString& dateField, int workingYear,
                                            int month);
void forEachDocumentOfMonth(store::Cursor& cursor, const QString& dateField, int workingYear, int month,
                            const std::function<void(const store::Record&)>& visit);

} // namespace registers
