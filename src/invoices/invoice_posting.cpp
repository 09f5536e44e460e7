/*
 * Writes and removes an invoice together with its dependent records, each inside one unit of work.
 * saveInvoice checks the draft again against what is stored, counts the old items and register
 * document out, rewrites the header, items and terms, then refills the sales document and counts
 * it in; deleteInvoice reverses the same steps. Both reach records through cursors limited to one
 * invoice number. Both depend on the stored issue date: its month picks the product statistics,
 * and with BLP it finds the register document.
 */
#include "invoices/invoice_posting.h"

#include "invoices/invoice_details.h"
#include "invoices/invoice_numbers.h"
#include "invoices/invoice_sales_record.h"
#include "invoices/products.h"
#include "registers/register_document.h"
#include "registers/register_table.h"
#include "registers/sales_register.h"
#include "shell/company_catalogue.h"
#include "shell/operation_unit.h"
#include "shell/program.h"
#include "store/store_error.h"

#include <stdexcept>

namespace invoices {

namespace {

const QString BDATA = QStringLiteral("BDATA");
const QString BLP = QStringLiteral("BLP");

void refuse(const QString& message)
{
    throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Information, InvoiceEditorCaption, message);
}

// The editor's OK once more, on what is stored now.
void checkSave(shell::Program& program, const InvoiceDraft& draft, EditorMode mode, const store::Record& typed,
               store::Cursor& headers)
{
    const InvoiceNumber number = invoiceKeyOf(typed);
    if (draft.mode() != mode)
        throw std::logic_error("an invoice saved in another mode than its editor's");
    if (mode == EditorMode::Modify) {
        headers.first();
        if (!headers.hasRecord())
            throw store::StoreError(noInvoiceMessage(number));
        // Its register document is found by the issue date: a stored invoice keeps it.
        if (headers.record().date(BDATA) != typed.date(BDATA))
            refuse(IdentityChangedMessage);
    }
    // The editor's own acceptance runs again on current data, and all its messages go into one
    // refusal, one per line.
    const InvoiceOkCheck check = checkInvoiceOk(draft, InvoiceNumbering(program));
    if (!check.accepted())
        refuse(check.messages().join(QLatin1Char('\n')));
}

// Every record of a restricted cursor.
void removeAll(store::Cursor& cursor)
{
    // The loop never advances the cursor itself: it relies on remove() moving it and stops once
    // hasRecord() is false.
    for (cursor.first(); cursor.hasRecord();)
        cursor.remove();
}

void writeRecord(store::Cursor& cursor, const store::Record& record)
{
    cursor.append();
    store::Record& buffer = cursor.buffer();
    // Copies field by field by position, so the record must have the same field layout as the
    // cursor's table.
    for (size_t f = 0; f < record.table().fields.size(); ++f)
        buffer.setValue(static_cast<int>(f), record.value(static_cast<int>(f)));
    cursor.post();
}

// The stored items of an invoice in or out of their products' statistics of the issue month.
void countItem(Products& products, const store::Record& item, int month, bool in)
{
    // The in/out flag is also passed for both trailing arguments, so counting out undoes counting
    // in with the same value, quantity and month.
    products.UpdateProductStatistics(item.text(QStringLiteral("BIDENT")), month, in, item.money(QStringLiteral("BWARTP")),
                                     Quantity::fromStored(item.real(QStringLiteral("BIL"))), in, in);
}

void countStoredItems(shell::Program& program, const InvoiceNumber& number, int month, bool in)
{
    Products products(program);
    for (const store::Record& item : readInvoiceItems(program, number))
        countItem(products, item, month, in);
}

// The invoice's document in the sales register: the cursor on it when there is one.
std::unique_ptr<store::Cursor> seekSalesDocument(shell::Program& program, const store::Record& header, bool& found)
{
    auto cursor = registers::openSalesRegister(program);
    cursor->setIndex(QStringLiteral("ixZrodlo"));
    // The key is origin, issue date and BLP, so a changed issue date would no longer find the
    // document.
    found = cursor->findKey({registers::OriginInvoice, header.date(BDATA), header.integer(BLP)});
    return cursor;
}

} // namespace

QString noInvoiceMessage(const InvoiceNumber& number)
{
    return QStringLiteral("Nie ma faktury o serii „%1” i numerze %2.").arg(number.series).arg(number.number);
}

