// Invoices: the list with each invoice's items and terms; adding, changing and deleting an
// invoice as the invoice list does it (the editor's proposals and checks, then the save with its
// register document, ledger entry and statistics); the number the editor proposes for a series,
// and an invoice completed as the editor completes it without storing anything.

#include "commands.h"
#include "company_unit.h"
#include "errors.h"
#include "invoice_input.h"
#include "invoice_number_argument.h"
#include "invoices/invoice_details.h"
#include "invoices/invoice_numbers.h"
#include "invoices/invoice_posting.h"
#include "json_io.h"
#include "json_records.h"
#include "month_option.h"
#include "record_input.h"
#include "shell/input_rules.h"
#include "shell/program.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace cli {

namespace {

int nextNumber(CommandContext& context)
{
    const QString series = shell::capitalCode(context.args.takeOption(QStringLiteral("--series")).value_or(QString()));
    context.args.expectEnd();
    shell::checkTypedLength(series, invoices::SeriesWidth, QStringLiteral("BID"));
    context.out << invoices::InvoiceNumbering(context.program).NextInvoiceNumber(series) << '\n';
    return ExitSuccess;
}

QJsonObject rateTotalToJson(const invoices::RateTotal& row)
{
    return QJsonObject{{QStringLiteral("Bstaw"), row.Bstaw},
                       {QStringLiteral("Bnetto"), row.Bnetto.toDecimalString()},
                       {QStringLiteral("Bvat"), row.Bvat.toDecimalString()},
                       {QStringLiteral("Bbrutto"), row.Bbrutto.toDecimalString()}};
}

// {header fields…, "items": [item fields…], "payments": [term fields…]} → the same completed:
// the header with its totals and calculated fields, every item with its values, the terms, the
// seven rows of totals per rate ("rates") and what no term covers ("UnassignedAmount").
int compute(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    const invoices::InvoiceDraft draft =
        invoiceDraftFromJson(context.program, object, QDate::currentDate(), QDateTime::currentDateTime());
    store::Record header = draft.header();
    invoices::computeInvoiceFields(header);
    QJsonObject result = recordToJson(header, invoices::invoiceCalculatedFields());
    QJsonArray items, payments, rates;
    for (const invoices::InvoiceItem& item : draft.items())
        items.append(recordToJson(invoices::itemRecord(item, draft.number())));
    for (const invoices::PaymentTerm& term : draft.terms())
        payments.append(recordToJson(invoices::termRecord(term, draft.number())));
    for (const invoices::RateTotal& row : draft.rateTotals())
        rates.append(rateTotalToJson(row));
    result.insert(QStringLiteral("items"), items);
    result.insert(QStringLiteral("payments"), payments);
    result.insert(QStringLiteral("rates"), rates);
    result.insert(QStringLiteral("UnassignedAmount"), draft.unassigned().toDecimalString());
    writeJson(context.out, result);
    return ExitSuccess;
}

// SERIES NUMBER of a stored invoice and nothing after them.
invoices::InvoiceNumber invoiceArguments(CommandContext& context)
{
    const invoices::InvoiceNumber number = takeInvoiceNumber(context.args);
    context.args.expectEnd();
    return number;
}

// A stored invoice: its header with the calculated fields, its `items` and its `payments`.
QJsonObject invoiceToJson(shell::Program& program, const store::Record& header)
{
    const invoices::InvoiceNumber number = invoices::invoiceKeyOf(header);
    QJsonObject o = recordToJson(header, invoices::invoiceCalculatedFields());
    o.insert(QStringLiteral("items"), recordsToJson(invoices::readInvoiceItems(program, number)));
    o.insert(QStringLiteral("payments"), recordsToJson(invoices::readPaymentTerms(program, number)));
    return o;
}

invoices::InvoicingParameters invoicingParameters(CommandContext& context)
{
    return invoices::readInvoicingParameters(context.program.state().CompanyFolder).parameters;
}

// The invoices by issue date (then series and number), of one month of the working year when
// --month is given.
int list(CommandContext& context)
{
    const int month = takeOptionalMonth(context);
    context.args.expectEnd();
    auto cursor = context.program.tables().open(store::Alias::RORODIROFIRMA, invoices::InvoiceTable);
    cursor->setCalcFields(invoices::computeInvoiceFields);
    cursor->setIndex(QStringLiteral("ixDataFa"));
    if (month > 0)
        cursor->restrictToMonth(QStringLiteral("BDATA"), context.program.state().WorkingYear, month);
    JsonArrayWriter writer(context.out);
    for (cursor->first(); !cursor->eof(); cursor->next())
        writer.add(invoiceToJson(context.program, cursor->record()));
    writer.finish();
    return ExitSuccess;
}

// "Dopisanie faktury": the object typed into a new invoice as the editor takes it; without
// `payments` the invoice gets the one term the editor proposes for the whole gross total, counted
// from the issue date. The invoice is issued by the issuing person of the invoicing parameters.
int add(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    const QDateTime now = QDateTime::currentDateTime();
    const store::Record stored = inCompanyUnit(context, [&] {
        invoices::InvoiceDraft draft = invoiceDraftFromJson(context.program, object, now.date(), now);
        if (!namesField(object, QStringLiteral("payments")))
            draft.addTerm(draft.newTerm(draft.header().date(QStringLiteral("BDATA"))), now);
        const invoices::InvoicingParameters parameters = invoicingParameters(context);
        return invoices::saveInvoice(context.program, draft, invoices::EditorMode::Insert,
                                     invoices::issueDetails(parameters, parameters.Wystawia));
    });
    writeJson(context.out, invoiceToJson(context.program, stored));
    return ExitSuccess;
}

// "Zmiana faktury": the editor opened on the stored invoice, the fields the object names typed
// over it, `items` and `payments` replacing the whole lists when given.
int modify(CommandContext& context)
{
    const invoices::InvoiceNumber number = invoiceArguments(context);
    const QJsonObject object = readJsonObject(context.in);
    const QDateTime now = QDateTime::currentDateTime();
    const store::Record stored = inCompanyUnit(context, [&] {
        std::optional<invoices::InvoiceDraft> draft =
            invoices::storedInvoiceDraft(context.program, number, invoicingParameters(context));
        if (!draft)
            throw Refusal(invoices::noInvoiceMessage(number));
        typeInvoiceJson(context.program, object, *draft, now.date(), now);
        return invoices::saveInvoice(context.program, *draft, invoices::EditorMode::Modify);
    });
    writeJson(context.out, invoiceToJson(context.program, stored));
    return ExitSuccess;
}

// "Usunięcie faktury", the question answered yes.
int remove(CommandContext& context)
{
    invoices::deleteInvoice(context.program, invoiceArguments(context));
    return ExitSuccess;
}

} // namespace

