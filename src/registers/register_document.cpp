/*
 * Computes figures for a register document from the seven VAT rows named by vatRows(): totals,
 * ledger amounts, and the calculated fields the browsers show (row grosses, sums, day of month,
 * NieKsieg). Field positions are resolved once per table in DocumentPositions and served by
 * positionsOf. computeSalesFields and computePurchaseFields, run for every record read, can then
 * read by index instead of by name. Only typed documents, those with a blank Zrodlo, pass the
 * modify and delete checks.
 */
#include "registers/register_document.h"

#include "ledger/ledger_operations.h"
#include "store/schema.h"

#include <iterator>
#include <optional>

namespace registers {

namespace {

const QString Zrodlo = QStringLiteral("Zrodlo");
// The sum of these fields is the sales ledger amount.
const QString SalesColumns[] = {QStringLiteral("SPRZED_WYR"), QStringLiteral("SPRZED_USL")};
// The sum of these fields is the purchase ledger amount.
const QString PurchaseColumns[] = {QStringLiteral("TOWARY"),  QStringLiteral("UBOCZNE"), QStringLiteral("REKLAMA"),
                                   QStringLiteral("PLACE"),   QStringLiteral("KOSZTY"),  QStringLiteral("PUSTA")};

// Where the fields the computations read lie in a register's table, found once for each table:
// the calculated fields are computed on every document a browser or a list reads. A field the
// table lacks has position -1 and is read by name, which refuses it.
struct DocumentPositions {
    // Positions of one VAT row's net, VAT, ZW and OP fields, with -1 where the row names no such
    // field (0% and ZW) or the table lacks it.
    struct Row {
        int net, vat, exemptFlag, taxedFlag;
    };
    const store::TableDef* table;
    std::vector<Row> rows; // as vatRows()
    // Sized from the name arrays, so adding a name there resizes these.
    int salesColumns[std::size(SalesColumns)];
    int purchaseColumns[std::size(PurchaseColumns)];
    int origin, ledgerColumn, issueDate, bookingDate;

