#pragma once
// The program-wide lists, built once at start in this order; only the invoice VAT rates are
// rebuilt later, from the two additional rates of the program parameters.

#include "store/money.h"

#include <QStringList>

namespace shell {

struct ProgramLists {
    QStringList VoivodeshipList;
    QStringList MonthNameList;
    QStringList PaymentMethodList;
    QStringList VatRateList;
    QStringList InvoiceVatRateList; // a plain copy of VatRateList until first rebuilt
    QStringList UnitList;
    QStringList PeriodStepList;

    static ProgramLists build();

    // The VAT rates, then the two additional rates, each as the shortest decimal text of the
    // number (with the locale's decimal separator, as in "Param.par"), trimmed.
    void rebuildInvoiceVatRates(Money additionalRate1, Money additionalRate2);
};

// The shortest decimal text of a number, up to 15 significant digits, with the given separator.
QString shortestDecimalText(double value, QChar decimalPoint);

} // namespace shell
