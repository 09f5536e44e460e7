#include "report/band_fit.h"

#include "report/text_fit.h"

#include <algorithm>
#include <limits>
#include <span>

namespace report {

namespace {

constexpr double Tolerance = 0.05; // mm

// A visible text of the band: its cell, the text as fitted, how far it moves down and how much
// taller it gets.
struct Grown {
    const TextItem* item = nullptr;
    FittedText fitted;
    double shift = 0;
    double extra = 0;
};

// How far a point at height `y` moves down when it lies across [x0, x1]: as far as the lowest
// foot of the texts above it that share some of that width.
double displacement(std::span<const Grown> texts, double y, double x0, double x1)
{
    double d = 0;
    for (const Grown& g : texts) {
        const QRectF& r = g.item->rect;
        if (r.bottom() <= y + Tolerance && r.left() < x1 - Tolerance && r.right() > x0 + Tolerance)
            d = std::max(d, g.shift + g.extra);
    }
    return d;
}

QPointF moved(std::span<const Grown> texts, QPointF p, double x0, double x1)
{
    return QPointF(p.x(), p.y() + displacement(texts, p.y(), x0, x1));
}

} // namespace

FittedBand fitBand(const Band& band)
{
    std::vector<Grown> texts;
    for (const TextItem& t : band.texts) {
        if (!t.visible)
            continue;
        Grown g;
        g.item = &t;
        g.fitted = fitText(t.text, t.rect.width(), t.style, t.fit);
        const qsizetype ownLines = t.text.count(QLatin1Char('\n')) + 1;
        if (g.fitted.lines.size() > ownLines)
            g.extra = std::max(0.0, g.fitted.lines.size() * lineHeightMm(g.fitted.style) - t.rect.height());
        texts.push_back(std::move(g));
    }
    // Top to bottom, so that a text's shift is known before the texts under it ask for it.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Grown& a, const Grown& b) { return a.item->rect.top() < b.item->rect.top(); });
    for (Grown& g : texts) {
        const QRectF& r = g.item->rect;
        // Only the texts before this one can lie above it.
        const std::span<const Grown> above(texts.data(), static_cast<size_t>(&g - texts.data()));
        g.shift = displacement(above, r.top(), r.left(), r.right());
    }

    FittedBand out;
    constexpr double Everywhere = std::numeric_limits<double>::max();
    out.height = band.height + displacement(texts, band.height, -Everywhere, Everywhere);
    for (const FrameItem& f : band.frames) {
        const double top = f.rect.top() + displacement(texts, f.rect.top(), f.rect.left(), f.rect.right());
        const double bottom = f.rect.bottom() + displacement(texts, f.rect.bottom(), f.rect.left(), f.rect.right());
        out.frames.push_back(PlacedFrame{QRectF(f.rect.left(), top, f.rect.width(), bottom - top), f.width});
    }
    for (const LineItem& l : band.lines) {
        const double x0 = std::min(l.from.x(), l.to.x());
        const double x1 = std::max(l.from.x(), l.to.x());
        out.lines.push_back(PlacedLine{moved(texts, l.from, x0, x1), moved(texts, l.to, x0, x1), l.width});
    }
    for (const Grown& g : texts) {
        const TextItem& t = *g.item;
        if (!t.printed)
            continue;
        const QRectF cell = t.rect.translated(0, g.shift).adjusted(0, 0, 0, g.extra);
        if (t.framed)
            out.frames.push_back(PlacedFrame{cell, 0.2});
        const QStringList& lines = g.fitted.lines;
        const double lineHeight = lineHeightMm(g.fitted.style);
        // A line in a cell of one line's height is centred in it; a cell with room for more lines
        // is filled from the top.
        if (lines.size() == 1 && cell.height() < 2 * lineHeight) {
            if (!lines.front().isEmpty())
                out.texts.push_back(PlacedText{cell, lines.front(), t.align, g.fitted.style});
            continue;
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty())
                continue;
            out.texts.push_back(PlacedText{QRectF(cell.left(), cell.top() + i * lineHeight, cell.width(), lineHeight),
                                           lines[i], t.align, g.fitted.style});
        }
    }
    return out;
}

} // namespace report
