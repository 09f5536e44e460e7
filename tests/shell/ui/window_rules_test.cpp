// The rules every window keeps without code of its own: a caption shown whole, tool bar captions
// that answer Alt+letter, and a status bar whose panels a hint does not wipe.

#include "shell/ui/window_rules.h"
#include "support/window_driving.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace rules_test {

// HomeWindow gathers what the three tests need in one window: a caption too long for the 200-pixel
// width it asks for, a text-only tool bar with one caption carrying an & mnemonic and one without,
// and a label panel in the status bar.
class HomeWindow : public QMainWindow {
    Q_OBJECT
public:
    HomeWindow()
    {
        // This caption is long enough that its width passes 200 pixels, which the first test
        // checks so that the width rule has something to widen.
        setWindowTitle(QStringLiteral("Dokumenty zaksięgowane w rejestrze zakupów VAT - przeglądanie"));
        bar = addToolBar(QStringLiteral("bar"));
        // Text-only buttons show the action's caption, so the test can read the button text and
        // the mnemonic letter can be drawn.
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The & before K makes Alt+K the mnemonic; the button is expected to keep the & in its
        // text rather than strip it.
        ledger = bar->addAction(QStringLiteral("&Księga"));
        ledger->setToolTip(QStringLiteral("Księgowanie do księgi"));
        // The status tip is the text the third test sends as a QStatusTipEvent.
        ledger->setStatusTip(QStringLiteral("Księgowanie do księgi"));
        // A caption with no & checks that plain text is left exactly as given.
        plain = bar->addAction(QStringLiteral("Zakończ"));
        panel = new QLabel(QStringLiteral("ALFA"), this);
        // addWidget puts the label in the normal area of QStatusBar, which a temporary message
        // normally covers; the third test expects it to stay visible.
        statusBar()->addWidget(panel, 1);
        // The window asks for 200 pixels; after show() its width is expected to reach at least the
        // caption's width.
        resize(200, 200);
    }
    QToolBar* bar;
    QAction* ledger;
    QAction* plain;
    QLabel* panel;
};

} // namespace rules_test

namespace {

TEST(WindowRules, AWindowOpensWideEnoughForItsCaption)
{
    rules_test::HomeWindow window;
    window.show();
    EXPECT_GE(window.width(), shell::ui::captionWidth(&window));
    // If the caption fitted in 200 pixels, the check above would pass without any widening, so
    // this keeps the test meaningful.
    EXPECT_GT(shell::ui::captionWidth(&window), 200);
}

TEST(WindowRules, ToolBarCaptionsAnswerAltAndTheirLetter)
{
    rules_test::HomeWindow window;
    window.show();
    window.activateWindow();
    // Key events go to the active window, and activation may arrive later, so the press waits
    // until the window is active.
    ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow(); }));
    auto* button = qobject_cast<QToolButton*>(window.bar->widgetForAction(window.ledger));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("&Księga")); // drawn with K underlined
    EXPECT_EQ(qobject_cast<QToolButton*>(window.bar->widgetForAction(window.plain))->text(), QStringLiteral("Zakończ"));
    int triggered = 0;
    QObject::connect(window.ledger, &QAction::triggered, [&] { ++triggered; });
    // Alt together with K, the letter after the &, should trigger the ledger action exactly once.
    pressShortcut(&window, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return triggered == 1; }));
}

TEST(WindowRules, AHintDoesNotWipeTheStatusBarPanels)
{
    rules_test::HomeWindow window;
    window.show();
    QWidget* button = window.bar->widgetForAction(window.ledger);
    QStatusTipEvent hint(window.ledger->statusTip());
    // The event goes to the button, not the window; a QStatusTipEvent ignored there is passed on
    // to parent widgets, where the main window would normally show it as a message.
    QApplication::sendEvent(button, &hint);
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(window.panel->isVisible());
}

} // namespace

#include "window_rules_test.moc"
