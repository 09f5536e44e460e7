/*
 * Moves a sales document between its stored record and the editor's input, and splits the net
 * total between columns 7, 8 and the part not booked. It also checks the input before a write and
 * gives the amount a document counts in its event. The stored record carries neither `KolNie` nor
 * the days to pay, so reading derives both. Writing is the reverse of reading, minus those derived
 * fields.
 */
#include "registers/sales_document_input.h"

#include "registers/register_column_list.h"
#include "registers/register_document.h"
#include "registers/register_document_fields.h"
#include "registers/register_event.h"

namespace registers {

SalesDocumentInput salesInputOf(const store::Record& document)
{
    SalesDocumentInput input;
    // The shared fields are read with `DataWyst` as the date that gives the day.
    readSharedDocumentFields(document, QStringLiteral("DataWyst"), input);
    input.DataSprzed = document.date(QStringLiteral("DataSprzed"));
    input.DoKol = document.integer(QStringLiteral("DoKol"));
    input.Kol7 = document.money(QStringLiteral("SPRZED_WYR"));
    input.Kol8 = document.money(QStringLiteral("SPRZED_USL"));
    // For example, a net of 100 with `SPRZED_WYR` 60 and `SPRZED_USL` 30 gives `KolNie` 10.
    input.KolNie = netTotal(document) - (input.Kol7 + input.Kol8);
    input.paymentDays = paymentDaysBetween(input.DataSprzed, input.ZAPLAT_TER);
    return input;
}

bool isSalesColumn(int column)
{
    // Column 0 stands for the choice of no ledger column.
    return column == 7 || column == 8 || column == 0;
}

void checkSalesColumn(int column)
{
    checkListedColumn(column, isSalesColumn);
}

int salesColumnFromText(const QString& text)
{
    return listedColumnFromText(text, isSalesColumn);
}

int salesColumnForEvent(int eventColumn)
{
    // For example, an event booked to column 10 leaves the sales list at 0.
    return eventColumn == 7 || eventColumn == 8 ? eventColumn : 0;
}

void splitSalesNet(SalesDocumentInput& input)
{
    const Money net = documentTotals(input.amounts).net;
    // For example, with a net of 100, `DoKol` 7, `KolNie` 10 and `Kol8` 30, `Kol7` becomes 60.
    if (input.DoKol == 7)
        input.Kol7 = net - (input.KolNie + input.Kol8);
    else if (input.DoKol == 8)
        input.Kol8 = net - (input.KolNie + input.Kol7);
    // After a chosen column has taken the rest, this leaves `KolNie` unchanged. With column 0 it
    // absorbs any difference: a net of 120 with columns 60 and 30 gives 30.
    input.KolNie = net - (input.Kol7 + input.Kol8);
}

void recomputeSales(SalesDocumentInput& input, bool insertMode)
{
    splitSalesNet(input);
    if (insertMode)
        input.ZAPLAT_WAR = documentTotals(input.amounts).gross;
}

bool salesPaidAmountDiffers(const SalesDocumentInput& input)
{
    return input.ZAPLAT_WAR != documentTotals(input.amounts).gross;
}

void checkSalesInput(const SalesDocumentInput& input)
{
    checkSharedDocumentTexts(input);
    checkSalesColumn(input.DoKol);
    checkRegisterEventCode(input.KONTO);
    checkSharedAmountLimits(input);
    // Both ledger columns get their own limit check on top of the shared amount limits.
    input.Kol7.checkInputLimit(QStringLiteral("SPRZED_WYR"));
    input.Kol8.checkInputLimit(QStringLiteral("SPRZED_USL"));
}

void writeSalesDocument(const SalesDocumentInput& input, const QDate& issued, store::Record& document)
{
    writeSharedDocumentFields(input, QStringLiteral("DataWyst"), issued, document);
    document.setDate(QStringLiteral("DataSprzed"), input.DataSprzed);
    document.setInteger(QStringLiteral("DoKol"), input.DoKol);
    document.setMoney(QStringLiteral("SPRZED_WYR"), registerAmount(input.Kol7));
    document.setMoney(QStringLiteral("SPRZED_USL"), registerAmount(input.Kol8));
}

Money salesEventAmount(const store::Record& document)
{
    // A document made from an invoice counts what it books to the ledger, nothing when the invoice
    // names no ledger column.
    if (!isTypedDocument(document))
        return salesLedgerAmount(document);
    // A typed document also counts its part not booked in the event amount.
    return document.money(QStringLiteral("NieKsieg")) + salesLedgerAmount(document);
}

} // namespace registers
