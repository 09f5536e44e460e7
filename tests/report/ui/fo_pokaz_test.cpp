// The preview window: its caption and status texts, page and zoom buttons, the one-window rule,
// printing, saving as PDF, and the wait of a printout until its preview has closed.

#include "report/painting.h"
#include "report/ui/page_view.h"
#include "report/ui/print_preview_window.h"
#include "support/message_recorder.h"
#include "support/qt_printers.h"
#include "support/test_folder.h"
#include "support/window_driving.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>

#include <gtest/gtest.h>

using report::Document;
using report::EngineState;
using report::ui::TFoPokaz;
using report::ui::ZoomMode;

namespace {

// A document whose pages differ visibly: page n carries its number and a frame lower down the
// further it is.
Document makeDocument(const QString& title, int pages, int copies = 1)
{
    // Each page gets its own number text and a frame whose top is 30 units times the page number,
    // so page 1 puts it at 30 and page 3 at 90. Any two pages therefore paint differently, and a
    // pixel comparison shows when the wrong page is on screen.
    Document d;
    d.title = title;
    d.copies = copies;
    for (int n = 1; n <= pages; ++n) {
        report::Page page;
        report::PlacedText text;
        text.rect = QRectF(10, 10, 80, 6);
        text.text = QStringLiteral("Strona nr %1").arg(n);
        page.texts.push_back(text);
        page.frames.push_back({QRectF(20, 30.0 * n, 100, 20), 1.0});
        d.pages.push_back(page);
    }
    return d;
}

// Builds the reference image that a grab of the preview canvas is compared against: the page
// painted onto a white RGB32 image of the same size. The paper is always portrait A4, which
// matches the documents `makeDocument` builds.
QImage rendered(const report::Page& page, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    report::paintPage(painter, page, report::a4SizeMm(report::Orientation::Portrait));
    return image;
}

// Converts the grab to RGB32 so that `QImage` equality meets the same pixel format that `rendered`
// produces.
QImage shown(TFoPokaz& window)
{
    return window.view->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Reads the status bar's current temporary message. Tests clear it before triggering a button, so
// a text left over from an earlier step cannot pass the check.
QString status(TFoPokaz& window) { return window.statusBar()->currentMessage(); }

// The two static hooks are copied when the fixture is built and put back in `TearDown`, so a test
// that replaces them cannot affect later tests. Because `request` reuses whatever window
// `current()` returns, a window left open is closed, and the test waits until `current()` is null
// before the next test starts.
class Preview : public ::testing::Test {
protected:
    void TearDown() override
    {
        TFoPokaz::choosePrinter = savedPrinter;
        TFoPokaz::choosePdfPath = savedPdfPath;
        if (TFoPokaz* window = TFoPokaz::current()) {
            window->close();
            waitUntil([] { return TFoPokaz::current() == nullptr; });
        }
    }

    decltype(TFoPokaz::choosePrinter) savedPrinter = TFoPokaz::choosePrinter;
    decltype(TFoPokaz::choosePdfPath) savedPdfPath = TFoPokaz::choosePdfPath;
};

} // namespace

TEST_F(Preview, OnePageReportOpensMaximizedWithoutCloseBoxAndEveryPageButtonShowsPageOneOfOne)
{
    // A document handed over whole counts as finished, so the caption ends in ZAKOŃCZONO, the same
    // word `pageAvailable` gives for `EngineState::Finished`. With no close box, the window is
    // closed through `actExit` or the keys instead.
    TFoPokaz* window = TFoPokaz::request(makeDocument(QStringLiteral("Księga przychodów"), 1));

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Księga przychodów - Stron:1 ZAKOŃCZONO"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window->actPageWidth->isChecked());
    EXPECT_FALSE(window->actWholePage->isChecked());
    EXPECT_EQ(window->actPrint->text(), QStringLiteral("Drukuj..."));
    EXPECT_EQ(window->actPrint->toolTip(), QStringLiteral("Drukowanie wg ustawionych parametrów"));
    EXPECT_EQ(window->actExit->text(), QStringLiteral("&Wyjście"));
    EXPECT_EQ(window->actExit->toolTip(), QStringLiteral("Zamknięcie okna"));
    EXPECT_EQ(window->actNext->toolTip(), QStringLiteral("Następna strona"));
    EXPECT_FALSE(window->actNext->icon().isNull());

    // On a one-page report every navigation button stays on page 1. The message is cleared before
    // each trigger, which proves that each button writes the status text itself.
    for (QAction* button : {window->actFirst, window->actPrior, window->actNext, window->actLast}) {
        window->statusBar()->clearMessage();
        button->trigger();
        EXPECT_EQ(status(*window), QStringLiteral("Strona 1 / 1")) << button->toolTip().toStdString();
    }
}

TEST_F(Preview, CaptionFollowsTheEngineStateOfEachPage)
{
    TFoPokaz* window = TFoPokaz::request(makeDocument(QStringLiteral("Rejestr"), 3));
    // Each call to `pageAvailable(page, state)` rewrites the caption as "title - Stron:page STATE"
    // and moves `lastPage` to that page: Ready gives GOTÓW, Busy gives ZAJĘTY and Finished gives
    // ZAKOŃCZONO.
    const struct {
        int page;
        EngineState state;
        const char* caption;
    } cases[] = {
        {1, EngineState::Ready, "Rejestr - Stron:1 GOTÓW"},
        {2, EngineState::Busy, "Rejestr - Stron:2 ZAJĘTY"},
        {3, EngineState::Finished, "Rejestr - Stron:3 ZAKOŃCZONO"},
    };
    for (const auto& c : cases) {
        window->pageAvailable(c.page, c.state);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(window->lastPage(), c.page);
    }
}

TEST_F(Preview, StatusBarClickShowsThePageAndLastPageAvailableSoFar)
{
    TFoPokaz* window = TFoPokaz::request(makeDocument(QStringLiteral("R"), 3));
    window->pageAvailable(2, EngineState::Busy);
    // Only two of the three pages are available, so "last" stops at page 2 and the status reads "2
    // / 2".
    window->actLast->trigger();
    EXPECT_EQ(status(*window), QStringLiteral("Strona 2 / 2")); // the third page is not there yet

    window->statusBar()->clearMessage();
    // Page 3 arrives, but the current page stays 2. Only the click below rewrites the status, and
    // it then shows the new last page as "2 / 3".
    window->pageAvailable(3, EngineState::Finished);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // `sendEvent` delivers the press synchronously, at (5, 5) in the status bar's own coordinates,
    // so the status can be read straight afterwards.
    QApplication::sendEvent(window->statusBar(), &press);
    EXPECT_EQ(status(*window), QStringLiteral("Strona 2 / 3"));
}

TEST_F(Preview, PageButtonsMoveAndStopAtTheEndsShowingThatPage)
{
    const Document document = makeDocument(QStringLiteral("R"), 3);
    TFoPokaz* window = TFoPokaz::request(document);
    // Waits until layout has given the canvas a real width; a grab taken earlier would be too
    // small to compare meaningfully.
    ASSERT_TRUE(waitUntil([&] { return window->view->canvas()->width() > 100; }));

    const struct {
        QAction* button;
        int page;
    } steps[] = {
        {window->actPrior, 1}, {window->actNext, 2}, {window->actNext, 3}, {window->actNext, 3},
        {window->actPrior, 2}, {window->actFirst, 1}, {window->actLast, 3},
    };
    for (const auto& step : steps) {
        step.button->trigger();
        SCOPED_TRACE(step.button->toolTip().toStdString());
        EXPECT_EQ(window->currentPage(), step.page);
        EXPECT_EQ(status(*window), QStringLiteral("Strona %1 / 3").arg(step.page));
        const QImage image = shown(*window);
        // Page numbers start at 1, while the `pages` vector starts at index 0.
        EXPECT_EQ(image, rendered(document.pages[static_cast<size_t>(step.page - 1)], image.size()));
    }
}

TEST_F(Preview, ZoomButtonsChangeThePaintedSize)
{
    TFoPokaz* window = TFoPokaz::request(makeDocument(QStringLiteral("R"), 1));
    window->resize(1000, 700);
    // Leaving the maximized state gives the viewport a known size of about 1000 by 700, which the
    // fit checks below rely on.
    window->showNormal();
    QApplication::processEvents();
    auto* canvas = window->view->canvas();

    window->actZoom100->trigger();
    // At 100% an A4 page is 210 mm wide at the view's logical DPI. At 96 dpi that is 210 / 25.4 *
    // 96 = 793.7, so 794 px, and the height is 794 * 297 / 210 = 1122.9, so 1123 px.
    const int at100 = static_cast<int>(std::lround(210 / 25.4 * window->view->logicalDpiX()));
    EXPECT_EQ(canvas->width(), at100);
    EXPECT_EQ(canvas->height(), static_cast<int>(std::lround(at100 * 297.0 / 210.0)));
    EXPECT_EQ(status(*window), QStringLiteral("Strona 1 / 1"));

    window->actWholePage->trigger();
    EXPECT_TRUE(window->actWholePage->isChecked());
    EXPECT_FALSE(window->actPageWidth->isChecked());
    // Whole page fits the height: the canvas is no taller than the viewport and within 40 px of
    // it.
    EXPECT_LE(canvas->height(), window->view->viewport()->height());
    EXPECT_GT(canvas->height(), window->view->viewport()->height() - 40);
    const int wholeWidth = canvas->width();

    // Fitting the width in a viewport that is wider than tall gives a wider canvas than whole page
    // does. Whole page makes the width only about the viewport height * 210 / 297.
    window->actPageWidth->trigger();
    EXPECT_LE(canvas->width(), window->view->viewport()->width());
    EXPECT_GT(canvas->width(), window->view->viewport()->width() - 40);
    EXPECT_GT(canvas->width(), wholeWidth);

    // Fitting the width follows the window.
    const int before = canvas->width();
    window->resize(700, 700);
    // The resize reaches the view through events, so the test waits for the canvas to change
    // instead of reading its width straight away.
    ASSERT_TRUE(waitUntil([&] { return canvas->width() != before; }));
    EXPECT_LE(canvas->width(), window->view->viewport()->width());
    EXPECT_GT(canvas->width(), window->view->viewport()->width() - 40);

    // The painted paper shows the page at that size.
    const QImage image = shown(*window);
    EXPECT_EQ(image, rendered(window->document().pages[0], image.size()));
}

TEST_F(Preview, ASecondRequestShowsTheNewReportInTheSameWindow)
{
    TFoPokaz* first = TFoPokaz::request(makeDocument(QStringLiteral("Pierwszy"), 3));
    // The first window is moved to page 3, so the second request has to reset the page to 1 on its
    // own.
    first->actLast->trigger();

    TFoPokaz* second = TFoPokaz::request(makeDocument(QStringLiteral("Drugi"), 2));
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Drugi - Stron:2 ZAKOŃCZONO"));
    EXPECT_EQ(second->document().title, QStringLiteral("Drugi"));
    EXPECT_EQ(second->currentPage(), 1);
    second->actNext->trigger();
    second->actNext->trigger();
    EXPECT_EQ(status(*second), QStringLiteral("Strona 2 / 2"));

    // Counts every top-level preview widget, to prove that the second request built no second
    // window.
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += qobject_cast<TFoPokaz*>(w) != nullptr;
    EXPECT_EQ(windows, 1);

    second->actExit->trigger();
    // Once the window has closed, `current()` is null, and the next request has to build a fresh
    // window.
    ASSERT_TRUE(waitUntil([] { return TFoPokaz::current() == nullptr; }));
    TFoPokaz* third = TFoPokaz::request(makeDocument(QStringLiteral("Trzeci"), 1));
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(third->windowTitle(), QStringLiteral("Trzeci - Stron:1 ZAKOŃCZONO"));
}

// The keyboard closes the preview: Esc, and Alt+W of "&Wyjście".
TEST_F(Preview, EscAndAltWCloseThePreview)
{
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_W, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        // Each pass opens a new window because the previous pass closed its own. The test waits
        // for the window to be active so that the key reaches it.
        TFoPokaz* window = TFoPokaz::request(makeDocument(QStringLiteral("Księga przychodów"), 2));
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
        pressShortcut(window->view, key, modifiers);
        // The key sequence is added to the failure message so a failure names which of the two
        // keys did not close the window.
        EXPECT_TRUE(waitUntil([] { return TFoPokaz::current() == nullptr; })) << QKeySequence(key | modifiers).toString().toStdString();
    }
}

