#pragma once
// A company for the invoicing tests (working year 2026, the additional rates 8,5 % and 3 %), and
// ways to put invoice headers and other records into the company's tables as the invoice list will.

#include "invoices/invoice_records.h"
#include "ledger/ledger_fixture.h"
#include "store/cursor.h"
#include "support/in_unit.h"

class InvoiceTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        shell::ProgramParameters parameters = program.parameters();
        parameters.ParamVAT1 = zl("8.5");
        parameters.ParamVAT2 = zl("3");
        program.setParameters(parameters);
    }

    QStringList rateList() const { return const_cast<InvoiceTest*>(this)->program.lists().InvoiceVatRateList; }

    std::unique_ptr<store::Cursor> invoiceHeaders()
    {
        return program.tables().open(store::Alias::RORODIROFIRMA, invoices::InvoiceTable);
    }

    void storeHeader(const QString& series, int number)
    {
        auto cursor = invoiceHeaders();
        cursor->append();
        invoices::setInvoiceKey(cursor->buffer(), {series, number});
        cursor->buffer().setDate(QStringLiteral("BDATA"), QDate(2026, 3, 5));
        inUnit(*cursor, [&] { cursor->post(); });
    }

    // Writes a record of a company table as it stands, every field that is not empty.
    void append(const QString& table, const store::Record& record)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, table);
        cursor->append();
        for (int f = 0; f < static_cast<int>(record.table().fields.size()); ++f)
            if (!record.value(f).isNull())
                cursor->buffer().setValue(f, record.value(f));
        inUnit(*cursor, [&] { cursor->post(); });
    }

    void deleteHeader(const QString& series, int number)
    {
        auto cursor = invoiceHeaders();
        ASSERT_TRUE(cursor->findKey(invoices::invoiceKeyValues({series, number})));
        inUnit(*cursor, [&] { cursor->remove(); });
    }
};
