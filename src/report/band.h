#pragma once
// A band of a report: a strip holding positioned texts, rules and frames. Positions are in
// millimetres from the band's top-left corner. A band is as high as it is made unless a text
// needs more room: a text wider than its cell is set smaller and then broken into lines
// (text_fit.h), and the lines it adds push down what lies under it and the band's foot.
//
// A detail's texts are best set in its `fill` event, which runs before the page break is decided
// on the height the texts need; the before-print event runs after it, on the page the band prints
// on, so that a printout's running sums land on the right page.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace report {

enum class Align { Left, Center, Right };

struct TextStyle {
    double pointSize = 8;
    bool bold = false;
};

// How a text too wide for its cell is fitted: a text is set smaller down to a legible minimum
// and then broken into lines; an amount is only set smaller, as far as its frame needs.
enum class Fit { Wrap, Shrink };

// A text in a rectangle. A text with line breaks is printed as several lines, one under the
// other, each lineHeightMm(style) high (a multi-line column header). `framed` draws the
// rectangle around it.
struct TextItem {
    QString name;
    QRectF rect;
    QString text;
    Align align = Align::Left;
    TextStyle style;
    bool framed = false;
    bool visible = true;
    Fit fit = Fit::Wrap;
    // false: the text takes its room and can grow its band, but prints nothing (it keeps the
    // rows of two printouts that belong together, such as the ledger's left and right pages,
    // the same height).
    bool printed = true;
};

// The height of one printed line of text in that style, in millimetres.
double lineHeightMm(const TextStyle& style);

struct LineItem {
    QPointF from;
    QPointF to;
    double width = 0.2; // mm
};

struct FrameItem {
    QRectF rect;
    double width = 0.2; // mm
};

struct PrintState;
class Band;
using BeforePrint = std::function<void(Band&, const PrintState&)>;

class Band {
public:
    Band() = default;
    explicit Band(double heightMm) : height(heightMm) {}

    double height = 0; // mm; a band of height 0 with no items is not printed
    bool visible = true; // set to false in the before-print event to leave the band out once
    // Sets the texts of a detail or summary from the current record before the page break is
    // decided; it changes nothing but the band, as it may run for a page it does not print on.
    BeforePrint fill;
    BeforePrint beforePrint;

    std::vector<TextItem> texts;
    std::vector<LineItem> lines;
    std::vector<FrameItem> frames;

    // Adds a text and gives it back for further settings. The name lets an event find it.
    TextItem& addText(const QString& name, const QRectF& rect, const QString& text = QString(),
                      Align align = Align::Left, TextStyle style = {}, bool framed = false);
    LineItem& addLine(QPointF from, QPointF to, double width = 0.2);
    FrameItem& addFrame(const QRectF& rect, double width = 0.2);
    // A horizontal rule across the band at `y`, from x0 to x1.
    LineItem& addRule(double y, double x0, double x1, double width = 0.2);

    // The text of that name; throws std::out_of_range when there is none.
    TextItem& text(const QString& name);
    const TextItem& text(const QString& name) const;

    bool isEmpty() const { return height <= 0 && texts.empty() && lines.empty() && frames.empty(); }
};

// What a before-print event sees of the layout in progress.
struct PrintState {
    int pageNumber = 0;    // 1-based page being filled
    int recordNumber = 0;  // records printed as details so far, this one included (detail band)
    bool lastPage = false; // set for the summary and for the page footer of the last page
};

} // namespace report