IssueDetails issueDetails(const InvoicingParameters& parameters, const QString& issuer)
{
    return IssueDetails{issuer, parameters.Stopka, parameters.Miejsce};
}

store::Record saveInvoice(shell::Program& program, const InvoiceDraft& draft, EditorMode mode, const IssueDetails& issue)
{
    const store::Record typed = invoiceHeaderInput(draft.header());
    const InvoiceNumber number = invoiceKeyOf(typed);
    auto headers = openInvoiceRecords(program, InvoiceTable, number);
    // The checks run inside the unit too, so a refusal from checkSave leaves nothing written; the
    // returned header is the lambda's result.
    return shell::runAsOneUnit(program, headers->database(), [&] {
        checkSave(program, draft, mode, typed, *headers);
        const int month = typed.date(BDATA).month();

        // What the stored invoice counted goes out first.
        if (mode == EditorMode::Modify)
            countStoredItems(program, number, headers->record().date(BDATA).month(), false);

        // Only a new header gets its key and issue details here; the copy loop below skips BID and
        // BNRFAK.
        if (mode == EditorMode::Insert) {
            headers->append();
            store::Record& h = headers->buffer();
            setInvoiceKey(h, number);
            h.setText(QStringLiteral("BKTOWYSTAWIA"), issue.issuer);
            h.setText(QStringLiteral("BSTOPKA"), issue.footer);
            h.setText(QStringLiteral("BMIEJSCEWYST"), issue.place);
        } else {
            // Positions on the single restricted record before editing it.
            headers->first();
            headers->edit();
        }
        store::Record& h = headers->buffer();
        for (const QString& field : editorHeaderFields())
            if (field != QLatin1String("BID") && field != QLatin1String("BNRFAK"))
                h.setValue(field, typed.value(field));
        applyRateTotals(h, draft.rateTotals());
        headers->post();
        // A copy taken after post, so it holds what was written; the register lookup and the
        // return value both use it.
        store::Record header = headers->record();

        auto items = openInvoiceRecords(program, InvoiceItemTable, number);
        // Items and terms are deleted and rewritten rather than matched, so every item is counted
        // in afresh with the typed issue month.
        removeAll(*items);
        Products products(program);
        for (const InvoiceItem& item : draft.items()) {
            const store::Record record = itemRecord(item, number);
            writeRecord(*items, record);
            countItem(products, record, month, true);
        }
        auto terms = openInvoiceRecords(program, PaymentTermTable, number);
        removeAll(*terms);
        for (const PaymentTerm& term : draft.terms())
            writeRecord(*terms, termRecord(term, number));

        // The register document: out of the "RS" entry, its event and the sums as it was stored,
        // refilled (or made anew when it has gone), and in again.
        bool found = false;
        auto sales = seekSalesDocument(program, header, found);
        // An existing document is counted out before edit, so its old sums leave first; a missing
        // one is recreated by append.
        if (found) {
            registers::countSalesDocument(program, sales->record(), false);
            sales->edit();
        } else {
            sales->append();
        }
        FillSalesRecordFromInvoice(header, program.state().WorkingYear, sales->buffer());
        sales->post();
        registers::countSalesDocument(program, sales->record(), true);

        // Calculated fields are filled last, on the returned copy only.
        computeInvoiceFields(header);
        return header;
    });
}

void deleteInvoice(shell::Program& program, const InvoiceNumber& number)
{
    auto headers = openInvoiceRecords(program, InvoiceTable, number);
    shell::runAsOneUnit(program, headers->database(), [&] {
        headers->first();
        if (!headers->hasRecord())
            throw store::StoreError(noInvoiceMessage(number));
        const store::Record header = headers->record();
        // Items are counted out while still stored, which is why this comes before their removal.
        countStoredItems(program, number, header.date(BDATA).month(), false);
        removeAll(*openInvoiceRecords(program, InvoiceItemTable, number));
        removeAll(*openInvoiceRecords(program, PaymentTermTable, number));

        bool found = false;
        auto sales = seekSalesDocument(program, header, found);
        if (found) {
            registers::countSalesDocument(program, sales->record(), false);
            sales->remove();
        }
        // The header goes last; first() repositions the restricted cursor on it.
        headers->first();
        headers->remove();
        return true;
    });
}

} // namespace invoices
