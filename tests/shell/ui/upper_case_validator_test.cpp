// A capital-letter edit field: what is typed turns into capitals, and the field still counts as
// changed by the user, which the editors ask before they look a typed code up.

#include "shell/ui/widgets.h"
#include "support/window_driving.h"

#include <QLineEdit>

TEST(UpperCaseField, TypedLettersBecomeCapitalsAndTheFieldStaysModified)
{
    QWidget window;
    QLineEdit* field = shell::ui::upperEdit(&window, QStringLiteral("Code"), 6);
    window.show();
    field->setFocus();
    typeText(field, QStringLiteral("sprz-k9"));
    EXPECT_EQ(field->text(), QStringLiteral("SPRZ-K"));
    EXPECT_TRUE(field->isModified());

    field->setModified(false);
    field->setText(QStringLiteral("abc")); // set by the program, not typed
    EXPECT_EQ(field->text(), QStringLiteral("ABC"));
    EXPECT_FALSE(field->isModified());
}
