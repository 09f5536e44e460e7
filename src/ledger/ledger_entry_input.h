#pragma once
// What the ledger entry editor holds and the rules it applies without needing a screen: the
// booking day within the month, the proposed paid amount, the column number and the
// stock-taking rule. The browser's operations apply the same checks before they write, so the
// editor window and ksiega-cli refuse the same entries with the same messages.

#include "ledger/ledger_entry.h"
#include "ledger/ledger_refusal.h"

#include <QDate>
#include <QString>

namespace ledger {

inline const QString StockTakingColumnsMessage =
    QStringLiteral("Przy wprowadzaniu remanentów można wpisać kwotę tylko do kolumny ") + QLatin1Char('\n')
    + QStringLiteral("10");
inline const QString EditorInsertCaption = QStringLiteral("Księga - wprowadzanie");
inline const QString EditorModifyCaption = QStringLiteral("Księga - modyfikacja");
inline const QString DefaultPaymentMethod = QStringLiteral("gotówka");

// The editor's fields, as the browser reads them back on OK.
struct LedgerEntryInput {
    int day = 1;            // day of the booking date; the month and year are the browser's
    QString NUMER_DOK;      // capitals
    QDate DataDok;          // may be empty
    QString RODB, SODB;     // capitals
    QString NAZWA, ADRES;
    QString KONTO;          // capitals
    QString TRESC;
    int DoKol = 0;          // 0, 7, 8, 10..14, 16
    LedgerAmounts amounts;
    QString UWAGI;
    Money ZAPLAT_WAR;
    QString ZAPLAT_SPO = DefaultPaymentMethod;
    QDate ZAPLAT_TER;       // may be empty
};

// The editor filled from a stored entry for a change.
LedgerEntryInput ledgerEntryInputOf(const store::Record& entry);

// The last day of a month (28 or 29 for February, 31 for December).
int lastDayOfMonth(int year, int month);
// A typed day kept within the month: above the last day it becomes the last day, below 1 it is 1.
int clampBookingDay(int year, int month, int day);

// The paid amount the editor proposes: |income − purchases − costs − free column|. In insert mode
// "Zapłacono" follows it; in modify mode the markers show while "Zapłacono" differs from it.
Money proposedPaidAmount(const LedgerAmounts& amounts);
inline bool paidAmountDiffers(const LedgerEntryInput& input)
{
    return input.ZAPLAT_WAR != proposedPaidAmount(input.amounts);
}

// The column list's text as a column number. A text that is no whole number is refused with
// "„…” nie jest poprawną liczbą całkowitą" (error), a number that is no column with "Podałeś
// nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej." (warning); both
// focus `DoKol`.
int columnFromText(const QString& text);
// The same check for a number.
void checkColumn(int column);

// The stock-taking rule: an entry whose code (trimmed, in capitals) is "REM-P" or "REM-K" may carry
// an amount only in column 10. Otherwise refused with "Przy wprowadzaniu remanentów można wpisać
// kwotę tylko do kolumny " + line break + "10" (error), focusing the first non-zero of columns 7, 8,
// 11, 12, 13, 14, 16 in that order (its field name, e.g. `REKLAMA`).
void checkStockTaking(const QString& eventCode, const LedgerAmounts& amounts);

// The lengths the editor's boxes take: document number 20, NIP 25, symbol 10, name 60, event code
// 10, description 40, remarks 40, payment method 10 (codes counted without blanks around them).
// A longer text is refused (shell::InputRefusal naming the field). The address takes what the
// contractor catalogue composes and is cut to its field when stored.
void checkLedgerEntryTexts(const LedgerEntryInput& input);
// Every check the editor makes on OK and leaving its column list: the lengths, the column, then
// stock-taking.
void checkLedgerEntryInput(const LedgerEntryInput& input);

} // namespace ledger
