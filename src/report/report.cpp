/*
 * Lays a report out into pages. Layout walks the data source and fills and prints the detail band
 * for each record the filter accepts. It breaks the page when the filled band would pass the page
 * footer's top, then prints the summary and the last footer. Each page opens with the page header,
 * the title band on page 1 only and the column header. With a sink, each page is handed over when
 * it ends, and the returned document has no pages.
 */
#include "report/report.h"

#include "report/band_fit.h"
#include "store/cursor.h"

namespace report {

DataSource cursorSource(store::Cursor& cursor, std::function<bool(const store::Record&)> accept)
{
    DataSource source;
    // The first call moves to the first record and later calls advance; each call tells whether a
    // record is there. The cursor is held by reference, so it must outlive the source.
    source.next = [&cursor, started = false]() mutable {
        if (!started) {
            started = true;
            cursor.first();
            return !cursor.eof();
        }
        cursor.next();
        return !cursor.eof();
    };
    // Without accept, filter stays empty and every record is taken.
    if (accept)
        source.filter = [&cursor, accept = std::move(accept)] { return accept(cursor.record()); };
    return source;
}

namespace {

// Lets a band that ends exactly on the footer's top still fit despite rounding.
constexpr double FitTolerance = 1e-6;

// Band coordinates are moved by the left margin and the current y.
void placeBand(const FittedBand& band, double left, double top, Page& page)
{
    const QPointF origin(left, top);
    for (const PlacedFrame& f : band.frames)
        page.frames.push_back(PlacedFrame{f.rect.translated(origin), f.width});
    for (const PlacedLine& l : band.lines)
        page.lines.push_back(PlacedLine{l.from + origin, l.to + origin, l.width});
    for (const PlacedText& t : band.texts)
        page.texts.push_back(PlacedText{t.rect.translated(origin), t.text, t.align, t.style});
}

// One run of layout(): the pages so far and where the next band goes.
class Layout {
public:
    Layout(Report& report, const PageReady& pageReady, const PageSink* sink)
        : report_(report), pageReady_(pageReady), sink_(sink)
    {
        doc_.title = report.title;
        doc_.orientation = report.orientation;
        doc_.copies = report.copies;
        const double paperHeight = report.paperSizeMm().height();
        // For portrait A4 with a 10 mm bottom margin and an 8 mm footer: 297 − 10 − 8 = 279 mm.
        footerTop_ = paperHeight - report.margins.bottom - report.pageFooter.height;
    }

    Document run()
    {
        startPage();
        if (report_.dataSource) {
            DataSource& source = *report_.dataSource;
            // A source without next gives no details.
            while (source.next && source.next()) {
                if (source.filter && !source.filter())
                    continue;
                printDetail();
            }
        } else {
            // Without a data source the detail prints once.
            printDetail();
        }
        if (!report_.summary.isEmpty()) {
            // The summary is filled with lastPage set, and may still break the page before it
            // prints.
            PrintState last = state_;
            last.lastPage = true;
            makeRoomFor(report_.summary, last);
            state_.lastPage = true;
            print(report_.summary);
        }
        state_.lastPage = true;
        endPage(EngineState::Finished);
        // The last page has already gone to the sink, so the returned document keeps only its
        // title, orientation and copies.
        if (sink_)
            doc_.pages.clear();
        return std::move(doc_);
    }

private:
    bool fits(double height) const { return y_ + height <= footerTop_ + FitTolerance; }

    void print(Band& band)
    {
        if (band.isEmpty())
            return;
        // visible is reset before every print, so an event that hides the band leaves it out only
        // this once.
        band.visible = true;
        if (band.beforePrint)
            band.beforePrint(band, state_);
        if (!band.visible)
            return;
        // Fitted again because beforePrint may have changed texts since makeRoomFor measured them.
        const FittedBand fitted = fitBand(band);
        placeBand(fitted, report_.margins.left, y_, doc_.pages.back());
        y_ += fitted.height;
    }

    // Fills a detail or the summary and breaks the page when it does not fit in the height its
    // texts need. One that does not fit even on an empty page is printed anyway, running into
    // the footer, rather than breaking pages for ever.
    void makeRoomFor(Band& band, const PrintState& state)
    {
        if (band.fill)
            band.fill(band, state);
        // On a page with no details yet (detailsOnPage_ 0) nothing breaks, even when the band is
        // too tall.
        if (!fits(fitBand(band).height) && detailsOnPage_ > 0)
            breakPage();
    }

    void printDetail()
    {
        // fill sees the record number with this record counted, before state_ itself advances.
        PrintState next = state_;
        ++next.recordNumber;
        makeRoomFor(report_.detail, next);
        ++state_.recordNumber;
        ++detailsOnPage_;
        print(report_.detail);
    }

    void startPage()
    {
        if (sink_)
            doc_.pages.clear(); // the page before went to the sink
        doc_.pages.emplace_back();
        ++state_.pageNumber;
        detailsOnPage_ = 0;
        y_ = report_.margins.top;
        print(report_.pageHeader);
        if (state_.pageNumber == 1)
            print(report_.titleBand);
        print(report_.columnHeader);
    }

    void endPage(EngineState state)
    {
        // The footer always sits at footerTop_, however far the details reached.
        y_ = footerTop_;
        print(report_.pageFooter);
        if (sink_)
            (*sink_)(doc_.pages.back(), state_.pageNumber);
        // pageReady hears Busy for each page break and Finished for the last page.
        if (pageReady_)
            pageReady_(state_.pageNumber, state);
    }

    void breakPage()
    {
        endPage(EngineState::Busy);
        startPage();
    }

    Report& report_;
    const PageReady& pageReady_;
    const PageSink* sink_;
    Document doc_;
    PrintState state_;
    double y_ = 0;
    double footerTop_ = 0;
    int detailsOnPage_ = 0;
};

} // namespace

Document Report::layout(const PageReady& pageReady)
{
    return Layout(*this, pageReady, nullptr).run();
}

Document Report::layoutPages(const PageSink& sink, const PageReady& pageReady)
{
    return Layout(*this, pageReady, &sink).run();
}

} // namespace report
