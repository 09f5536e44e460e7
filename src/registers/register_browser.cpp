#include "registers/register_browser.h"

#include "registers/register_document.h"
#include "shell/program.h"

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
    // Items 2..11 are the same in both registers.
    const std::vector<ledger::LedgerSortChoice> common{
        {QStringLiteral("Numer dokumentu"), QStringLiteral("ixNrDok"), QStringLiteral("NUMER_DOK"), S::Text},
        {QStringLiteral("NIP"), QStringLiteral("ixNIP"), QStringLiteral("RODB"), S::Contractor},
        {QStringLiteral("Symbol kontrahenta"), QStringLiteral("ixSODB"), QStringLiteral("SODB"), S::Contractor},
        {QStringLiteral("Nazwa kontrahenta"), QStringLiteral("ixNazOd"), QStringLiteral("NAZWA"), S::Contractor},
        {QStringLiteral("Kod/konto zdarzenia"), QStringLiteral("ixKonto"), QStringLiteral("KONTO"), S::Event},
        {QStringLiteral("Opis zdarzenia"), QStringLiteral("ixOpis"), QStringLiteral("TRESC"), S::Event},
        {QStringLiteral("Sposób zapłaty"), QStringLiteral("ixSposobZap"), QStringLiteral("ZAPLAT_SPO"), S::PaymentMethod},
        {QStringLiteral("Termin zapłaty"), QStringLiteral("ixTerminZap"), QStringLiteral("ZAPLAT_TER"), S::Date},
        {QStringLiteral("Źródło"), QStringLiteral("ixZrodlo"), QStringLiteral("Zrodlo"), S::Text},
        {QStringLiteral("Symbol rejestru VAT"), QStringLiteral("ixSymbRej"), QStringLiteral("SYMB_REJ"), S::Text},
    };
    const auto withHead = [&common](std::vector<ledger::LedgerSortChoice> head) {
        head.insert(head.end(), common.begin(), common.end());
        return head;
    };
    static const std::vector<ledger::LedgerSortChoice> sales = withHead({
        {QStringLiteral("Dzień wystawienia"), QString(), QStringLiteral("DataWyst"), S::Date},
        {QStringLiteral("Data sprzedaży"), QStringLiteral("ixDataSprzed"), QStringLiteral("DataSprzed"), S::Date},
    });
    static const std::vector<ledger::LedgerSortChoice> purchases = withHead({
        {QStringLiteral("Dzień wystawienia"), QString(), QStringLiteral("DataKsieg"), S::Date},
        {QStringLiteral("Data sprzedaży"), QStringLiteral("ixDataWyst"), QStringLiteral("DataWyst"), S::Date},
    });
    return kind == RegisterKind::Sales ? sales : purchases;
}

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
    : program_(program),
      kind_(kind),
      cursor_(program.tables().open(store::Alias::RORODIROFIRMA, registerTable(kind)))
{
    cursor_->setCalcFields(kind == RegisterKind::Sales ? computeSalesFields : computePurchaseFields);
    setMonth(month);
}

void RegisterView::setMonth(int month)
{
    month_ = month;
    if (month == 0) {
        cursor_->setFiltered(false);
    } else {
        const int year = program_.state().WorkingYear;
        const QString field = registerMonthField(kind_);
        cursor_->setFilter([year, month, field](const store::Record& document) {
            return ledger::dateInMonthFilter(document.date(field), year, month);
        });
        cursor_->setFiltered(true);
    }
    cursor_->first();
}

void RegisterView::setSortChoice(int choice)
{
    const auto& choices = registerSortChoices(kind_);
    sortChoice_ = (choice >= 0 && choice < static_cast<int>(choices.size())) ? choice : 0;
    cursor_->setIndex(choices[static_cast<size_t>(sortChoice_)].index);
}

std::optional<store::Record> RegisterView::search(const QVariant& value)
{
    cursor_->findNearest({value});
    if (!cursor_->hasRecord())
        return std::nullopt;
    return cursor_->record();
}

std::vector<store::Record> RegisterView::documents()
{
    std::vector<store::Record> records;
    for (cursor_->first(); !cursor_->eof(); cursor_->next())
        records.push_back(cursor_->record());
    return records;
}

} // namespace registers
