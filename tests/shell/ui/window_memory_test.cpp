// Every window keeps its size and place and its grids' column widths from one run to the next; a
// main window opens maximized the first time. Qt's own dialogs are left alone.

#include "shell/ui/window_memory.h"
#include "support/test_folder.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace memory_test {

// A dialog holding a 2×3 grid named DBGrid1, with a starting size of 500×300. That starting size
// is what the remembered values must replace. Q_OBJECT here is served by the .moc include at the
// end of the file.
class ListWindow : public QDialog {
    Q_OBJECT
public:
    ListWindow()
    {
        auto* layout = new QVBoxLayout(this);
        grid = new QTableWidget(2, 3, this);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        layout->addWidget(grid);
        resize(500, 300);
    }
    QTableWidget* grid;
};

// An empty main window subclass, used to check that it opens maximized only the first time.
class HomeWindow : public QMainWindow {
    Q_OBJECT
};

} // namespace memory_test

namespace {

class WindowMemoryTest : public ::testing::Test {
protected:
    TestFolder folder;
    QString file() const { return folder.path() + QStringLiteral("/windows.ini"); }
    // Builds a WindowMemory over windows.ini in the test folder and installs it as an event filter
    // on the whole application. Dropping the returned pointer ends the remembering, so a second
    // call starts fresh from the file.
    std::unique_ptr<shell::ui::WindowMemory> memory()
    {
        auto m = std::make_unique<shell::ui::WindowMemory>(std::make_unique<QSettings>(file(), QSettings::IniFormat));
        qApp->installEventFilter(m.get());
        return m;
    }
};

TEST_F(WindowMemoryTest, AWindowOpensAgainWithTheSizeAndColumnWidthsItWasLeftWith)
{
    {
        // The inner block ends this WindowMemory after the window is resized, its first column is
        // set and the window is hidden. The next memory can only learn those values from the file.
        auto remembered = memory();
        memory_test::ListWindow window;
        window.show();
        window.resize(640, 410);
        window.grid->horizontalHeader()->resizeSection(0, 157);
        window.hide();
    }
    auto remembered = memory();
    memory_test::ListWindow again;
    again.show();
    // 640×410 comes back, not the 500×300 set in the constructor.
    EXPECT_EQ(again.size(), QSize(640, 410));
    EXPECT_EQ(again.grid->horizontalHeader()->sectionSize(0), 157);
}

// A window with no remembered place opens in the middle of the screen, title bar included; one
// taller than the screen is made to fit it.
TEST_F(WindowMemoryTest, AWindowWithoutAPlaceOpensCentredAndWhollyOnTheScreen)
{
    auto remembered = memory();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    memory_test::ListWindow window;
    window.show();
    // Centred within one pixel, with the client area at least 30 pixels below the available top so
    // the title bar stays on the screen.
    EXPECT_NEAR(window.frameGeometry().center().x(), available.center().x(), 1);
    EXPECT_GE(window.geometry().top(), available.top() + 30);
    EXPECT_TRUE(available.contains(window.frameGeometry()));

    memory_test::ListWindow tall;
    // Larger than the screen in both directions, so the window must be shrunk for its frame to
    // fit.
    tall.resize(available.width() + 200, available.height() + 300);
    tall.show();
    EXPECT_GE(tall.geometry().top(), available.top() + 30);
    EXPECT_TRUE(available.contains(tall.frameGeometry())) << tall.frameGeometry().width() << "x" << tall.frameGeometry().height();
}

TEST_F(WindowMemoryTest, AMainWindowOpensMaximizedTheFirstTimeOnly)
{
    {
        auto remembered = memory();
        memory_test::HomeWindow first;
        first.show();
        EXPECT_TRUE(first.isMaximized());
        // showNormal comes before setGeometry, so the state left behind is a normal 700×500 window
        // rather than a maximized one.
        first.showNormal();
        first.setGeometry(40, 50, 700, 500);
        first.hide();
    }
    auto remembered = memory();
    memory_test::HomeWindow again;
    again.show();
    EXPECT_FALSE(again.isMaximized());
    EXPECT_EQ(again.size(), QSize(700, 500));
}

TEST_F(WindowMemoryTest, QtsOwnDialogsAreNotRemembered)
{
    auto remembered = memory();
    QMessageBox box;
    box.show();
    box.hide();
    // Read through a separate QSettings; no keys at all means the QMessageBox left nothing behind.
    QSettings stored(file(), QSettings::IniFormat);
    EXPECT_TRUE(stored.allKeys().isEmpty());
}

} // namespace

#include "window_memory_test.moc"
