#pragma once
// A company with its seller data, two catalogued contractors and a phrase, and invoices stored as
// the invoice list stores them: the editor's header, its items and its terms written into
// `fadok`, `fapoz` and `fapla`.

#include "catalogues/contractors.h"
#include "invoice_fixture.h"
#include "invoices/invoice_draft.h"
#include "invoices/phrases.h"
#include "shell/company_data.h"

class InvoicePrintTest : public InvoiceTest {
protected:
    static inline const QDate Issued{2026, 3, 5};

    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Whole additional rates, whose texts do not depend on the locale's decimal separator.
        shell::ProgramParameters parameters = program.parameters();
        parameters.ParamVAT1 = zl("5");
        program.setParameters(parameters);
        store::Record company = shell::readCompanyData(program);
        const auto set = [&](const char* field, const char* value) {
            company.setText(QString::fromLatin1(field), QString::fromUtf8(value));
        };
        set("Nazwa", "Pracownia Stolarska „Dąb” Zofia Wiśniewska");
        set("Ulica", "Kwiatowa");
        set("Dom", "12");
        set("Lokal", "3");
        set("Kod", "26-600");
        set("Miejsce", "Radom");
        set("Telefon", "48 362 11 22");
        set("Email", "biuro@dab.pl");
        set("NIP", "796-100-20-30");
        set("Bank", "Bank Spółdzielczy w Radomiu");
        set("LK", "12");
        set("NrBank", "91750009");
        set("NrKonta", "0000 1111 2222 3333");
        shell::saveCompanyData(program, company);

        catalogueContractor("HURT", "948-000-11-22", "Hurtownia Meblowa Sp. z o.o.", "Dział zakupów", "Piotr Nowak");
        catalogueContractor("KOWAL", "111-222-33-44", "Jan Kowalski", "", "Jan Kowalski");
        invoices::Phrases(program).add({QStringLiteral("PRZ14"),
                                        QStringLiteral("Płatne przelewem w ciągu 14 dni.\nPo terminie odsetki ustawowe.")});
    }

    void catalogueContractor(const char* symbol, const char* nip, const char* name, const char* second,
                             const char* receiver)
    {
        store::Record c = catalogues::newContractorInput(QString::fromLatin1(nip));
        const auto set = [&](const char* field, const char* value) {
            c.setText(QString::fromLatin1(field), QString::fromUtf8(value));
        };
        set("SODB", symbol);
        set("NAZOD", name);
        set("KOMORKA", second);
        set("Ulica", "Długa");
        set("Nr_domu", "7");
        set("Kod_poczt", "00-950");
        set("Miejsce", "Warszawa");
        set("TEL1", "22 555 01 02");
        set("Email", "zakupy@example.pl");
        set("ODBIera", receiver);
        catalogues::Contractors(program).add(c);
    }

    // A new invoice of the series and number, issued on 5 March 2026 and sold on 4 March.
    invoices::InvoiceDraft draft(const QString& series, int number)
    {
        invoices::InvoiceDraft d = invoices::InvoiceDraft::newInvoice({}, number, Issued, rateList());
        invoices::setInvoiceKey(d.header(), {series, number});
        d.header().setDate(QStringLiteral("BDATAS"), Issued.addDays(-1));
        return d;
    }

    static invoices::InvoiceItem item(const char* name, const char* netPrice, const char* rate, int quantity)
    {
        invoices::InvoiceItem i;
        i.BNAZ = QString::fromUtf8(name);
        i.BCES = zl(netPrice);
        i.BPODATEK = QString::fromLatin1(rate);
        i.BIL = invoices::Quantity::whole(quantity);
        i.BJM = QStringLiteral("szt");
        return i;
    }

    void addItem(invoices::InvoiceDraft& d, const invoices::InvoiceItem& i)
    {
        d.addItem(i, QDateTime(Issued, QTime(9, 0)), Issued);
    }

    void addTerm(invoices::InvoiceDraft& d, const QDate& due, const char* method, const char* amount)
    {
        invoices::PaymentTerm t;
        t.DatPlat = due;
        t.Zaplat = QString::fromUtf8(method);
        t.DniPlat = static_cast<int>(Issued.daysTo(due));
        t.WarPlat = zl(amount);
        d.addTerm(t, QDateTime(Issued, QTime(9, 0)));
    }

    // Writes the invoice as the list saves it: header, items, terms.
    void store(const invoices::InvoiceDraft& d)
    {
        append(invoices::InvoiceTable, d.header());
        for (const invoices::InvoiceItem& i : d.items())
            append(invoices::InvoiceItemTable, invoices::itemRecord(i, d.number()));
        for (const invoices::PaymentTerm& t : d.terms())
            append(invoices::PaymentTermTable, invoices::termRecord(t, d.number()));
    }

    // A small invoice of one item (100,00 net at 22 %) paid as given; the payer is typed, not
    // catalogued, and the buyer is the same.
    invoices::InvoiceDraft simpleInvoice(const QString& series, int number, const char* paid = "0")
    {
        invoices::InvoiceDraft d = draft(series, number);
        store::Record& h = d.header();
        for (const char* prefix : {"BPLA", "BODB"}) {
            h.setText(QString::fromLatin1(prefix) + QStringLiteral("NAZWA"), QStringLiteral("Anna Zielińska"));
            h.setText(QString::fromLatin1(prefix) + QStringLiteral("ADRES"), QStringLiteral("26-600 Radom, Polna 1"));
        }
        addItem(d, item("Półka sosnowa", "100.00", "22", 1));
        h.setMoney(QStringLiteral("BZAPLAT"), zl(paid));
        addTerm(d, Issued, "gotówka", "122.00");
        return d;
    }
};
