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
        // Halves of a grosz go away from zero, as Polish bookkeeping rounds.
        {"50.005", "50,01", "50,01 "},
        {"-50.005", "-50,01", "-50,01 "},
        {"50.0049", "50,00", "50,00 "},
        {"0.005", "0,01", "0,01 "},
        {"-0.0049", "0,00", ""},                // no minus before a zero
        {"-0.005", "-0,01", "-0,01 "},
        {"999999.995", "1 000 000,00", "1 000 000,00 "},
        {"10000000", "10 000 000,00", "10 000 000,00 "},
        {"12345678901.23", "12 345 678 901,23", "12 345 678 901,23 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::groupedAmount(zl(c.amount)), QString::fromUtf8(c.sum)) << c.amount;
        EXPECT_EQ(shell::entryRowAmount(zl(c.amount)), QString::fromUtf8(c.row)) << c.amount;
    }
}

TEST(AmountFormat, WholeZlotyForAnAxis)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},        {"0.4999", "0"},         {"0.5", "1"},         {"-0.5", "-1"},
        {"-0.4", "0"},     {"1000", "1 000"},       {"-250000", "-250 000"}, {"1234567.5", "1 234 568"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(shell::wholeZlotyAmount(zl(amount)), QString::fromUtf8(text)) << amount;
}

} // namespace
