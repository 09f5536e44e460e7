// The program-wide lists and the invoice VAT rates rebuilt from the two additional rates.

#include "shell/program_lists.h"
#include "support/qt_printers.h"

#include <QLocale>

#include <gtest/gtest.h>

// Spot checks of list sizes and positions: 12 months with October at index 9, 16 voivodeships, and
// the payment methods in their fixed order.
TEST(ProgramLists, ItemsInTheirOrder)
{
    const shell::ProgramLists lists = shell::ProgramLists::build();
    EXPECT_EQ(lists.MonthNameList.size(), 12);
    EXPECT_EQ(lists.MonthNameList.first(), QStringLiteral("Styczeń"));
    EXPECT_EQ(lists.MonthNameList[9], QStringLiteral("Październik"));
    EXPECT_EQ(lists.VoivodeshipList.size(), 16);
    EXPECT_EQ(lists.VoivodeshipList[4], QStringLiteral("ŁÓDZKIE"));
    EXPECT_EQ(lists.PaymentMethodList, (QStringList{"gotówka", "przelew", "czek", "weksel", "karta"}));
    EXPECT_EQ(lists.UnitList.last(), QStringLiteral("KM"));
    EXPECT_EQ(lists.PeriodStepList[2], QStringLiteral("Następny miesiąc"));
    // Until rebuilt the invoice rates are a plain copy of the VAT rates.
    EXPECT_EQ(lists.InvoiceVatRateList, (QStringList{"22", "7", "0", "ZW"}));
}

// Rebuilding appends the two additional rates to the four VAT rates in shortest decimal form,
// using the locale's separator. Zero appears as 0, and 8.5 as 8,5 under the Polish locale. The
// default locale captured first is restored at the end; EXPECT failures do not stop the test, so
// the restore still runs.
TEST(ProgramLists, InvoiceRatesTakeTheAdditionalRatesInShortestForm)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    shell::ProgramLists lists = shell::ProgramLists::build();
    lists.rebuildInvoiceVatRates(Money(), Money());
    EXPECT_EQ(lists.InvoiceVatRateList, (QStringList{"22", "7", "0", "ZW", "0", "0"}));
    // A second rebuild replaces the two earlier additional rates instead of appending two more.
    lists.rebuildInvoiceVatRates(Money::fromZloty(3), *Money::parse("8.5"));
    EXPECT_EQ(lists.InvoiceVatRateList, (QStringList{"22", "7", "0", "ZW", "3", "8,5"}));
    QLocale::setDefault(saved);
}
