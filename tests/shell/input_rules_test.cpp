// The rules of typed input shared by the windows and ksiega-cli: the postal code mask, lengths,
// ranges and codes without blanks.

#include "shell/input_rules.h"

#include <gtest/gtest.h>

namespace {

// A typed code is trimmed and must then fit two digits, a dash and three digits, where blanks may
// stand in for digits. A code of only blanks and a dash, or a lone dash, is stored as empty. Wrong
// length, a missing dash, letters or another separator are refused.
TEST(InputRules, PostalCodesAreTakenAsTheMaskLetsThemThrough)
{
    const struct {
        const char* typed;
        const char* stored; // nullptr: refused
    } cases[] = {
        {"90-001", "90-001"}, {" 90-001 ", "90-001"}, {"9 -0 1", "9 -0 1"}, {"", ""},
        {"  -   ", ""},       {"-", ""},              {"1234", nullptr},    {"90001", nullptr},
        {"AB-CDE", nullptr},  {"90-0011", nullptr},   {"90_001", nullptr},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        if (c.stored) {
            EXPECT_EQ(shell::postalCodeInput(typed, QStringLiteral("Kod")), QString::fromLatin1(c.stored)) << c.typed;
        } else {
            // A refusal must carry the field name it was given, and its message must mention both
            // that field and the typed text.
            try {
                shell::postalCodeInput(typed, QStringLiteral("Kod_poczt"));
                // Reached only when no refusal was thrown.
                ADD_FAILURE() << c.typed << " was taken";
            } catch (const shell::InputRefusal& refusal) {
                EXPECT_EQ(refusal.field(), QStringLiteral("Kod_poczt"));
                EXPECT_TRUE(refusal.message().contains(QStringLiteral("Kod_poczt"))) << refusal.message().toStdString();
                EXPECT_TRUE(refusal.message().contains(typed)) << refusal.message().toStdString();
            }
        }
    }
}

// Both limits are inclusive: exactly 10 characters pass a limit of 10, and 0 and 999 pass the
// range 0..999, while one past either end is refused. capitalCode trims and upper-cases;
// trimmedCode only trims.
TEST(InputRules, LengthsAndRangesRefuseOnlyWhatLiesBeyondThem)
{
    EXPECT_NO_THROW(shell::checkTypedLength(QString(10, QLatin1Char('x')), 10, QStringLiteral("Fax")));
    EXPECT_THROW(shell::checkTypedLength(QString(11, QLatin1Char('x')), 10, QStringLiteral("Fax")), shell::InputRefusal);
    EXPECT_NO_THROW(shell::checkRange(0, 0, 999, QStringLiteral("DNIPLAT")));
    EXPECT_NO_THROW(shell::checkRange(999, 0, 999, QStringLiteral("DNIPLAT")));
    EXPECT_THROW(shell::checkRange(1000, 0, 999, QStringLiteral("DNIPLAT")), shell::InputRefusal);
    EXPECT_THROW(shell::checkRange(-1, 0, 999, QStringLiteral("DNIPLAT")), shell::InputRefusal);
    EXPECT_EQ(shell::capitalCode(QStringLiteral(" rem-k ")), QStringLiteral("REM-K"));
    EXPECT_EQ(shell::trimmedCode(QStringLiteral(" 123-456 ")), QStringLiteral("123-456"));
}

} // namespace
