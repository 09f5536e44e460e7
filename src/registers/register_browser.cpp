/*
 * Maps a register kind to its table, the date field whose month places a document, and its sort
 * choices. RegisterView passes these to MonthView together with the kind's calculated-field
 * function, computeSalesFields or computePurchaseFields, so every record the view reads gets its
 * sums filled in.
 */
#include "registers/register_browser.h"

#include "registers/register_document.h"

namespace registers {

QString registerTable(RegisterKind kind)
{
    return kind == RegisterKind::Sales ? SalesTable : PurchaseTable;
}

QString registerMonthField(RegisterKind kind)
{
    return kind == RegisterKind::Sales ? QStringLiteral("DataWyst") : QStringLiteral("DataKsieg");
}

const std::vector<ledger::LedgerSortChoice>& registerSortChoices(RegisterKind kind)
{
    using S = ledger::LedgerSearchField;
    // The list is built on every call but only read while the two statics below are first
    // initialized.
    const std::vector<ledger::LedgerSortChoice> registerSymbol{
        {QStringLiteral("Symbol rejestru VAT"), QStringLiteral("ixSymbRej"), QStringLiteral("SYMB_REJ"), S::Text}};
    // Both lists are built once, on the first call, and returned by reference, so callers may keep
    // the reference.
    static const std::vector<ledger::LedgerSortChoice> sales = ledger::sortChoicesAround(
        {
            {QStringLiteral("Dzień wystawienia"), QString(), QStringLiteral("DataWyst"), S::Date},
            {QStringLiteral("Data sprzedaży"), QStringLiteral("ixDataSprzed"), QStringLiteral("DataSprzed"), S::Date},
        },
        registerSymbol);
    static const std::vector<ledger::LedgerSortChoice> purchases = ledger::sortChoicesAround(
        {
            {QStringLiteral("Dzień wystawienia"), QString(), QStringLiteral("DataKsieg"), S::Date},
            {QStringLiteral("Data sprzedaży"), QStringLiteral("ixDataWyst"), QStringLiteral("DataWyst"), S::Date},
        },
        registerSymbol);
    return kind == RegisterKind::Sales ? sales : purchases;
}

// Trims the four-decimal text. "5.5000" becomes "5.5" and then "5,5"; "3.0000" loses its zeros to
// "3." and then its dot to "3". The dot is stripped only after the zeros, so "10.0000" keeps its
// integer zero and gives "10".
QString ratePercentText(Money rate)
{
    QString text = rate.toDecimalString(); // four decimals after a dot
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

RegisterView::RegisterView(shell::Program& program, RegisterKind kind, int month)
    : MonthView(program, registerTable(kind), kind == RegisterKind::Sales ? computeSalesFields : computePurchaseFields,
                registerMonthField(kind), registerSortChoices(kind), month),
      kind_(kind)
{
}

} // namespace registers
