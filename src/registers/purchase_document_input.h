#pragma once
// What the purchase register editor holds for one document and the rules it applies without a
// screen: the ledger base (a row serving only exempt sales costs its gross), the split of that
// base over ledger columns 10..14 and 16 and the part not booked, the column list, and filling the
// editor from a stored document.

#include "ledger/ledger_entry_input.h"
#include "registers/register_amounts.h"
#include "store/money.h"
#include "store/record.h"

#include <QDate>
#include <QString>

#include <array>

namespace registers {

inline const QString PurchaseEditorInsertCaption = QStringLiteral("Rejestr Zakupów VAT - wprowadzanie");
inline const QString PurchaseEditorModifyCaption = QStringLiteral("Rejestr Zakupów VAT - modyfikacja");

// The six ledger columns of a purchase, by their numbers 10, 11, 12, 13, 14, 16.
struct PurchaseColumns {
    Money Kol10; // `TOWARY`
    Money Kol11; // `UBOCZNE`
    Money Kol12; // `REKLAMA`
    Money Kol13; // `PLACE`
    Money Kol14; // `KOSZTY`
    Money Kol16; // `PUSTA`

    // The amount of a column number; nullptr for a number that is none of the six.
    Money* column(int number);
    const Money* column(int number) const;
    Money sum() const;
    bool operator==(const PurchaseColumns&) const = default;
};

// The editor's fields. A default-constructed input is the editor at program start in insert mode:
// "Firma" checked, the five OP flags set, ST and ZW cleared, column "14", amounts 0, "gotówka".
// Flags are indexed by VatRowIndex; the 0% and ZW rows have an ST flag only.
struct PurchaseDocumentInput {
    int day = 1;           // day of `DataKsieg` (receipt); the month and year are the browser's
    QString SYMB_REJ;      // capitals
    QString NUMER_DOK;     // capitals
    QDate DataWyst;        // issue date; may be empty
    QString RODB, SODB;    // capitals
    QString NAZWA, ADRES;
    bool Firma = true;
    bool EXPORT = false;
    bool KOREKTA = false;
    QString KONTO;         // capitals
    QString TRESC;
    VatAmounts amounts;
    std::array<bool, VatRowCount> ST{};
    std::array<bool, VatRowCount> OP{true, true, false, false, true, true, true};
    std::array<bool, VatRowCount> ZW{};
    int DoKol = 14;        // the column list: 14, 10, 11, 12, 13, 16 or 0; not stored in the register
    PurchaseColumns columns;
    Money KolNie;          // the part not booked; not stored
    QString UWAGI;
    QString ZAPLAT_SPO = ledger::DefaultPaymentMethod;
    Money ZAPLAT_WAR;
    QDate ZAPLAT_TER;      // may be empty
    int paymentDays = 0;   // not stored
};

// The editor filled from a stored document for a change: the day of `DataKsieg`, every field and
// flag, `KolNie` := `NieKsieg`, days := `ZAPLAT_TER` − `DataWyst`. The register keeps no column
// choice, so the column list stays at `column` (what the editor's list showed).
PurchaseDocumentInput purchaseInputOf(const store::Record& document, int column);

// The ledger base: per row its net, except that a row with VAT marked ZW and not OP counts with
// its gross.
Money purchaseLedgerBase(const PurchaseDocumentInput& input);

// Whether a number is one of the purchase column list's 14, 10, 11, 12, 13, 16 and 0.
bool isPurchaseColumn(int column);
// As salesColumnFromText, for the purchase list.
int purchaseColumnFromText(const QString& text);
void checkPurchaseColumn(int column);

// The column list after an event is taken: 10..14 and 16 stay, 0, 7 and 8 become 0.
int purchaseColumnForEvent(int eventColumn);

// The split of the ledger base: the chosen column takes whatever the other five and `KolNie` do
// not (column 0 leaves the six as they are), then `KolNie` := base − the six columns.
void splitPurchaseBase(PurchaseDocumentInput& input);

// The editor's recompute after any change: the split, and in insert mode "Zapłacono" := the gross
// total.
void recomputePurchase(PurchaseDocumentInput& input, bool insertMode);

// The checks of OK: the lengths of the texts (checkSharedDocumentTexts), the column list and the
// stock-taking refusal of the event code.
void checkPurchaseInput(const PurchaseDocumentInput& input);

// The six columns of a stored document (`TOWARY` .. `PUSTA`).
PurchaseColumns purchaseColumnsOf(const store::Record& document);

// Writing a document (insert and modify): `DataKsieg` := `received`, and every field the editor
// holds: the texts (codes, numbers and the register symbol in capitals), dates, flags, the seven
// nets, five VAT amounts, the seventeen row flags, the six columns and the payment. `DoKol`,
// `Zrodlo` and `ZrodloLp` are not written.
void writePurchaseDocument(const PurchaseDocumentInput& input, const QDate& received, store::Record& document);

// Whether a stored purchase document has ledger amounts: any of its six columns not zero (also
// when they cancel out). Only such a document has an "RZ" entry and counts in the monthly sums.
bool hasLedgerAmounts(const store::Record& document);

// The event amount of a stored purchase document: `NieKsieg` + its ledger sum (its ledger base).
Money purchaseEventAmount(const store::Record& document);

} // namespace registers
