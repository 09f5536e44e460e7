// The date field every window uses: one Tab stop, a date typed over it with or without dots, the
// keys of a text field, an optional date cleared, and a text that is no date refused on leaving.

#include "shell/ui/date_field.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

using shell::ui::DateField;

namespace {

class DateFieldTest : public ::testing::Test {
protected:
    MessageRecorder recorder;
    QDialog window;
    QLineEdit* before = new QLineEdit(&window);
    DateField* optional = new DateField(&window, QStringLiteral("optional"), DateField::Kind::Optional);
    DateField* required = new DateField(&window, QStringLiteral("required"), DateField::Kind::Required);
    QLineEdit* after = new QLineEdit(&window);

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{before, optional, required, after})
            layout->addWidget(w);
        optional->setDate(QDate(2026, 3, 13));
        required->setDate(QDate(2026, 3, 13));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow(); }));
    }

    // Tabs into the field from the one before it, as the user does.
    void tabInto(DateField* field)
    {
        before->setFocus();
        if (field == required)
            pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(field->hasFocus());
    }

    void settle() { QApplication::processEvents(); }
};

TEST_F(DateFieldTest, EachDateIsOneTabStop)
{
    before->setFocus();
    pressKey(before, Qt::Key_Tab);
    EXPECT_TRUE(optional->hasFocus());
    pressKey(optional, Qt::Key_Tab);
    EXPECT_TRUE(required->hasFocus());
    pressKey(required, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    pressKey(after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(required->hasFocus());
}

TEST_F(DateFieldTest, TakesTheDateTypedOverItWithOrWithoutDots)
{
    for (const char* typed : {"20052026", "20.05.2026"}) {
        tabInto(optional);
        typeText(optional, QString::fromLatin1(typed));
        EXPECT_EQ(optional->text(), QStringLiteral("20.05.2026")) << typed;
        EXPECT_EQ(optional->date(), QDate(2026, 5, 20)) << typed;
        optional->setDate(QDate(2026, 3, 13));
    }
    // Ctrl+A selects the whole date, as in a text field; Home goes back to its start.
    tabInto(optional);
    pressKey(optional, Qt::Key_End);
    pressKey(optional, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(optional->selectedText(), QStringLiteral("13.03.2026"));
    typeText(optional, QStringLiteral("01022025"));
    EXPECT_EQ(optional->date(), QDate(2025, 2, 1));
    pressKey(optional, Qt::Key_Home);
    typeText(optional, QStringLiteral("07"));
    EXPECT_EQ(optional->date(), QDate(2025, 2, 7));
    // Backspace takes back the last digit typed.
    pressKey(optional, Qt::Key_End);
    pressKey(optional, Qt::Key_Backspace);
    typeText(optional, QStringLiteral("6"));
    EXPECT_EQ(optional->date(), QDate(2026, 2, 7));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(DateFieldTest, AnOptionalDateMayBeClearedARequiredOneMayNot)
{
    tabInto(optional);
    pressKey(optional, Qt::Key_A, Qt::ControlModifier);
    pressKey(optional, Qt::Key_Delete);
    EXPECT_FALSE(optional->date().isValid());
    after->setFocus();
    settle();
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_TRUE(after->hasFocus());

    tabInto(required);
    pressKey(required, Qt::Key_A, Qt::ControlModifier);
    pressKey(required, Qt::Key_Backspace);
    EXPECT_FALSE(required->date().isValid());
    after->setFocus();
    settle();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_TRUE(required->hasFocus()); // back where the date is missing
}

TEST_F(DateFieldTest, ATextThatIsNoDateOrOutOfRangeIsRefusedOnLeaving)
{
    // Digits of a NIP typed into the date, and a year slipped into the next century.
    const std::pair<const char*, const char*> cases[] = {
        {"5261234567", "\"52.61.2345\" nie jest poprawną datą (dzień.miesiąc.rok, np. 20.05.2026)."},
        {"20052112", "Data 20.05.2112 leży poza zakresem od 01.01.1900 do 31.12.2099."}};
    for (const auto& [typed, message] : cases) {
        recorder.shown.clear();
        tabInto(optional);
        typeText(optional, QString::fromLatin1(typed));
        EXPECT_FALSE(optional->date().isValid()) << typed;
        pressKey(optional, Qt::Key_Tab);
        settle();
        ASSERT_EQ(recorder.shown.size(), 1u) << typed;
        EXPECT_EQ(recorder.shown[0].text, QString::fromUtf8(message));
        EXPECT_TRUE(optional->hasFocus()) << typed;
        optional->setDate(QDate(2026, 3, 13));
    }
    // OK checks the fields the user never left.
    recorder.shown.clear();
    tabInto(required);
    typeText(required, QStringLiteral("3102"));
    after->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(shell::ui::checkDateFields(&window));
    ASSERT_FALSE(recorder.shown.empty());
    EXPECT_TRUE(required->hasFocus());
    required->setDate(QDate(2026, 1, 31));
    EXPECT_TRUE(shell::ui::checkDateFields(&window));
}

TEST_F(DateFieldTest, ClosingTheWindowAsksNothing)
{
    tabInto(optional);
    typeText(optional, QStringLiteral("99"));
    window.reject();
    settle();
    EXPECT_TRUE(recorder.shown.empty());
}

} // namespace
