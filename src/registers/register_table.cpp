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

std::vector<store::Record> documentsOfMonth(store::Cursor& cursor, const QString& dateField, int workingYear,
                                            int month)
{
    if (month != 0) {
        cursor.setFilter([dateField, workingYear, month](const store::Record& document) {
            const QDate date = document.date(dateField);
            return date.isValid() && date.year() == workingYear && date.month() == month;
        });
        cursor.setFiltered(true);
    }
    std::vector<store::Record> documents;
    for (cursor.first(); !cursor.eof(); cursor.next())
        documents.push_back(cursor.record());
    return documents;
}

} // namespace registers
