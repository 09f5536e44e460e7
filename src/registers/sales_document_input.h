#pragma once
// What the sales register editor holds for one document and the rules it applies without a
// screen: the split of the net total between ledger columns 7 and 8 and the part not booked, the
// column list, and filling the editor from a stored document. The register's operations apply the
// same checks before they write, so the window and ksiega-cli refuse the same documents.

#include "ledger/ledger_entry_input.h"
#include "registers/register_amounts.h"
#include "store/money.h"
#include "store/record.h"

#include <QDate>
#include <QString>

namespace registers {

inline const QString SalesEditorInsertCaption = QStringLiteral("Rejestr Sprzedaży VAT - wprowadzanie");
inline const QString SalesEditorModifyCaption = QStringLiteral("Rejestr Sprzedaży VAT - modyfikacja");
inline const QString ZeroGrossQuestion =
    QStringLiteral("Wartość brutto dokumentu=0. Czy chcesz poprawić ten dokument ?");

// The editor's fields. A default-constructed input is the editor in insert mode: "Firma" checked,
// column "7", all amounts 0, "gotówka" (the day and the register symbol are the window's to keep).
struct SalesDocumentInput {
    int day = 1;           // day of `DataWyst`; the month and year are the browser's
    QString SYMB_REJ;      // capitals
    QString NUMER_DOK;     // capitals
    QDate DataSprzed;      // may be empty
    QString RODB, SODB;    // capitals
    QString NAZWA, ADRES;
    bool Firma = true;
    bool EXPORT = false;
    bool KOREKTA = false;
    QString KONTO;         // capitals
    QString TRESC;
    VatAmounts amounts;
    int DoKol = 7;         // the column list: 7, 8 or 0
    Money Kol7;            // `SPRZED_WYR`
    Money Kol8;            // `SPRZED_USL`
    Money KolNie;          // the part not booked; not stored
    QString UWAGI;
    QString ZAPLAT_SPO = ledger::DefaultPaymentMethod;
    Money ZAPLAT_WAR;
    QDate ZAPLAT_TER;      // may be empty
    int paymentDays = 0;   // "w ciągu … dni"; not stored
};

// The editor filled from a stored document for a change: the day of `DataWyst`, every field, the
// column list from `DoKol`, `KolNie` := `Sum_Net` − (`SPRZED_WYR` + `SPRZED_USL`), and the days
// to pay := `ZAPLAT_TER` − `DataSprzed` (0 when either date is empty).
SalesDocumentInput salesInputOf(const store::Record& document);

// Whether a number is one of the sales column list's 7, 8 and 0.
bool isSalesColumn(int column);
// The column list's text as a number: not a whole number is an error, a number other than 7, 8
// and 0 the warning "Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście
// rozwijalnej." (both ledger::LedgerRefusal focusing `DoKol`).
int salesColumnFromText(const QString& text);
void checkSalesColumn(int column);

// The column list after an event is taken: 7 and 8 stay, every other column becomes 0.
int salesColumnForEvent(int eventColumn);

// The split of the net total: the chosen column takes whatever the other column and `KolNie` do
// not (column 0 leaves both columns as they are), then `KolNie` := net total − (`Kol7` + `Kol8`).
void splitSalesNet(SalesDocumentInput& input);

// The editor's recompute after any change: the split, and in insert mode "Zapłacono" := the gross
// total.
void recomputeSales(SalesDocumentInput& input, bool insertMode);

// Whether "Zapłacono" differs from the gross total (the markers and the copy button show then).
bool salesPaidAmountDiffers(const SalesDocumentInput& input);

// The checks of OK: the lengths of the texts (checkSharedDocumentTexts), the column list and, for
// the event code, the stock-taking refusal
// "Remanent powinien być wprowadzony bezpośrednio do księgi". (Whether an event's column suits the
// register needs the catalogue: SalesRegister checks it.)
void checkSalesInput(const SalesDocumentInput& input);

// Writing a document (insert and modify): `DataWyst` := `issued`, and every field the editor holds
// (codes, numbers and the register symbol in capitals), `DoKol` from the column list,
// `SPRZED_WYR` := `Kol7`, `SPRZED_USL` := `Kol8`. `Zrodlo`, `ZrodloLp` and `SPRZED_TOW` are not
// written.
void writeSalesDocument(const SalesDocumentInput& input, const QDate& issued, store::Record& document);

// The event amount of a stored sales document: `NieKsieg` + `SPRZED_WYR` + `SPRZED_USL`; for a
// document made from an invoice (origin "FA") only `SPRZED_WYR` + `SPRZED_USL`.
Money salesEventAmount(const store::Record& document);

} // namespace registers
