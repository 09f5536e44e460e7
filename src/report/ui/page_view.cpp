/*
 * Shows one page at a zoom. PageView is a scroll area around a PageCanvas, and relayout sizes the
 * canvas to the paper's pixel size for the current zoom mode and viewport. It runs on a page
 * change, a zoom change and every resize. The canvas paints the page with paintPage over its whole
 * rectangle and holds only a pointer to the page.
 */
#include "report/ui/page_view.h"

#include "report/painting.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace report::ui {

namespace {
// Room left around the paper so that its edges stay visible.
constexpr int Gap = 8;
} // namespace

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted in paintEvent, starting with a white fill, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageCanvas::setPage(const Page* page, QSizeF paperSizeMm)
{
    page_ = page;
    paperMm_ = paperSizeMm;
    update();
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (page_)
        paintPage(painter, *page_, paperMm_);
}

PageView::PageView(QWidget* parent) : QScrollArea(parent), canvas_(new PageCanvas)
{
    setWidget(canvas_);
    // The scroll area keeps the canvas at the size relayout gives it instead of stretching it to
    // the viewport.
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    relayout();
}

void PageView::setPage(const Page* page, QSizeF paperSizeMm)
{
    paperMm_ = paperSizeMm;
    canvas_->setPage(page, paperSizeMm);
    relayout();
}

void PageView::setZoomMode(ZoomMode mode)
{
    mode_ = mode;
    relayout();
}

QSize PageView::paperSizePx() const
{
    // Portrait A4 gives 297 / 210 ≈ 1.414, and the height is always width × aspect.
    const double aspect = paperMm_.height() / paperMm_.width();
    double width = 0;
    switch (mode_) {
    case ZoomMode::Percent100:
        // Millimetres to inches, then logical pixels: 210 mm at 96 dpi is 210 / 25.4 × 96 ≈ 793.7,
        // rounded to 794 px wide and 1123 px high.
        width = paperMm_.width() / 25.4 * logicalDpiX();
        break;
    case ZoomMode::PageWidth:
        width = viewport()->width() - 2 * Gap;
        break;
    case ZoomMode::WholePage: {
        // This is the viewport's size without scroll bars, which suits WholePage because it turns
        // them off. With room 800 × 600 and portrait A4, the width is min(800, 600 / 1.414 ≈ 424)
        // = 424.
        const QSize room = maximumViewportSize() - QSize(2 * Gap, 2 * Gap);
        width = std::min<double>(room.width(), room.height() / aspect);
        break;
    }
    }
    // At least 16 px wide, so a tiny or collapsed viewport never gives a zero or negative size.
    width = std::max(width, 16.0);
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(width * aspect))};
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

void PageView::relayout()
{
    // The vertical scroll bar is kept for every zoom but the whole page, so that fitting the
    // width does not change the width it fits.
    setVerticalScrollBarPolicy(mode_ == ZoomMode::WholePage ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(mode_ == ZoomMode::Percent100 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const QSize size = paperSizePx();
    if (canvas_->size() != size)
        canvas_->resize(size);
}

} // namespace report::ui
