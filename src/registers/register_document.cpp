#include "registers/register_document.h"

#include "ledger/ledger_operations.h"

namespace registers {

namespace {

const QString Zrodlo = QStringLiteral("Zrodlo");

void computeCommonFields(store::Record& document, const QString& dateField, Money notBooked)
{
    for (const VatRow& row : vatRows())
        if (!row.gross.isEmpty())
            document.setCalculated(row.gross,
                                   QVariant::fromValue(document.money(row.net) + document.money(row.vat)));
    const Money net = netTotal(document);
    const Money vat = vatTotal(document);
    document.setCalculated(QStringLiteral("Sum_Net"), QVariant::fromValue(net));
    document.setCalculated(QStringLiteral("Sum_VAT"), QVariant::fromValue(vat));
    document.setCalculated(QStringLiteral("Sum_Brut"), QVariant::fromValue(net + vat));
    const QDate date = document.date(dateField);
    document.setCalculated(QStringLiteral("DzienKsieg"), date.isValid() ? QVariant(date.day()) : QVariant());
    document.setCalculated(QStringLiteral("NieKsieg"), QVariant::fromValue(notBooked));
}

} // namespace

const QStringList RegisterCalculatedFields = {
    QStringLiteral("Brut22"),  QStringLiteral("Brut07"),  QStringLiteral("Brut01"),
    QStringLiteral("Brut02"),  QStringLiteral("BrutZC"),  QStringLiteral("Sum_Net"),
    QStringLiteral("Sum_VAT"), QStringLiteral("Sum_Brut"), QStringLiteral("DzienKsieg"),
    QStringLiteral("NieKsieg")};

const std::vector<VatRow>& vatRows()
{
    static const std::vector<VatRow> rows{
        {QStringLiteral("WART22"), QStringLiteral("VAT22"), QStringLiteral("Brut22"), QStringLiteral("ZW22"),
         QStringLiteral("OP22")},
        {QStringLiteral("WART07"), QStringLiteral("VAT07"), QStringLiteral("Brut07"), QStringLiteral("ZW07"),
         QStringLiteral("OP07")},
        {QStringLiteral("WART00"), {}, {}, {}, {}},
        {QStringLiteral("WARTZW"), {}, {}, {}, {}},
        {QStringLiteral("WART01"), QStringLiteral("VAT01"), QStringLiteral("Brut01"), QStringLiteral("ZW01"),
         QStringLiteral("OP01")},
        {QStringLiteral("WART02"), QStringLiteral("VAT02"), QStringLiteral("Brut02"), QStringLiteral("ZW02"),
         QStringLiteral("OP02")},
        {QStringLiteral("WARTZC"), QStringLiteral("VATZC"), QStringLiteral("BrutZC"), QStringLiteral("ZWZC"),
         QStringLiteral("OPZC")},
    };
    return rows;
}

Money registerAmount(Money value)
{
    return value.roundedTo(100, Rounding::HalfAwayFromZero);
}

Money proposedVat(Money net, Money ratePercent)
{
    // net and rate are both in ten-thousandths: the product over 100 % × 10000 × 100 is in grosze.
    // It is formed in 128 bits (scaled), so a large net cannot wrap, and rounded once.
    constexpr int64_t toGrosze = 100 * Money::UnitsPerZloty * 100;
    const int64_t grosze = net.scaled(ratePercent.units(), toGrosze, Rounding::HalfAwayFromZero).units();
    return Money::fromGrosze(grosze);
}

Money netTotal(const store::Record& document)
{
    Money sum;
    for (const VatRow& row : vatRows())
        sum += document.money(row.net);
    return sum;
}

Money vatTotal(const store::Record& document)
{
    Money sum;
    for (const VatRow& row : vatRows())
        if (!row.vat.isEmpty())
            sum += document.money(row.vat);
    return sum;
}

Money purchaseLedgerBase(const store::Record& document)
{
    Money base;
    for (const VatRow& row : vatRows()) {
        base += document.money(row.net);
        const bool vatIsCost = !row.vat.isEmpty() && document.boolean(row.exemptFlag)
                               && !document.boolean(row.taxedFlag);
        if (vatIsCost)
            base += document.money(row.vat);
    }
    return base;
}

Money salesLedgerAmount(const store::Record& document)
{
    return document.money(QStringLiteral("SPRZED_WYR")) + document.money(QStringLiteral("SPRZED_USL"));
}

Money purchaseLedgerAmount(const store::Record& document)
{
    Money sum;
    for (const char* field : {"TOWARY", "UBOCZNE", "REKLAMA", "PLACE", "KOSZTY", "PUSTA"})
        sum += document.money(QString::fromLatin1(field));
    return sum;
}

void computeSalesFields(store::Record& document)
{
    const bool fromInvoiceToColumn = document.text(Zrodlo).trimmed() == OriginInvoice
                                     && document.integer(QStringLiteral("DoKol")) != 0;
    const Money notBooked = fromInvoiceToColumn ? Money() : netTotal(document) - salesLedgerAmount(document);
    computeCommonFields(document, QStringLiteral("DataWyst"), notBooked);
}

void computePurchaseFields(store::Record& document)
{
    computeCommonFields(document, QStringLiteral("DataKsieg"),
                        purchaseLedgerBase(document) - purchaseLedgerAmount(document));
}

bool isTypedDocument(const store::Record& document)
{
    return document.text(Zrodlo).trimmed().isEmpty();
}

void checkDocumentModifiable(const store::Record& document)
{
    if (!isTypedDocument(document))
        throw ledger::LedgerRefusal(shell::CatalogueRefusal::Kind::Information, ledger::InformationCaption,
                                    ledger::modifyElsewhereMessage(document.text(Zrodlo)));
}

void checkDocumentDeletable(const store::Record& document)
{
    if (!isTypedDocument(document))
        throw ledger::LedgerRefusal(shell::CatalogueRefusal::Kind::Information, ledger::InformationCaption,
                                    ledger::deleteElsewhereMessage(document.text(Zrodlo)));
}

} // namespace registers
