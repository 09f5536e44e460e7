#pragma once
// The texts of one printed transfer order or cash payment slip, and the ways they are filled:
// from a stored transfer of the list, from a tax office as the payee, from the company or an
// owner as the payer, and an amount with its words. Three such records live for the whole run
// (transfer_records.h); the payment-form window and the printout read them.

#include "store/money.h"
#include "store/record.h"

#include <QString>

namespace transfers {

// `Kind`: a transfer order from an account, or a cash payment at the counter.
inline const QString TransferOrderKind = QStringLiteral("PRZ");
inline const QString CashPaymentKind = QStringLiteral("GOT");

struct TPrzelew {
    QString Kind = CashPaymentKind;
    QString Payee;        // name, street and town of the payee
    QString PayeeCheck;   // check digits (LK) of the payee account
    QString PayeeBank;    // bank number of the payee account, at most 8 characters
    QString PayeeAccount; // the payee account number
    QString AmountText;   // the amount as printed
    QString AmountWords;  // the amount in words
    QString Payer;        // name, street and town of the payer
    QString PayerAccount; // the payer account as printed
    QString Title;        // what the payment is for

    bool operator==(const TPrzelew&) const = default;
};

// Which of a tax office's two accounts receives the payment.
enum class TaxAccount { IncomeTax, Vat };

// Check digits, bank number and account joined by "-"; the check digits and their dash are left
// out when the check digits are blank: ("", "1010", "123") → "1010-123".
QString joinedAccount(const QString& check, const QString& bank, const QString& account);

// The office as the declarations and transfers name it: URZAD, ULICA NR_DOMU, KOD_POCZT MIEJSC_US
// (each trimmed): "URZĄD SKARBOWY WARSZAWA-MOKOTÓW, ALEJA 12, 02-001 WARSZAWA".
QString taxOfficeText(const store::Record& office);

// The payee is the tax office ("Urząd Skarbowy " + its text) and its income-tax or VAT account.
void fillPayeeFromTaxOffice(TPrzelew& transfer, const store::Record& office, TaxAccount account);
// The payer is the company (its `firma` record): name and address, and its account.
void fillPayerFromCompany(TPrzelew& transfer, const store::Record& company);
// The payer is an owner (his `spolka` record): surname, first name and address, and his personal
// account.
void fillPayerFromOwner(TPrzelew& transfer, const store::Record& owner);
// The amount "# ### ##0.00 zł" and its words, with the grosze in words or "groszy jak wyżej".
void setTaxAmount(TPrzelew& transfer, Money amount, bool groszeInWords);

// A stored transfer of the list (`przelewy`) as printed: payee and payer joined with blanks, the
// amount "##0.00 zł" with its words ending "groszy jak wyżej".
TPrzelew transferFromListRecord(const store::Record& stored);

// Amounts written for a transfer: "# ### ##0.00 zł" and "##0.00 zł".
QString groupedTransferAmount(Money amount);
QString plainTransferAmount(Money amount);

} // namespace transfers
