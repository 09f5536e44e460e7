/*
 * Converts between the purchase editor's fields and a stored register record, and does the
 * editor's arithmetic. purchaseInputOf reads a record into the input. splitPurchaseBase and
 * recomputePurchase rebalance the six ledger columns against the ledger base after each change.
 * checkPurchaseInput validates the input, and writePurchaseDocument writes the fields, flags and
 * columns back. Every loop over PurchaseColumnNumbers goes through PurchaseColumns::column, which
 * maps a column number to its member.
 */
#include "registers/purchase_document_input.h"

#include "ledger/ledger_columns.h"
#include "registers/register_column_list.h"
#include "registers/register_document.h"
#include "registers/register_document_fields.h"
#include "registers/register_event.h"

#include <utility>

namespace registers {

namespace {

// The fixed-asset flag of each row, in the rows' order.
const std::array<QString, VatRowCount>& fixedAssetFlags()
{
    // Position i belongs to the row of the same index in vatRows() and in the ST array, so
    // reordering this list would attach the fixed-asset flags to the wrong rows.
    static const std::array<QString, VatRowCount> flags{
        QStringLiteral("ST22"), QStringLiteral("ST07"), QStringLiteral("ST00"), QStringLiteral("STZW"),
        QStringLiteral("ST01"), QStringLiteral("ST02"), QStringLiteral("STZC")};
    return flags;
}

// Only the numbers column() maps are listed, and 0 is left out, so loops over this list never
// dereference a nullptr.
const std::array<int, 6> PurchaseColumnNumbers{10, 11, 12, 13, 14, 16};

void writePurchaseColumns(const PurchaseColumns& columns, store::Record& document)
{
    for (int number : PurchaseColumnNumbers)
        document.setMoney(ledger::ledgerColumnField(number), registerAmount(*columns.column(number)));
}

void writePurchaseFlags(const PurchaseDocumentInput& input, store::Record& document)
{
    const std::vector<VatRow>& rows = vatRows();
    for (int row = 0; row < VatRowCount; ++row) {
        document.setBoolean(fixedAssetFlags()[row], input.ST[row]);
        // A row without VAT has no taxed or exempt field, so its OP and ZW are not written;
        // purchaseInputOf reads them back as false.
        if (rowHasVat(row)) {
            document.setBoolean(rows[row].taxedFlag, input.OP[row]);
            document.setBoolean(rows[row].exemptFlag, input.ZW[row]);
        }
    }
}

} // namespace

Money* PurchaseColumns::column(int number)
{
    // Delegates to the const overload so the switch exists once; the object is non-const here, so
    // writing through the result is allowed.
    return const_cast<Money*>(std::as_const(*this).column(number));
}

const Money* PurchaseColumns::column(int number) const
{
    switch (number) {
    case 10: return &Kol10;
    case 11: return &Kol11;
    case 12: return &Kol12;
    case 13: return &Kol13;
    case 14: return &Kol14;
    case 16: return &Kol16;
    // Column 0 also lands here, which is why splitPurchaseBase leaves all six columns alone when
    // the list shows 0.
    default: return nullptr;
    }
}

Money PurchaseColumns::sum() const
{
    return Kol10 + Kol11 + Kol12 + Kol13 + Kol14 + Kol16;
}

PurchaseColumns purchaseColumnsOf(const store::Record& document)
{
    PurchaseColumns c;
    for (int number : PurchaseColumnNumbers)
        *c.column(number) = document.money(ledger::ledgerColumnField(number));
    return c;
}

PurchaseDocumentInput purchaseInputOf(const store::Record& document, int column)
{
    PurchaseDocumentInput input;
    readSharedDocumentFields(document, QStringLiteral("DataKsieg"), input);
    input.DataWyst = document.date(QStringLiteral("DataWyst"));
    const std::vector<VatRow>& rows = vatRows();
    for (int row = 0; row < VatRowCount; ++row) {
        input.ST[row] = document.boolean(fixedAssetFlags()[row]);
        input.OP[row] = rowHasVat(row) && document.boolean(rows[row].taxedFlag);
        input.ZW[row] = rowHasVat(row) && document.boolean(rows[row].exemptFlag);
    }
    input.DoKol = column;
    input.columns = purchaseColumnsOf(document);
    // The part not booked is whatever the stored document's ledger base leaves after its six
    // columns.
    input.KolNie = registers::purchaseLedgerBase(document) - input.columns.sum();
    input.paymentDays = paymentDaysBetween(input.DataWyst, input.ZAPLAT_TER);
    return input;
}

Money purchaseLedgerBase(const PurchaseDocumentInput& input)
{
    Money base;
    for (int row = 0; row < VatRowCount; ++row) {
        // With a gross of 123 on a net of 100, the row adds 123 when ZW is set and OP is cleared,
        // and 100 otherwise.
        const bool vatIsCost = rowHasVat(row) && input.ZW[row] && !input.OP[row];
        base += vatIsCost ? input.amounts.gross(row) : input.amounts.net[row];
    }
    return base;
}

bool isPurchaseColumn(int column)
{
    return column == 0 || (column >= 10 && column <= 14) || column == 16;
}

void checkPurchaseColumn(int column)
{
    checkListedColumn(column, isPurchaseColumn);
}

int purchaseColumnFromText(const QString& text)
{
    return listedColumnFromText(text, isPurchaseColumn);
}

int purchaseColumnForEvent(int eventColumn)
{
    return eventColumn != 0 && isPurchaseColumn(eventColumn) ? eventColumn : 0;
}

void splitPurchaseBase(PurchaseDocumentInput& input)
{
    const Money base = purchaseLedgerBase(input);
    // The chosen column is zeroed first so that sum() counts only the other five. For example,
    // with a base of 1000, KolNie 0, Kol10 300 and column 14 chosen, Kol14 becomes 1000 − 300 =
    // 700 and KolNie becomes 0. If the others already exceed the base, the chosen column goes
    // negative.
    if (Money* chosen = input.columns.column(input.DoKol)) {
        *chosen = Money();
        *chosen = base - (input.KolNie + input.columns.sum());
    }
    // With column 0 the columns stay as they are, so a base of 1000 and columns summing to 500
    // give KolNie 500.
    input.KolNie = base - input.columns.sum();
}

void recomputePurchase(PurchaseDocumentInput& input, bool insertMode)
{
    splitPurchaseBase(input);
    // In modify mode the paid amount the user entered is kept.
    if (insertMode)
        input.ZAPLAT_WAR = documentTotals(input.amounts).gross;
}

void checkPurchaseInput(const PurchaseDocumentInput& input)
{
    checkSharedDocumentTexts(input);
    checkPurchaseColumn(input.DoKol);
    checkRegisterEventCode(input.KONTO);
    checkSharedAmountLimits(input);
    // These numbers all map to members, so column() is never null here.
    for (int number : PurchaseColumnNumbers)
        input.columns.column(number)->checkInputLimit(ledger::ledgerColumnField(number));
}

void writePurchaseDocument(const PurchaseDocumentInput& input, const QDate& received, store::Record& document)
{
    writeSharedDocumentFields(input, QStringLiteral("DataKsieg"), received, document);
    document.setDate(QStringLiteral("DataWyst"), input.DataWyst);
    writePurchaseFlags(input, document);
    writePurchaseColumns(input.columns, document);
}

bool hasLedgerAmounts(const store::Record& document)
{
    return purchaseColumnsOf(document) != PurchaseColumns{};
}

Money purchaseEventAmount(const store::Record& document)
{
    return document.money(QStringLiteral("NieKsieg")) + purchaseLedgerAmount(document);
}

} // namespace registers
