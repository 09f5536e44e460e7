#pragma once
// The ledger browser's insert, modify and delete of a typed entry. Each is one unit of work on the
// company database: the entry, its business event's statistics and the month's sums are written
// together or, when anything fails on the way, not at all. Stock-taking entries ("REM-P", "REM-K")
// count in their event's statistics but stay out of the monthly sums. The program's
// `monthSumsChanged` is told after each change of the sums, and told once more when an operation
// fails, so that a screen that followed sums since rolled back reads them again.

#include "ledger/ledger_entry_input.h"
#include "ledger/ledger_refusal.h"
#include "store/record.h"

#include <QString>

#include <functional>
#include <optional>

namespace shell {
class Program;
}

namespace ledger {

inline const QString ChooseMonthMessage =
    QStringLiteral("Musisz wybrać miesiąc do którego chcesz dopisać dowód księgowy");
inline const QString NoWorkingYearMessage =
    QStringLiteral("Rok ewidencyjny nie jest ustawiony w parametrach programu");
inline const QString DeleteEntryQuestion = QStringLiteral("Usunąć wybrany zapis");
inline const QString DeleteEntryCaption = QStringLiteral("UWAGA !!!");

// "Ten dokument może być modyfikowany tylko tam gdzie powstał " + line break + "(źródło=RZ)".
QString modifyElsewhereMessage(const QString& origin);
// "Ten dokument może być usunięty tylko tam gdzie powstał " + line break + "(źródło=RZ)".
QString deleteElsewhereMessage(const QString& origin);
// How messages name a date that places an entry or document in its month: "Data księgowania"
// (`DataKsieg`), "Data wystawienia" (`DataWyst`).
QString placingDateCaption(const QString& dateField);
// "Data księgowania 2025-03-01 nie leży w roku ewidencyjnym 2026", or for another date field its
// own caption; with no working year set, NoWorkingYearMessage.
QString bookingDateOutsideYearMessage(const QDate& date, int workingYear,
                                      const QString& dateField = QStringLiteral("DataKsieg"));

// Refuses (information) to change an entry of another origin: the browser asks this before it
// opens the editor, and modify() asks it again.
void checkModifiable(const store::Record& entry);
// Refuses (information) to delete an entry of another origin unless all its column amounts are
// zero to the grosz.
void checkDeletable(const store::Record& entry);

// The booking date of a new entry (or the date `dateField` of a register document): the working
// year, the month and the day. Refuses a blank working year, a month outside 1..12 ("Musisz
// wybrać miesiąc …") and a day outside the month ("Dzień księgowania …", "Dzień wystawienia …").
QDate bookingDate(int workingYear, int month, int day, const QString& dateField = QStringLiteral("DataKsieg"));
// Refuses a date that does not lie in the working year (ksiega-cli takes the date itself).
void checkBookingDateInYear(const QDate& date, int workingYear,
                            const QString& dateField = QStringLiteral("DataKsieg"));

class LedgerOperations {
public:
    explicit LedgerOperations(shell::Program& program);

    // The entry with this number, with the calculated fields.
    std::optional<store::Record> find(int lp) const;

    // Insert of the browser with `month` chosen (0 = "> Cały rok <" is refused with "Musisz wybrać
    // miesiąc …"). After the editor's checks (column, stock-taking) the entry is appended as a
    // typed entry booked on the working year, the month and the input's day, and then, in this
    // order, its event's statistics and (unless it is a stock-taking entry) the month's sums are
    // added to. Codes, document number, NIP and symbol are stored in capitals, the code, NIP and
    // symbol without blanks around them. Returns the stored entry.
    store::Record insert(int month, const LedgerEntryInput& input);

    // Modify of the browser: refuses an entry of another origin; after the editor's checks, in this
    // order, takes the stored entry out of its event's statistics and (unless it was stock-taking)
    // out of the month's sums, rewrites it (the booking date stays: the input's day is not used),
    // and puts it into the new event's statistics and (unless it is stock-taking now) the sums.
    // Returns the stored entry.
    store::Record modify(int lp, const LedgerEntryInput& input);

    // Delete of the browser: refuses an entry of another origin that still carries amounts, then
    // asks `confirm` the delete question; on yes takes the entry out of its event's statistics and
    // (unless it is stock-taking) the month's sums and deletes it. Returns whether it was deleted;
    // an unknown number deletes nothing.
    bool remove(int lp, const std::function<bool(const QString&)>& confirm);

private:
    shell::Program& program_;
};

} // namespace ledger
