/*
 * Builds invoice-list test data by writing rows straight through table cursors instead of saving
 * whole invoices. storeInvoice appends a header whose contractor names, tax number and address are
 * built from the buyer and payer symbols, with a 22 % net/VAT/gross split. storeItem and storeTerm
 * copy every field of the record made by itemRecord or termRecord into a newly appended row.
 * addContractor puts a contractor into the catalogue. Every write posts inside inUnit, and SetUp
 * fixes the working year before any test stores anything.
 */
#pragma once
// Invoices put straight into `fadok`, `fapoz` and `fapla` (with no register record: the list only
// reads them), and contractors the list finds by symbol.

#include "catalogues/contractors.h"
#include "invoices/invoice_draft.h"
#include "invoices/invoice_fixture.h"
#include "support/in_unit.h"

// The header values that differ between test invoices; storeInvoice fills every other header field
// with the same fixed text for each invoice, and number defaults to 0.
struct StoredInvoice {
    QString series;
    int number = 0;
    QDate issued;
    QDate sold;
    QString buyer;
    QString payer;
};

class InvoiceListTest : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        program.state().WorkingYear = 2026; // setting the rates read the year from the parameters
    }

    // The header with its buyer and payer names and a gross total of `gross` (net + 22 %).
    int64_t storeInvoice(const StoredInvoice& s, Money net = Money())
    {
        auto cursor = invoiceHeaders();
        cursor->append();
        store::Record& h = cursor->buffer();
        invoices::setInvoiceKey(h, {s.series, s.number});
        h.setDate(QStringLiteral("BDATA"), s.issued);
        h.setDate(QStringLiteral("BDATAS"), s.sold);
        h.setText(QStringLiteral("BODB"), s.buyer);
        h.setText(QStringLiteral("BODBNAZWA"), QStringLiteral("Odbiorca ") + s.buyer);
        h.setText(QStringLiteral("BPLA"), s.payer);
        h.setText(QStringLiteral("BPLANIP"), QStringLiteral("111-") + s.payer);
        h.setText(QStringLiteral("BPLANAZWA"), QStringLiteral("Płatnik ") + s.payer);
        h.setText(QStringLiteral("BPLAADRES"), QStringLiteral("ul. Długa 1, Kraków"));
        h.setText(QStringLiteral("BDOKOL"), QStringLiteral("7"));
        // VAT is 22 % of net, rounded half away from zero: a net of 100.00 gives VAT 22.00, and
        // BWARTbrut becomes 122.00.
        const Money vat = (net * 22).dividedBy(100, Rounding::HalfAwayFromZero);
        h.setMoney(QStringLiteral("Bnet22"), net);
        h.setMoney(QStringLiteral("Bvat22"), vat);
        h.setMoney(QStringLiteral("BWARTnet"), net);
        h.setMoney(QStringLiteral("BWARTvat"), vat);
        h.setMoney(QStringLiteral("BWARTbrut"), net + vat);
        // The append is posted inside a unit, and the returned row id is read from the cursor's
        // record after the post.
        inUnit(*cursor, [&] { cursor->post(); });
        return cursor->record().rowId();
    }

    void storeItem(const invoices::InvoiceNumber& number, const invoices::InvoiceItem& item)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, invoices::InvoiceItemTable);
        cursor->append();
        const store::Record r = invoices::itemRecord(item, number);
        // Fields are copied by position, which relies on itemRecord's table listing the same
        // fields in the same order as the opened item table.
        for (int f = 0; f < static_cast<int>(r.table().fields.size()); ++f)
            cursor->buffer().setValue(f, r.value(f));
        inUnit(*cursor, [&] { cursor->post(); });
    }

    void storeTerm(const invoices::InvoiceNumber& number, const invoices::PaymentTerm& term)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, invoices::PaymentTermTable);
        cursor->append();
        const store::Record r = invoices::termRecord(term, number);
        for (int f = 0; f < static_cast<int>(r.table().fields.size()); ++f)
            cursor->buffer().setValue(f, r.value(f));
        inUnit(*cursor, [&] { cursor->post(); });
    }

    // Returns whatever Contractors::add returns for the filled input record, and SODB is the
    // symbol that invoiceContractor matches against.
    store::Record addContractor(const QString& symbol, const QString& name)
    {
        store::Record c = catalogues::newContractorInput();
        c.setText(QStringLiteral("SODB"), symbol);
        c.setText(QStringLiteral("NAZOD"), name);
        c.setText(QStringLiteral("TEL1"), QStringLiteral("12 345 67 89"));
        c.setText(QStringLiteral("BANk"), QStringLiteral("Bank Śląski"));
        c.setText(QStringLiteral("Uwagi"), QStringLiteral("Stały klient"));
        return catalogues::Contractors(program).add(c);
    }
};
