/*
 * Paints the page model with QPainter. paintPage scales the paper's width in hundredths of a
 * millimetre to the device's width, then draws frames, lines and texts in that order.
 * paintDocument runs it for each page on a paged device, and writePdf sets up a 600 dpi A4 PDF
 * writer with no margins for it. The font family is looked up once and reused.
 */
#include "report/painting.h"

#include <QFont>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <cmath>

namespace report {

namespace {

// Painting works in hundredths of a millimetre, so that font sizes given in whole pixels of
// that unit stay exact.
constexpr double UnitsPerMm = 100.0;
// Keeps a text off the left and right edges of its cell, and so off its frame.
constexpr double TextPaddingMm = 0.5;

QRectF toUnits(const QRectF& mm)
{
    return QRectF(mm.x() * UnitsPerMm, mm.y() * UnitsPerMm, mm.width() * UnitsPerMm,
                  mm.height() * UnitsPerMm);
}

QPointF toUnits(QPointF mm) { return mm * UnitsPerMm; }

QPen penOf(double widthMm)
{
    QPen pen(Qt::black);
    // A 0.2 mm pen is 20 units wide.
    pen.setWidthF(widthMm * UnitsPerMm);
    // With flat caps a line ends exactly at its points, and mitred joins close a frame's corners
    // squarely.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    }
    // Reached only for a value outside the enum.
    return Qt::AlignLeft;
}

QPageLayout::Orientation pageOrientationOf(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

} // namespace

QString reportFontFamily()
{
    // The lambda runs once, on the first call; every later call returns the same name.
    static const QString family = [] {
        const QString wanted = QStringLiteral("DejaVu Sans");
        // A font file that cannot be loaded is passed over, and the family name is returned either
        // way.
        if (!QFontDatabase::families().contains(wanted)) {
            for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        return wanted;
    }();
    return family;
}

void paintPage(QPainter& painter, const Page& page, QSizeF paperSizeMm)
{
    const QPaintDevice* device = painter.device();
    // For portrait A4 the paper is 21000 units wide; on a device 2480 pixels wide the scale is
    // about 0.118.
    const double scale = device->width() / (paperSizeMm.width() * UnitsPerMm);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale, scale);
    painter.setBrush(Qt::NoBrush);

    for (const PlacedFrame& f : page.frames) {
        painter.setPen(penOf(f.width));
        painter.drawRect(toUnits(f.rect));
    }
    for (const PlacedLine& l : page.lines) {
        painter.setPen(penOf(l.width));
        painter.drawLine(toUnits(l.from), toUnits(l.to));
    }

    painter.setPen(QPen(Qt::black));
    QFont font(reportFontFamily());
    font.setStyleStrategy(QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    for (const PlacedText& t : page.texts) {
        // For 8 pt: 8 × 25.4 / 72 × 100 ≈ 282.2, rounded to 282 units.
        font.setPixelSize(static_cast<int>(std::lround(t.style.pointSize * 25.4 / 72.0 * UnitsPerMm)));
        font.setBold(t.style.bold);
        painter.setFont(font);
        // Padding is taken only at the sides; vertical placement comes from AlignVCenter.
        const QRectF inner = toUnits(t.rect.adjusted(TextPaddingMm, 0, -TextPaddingMm, 0));
        // Each PlacedText is already one line, so TextSingleLine stops line breaks from splitting
        // it, and TextDontClip lets a text that is too long run past its cell instead of being
        // cut.
        painter.drawText(inner, static_cast<int>(alignmentOf(t.align) | Qt::AlignVCenter | Qt::TextDontClip
                                                 | Qt::TextSingleLine),
                         t.text);
    }
    painter.restore();
}

bool paintDocument(QPagedPaintDevice& device, const Document& document)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (size_t i = 0; i < document.pages.size(); ++i) {
        // The device begins on a page, so a new one is started only before the second page and
        // each page after it.
        if (i > 0)
            device.newPage();
        paintPage(painter, document.pages[i], document.pageSizeMm());
    }
    // False when the painter cannot finish on the device.
    return painter.end();
}

bool writePdf(const Document& document, const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Kalvox-Księga"));
    writer.setResolution(600);
    // With zero margins the device's origin is the paper's corner, matching the model's
    // millimetres from the top-left of the paper.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), pageOrientationOf(document.orientation),
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    return paintDocument(writer, document);
}

} // namespace report
