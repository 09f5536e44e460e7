#include "ledger/ledger_browser.h"

#include "ledger/ledger_entry.h"
#include "shell/program.h"

namespace ledger {

QStringList ledgerMonthItems(const QStringList& monthNames)
{
    return QStringList{WholeYearItem} + monthNames;
}

bool passesMonthFilter(const store::Record& entry, int workingYear, int month)
{
    return dateInMonthFilter(entry.date(QStringLiteral("DataKsieg")), workingYear, month);
}

bool dateInMonthFilter(const QDate& date, int workingYear, int month)
{
    if (month == 0)
        return true;
    return date.isValid() && date.year() == workingYear && date.month() == month;
}

const std::vector<LedgerSortChoice>& ledgerSortChoices()
{
    using S = LedgerSearchField;
    static const std::vector<LedgerSortChoice> choices{
        {QStringLiteral("Dzień księgowania"), QString(), QStringLiteral("DataKsieg"), S::Date},
        {QStringLiteral("Data dokumentu"), QStringLiteral("ixDataDok"), QStringLiteral("DataDok"), S::Date},
        {QStringLiteral("Numer dokumentu"), QStringLiteral("ixNrDok"), QStringLiteral("NUMER_DOK"), S::Text},
        {QStringLiteral("NIP"), QStringLiteral("ixNIP"), QStringLiteral("RODB"), S::Contractor},
        {QStringLiteral("Symbol kontrahenta"), QStringLiteral("ixSODB"), QStringLiteral("SODB"), S::Contractor},
        {QStringLiteral("Nazwa kontrahenta"), QStringLiteral("ixNazOd"), QStringLiteral("NAZWA"), S::Contractor},
        {QStringLiteral("Kod/konto zdarzenia"), QStringLiteral("ixKonto"), QStringLiteral("KONTO"), S::Event},
        {QStringLiteral("Opis zdarzenia"), QStringLiteral("ixOpis"), QStringLiteral("TRESC"), S::Event},
        {QStringLiteral("Sposób zapłaty"), QStringLiteral("ixSposobZap"), QStringLiteral("ZAPLAT_SPO"), S::PaymentMethod},
        {QStringLiteral("Termin zapłaty"), QStringLiteral("ixTerminZap"), QStringLiteral("ZAPLAT_TER"), S::Date},
        {QStringLiteral("Źródło"), QStringLiteral("ixZrodlo"), QStringLiteral("Zrodlo"), S::Text},
    };
    return choices;
}

LedgerView::LedgerView(shell::Program& program, int month)
    : program_(program), cursor_(program.tables().open(store::Alias::RORODIROFIRMA, LedgerTable))
{
    cursor_->setCalcFields(computeLedgerFields);
    setMonth(month);
}

void LedgerView::setMonth(int month)
{
    month_ = month;
    if (month == 0) {
        cursor_->setFiltered(false);
    } else {
        const int year = program_.state().WorkingYear;
        cursor_->setFilter([year, month](const store::Record& entry) { return passesMonthFilter(entry, year, month); });
        cursor_->setFiltered(true);
    }
    cursor_->first();
}

void LedgerView::setSortChoice(int choice)
{
    const auto& choices = ledgerSortChoices();
    sortChoice_ = (choice >= 0 && choice < static_cast<int>(choices.size())) ? choice : 0;
    cursor_->setIndex(choices[static_cast<size_t>(sortChoice_)].index);
}

std::optional<store::Record> LedgerView::search(const QVariant& value)
{
    cursor_->findNearest({value});
    if (!cursor_->hasRecord())
        return std::nullopt;
    return cursor_->record();
}

std::vector<store::Record> LedgerView::entries()
{
    std::vector<store::Record> records;
    for (cursor_->first(); !cursor_->eof(); cursor_->next())
        records.push_back(cursor_->record());
    return records;
}

} // namespace ledger
