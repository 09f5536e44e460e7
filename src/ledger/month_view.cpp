/*
 * Supplies the parts the month browsers share: the month list, the nine document sort choices that
 * sortChoicesAround places after a browser's date orders, and MonthView. MonthView keeps one
 * cursor on a company table, restricted to the chosen month of the working year and ordered by the
 * chosen choice's index. Setting the month or the sort choice re-applies it to that same cursor.
 */
#include "ledger/month_view.h"

#include "shell/program.h"

#include <utility>

namespace ledger {

QStringList ledgerMonthItems(const QStringList& monthNames)
{
    // Prepending makes each item's position its month number: 0 is the whole year, 1 the first
    // month.
    return QStringList{WholeYearItem} + monthNames;
}

const std::vector<LedgerSortChoice>& documentSortChoices()
{
    using S = LedgerSearchField;
    static const std::vector<LedgerSortChoice> choices{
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

// Appends to the by-value copy of `dates`. Two date orders and an empty tail give eleven choices.
std::vector<LedgerSortChoice> sortChoicesAround(std::vector<LedgerSortChoice> dates,
                                                const std::vector<LedgerSortChoice>& tail)
{
    const std::vector<LedgerSortChoice>& middle = documentSortChoices();
    dates.insert(dates.end(), middle.begin(), middle.end());
    dates.insert(dates.end(), tail.begin(), tail.end());
    return dates;
}

// choices_ keeps a reference to `choices`, so that vector must outlive the view.
MonthView::MonthView(shell::Program& program, const QString& table, std::function<void(store::Record&)> calcFields,
                     QString monthField, const std::vector<LedgerSortChoice>& choices, int month)
    : program_(program),
      cursor_(program.tables().open(store::Alias::RORODIROFIRMA, table)),
      monthField_(std::move(monthField)),
      choices_(choices)
{
    cursor_->setCalcFields(std::move(calcFields));
    setMonth(month);
}

void MonthView::setMonth(int month)
{
    month_ = month;
    // The working year is read on every call, so a changed year takes effect at the next setMonth.
    cursor_->restrictToMonth(monthField_, program_.state().WorkingYear, month);
}

void MonthView::setSortChoice(int choice)
{
    // Any number outside the list falls back to choice 0: with eleven choices, both −1 and 11
    // select the first.
    sortChoice_ = (choice >= 0 && choice < static_cast<int>(choices_.size())) ? choice : 0;
    cursor_->setIndex(choices_[static_cast<size_t>(sortChoice_)].index);
}

std::optional<store::Record> MonthView::search(const QVariant& value)
{
    cursor_->findNearest({value});
    // No record here means nothing passes the month filter.
    if (!cursor_->hasRecord())
        return std::nullopt;
    return cursor_->record();
}

void MonthView::forEachRecord(const std::function<void(const store::Record&)>& visit)
{
    for (cursor_->first(); !cursor_->eof(); cursor_->next())
        visit(cursor_->record());
}

std::vector<store::Record> MonthView::records()
{
    std::vector<store::Record> result;
    // Each record is copied into the vector as forEachRecord hands it over.
    forEachRecord([&](const store::Record& record) { result.push_back(record); });
    return result;
}

} // namespace ledger
