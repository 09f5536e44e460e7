// Painting laid-out pages: onto an image, where the millimetres must land on the right pixels,
// and into a PDF file read back with the system's PDF tools.

#include "sample_report.h"
#include "support/gui_application.h"
#include "support/test_folder.h"

#include "report/painting.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Runs a tool and returns its standard output. If the tool cannot start, takes over 30 s or exits
// non-zero, the result is a marker naming the tool with its error output, so the checks that
// follow fail and print why.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A pixel counts as ink when its gray level is below 128, the middle of the 0..255 range.
bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

} // namespace

TEST(ReportPainting, MillimetresLandOnTheDevicesPixels)
{
    ensureGuiApplication();
    // Four pixels a millimetre on A4 portrait.
    QImage image(840, 1188, QImage::Format_RGB32);
    image.fill(Qt::white);
    Page page;
    // At four pixels a millimetre the frame spans x 40..240 and y 80..200 px, so x 40 and x 240
    // fall on its sides, y 80 on its top and (140, 140) inside. The rule runs from (400, 400) to
    // (800, 400) px, which leaves x 380 short of its start.
    page.frames.push_back(PlacedFrame{QRectF(10, 20, 50, 30), 0.5});
    page.lines.push_back(PlacedLine{QPointF(100, 100), QPointF(200, 100), 0.5});
    {
        // The block ends the painter before any pixel is read, so every stroke is in the image by
        // then.
        QPainter painter(&image);
        paintPage(painter, page, a4SizeMm(Orientation::Portrait));
    }
    EXPECT_TRUE(isDark(image, 40, 140));   // frame's left edge, x 10 mm
    EXPECT_TRUE(isDark(image, 240, 140));  // right edge, x 60 mm
    EXPECT_TRUE(isDark(image, 140, 80));   // top edge, y 20 mm
    EXPECT_FALSE(isDark(image, 140, 140)); // inside
    EXPECT_TRUE(isDark(image, 600, 400));  // the rule at y 100 mm
    EXPECT_FALSE(isDark(image, 600, 410));
    EXPECT_FALSE(isDark(image, 380, 400)); // left of the rule's start
}

TEST(ReportPainting, PdfHoldsPolishTextOnEveryPageInTheRightOrientation)
{
    ensureGuiApplication();
    TestFolder folder;
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        SampleReport sample(zlotyAmounts(6), orientation);
        sample.r.pageHeader.text(QStringLiteral("title")).text = QStringLiteral("Zażółć gęślą jaźń");
        const Document doc = sample.r.layout();
        const QString path = folder.file(orientation == Orientation::Portrait ? QStringLiteral("p.pdf")
                                                                              : QStringLiteral("l.pdf"));
        ASSERT_TRUE(writePdf(doc, path));

        // The newline after the count stops a wrong count such as 30 from matching an expected 3.
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(doc.pageCount()))))
            << info.toStdString();
        // A4 is 210 × 297 mm, that is 595.3 × 841.9 pt at 72 pt an inch, so the patterns accept
        // 841 or 842 with optional decimals and swap the two sides for landscape.
        const QString size = orientation == Orientation::Portrait ? QStringLiteral("595(\\.\\d+)? x 84[12](\\.\\d+)? pts")
                                                                  : QStringLiteral("84[12](\\.\\d+)? x 595(\\.\\d+)? pts");
        EXPECT_TRUE(info.contains(QRegularExpression(size))) << info.toStdString();

        const QString fonts = run(QStringLiteral("pdffonts"), {path});
        // The trailing blank ties the match to the regular face's name, so a listed
        // DejaVuSans-Bold alone cannot satisfy this check.
        EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans "))) << fonts.toStdString();
        EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans-Bold "))) << fonts.toStdString();

        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // pdftotext ends each page with a form feed; skipping empty parts drops the empty piece
        // after the last one, so the count equals the pages printed.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(pages.size(), doc.pageCount()) << text.toStdString();
        for (int n = 0; n < pages.size(); ++n) {
            EXPECT_TRUE(pages[n].contains(QStringLiteral("Zażółć gęślą jaźń"))) << pages[n].toStdString();
            EXPECT_TRUE(pages[n].contains(QStringLiteral("str. %1").arg(n + 1))) << pages[n].toStdString();
            EXPECT_TRUE(pages[n].contains(QStringLiteral("Przeniesienie z folio:"))) << pages[n].toStdString();
        }
    }
}

TEST(ReportPainting, PdfToAFolderThatDoesNotExistFails)
{
    ensureGuiApplication();
    TestFolder folder;
    Document doc;
    doc.pages.emplace_back();
    // A one-page document whose target subfolder was never created: writePdf must report the
    // failure by returning false.
    EXPECT_FALSE(writePdf(doc, folder.file(QStringLiteral("missing/out.pdf"))));
}
