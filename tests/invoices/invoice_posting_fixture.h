#pragma once
// A company for the tests of saving and deleting invoices: the invoicing company with a sales
// event of each ledger column, two products, and readers of everything a save moves (the
// register document, the "RS" entry, the sums, the event and product statistics).

#include "invoice_fixture.h"
#include "invoices/invoice_draft.h"
#include "invoices/invoice_posting.h"
#include "invoices/products.h"
#include "ledger/business_events.h"
#include "registers/register_document.h"
#include "registers/register_table.h"

#include <optional>

// An item as typed in the item editor: symbol, net price, quantity, rate; the gross price computed.
inline invoices::InvoiceItem invoiceItem(const char* symbol, const char* netPrice, int quantity, const char* rate)
{
    invoices::InvoiceItem i;
    i.BIDENT = QString::fromLatin1(symbol);
    i.BNAZ = QStringLiteral("Pozycja ") + i.BIDENT;
    i.BJM = QStringLiteral("szt");
    i.BCES = zl(netPrice);
    i.BIL = invoices::Quantity::whole(quantity);
    i.BPODATEK = QString::fromLatin1(rate);
    return i;
}

class InvoicePostingTest : public InvoiceTest {
protected:
    ledger::BusinessEvents events{program};
    invoices::Products products{program};
    invoices::InvoicingParameters parameters;

    void SetUp() override
    {
        InvoiceTest::SetUp();
        program.state().WorkingYear = 2026;
        events.add({QStringLiteral("SPR"), QStringLiteral("Sprzedaż towarów"), 7});
        events.add({QStringLiteral("USL"), QStringLiteral("Usługi"), 8});
        events.add({QStringLiteral("ZERO"), QStringLiteral("Poza księgą"), 0});
        addProduct("TOW1", "22");
        addProduct("USL1", "7");
        parameters.Zaplata = QStringLiteral("ZapTak");
        parameters.Stopka = QStringLiteral("Dziękujemy");
        parameters.Miejsce = QStringLiteral("Kraków");
    }

    void addProduct(const char* symbol, const char* rate)
    {
        store::Record r(store::findTable(invoices::ProductTable));
        r.setText(QStringLiteral("BWyr"), QString::fromLatin1(symbol));
        r.setText(QStringLiteral("BNaz"), QStringLiteral("Opis"));
        r.setText(QStringLiteral("BJm"), QStringLiteral("szt"));
        r.setText(QStringLiteral("BWylicz"), QStringLiteral("B"));
        r.setText(QStringLiteral("BPodatek"), QString::fromLatin1(rate));
        products.add(r);
    }

    // A new invoice as the editor closes with it: series and number, issued (and sold) on `issued`,
    // the event and column, the payer, the items and one term of the whole gross.
    invoices::InvoiceDraft newDraft(const QString& series, int number, const QDate& issued, const char* event,
                                    const char* column, const std::vector<invoices::InvoiceItem>& items)
    {
        invoices::InvoiceDraft d = invoices::InvoiceDraft::newInvoice(parameters, number, issued, rateList());
        invoices::setInvoiceKey(d.header(), {series, number});
        store::Record& h = d.header();
        h.setText(QStringLiteral("BZDARZ"), QString::fromLatin1(event));
        h.setText(QStringLiteral("BZDARZOPIS"), QStringLiteral("Sprzedaż"));
        h.setText(QStringLiteral("BDOKOL"), QString::fromLatin1(column));
        h.setText(QStringLiteral("BODB"), QStringLiteral("ODB"));
        h.setText(QStringLiteral("BODBNAZWA"), QStringLiteral("Odbiorca sp. z o.o."));
        h.setText(QStringLiteral("BPLA"), QStringLiteral("PLA"));
        h.setText(QStringLiteral("BPLANIP"), QStringLiteral("111-222-33-44"));
        h.setText(QStringLiteral("BPLANAZWA"), QStringLiteral("Płatnik S.A."));
        h.setText(QStringLiteral("BPLAADRES"), QStringLiteral("00-001 Warszawa, Długa 1"));
        h.setBoolean(QStringLiteral("BFIRMA"), true);
        const QDateTime moment(issued, QTime(10, 0));
        for (const invoices::InvoiceItem& i : items)
            d.addItem(i, moment, issued);
        payWhole(d);
        return d;
    }

    // The terms replaced by one of the whole gross total.
    static void payWhole(invoices::InvoiceDraft& d)
    {
        while (!d.terms().empty())
            d.removeTerm(0);
        invoices::PaymentTerm t;
        t.Zaplat = QStringLiteral("przelew");
        t.DniPlat = 14;
        t.DatPlat = d.header().date(QStringLiteral("BDATA")).addDays(14);
        t.WarPlat = d.grossTotal();
        d.addTerm(t, QDateTime(d.header().date(QStringLiteral("BDATA")), QTime(11, 0)));
    }

    store::Record save(const invoices::InvoiceDraft& d)
    {
        return invoices::saveInvoice(program, d, d.mode(), invoices::issueDetails(parameters, QStringLiteral("Jan Kowalski")));
    }

    std::vector<store::Record> all(const QString& table)
    {
        auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, table);
        std::vector<store::Record> records;
        for (cursor->first(); !cursor->eof(); cursor->next())
            records.push_back(cursor->record());
        return records;
    }

    // The register documents made from invoices.
    std::vector<store::Record> invoiceDocuments()
    {
        std::vector<store::Record> found;
        auto cursor = registers::openSalesRegister(program);
        for (cursor->first(); !cursor->eof(); cursor->next())
            if (cursor->record().text(QStringLiteral("Zrodlo")) == registers::OriginInvoice)
                found.push_back(cursor->record());
        return found;
    }

    std::optional<store::Record> rsEntry(int month)
    {
        for (const store::Record& e : all(QStringLiteral("oper")))
            if (e.text(QStringLiteral("Zrodlo")) == QLatin1String("RS") && e.date(QStringLiteral("DataKsieg")).month() == month)
                return e;
        return std::nullopt;
    }

    static QString monthField(const char* prefix, int month)
    {
        return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    }
    Money eventValue(const char* code, int month) { return events.find(QString::fromLatin1(code))->money(monthField("Wart", month)); }
    int eventCount(const char* code, int month) { return events.find(QString::fromLatin1(code))->integer(monthField("Il", month)); }

    // A product's month: value, quantity in ten-thousandths, count of items.
    std::tuple<Money, int64_t, int> productMonth(const char* symbol, int month)
    {
        const store::Record p = *products.find(QString::fromLatin1(symbol));
        return {p.money(monthField("BWart", month)),
                invoices::Quantity::fromStored(p.real(monthField("Bil", month))).units(),
                p.integer(monthField("Bilop", month))};
    }
};
