#pragma once
// A banded report: a title, A4 paper portrait or landscape, a number of copies, an optional data
// source and five bands. layout() runs the bands' before-print events and places the bands on
// pages, giving a Document (page_model.h).
//
// Order of events, which printouts rely on for their running sums:
//   for each page:   page header, (on the first page only) title, column header;
//   for each record that passes the filter: detail (its `fill` sets its texts, the page break
//                    is decided on the height they need, and only then does the detail's event
//                    run, so the event always belongs to the page it prints on);
//   at a page break: the page footer's event of the full page, then the next page's header
//                    and column header events, then the detail's;
//   at the end:      summary (filled, then on a new page when it does not fit), then the last
//                    page footer.
// Every band is as high as its texts need (band.h).
// Without a data source the detail is printed once. With a data source and no record passing
// the filter there is no detail, yet still one page with header, column header, summary and
// footer.

#include "report/band.h"
#include "report/page_model.h"

#include <functional>
#include <optional>

namespace store {
class Cursor;
class Record;
} // namespace store

namespace report {

// The records of a report, in order. `next` moves to the following record (the first call to
// the first) and says whether there is one; the printout reads the current record itself in its
// events. `filter`, when set, decides per record whether it gets a detail band.
struct DataSource {
    std::function<bool()> next;
    std::function<bool()> filter;
};

// A data source over a cursor in the order and range it already has; `accept`, when given,
// decides per record.
DataSource cursorSource(store::Cursor& cursor, std::function<bool(const store::Record&)> accept = {});

// The engine's state, as a preview shows it.
enum class EngineState { Ready, Busy, Finished };

// Told of every page as it is completed: pages before the last come with Busy, the last with
// Finished.
using PageReady = std::function<void(int pageNumber, EngineState state)>;

// Given every page as it is completed, with its number (from 1), by a layout that keeps no pages.
using PageSink = std::function<void(const Page& page, int pageNumber)>;

struct Margins {
    double left = 10;
    double top = 10;
    double right = 10;
    double bottom = 10;
};

class Report {
public:
    QString title;
    Orientation orientation = Orientation::Portrait;
    int copies = 1;
    Margins margins;
    std::optional<DataSource> dataSource;

    Band pageHeader;
    Band titleBand; // printed once, under the first page's header
    Band columnHeader;
    Band detail;
    Band summary;
    Band pageFooter;

    QSizeF paperSizeMm() const { return a4SizeMm(orientation); }
    // The width between the side margins, for laying out bands across the page.
    double printableWidthMm() const { return paperSizeMm().width() - margins.left - margins.right; }

    // Runs the report from its first record (the data source is read once, so a layout needs a
    // fresh source) and gives the laid-out pages.
    Document layout(const PageReady& pageReady = {});
    // The same run, each page handed to `sink` when it is completed and then dropped, so that no
    // more than one page is held. The document it gives has no pages.
    Document layoutPages(const PageSink& sink, const PageReady& pageReady = {});
};

} // namespace report