    explicit DocumentPositions(const store::TableDef& t) : table(&t)
    {
        // An empty name gives -1 without asking the table.
        const auto at = [&t](const QString& name) { return name.isEmpty() ? -1 : t.fieldIndex(name); };
        for (const VatRow& row : vatRows())
            rows.push_back(Row{at(row.net), at(row.vat), at(row.exemptFlag), at(row.taxedFlag)});
        for (size_t i = 0; i < std::size(SalesColumns); ++i)
            salesColumns[i] = at(SalesColumns[i]);
        for (size_t i = 0; i < std::size(PurchaseColumns); ++i)
            purchaseColumns[i] = at(PurchaseColumns[i]);
        origin = at(Zrodlo);
        ledgerColumn = at(QStringLiteral("DoKol"));
        issueDate = at(QStringLiteral("DataWyst"));
        bookingDate = at(QStringLiteral("DataKsieg"));
    }
};

const DocumentPositions& positionsOf(const store::Record& document)
{
    // Built on the first call. The document's table is then matched by the identity of its
    // TableDef, not by name.
    static const DocumentPositions sales(*store::findTable(SalesTable));
    static const DocumentPositions purchases(*store::findTable(PurchaseTable));
    if (&document.table() == sales.table)
        return sales;
    if (&document.table() == purchases.table)
        return purchases;
    // A table outside the catalogue, made by hand: found for it each time.
    thread_local std::optional<DocumentPositions> other;
    if (!other || other->table != &document.table())
        other.emplace(document.table());
    return *other;
}

// Reads by position when one is known, and otherwise by name.
Money amountAt(const store::Record& document, int position, const QString& name)
{
    return position >= 0 ? document.money(position) : document.money(name);
}

bool flagAt(const store::Record& document, int position, const QString& name)
{
    return position >= 0 ? document.boolean(position) : document.boolean(name);
}

QDate dateAt(const store::Record& document, int position, const QString& name)
{
    return position >= 0 ? document.date(position) : document.date(name);
}

Money netTotalAt(const store::Record& document, const DocumentPositions& at)
{
    Money sum;
    for (size_t i = 0; i < at.rows.size(); ++i)
        sum += amountAt(document, at.rows[i].net, vatRows()[i].net);
    return sum;
}

// The calculated fields by their positions in RegisterCalculatedFields.
const store::CalculatedFields& calculatedFields()
{
    // Built once; positions in it follow the order of RegisterCalculatedFields.
    static const store::CalculatedFields list(RegisterCalculatedFields);
    return list;
}

void computeCommonFields(store::Record& document, const DocumentPositions& at, int datePosition,
                         const QString& dateField, Money notBooked)
{
    const store::CalculatedFields& calculated = calculatedFields();
    // Positions are resolved on the first call and reused for every document after.
    static const int sumNet = calculated.indexOf(QStringLiteral("Sum_Net"));
    static const int sumVat = calculated.indexOf(QStringLiteral("Sum_VAT"));
    static const int sumGross = calculated.indexOf(QStringLiteral("Sum_Brut"));
    static const int day = calculated.indexOf(QStringLiteral("DzienKsieg"));
    static const int notBookedAt = calculated.indexOf(QStringLiteral("NieKsieg"));
    // -1 for the 0% and ZW rows, which name no gross field.
    static const std::vector<int> grossAt = [&calculated] {
        std::vector<int> positions;
        for (const VatRow& row : vatRows())
            positions.push_back(row.gross.isEmpty() ? -1 : calculated.indexOf(row.gross));
        return positions;
    }();
    const std::vector<VatRow>& rows = vatRows();
    Money net, vat;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Money rowNet = amountAt(document, at.rows[i].net, rows[i].net);
        net += rowNet;
        // A row without a VAT field adds its net to the sum and gets no gross. For example, WART22
        // of 100 and VAT22 of 22 give Brut22 122.
        if (rows[i].vat.isEmpty())
            continue;
        const Money rowVat = amountAt(document, at.rows[i].vat, rows[i].vat);
        vat += rowVat;
        if (grossAt[i] >= 0)
            document.setCalculated(calculated, grossAt[i], QVariant::fromValue(rowNet + rowVat));
    }
    document.setCalculated(calculated, sumNet, QVariant::fromValue(net));
    document.setCalculated(calculated, sumVat, QVariant::fromValue(vat));
    document.setCalculated(calculated, sumGross, QVariant::fromValue(net + vat));
    const QDate date = dateAt(document, datePosition, dateField);
    // The day of the month, or an empty value when the date is not valid.
    document.setCalculated(calculated, day, date.isValid() ? QVariant(date.day()) : QVariant());
    document.setCalculated(calculated, notBookedAt, QVariant::fromValue(notBooked));
}

Money salesLedgerAmountAt(const store::Record& document, const DocumentPositions& at)
{
    Money sum;
    for (size_t i = 0; i < std::size(SalesColumns); ++i)
        sum += amountAt(document, at.salesColumns[i], SalesColumns[i]);
    return sum;
}

Money purchaseLedgerAmountAt(const store::Record& document, const DocumentPositions& at)
{
    Money sum;
    for (size_t i = 0; i < std::size(PurchaseColumns); ++i)
        sum += amountAt(document, at.purchaseColumns[i], PurchaseColumns[i]);
    return sum;
}

Money purchaseLedgerBaseAt(const store::Record& document, const DocumentPositions& at)
{
    const std::vector<VatRow>& rows = vatRows();
    Money base;
    for (size_t i = 0; i < rows.size(); ++i) {
        base += amountAt(document, at.rows[i].net, rows[i].net);
        // For a VAT-bearing row with ZW set and OP clear, the VAT is added to the base. WART07 of
        // 100 and VAT07 of 7 add 107 with ZW07 alone set, but only 100 once OP07 is also set.
        const bool vatIsCost = !rows[i].vat.isEmpty() && flagAt(document, at.rows[i].exemptFlag, rows[i].exemptFlag)
                               && !flagAt(document, at.rows[i].taxedFlag, rows[i].taxedFlag);
        if (vatIsCost)
            base += amountAt(document, at.rows[i].vat, rows[i].vat);
    }
    return base;
}

} // namespace

