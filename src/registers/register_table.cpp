/*
 * Opens the sales or purchase register with its calculated-field function. It walks one month's
 * documents by restricting a cursor to that month of a date field and reading from first() to
 * eof(). documentsOfMonth collects the same records into a vector.
 */
#include "registers/register_table.h"

#include "registers/register_document.h"
#include "shell/program.h"

namespace registers {

std::unique_ptr<store::Cursor> openSalesRegister(shell::Program& program)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, SalesTable);
    cursor->setCalcFields(computeSalesFields);
    return cursor;
}

std::unique_ptr<store::Cursor> openPurchaseRegister(shell::Program& program)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, PurchaseTable);
    cursor->setCalcFields(computePurchaseFields);
    return cursor;
}

void forEachDocumentOfMonth(store::Cursor& cursor, const QString& dateField, int workingYear, int month,
                            const std::function<void(const store::Record&)>& visit)
{
    // The restriction is set on the caller's cursor and is not lifted here.
    cursor.restrictToMonth(dateField, workingYear, month);
    for (cursor.first(); !cursor.eof(); cursor.next())
        visit(cursor.record());
}

std::vector<store::Record> documentsOfMonth(store::Cursor& cursor, const QString& dateField, int workingYear,
                                            int month)
{
    std::vector<store::Record> documents;
    // Each visited record is stored as a copy in the vector.
    forEachDocumentOfMonth(cursor, dateField, workingYear, month,
                           [&](const store::Record& document) { documents.push_back(document); });
    return documents;
}

} // namespace registers
