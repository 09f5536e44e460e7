#pragma once
// The stored invoice: its header in `fadok`, its items in `fapoz` and its payment terms in
// `fapla`, tied together by the key `BROK;BRACH;BID;BNRFAK`. The first two key fields are never
// given a value by the program; they are written as 0 and the empty text (never as nothing at
// all), so that the unique key of the header still refuses a second invoice with the same series
// and number.

#include "store/money.h"
#include "store/record.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace invoices {

inline const QString InvoiceTable = QStringLiteral("fadok");
inline const QString InvoiceItemTable = QStringLiteral("fapoz");
inline const QString PaymentTermTable = QStringLiteral("fapla");

// The longest series identifier and the highest number the numbering looks below.
inline constexpr int SeriesWidth = 2;
inline constexpr int NumberCeiling = 9'999'999;

// An invoice's identity: its series (zero to two capital letters; empty is a series of its own)
// and its number within the series.
struct InvoiceNumber {
    QString series;
    int number = 0;
};

// Sets the four key fields of a header, item or payment-term record.
void setInvoiceKey(store::Record& record, const InvoiceNumber& number);
InvoiceNumber invoiceKeyOf(const store::Record& record);
// The key as a cursor seeks it on the tables' primary indexes.
QVariantList invoiceKeyValues(const InvoiceNumber& number);

// The header's calculated fields: `BDoZap` (gross − paid), `Bbrut22`, `Bbrut7`, `BbrutA`,
// `BbrutB` (net + VAT of those rates) and `Bzero` (always 0).
void computeInvoiceFields(store::Record& header);
const QStringList& invoiceCalculatedFields();

// "Faktura VAT nr " + ("A/" when the series is not blank) + number + "/" + the issue date's year.
QString invoiceTitle(const InvoiceNumber& number, const QDate& issued);
// The sales register's document number "FV/" + series + "/" + number + "/" + working year; the
// series part stays even when empty ("FV//5/2004").
QString salesRegisterNumber(const InvoiceNumber& number, int workingYear);

} // namespace invoices