// This order fixes the positions that computeCommonFields resolves with indexOf.
const QStringList RegisterCalculatedFields = {
    QStringLiteral("Brut22"),  QStringLiteral("Brut07"),  QStringLiteral("Brut01"),
    QStringLiteral("Brut02"),  QStringLiteral("BrutZC"),  QStringLiteral("Sum_Net"),
    QStringLiteral("Sum_VAT"), QStringLiteral("Sum_Brut"), QStringLiteral("DzienKsieg"),
    QStringLiteral("NieKsieg")};

const std::vector<VatRow>& vatRows()
{
    // Listed in VatRowIndex order. The 0% and ZW rows name only a net field; rows A and B use the
    // 01 and 02 fields.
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
    // To the grosz with halves away from zero, for example 12.345 gives 12.35 and -12.345 gives
    // -12.35.
    return value.roundedTo(100, Rounding::HalfAwayFromZero);
}

Money proposedVat(Money net, Money ratePercent)
{
    // net and rate are both in ten-thousandths: the product over 100 % × 10000 × 100 is in grosze.
    // It is formed in 128 bits (scaled), so a large net cannot wrap, and rounded once.
    constexpr int64_t toGrosze = 100 * Money::UnitsPerZloty * 100;
    // Net 100 zł is 1,000,000 units and rate 22 is 220,000 units; the product divided by
    // 100,000,000 is 2,200 grosze, or 22.00 zł.
    const int64_t grosze = net.scaled(ratePercent.units(), toGrosze, Rounding::HalfAwayFromZero).units();
    return Money::fromGrosze(grosze);
}

Money netTotal(const store::Record& document)
{
    return netTotalAt(document, positionsOf(document));
}

Money vatTotal(const store::Record& document)
{
    const DocumentPositions& at = positionsOf(document);
    Money sum;
    // Only the five rows with a VAT field contribute.
    for (size_t i = 0; i < at.rows.size(); ++i)
        if (!vatRows()[i].vat.isEmpty())
            sum += amountAt(document, at.rows[i].vat, vatRows()[i].vat);
    return sum;
}

Money purchaseLedgerBase(const store::Record& document)
{
    return purchaseLedgerBaseAt(document, positionsOf(document));
}

Money salesLedgerAmount(const store::Record& document)
{
    return salesLedgerAmountAt(document, positionsOf(document));
}

Money purchaseLedgerAmount(const store::Record& document)
{
    return purchaseLedgerAmountAt(document, positionsOf(document));
}

void computeSalesFields(store::Record& document)
{
    const DocumentPositions& at = positionsOf(document);
    // NieKsieg is zero when Zrodlo equals OriginInvoice and DoKol is non-zero. Otherwise it is the
    // net total less SPRZED_WYR and SPRZED_USL; for example, a net of 1000 with 600 and 0 gives
    // 400.
    const bool fromInvoiceToColumn =
        (at.origin >= 0 ? document.value(at.origin).toString() : document.text(Zrodlo)).trimmed() == OriginInvoice
        && (at.ledgerColumn >= 0 ? document.value(at.ledgerColumn).toInt() : document.integer(QStringLiteral("DoKol"))) != 0;
    const Money notBooked =
        fromInvoiceToColumn ? Money() : netTotalAt(document, at) - salesLedgerAmountAt(document, at);
    computeCommonFields(document, at, at.issueDate, QStringLiteral("DataWyst"), notBooked);
}

void computePurchaseFields(store::Record& document)
{
    const DocumentPositions& at = positionsOf(document);
    // NieKsieg for a purchase is the ledger base, the nets plus any VAT counted as cost, less the
    // six ledger columns.
    computeCommonFields(document, at, at.bookingDate, QStringLiteral("DataKsieg"),
                        purchaseLedgerBaseAt(document, at) - purchaseLedgerAmountAt(document, at));
}

bool isTypedDocument(const store::Record& document)
{
    // A blank or all-space Zrodlo marks a document entered in the register itself.
    return document.text(Zrodlo).trimmed().isEmpty();
}

void checkDocumentModifiable(const store::Record& document)
{
    // The refusal message names the document's origin taken from Zrodlo.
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
