#pragma once
// A laid-out report: pages of texts, lines and frames at fixed positions, in millimetres from the
// top-left corner of the paper. Painting, the PDF file and the plain-text form all read this
// model; printout tests read it instead of pixels.

#include "report/band.h"

#include <QSizeF>
#include <QString>

#include <vector>

namespace report {

enum class Orientation { Portrait, Landscape };

// A4 in millimetres, turned for landscape.
inline QSizeF a4SizeMm(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QSizeF(210, 297) : QSizeF(297, 210);
}

// One line of a text item as placed: a multi-line text becomes several of these.
struct PlacedText {
    QRectF rect; // mm on the page
    QString text;
    Align align = Align::Left;
    TextStyle style;
};

struct PlacedLine {
    QPointF from;
    QPointF to;
    double width = 0.2;
};

struct PlacedFrame {
    QRectF rect;
    double width = 0.2;
};

struct Page {
    std::vector<PlacedText> texts;
    std::vector<PlacedLine> lines;
    std::vector<PlacedFrame> frames; // item frames and framed texts alike
};

struct Document {
    QString title;
    Orientation orientation = Orientation::Portrait;
    int copies = 1;
    std::vector<Page> pages;

    QSizeF pageSizeMm() const { return a4SizeMm(orientation); }
    int pageCount() const { return static_cast<int>(pages.size()); }
};

} // namespace report
