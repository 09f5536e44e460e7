#include "registers/sales_document_input.h"

#include "ledger/ledger_columns.h"
#include "registers/register_document.h"
#include "registers/register_event.h"

namespace registers {

namespace {

int daysBetween(const QDate& from, const QDate& to)
{
    return from.isValid() && to.isValid() ? static_cast<int>(from.daysTo(to)) : 0;
}

} // namespace

SalesDocumentInput salesInputOf(const store::Record& document)
{
    SalesDocumentInput input;
    const QDate issued = document.date(QStringLiteral("DataWyst"));
    input.day = issued.isValid() ? issued.day() : 1;
    input.SYMB_REJ = document.text(QStringLiteral("SYMB_REJ"));
    input.NUMER_DOK = document.text(QStringLiteral("NUMER_DOK"));
    input.DataSprzed = document.date(QStringLiteral("DataSprzed"));
    input.RODB = document.text(QStringLiteral("RODB"));
    input.SODB = document.text(QStringLiteral("SODB"));
    input.NAZWA = document.text(QStringLiteral("NAZWA"));
    input.ADRES = document.text(QStringLiteral("ADRES"));
    input.Firma = document.boolean(QStringLiteral("Firma"));
    input.EXPORT = document.boolean(QStringLiteral("EXPORT"));
    input.KOREKTA = document.boolean(QStringLiteral("KOREKTA"));
    input.KONTO = document.text(QStringLiteral("KONTO"));
    input.TRESC = document.text(QStringLiteral("TRESC"));
    input.amounts = vatAmountsOf(document);
    input.DoKol = document.integer(QStringLiteral("DoKol"));
    input.Kol7 = document.money(QStringLiteral("SPRZED_WYR"));
    input.Kol8 = document.money(QStringLiteral("SPRZED_USL"));
    input.KolNie = netTotal(document) - (input.Kol7 + input.Kol8);
    input.UWAGI = document.text(QStringLiteral("UWAGI"));
    input.ZAPLAT_SPO = document.text(QStringLiteral("ZAPLAT_SPO"));
    input.ZAPLAT_WAR = document.money(QStringLiteral("ZAPLAT_WAR"));
    input.ZAPLAT_TER = document.date(QStringLiteral("ZAPLAT_TER"));
    input.paymentDays = daysBetween(input.DataSprzed, input.ZAPLAT_TER);
    return input;
}

bool isSalesColumn(int column)
{
    return column == 7 || column == 8 || column == 0;
}

void checkSalesColumn(int column)
{
    if (!isSalesColumn(column))
        throw ledger::LedgerRefusal(shell::CatalogueRefusal::Kind::Warning, ledger::WarningCaption,
                                    ledger::InvalidColumnMessage, QStringLiteral("DoKol"));
}

int salesColumnFromText(const QString& text)
{
    const int column = ledger::columnFromText(text);
    checkSalesColumn(column);
    return column;
}

int salesColumnForEvent(int eventColumn)
{
    return eventColumn == 7 || eventColumn == 8 ? eventColumn : 0;
}

void splitSalesNet(SalesDocumentInput& input)
{
    const Money net = documentTotals(input.amounts).net;
    if (input.DoKol == 7)
        input.Kol7 = net - (input.KolNie + input.Kol8);
    else if (input.DoKol == 8)
        input.Kol8 = net - (input.KolNie + input.Kol7);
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
    checkSalesColumn(input.DoKol);
    checkRegisterEventCode(input.KONTO);
}

void writeSalesDocument(const SalesDocumentInput& input, const QDate& issued, store::Record& document)
{
    document.setDate(QStringLiteral("DataWyst"), issued);
    document.setText(QStringLiteral("SYMB_REJ"), input.SYMB_REJ.toUpper());
    document.setText(QStringLiteral("NUMER_DOK"), input.NUMER_DOK.toUpper());
    document.setDate(QStringLiteral("DataSprzed"), input.DataSprzed);
    document.setText(QStringLiteral("RODB"), input.RODB.toUpper());
    document.setText(QStringLiteral("SODB"), input.SODB.toUpper());
    document.setText(QStringLiteral("NAZWA"), input.NAZWA);
    document.setText(QStringLiteral("ADRES"), input.ADRES);
    document.setBoolean(QStringLiteral("Firma"), input.Firma);
    document.setBoolean(QStringLiteral("EXPORT"), input.EXPORT);
    document.setText(QStringLiteral("KONTO"), input.KONTO.toUpper());
    document.setText(QStringLiteral("TRESC"), input.TRESC);
    document.setInteger(QStringLiteral("DoKol"), input.DoKol);
    writeVatAmounts(input.amounts, document);
    document.setMoney(QStringLiteral("SPRZED_WYR"), input.Kol7);
    document.setMoney(QStringLiteral("SPRZED_USL"), input.Kol8);
    document.setBoolean(QStringLiteral("KOREKTA"), input.KOREKTA);
    document.setText(QStringLiteral("UWAGI"), input.UWAGI);
    document.setMoney(QStringLiteral("ZAPLAT_WAR"), input.ZAPLAT_WAR);
    document.setText(QStringLiteral("ZAPLAT_SPO"), input.ZAPLAT_SPO);
    document.setDate(QStringLiteral("ZAPLAT_TER"), input.ZAPLAT_TER);
}

Money salesEventAmount(const store::Record& document)
{
    return document.money(QStringLiteral("NieKsieg")) + salesLedgerAmount(document);
}

} // namespace registers
