// The two Polish orders of text: the case-insensitive one of the indexes marked C and the exact
// one of every other index on text, primary keys among them.

#include "store/collation.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

TEST(PolishCollation, OrdersAsAPolishReaderExpects)
{
    struct Case {
        const char* a;
        const char* b;
        int caseInsensitive; // sign of the case-insensitive comparison
        int exact;           // sign of the exact comparison
    };
    const Case cases[] = {
        {"LUBLIN", "ŁÓDŹ", -1, -1},     // Ł after L
        {"ŁÓDŹ", "MALBORK", -1, -1},    // and before M
        {"WROCŁAW", "ŁÓDŹ", 1, 1},
        {"ZAMOŚĆ", "ŁOMŻA", 1, 1},
        {"ŁOMŻA", "ŁÓDŹ", -1, -1},      // O before Ó
        {"SOPOT", "ŚWIDNICA", -1, -1},  // Ś after S
        {"ŚWIDNICA", "TORUŃ", -1, -1},
        {"ZAMOŚĆ", "ŻAGAŃ", -1, -1},    // Ż last
        {"ŹRÓDŁO", "ŻAGAŃ", -1, -1},    // Ź before Ż
        {"łódź", "ŁÓDŹ", 0, -1},        // letter case: equal, or lower case first
        {"Lodz", "Łódź", -1, -1},       // diacritics always count
        {"ABC", "ABC", 0, 0},
        {"ABC", "ABC ", -1, -1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(sign(store::polishCompare(a, b)), c.caseInsensitive) << c.a << " / " << c.b;
        EXPECT_EQ(sign(store::polishCompare(b, a)), -c.caseInsensitive) << c.b << " / " << c.a;
        EXPECT_EQ(sign(store::polishExactCompare(a, b)), c.exact) << c.a << " / " << c.b;
        EXPECT_EQ(sign(store::polishExactCompare(b, a)), -c.exact) << c.b << " / " << c.a;
    }
}

TEST(PolishCollation, TheExactOrderHoldsOnlyTheSameTextEqual)
{
    // The collator itself ignores a soft hyphen; a unique key must not.
    const QString plain = QStringLiteral("KOWALSKI");
    const QString hyphenated = QStringLiteral("KOWAL") + QChar(0x00AD) + QStringLiteral("SKI");
    EXPECT_NE(store::polishExactCompare(plain, hyphenated), 0);
    EXPECT_EQ(sign(store::polishExactCompare(plain, hyphenated)), -sign(store::polishExactCompare(hyphenated, plain)));
    EXPECT_EQ(store::polishExactCompare(plain, plain), 0);
}

} // namespace
