// Dates as typed into a date field and as shown on screens.

#include "shell/typed_date.h"

#include <gtest/gtest.h>

namespace {

// A date is accepted as dd.mm.yyyy, as eight digits without dots, with a one-digit month, or with
// a day padded by a space. Both ends of the 1900–2099 range are included.
TEST(TypedDate, ReadsDayMonthAndYearWithOrWithoutDots)
{
    struct Case {
        const char* text;
        QDate date;
    };
    const Case cases[] = {
        {"20.05.2026", QDate(2026, 5, 20)},
        {"20052026", QDate(2026, 5, 20)},
        {"20.5.2026", QDate(2026, 5, 20)},
        {"1 .05.2026", QDate(2026, 5, 1)}, // what a masked field holds after "1." was typed
        {"29.02.2024", QDate(2024, 2, 29)},
        {"01.01.1900", QDate(1900, 1, 1)},
        {"31.12.2099", QDate(2099, 12, 31)},
    };
    for (const Case& c : cases) {
        const shell::TypedDate typed = shell::ReadTypedDate(QString::fromUtf8(c.text));
        EXPECT_FALSE(typed.blank) << c.text;
        // The refusal text is printed so a wrongly refused date shows the reason.
        EXPECT_TRUE(typed.refusal.isEmpty()) << c.text << ": " << typed.refusal.toStdString();
        EXPECT_EQ(typed.date, c.date) << c.text;
    }
}

// Empty text, an unfilled mask of spaces or underscores, and lone dots all count as blank: no date
// is given, and nothing is refused.
TEST(TypedDate, BlankTextIsNoDate)
{
    for (const char* text : {"", "  .  .    ", "__.__.____", ".."}) {
        const shell::TypedDate typed = shell::ReadTypedDate(QString::fromUtf8(text));
        EXPECT_TRUE(typed.blank) << text;
        EXPECT_TRUE(typed.refusal.isEmpty()) << text;
        EXPECT_FALSE(typed.date.isValid()) << text;
    }
}

// A refused text is never blank, always carries a reason, and gives no date.
TEST(TypedDate, RefusesWhatIsNoDateAndDatesOutsideTheRange)
{
    // A NIP typed into a date field by mistake, half a date, impossible days and slipped years.
    for (const char* text : {"52.61.2345", "20.05.____", "31.02.2026", "00.01.2026", "20.13.2026", "abc", "2026-05-20"}) {
        const shell::TypedDate typed = shell::ReadTypedDate(QString::fromUtf8(text));
        EXPECT_FALSE(typed.blank) << text;
        EXPECT_FALSE(typed.refusal.isEmpty()) << text;
        EXPECT_FALSE(typed.date.isValid()) << text;
    }
    // The range refusal quotes the typed date and both ends of the allowed range.
    const shell::TypedDate slipped = shell::ReadTypedDate(QStringLiteral("20.05.2112"));
    EXPECT_FALSE(slipped.date.isValid());
    EXPECT_EQ(slipped.refusal, QStringLiteral("Data 20.05.2112 leży poza zakresem od 01.01.1900 do 31.12.2099."));
    EXPECT_FALSE(shell::ReadTypedDate(QStringLiteral("31.12.1899")).refusal.isEmpty());
}

// DateText pads the day and month to two digits, and an invalid date shows as empty text.
// DateRangeRefusal is empty inside the range.
TEST(TypedDate, ShowsDatesAsDayMonthYear)
{
    EXPECT_EQ(shell::DateText(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
    EXPECT_EQ(shell::DateText(QDate()), QString());
    EXPECT_TRUE(shell::DateRangeRefusal(QDate(2026, 3, 5)).isEmpty());
    EXPECT_FALSE(shell::DateRangeRefusal(QDate(1899, 12, 31)).isEmpty());
}

} // namespace
