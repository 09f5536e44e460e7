#pragma once
// A company (working year 2026) whose register documents are written straight into `rejs` and
// `rejz`, field by field, for the tests of what reads the registers: the VAT settlement and the
// register printouts.

#include "ledger/ledger_fixture.h"
#include "registers/register_document.h"
#include "support/in_unit.h"

#include <QDate>
#include <QVariant>

#include <initializer_list>
#include <utility>

class WrittenDocumentsTest : public CompanyTest {
protected:
    using Fields = std::initializer_list<std::pair<const char*, QVariant>>;

    // A document of the table with the named fields: amounts as decimal texts ("1000.99"),
    // flags as bool, texts and dates as they are.
    void addDocument(const QString& table, const char* dateField, const QDate& date, Fields fields)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, table);
        cursor->append();
        store::Record& r = cursor->buffer();
        r.setDate(QString::fromLatin1(dateField), date);
        for (const auto& [name, value] : fields) {
            const QString field = QString::fromLatin1(name);
            if (r.table().field(field).type == store::FieldType::Money)
                r.setMoney(field, zl(value.toString().toLatin1().constData()));
            else
                r.setValue(field, value);
        }
        inUnit(*cursor, [&] { cursor->post(); });
    }
    void addSale(const QDate& issued, Fields fields) { addDocument(registers::SalesTable, "DataWyst", issued, fields); }
    void addPurchase(const QDate& received, Fields fields)
    {
        addDocument(registers::PurchaseTable, "DataKsieg", received, fields);
    }
};