TEST_F(Preview, PdfButtonWritesTheReportToTheChosenFile)
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("wydruk.pdf"));
    QString suggested;
    // The hook replaces the file dialog. It is given the suggested name, which is the title with
    // '/' turned into '_' and ".pdf" added: "Rejestr VAT/sprzedaż" becomes "Rejestr
    // VAT_sprzedaż.pdf".
    TFoPokaz::choosePdfPath = [&](QWidget*, const QString& name) {
        suggested = name;
        return path;
    };
    MessageRecorder messages;
    TFoPokaz* window = TFoPokaz::request(makeDocument(QStringLiteral("Rejestr VAT/sprzedaż"), 2));
    window->actPdf->trigger();

    EXPECT_EQ(suggested, QStringLiteral("Rejestr VAT_sprzedaż.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    // "/Count 2" is the page count in the PDF page tree, so the file holds both pages. The
    // recorder shows that no message box was raised.
    EXPECT_TRUE(content.contains("/Count 2"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Preview, PdfButtonCancelledWritesNothingAndAnUnwritableFileIsReported)
{
    TestFolder folder;
    MessageRecorder messages;
    TFoPokaz* window = TFoPokaz::request(makeDocument(QStringLiteral("R"), 1));

    // An empty path counts as cancelling: no file is written and no message is shown.
    TFoPokaz::choosePdfPath = [](QWidget*, const QString&) { return QString(); };
    window->actPdf->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // The folder "brak" does not exist, so the file cannot be written. Exactly one critical
    // message is expected, and it names the path.
    const QString unwritable = folder.file(QStringLiteral("brak/wydruk.pdf"));
    TFoPokaz::choosePdfPath = [&](QWidget*, const QString&) { return unwritable; };
    window->actPdf->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, shell::ui::MessageIcon::Critical);
    EXPECT_TRUE(messages.shown[0].text.contains(unwritable));
}

TEST_F(Preview, PrintPaintsEveryPageOnTheChosenPrinterWithTheDocumentsCopies)
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("drukarka.pdf"));
    int copiesOffered = 0;
    bool fullPage = false;
    // The hook sees the printer before printing starts. It records the copy count and the
    // full-page setting, then sends the output to a PDF file so that no real printer is needed.
    TFoPokaz::choosePrinter = [&](QPrinter& printer, QWidget*) {
        copiesOffered = printer.copyCount();
        fullPage = printer.fullPage();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    TFoPokaz* window = TFoPokaz::request(makeDocument(QStringLiteral("R"), 3, 2));
    window->actPrint->trigger();

    // The document's `copies` value of 2 reaches the printer as its copy count, and the file holds
    // the three pages once each.
    EXPECT_EQ(copiesOffered, 2);
    EXPECT_TRUE(fullPage);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("/Count 3"));

    QFile::remove(path);
    // Returning false counts as cancelling the printer dialog, so nothing is painted and no file
    // appears.
    TFoPokaz::choosePrinter = [](QPrinter&, QWidget*) { return false; };
    window->actPrint->trigger();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Preview, ShowPreviewReturnsOnlyAfterTheWindowHasClosed)
{
    bool returned = false;
    bool openWhileWaiting = false;
    // Starts as true, so the check at the end fails if the inner timer never runs.
    bool secondReturnedBeforeClose = true;
    // `showPreview` waits in a nested event loop, and this timer fires inside it while the first
    // preview is still open.
    QTimer::singleShot(0, [&] {
        TFoPokaz* window = TFoPokaz::current();
        openWhileWaiting = window && window->isVisible() && !returned;
        // A second printout asks while the first waits: same window, and it waits too.
        bool secondReturned = false;
        // This captures `secondReturned`, a local of the outer lambda, by reference. That holds up
        // only because the timer fires inside the nested `showPreview` below, while the local
        // still exists.
        QTimer::singleShot(0, [&] {
            secondReturnedBeforeClose = secondReturned;
            if (TFoPokaz* w = TFoPokaz::current()) {
                EXPECT_EQ(w->windowTitle(), QStringLiteral("Drugi - Stron:1 ZAKOŃCZONO"));
                w->actExit->trigger();
            }
        });
        // This call reuses the open window for "Drugi" and also blocks. Both this call and the
        // outer one return after the inner timer presses exit.
        report::ui::showPreview(makeDocument(QStringLiteral("Drugi"), 1));
        secondReturned = true;
        EXPECT_EQ(TFoPokaz::current(), nullptr);
    });
    report::ui::showPreview(makeDocument(QStringLiteral("Pierwszy"), 2));
    returned = true;

    EXPECT_TRUE(openWhileWaiting);
    EXPECT_FALSE(secondReturnedBeforeClose);
    EXPECT_EQ(TFoPokaz::current(), nullptr);
}
