// Amounts as printed: grouped by three with blanks, a decimal comma, two decimals; in entry rows
// with a trailing blank and nothing at all for zero.

#include "shell/amount_format.h"

#include <gtest/gtest.h>

namespace {

Money zl(const char* text) { return Money::parse(QString::fromLatin1(text)).value(); }

TEST(AmountFormat, SumsAndRowsAsPrinted)
{
    struct Case {
        const char* amount;
        const char* sum;
        const char* row;
    };
    const Case cases[] = {
        {"0", "0,00", ""},
        {"0.0049", "0,00", ""},                 // zero to the grosz prints as zero
        {"0.5", "0,50", "0,50 "},
        {"-0.5", "-0,50", "-0,50 "},
        {"999.99", "999,99", "999,99 "},
        {"1000", "1 000,00", "1 000,00 "},
        {"-5000", "-5 000,00", "-5 000,00 "},
        {"1234567.891", "1 234 567,89", "1 234 567,89 "},
        {"999999.995", "1 000 000,00", "1 000 000,00 "}, // ties to even at the grosz
        {"12345678901.23", "12 345 678 901,23", "12 345 678 901,23 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::groupedAmount(zl(c.amount)), QString::fromUtf8(c.sum)) << c.amount;
        EXPECT_EQ(shell::entryRowAmount(zl(c.amount)), QString::fromUtf8(c.row)) << c.amount;
    }
}

} // namespace
