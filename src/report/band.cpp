/*
 * Builds a band's items and finds its texts by name. Each add appends to the band's list and gives
 * back a reference to the new item; that reference stays valid only until the next add to the same
 * list.
 */
#include "report/band.h"

#include <stdexcept>

namespace report {

double lineHeightMm(const TextStyle& style)
{
    // A point is 25.4/72 mm; a line takes its font size and a fifth more.
    return style.pointSize * 25.4 / 72.0 * 1.2;
}

TextItem& Band::addText(const QString& name, const QRectF& rect, const QString& text, Align align,
                        TextStyle style, bool framed)
{
    // The new text is visible; fit and printed keep their defaults, Wrap and true.
    texts.push_back(TextItem{name, rect, text, align, style, framed, true});
    return texts.back();
}

LineItem& Band::addLine(QPointF from, QPointF to, double width)
{
    lines.push_back(LineItem{from, to, width});
    return lines.back();
}

FrameItem& Band::addFrame(const QRectF& rect, double width)
{
    frames.push_back(FrameItem{rect, width});
    return frames.back();
}

LineItem& Band::addRule(double y, double x0, double x1, double width)
{
    return addLine(QPointF(x0, y), QPointF(x1, y), width);
}

TextItem& Band::text(const QString& name)
{
    // With duplicate names the first text added wins.
    for (TextItem& t : texts)
        if (t.name == name)
            return t;
    throw std::out_of_range("report band has no text named " + name.toStdString());
}

const TextItem& Band::text(const QString& name) const
{
    // The const form reuses the search and changes nothing.
    return const_cast<Band*>(this)->text(name);
}

} // namespace report
