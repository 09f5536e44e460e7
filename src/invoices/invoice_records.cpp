/*
 * Builds and reads the four-field key that header, item and payment-term records share, fills in
 * the header's derived amounts, and formats the invoice's printed title and its sales-register
 * number. setInvoiceKey and invoiceKeyValues both write 0 and an empty text into the first two
 * fields, in the same order. So a record keyed by one is found by a seek built with the other, and
 * invoiceKeyOf reads back only the series and the number.
 */
#include "invoices/invoice_records.h"

namespace invoices {

namespace {

const QString BROK = QStringLiteral("BROK");
const QString BRACH = QStringLiteral("BRACH");
const QString BID = QStringLiteral("BID");
const QString BNRFAK = QStringLiteral("BNRFAK");

} // namespace

void setInvoiceKey(store::Record& record, const InvoiceNumber& number)
{
    record.setInteger(BROK, 0);
    record.setText(BRACH, QString());
    record.setText(BID, number.series);
    record.setInteger(BNRFAK, number.number);
}

InvoiceNumber invoiceKeyOf(const store::Record& record)
{
    return InvoiceNumber{record.text(BID), record.integer(BNRFAK)};
}

QVariantList invoiceKeyValues(const InvoiceNumber& number)
{
    // These are the same four values, in the same order, that setInvoiceKey writes. A seek built
    // from them therefore finds the records that were keyed that way.
    return {0, QString(), number.series, number.number};
}

void computeInvoiceFields(store::Record& h)
{
    const auto money = [&](const char* field) { return h.money(QString::fromLatin1(field)); };
    // The amount still due is the gross total minus what has been paid. For example, a gross total
    // of 123.00 with 100.00 paid gives a BDoZap of 23.00.
    h.setCalculated(QStringLiteral("BDoZap"), QVariant::fromValue(money("BWARTbrut") - money("BZAPLAT")));
    h.setCalculated(QStringLiteral("Bbrut22"), QVariant::fromValue(money("Bnet22") + money("Bvat22")));
    h.setCalculated(QStringLiteral("Bbrut7"), QVariant::fromValue(money("Bnet7") + money("Bvat7")));
    h.setCalculated(QStringLiteral("BbrutA"), QVariant::fromValue(money("BnetA") + money("BvatA")));
    h.setCalculated(QStringLiteral("BbrutB"), QVariant::fromValue(money("BnetB") + money("BvatB")));
    h.setCalculated(QStringLiteral("Bzero"), QVariant::fromValue(Money()));
}

// These are the six names that computeInvoiceFields sets, listed in the same order. Any field
// added to or dropped from one of the two places has to be changed in the other as well.
const QStringList& invoiceCalculatedFields()
{
    static const QStringList fields = {QStringLiteral("BDoZap"), QStringLiteral("Bbrut22"), QStringLiteral("Bbrut7"),
                                       QStringLiteral("BbrutA"), QStringLiteral("BbrutB"), QStringLiteral("Bzero")};
    return fields;
}

QString invoiceTitle(const InvoiceNumber& number, const QDate& issued)
{
    // A series made only of spaces counts as blank. Any other series is printed untrimmed. For
    // example, series "A", number 17, issued in 2004 gives "Faktura VAT nr A/17/2004". A year
    // below 1000 is padded to four digits, so 999 prints as "0999".
    const QString series = number.series.trimmed().isEmpty() ? QString() : number.series + QLatin1Char('/');
    return QStringLiteral("Faktura VAT nr ") + series + QString::number(number.number) + QLatin1Char('/')
           + QString::number(issued.year()).rightJustified(4, QLatin1Char('0'));
}

QString salesRegisterNumber(const InvoiceNumber& number, int workingYear)
{
    return QStringLiteral("FV/") + number.series + QLatin1Char('/') + QString::number(number.number) + QLatin1Char('/')
           + QString::number(workingYear);
}

} // namespace invoices
