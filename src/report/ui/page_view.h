#pragma once
// One page of a laid-out report painted at a zoom, inside a scroll area. The widget is exactly
// the size of the painted paper, so the scroll area scrolls over it.

#include "report/page_model.h"

#include <QScrollArea>
#include <QWidget>

namespace report::ui {

enum class ZoomMode { WholePage, Percent100, PageWidth };

class PageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PageCanvas(QWidget* parent = nullptr);
    void setPage(const Page* page, QSizeF paperSizeMm);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Page* page_ = nullptr;
    QSizeF paperMm_;
};

class PageView : public QScrollArea {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // The page to show (null for none) on paper of the given size; it must outlive its showing.
    void setPage(const Page* page, QSizeF paperSizeMm);
    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return mode_; }

    // The size of the painted paper in pixels at the current zoom and viewport.
    QSize paperSizePx() const;
    PageCanvas* canvas() const { return canvas_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    PageCanvas* canvas_;
    QSizeF paperMm_{210, 297};
    ZoomMode mode_ = ZoomMode::PageWidth;
};

} // namespace report::ui
