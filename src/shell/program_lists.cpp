/*
 * Builds the program's fixed lists of names, rates, units and period steps, and derives the
 * invoice VAT rates from the plain rates plus two configurable extra rates.
 */
#include "shell/program_lists.h"

#include "shell/program_parameters.h"

#include <QLocale>

namespace shell {

ProgramLists ProgramLists::build()
{
    ProgramLists lists;
    lists.VoivodeshipList = {
        QStringLiteral("DOLNOŚLĄSKIE"), QStringLiteral("KUJAWSKO-POMORSKIE"), QStringLiteral("LUBELSKIE"),
        QStringLiteral("LUBUSKIE"), QStringLiteral("ŁÓDZKIE"), QStringLiteral("MAŁOPOLSKIE"),
        QStringLiteral("MAZOWIECKIE"), QStringLiteral("OPOLSKIE"), QStringLiteral("PODKARPACKIE"),
        QStringLiteral("PODLASKIE"), QStringLiteral("POMORSKIE"), QStringLiteral("ŚLĄSKIE"),
        QStringLiteral("ŚWIĘTOKRZYSKIE"), QStringLiteral("WARMIŃSKO-MAZURSKIE"), QStringLiteral("WIELKOPOLSKIE"),
        QStringLiteral("ZACHODNIOPOMORSKIE")};
    lists.MonthNameList = {QStringLiteral("Styczeń"), QStringLiteral("Luty"), QStringLiteral("Marzec"),
                           QStringLiteral("Kwiecień"), QStringLiteral("Maj"), QStringLiteral("Czerwiec"),
                           QStringLiteral("Lipiec"), QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
                           QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};
    lists.PaymentMethodList = {QStringLiteral("gotówka"), QStringLiteral("przelew"), QStringLiteral("czek"),
                               QStringLiteral("weksel"), QStringLiteral("karta")};
    lists.VatRateList = {QStringLiteral("22"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("ZW")};
    // Until rebuildInvoiceVatRates runs, invoices offer only the four plain rates.
    lists.InvoiceVatRateList = lists.VatRateList;
    lists.UnitList = {QStringLiteral("SZT"), QStringLiteral("OP"), QStringLiteral("KG"), QStringLiteral("T"),
                      QStringLiteral("MB"), QStringLiteral("M2"), QStringLiteral("M3"), QStringLiteral("RBG"),
                      QStringLiteral("USŁ"), QStringLiteral("KM")};
    lists.PeriodStepList = {QStringLiteral("Poprzedni rok"), QStringLiteral("Poprzedni miesiąc"),
                            QStringLiteral("Następny miesiąc"), QStringLiteral("Następny rok")};
    return lists;
}

// Format 'g' with precision 15 drops trailing zeros, so 23.0 gives "23" and 0.1 gives "0.1"; very
// large or very small values come out in exponent form. Only '.' is replaced by the separator.
QString shortestDecimalText(double value, QChar decimalPoint)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text.trimmed();
}

// Starts again from VatRateList on each call, so repeated rebuilds replace the two extra rates
// rather than piling them up, and the list always ends with six entries. The extra rates go
// through the Money overload of shortestDecimalText, which already uses the locale's decimal
// point.
void ProgramLists::rebuildInvoiceVatRates(Money additionalRate1, Money additionalRate2)
{
    InvoiceVatRateList = VatRateList;
    InvoiceVatRateList << shortestDecimalText(additionalRate1).trimmed() << shortestDecimalText(additionalRate2).trimmed();
}

} // namespace shell