CommandTable invoiceCommands()
{
    const QString invoicesWord = QStringLiteral("invoices");
    return {
        Command{.words = {invoicesWord, QStringLiteral("list")},
                .arguments = QStringLiteral("[--month M]"),
                .summary = QStringLiteral("faktury (miesiąca daty wystawienia) z pozycjami \"items\" i terminami \"payments\""),
                .needsCompany = true,
                .run = list},
        Command{.words = {invoicesWord, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje fakturę z wejścia jak edytor faktury i księguje ją do rejestru sprzedaży"),
                .needsCompany = true,
                .run = add},
        Command{.words = {invoicesWord, QStringLiteral("modify")},
                .arguments = QStringLiteral("SERIES NUMBER"),
                .summary = QStringLiteral("zmienia fakturę (seria pusta: \"\"); \"items\"/\"payments\" zastępują całe listy"),
                .needsCompany = true,
                .run = modify},
        Command{.words = {invoicesWord, QStringLiteral("delete")},
                .arguments = QStringLiteral("SERIES NUMBER"),
                .summary = QStringLiteral("usuwa fakturę z jej zapisem w rejestrze sprzedaży, księdze i statystykach"),
                .needsCompany = true,
                .run = remove},
        Command{.words = {invoicesWord, QStringLiteral("next-number")},
                .arguments = QStringLiteral("[--series S]"),
                .summary = QStringLiteral("numer, który edytor faktury proponuje w serii (domyślnie pustej)"),
                .needsCompany = true,
                .run = nextNumber},
        Command{.words = {invoicesWord, QStringLiteral("compute")},
                .summary = QStringLiteral("fakturę z wejścia (nagłówek, \"items\", \"payments\") uzupełnia jak edytor faktury: "
                                          "wartości pozycji, sumy według stawek, bez zapisywania"),
                .needsCompany = true,
                .run = compute},
    };
}

} // namespace cli
