// Invoices: the number the editor proposes for a series, and an invoice completed as the editor
// completes it (item values, totals per rate, the header's columns), without storing anything.

#include "commands.h"
#include "errors.h"
#include "invoice_input.h"
#include "invoices/invoice_numbers.h"
#include "json_io.h"
#include "json_records.h"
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

} // namespace

CommandTable invoiceCommands()
{
    const QString invoicesWord = QStringLiteral("invoices");
    return {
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
