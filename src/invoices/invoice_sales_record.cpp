/*
 * Copies a stored invoice header into a sales-register document record. It sets the dates, the
 * numbering, the origin, the payer's identity, the flags, the event and the ledger column, and
 * then the per-rate amounts and the net total placed by that column. invoiceLedgerColumn parses
 * BDOKOL, and its number decides which sales field, if any, receives the net total.
 */
#include "invoices/invoice_sales_record.h"

#include "invoices/invoice_records.h"
#include "registers/register_document.h"

namespace invoices {

int invoiceLedgerColumn(const store::Record& header)
{
    // The text is trimmed before it is parsed. A blank or non-numeric BDOKOL gives 0 because of
    // how QString::toInt fails, so the net total then goes to neither sales column.
    return header.text(QStringLiteral("BDOKOL")).trimmed().toInt();
}

void FillSalesRecordFromInvoice(const store::Record& h, int workingYear, store::Record& r)
{
    const auto copyText = [&](const char* to, const char* from) {
        r.setText(QString::fromLatin1(to), h.text(QString::fromLatin1(from)));
    };
    const auto setMoney = [&](const char* to, Money value) { r.setMoney(QString::fromLatin1(to), value); };

    r.setDate(QStringLiteral("DataWyst"), h.date(QStringLiteral("BDATA")));
    copyText("SYMB_REJ", "BID");
    // The year comes from the caller's working year, not from the issue date. It can therefore
    // differ from the year that invoiceTitle prints.
    r.setText(QStringLiteral("NUMER_DOK"), salesRegisterNumber(invoiceKeyOf(h), workingYear));
    r.setDate(QStringLiteral("DataSprzed"), h.date(QStringLiteral("BDATAS")));
    r.setText(QStringLiteral("Zrodlo"), registers::OriginInvoice);
    r.setInteger(QStringLiteral("ZrodloLp"), h.integer(QStringLiteral("BLP")));
    copyText("RODB", "BPLANIP");
    copyText("SODB", "BPLA");
    copyText("NAZWA", "BPLANAZWA");
    copyText("ADRES", "BPLAADRES");
    r.setBoolean(QStringLiteral("Firma"), h.boolean(QStringLiteral("BFIRMA")));
    r.setBoolean(QStringLiteral("EXPORT"), h.boolean(QStringLiteral("BEXPORT")));
    copyText("KONTO", "BZDARZ");
    copyText("TRESC", "BZDARZOPIS");
    const int column = invoiceLedgerColumn(h);
    r.setInteger(QStringLiteral("DoKol"), column);

    // When the invoice is not booked, every per-rate field is written as zero rather than left
    // alone. This means no amounts from an earlier booked state stay in the record.
    const bool booked = h.boolean(QStringLiteral("BKSIEGVAT"));
    const auto rate = [&](const char* field) { return booked ? h.money(QString::fromLatin1(field)) : Money(); };
    setMoney("WART22", rate("Bnet22"));
    setMoney("WART07", rate("Bnet7"));
    setMoney("WART00", rate("Bnet0"));
    setMoney("WARTZW", rate("BnetZW"));
    setMoney("WART01", rate("BnetA"));
    setMoney("WART02", rate("BnetB"));
    setMoney("VAT22", rate("Bvat22"));
    setMoney("VAT07", rate("Bvat7"));
    setMoney("VAT01", rate("BvatA"));
    setMoney("VAT02", rate("BvatB"));
    // The ZC rate has no source field in the header, so it is always zeroed.
    setMoney("WARTZC", Money());
    setMoney("VATZC", Money());

    const Money net = h.money(QStringLiteral("BWARTnet"));
    // For example, column 7 with a net total of 500.00 gives SPRZED_WYR 500.00 and SPRZED_USL 0.
    // Any column other than 7 or 8 leaves both at 0.
    setMoney("SPRZED_WYR", column == 7 ? net : Money());
    setMoney("SPRZED_USL", column == 8 ? net : Money());
    r.setBoolean(QStringLiteral("KOREKTA"), false);
    setMoney("ZAPLAT_WAR", h.money(QStringLiteral("BZAPLAT")));
}

} // namespace invoices
