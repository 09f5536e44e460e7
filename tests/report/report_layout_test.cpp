// Laying a banded report out into pages: the order of the before-print events, sums carried
// over pages, page breaks, empty reports and paper orientation.

#include "sample_report.h"
#include "store/store_fixture.h"
#include "support/qt_printers.h"

#include "report/text_form.h"
#include "support/in_unit.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// Splits on single blanks, so the expected literals need exactly one blank between marks.
QStringList split(const char* marks) { return QString::fromLatin1(marks).split(QLatin1Char(' ')); }

// The texts of one page, in the plain-text form, without the page line.
QStringList pageLines(const Document& doc, int page)
{
    // Copying the page into a one-page document makes textForm number it 1/1, and that page line
    // is then dropped. Pages are counted from 1, and at() throws past the last page.
    Document one;
    one.pages.push_back(doc.pages.at(static_cast<size_t>(page - 1)));
    QStringList lines = textForm(one).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeFirst();
    return lines;
}

} // namespace

TEST(ReportLayout, BeforePrintEventsRunInPageOrder)
{
    // Four details fill a portrait page. The page footer's event comes after the last detail
    // of its page and before the next page's header; a summary that no longer fits opens a page
    // of its own.
    struct Case { int records; const char* events; int pages; };
    // The portrait body is 227 mm, so four 50 mm details use 200 mm and leave 27, too little for
    // the 30 mm summary. With 12 records, page 4 therefore holds only the summary. With 10
    // records, page 3 has two details (100 mm) and room for it.
    const Case cases[] = {
        {10, "H1 C1 D1 D2 D3 D4 F1 H2 C2 D5 D6 D7 D8 F2 H3 C3 D9 D10 S F3", 3},
        {3, "H1 C1 D1 D2 D3 S F1", 1},
        {12, "H1 C1 D1 D2 D3 D4 F1 H2 C2 D5 D6 D7 D8 F2 H3 C3 D9 D10 D11 D12 F3 H4 C4 S F4", 4},
        {0, "H1 C1 S F1", 1},
    };
    for (const Case& c : cases) {
        SampleReport sample(zlotyAmounts(c.records));
        const Document doc = sample.r.layout();
        EXPECT_EQ(sample.events, split(c.events)) << c.records << " records";
        EXPECT_EQ(doc.pageCount(), c.pages) << c.records << " records";
    }
}

TEST(ReportLayout, ATitleBandPrintsOnceUnderTheFirstPagesHeader)
{
    SampleReport sample(zlotyAmounts(10));
    // The 30 mm title leaves page 1 with 197 mm, enough for three details. Its event runs between
    // the first page header's event and the column header's.
    sample.r.titleBand = Band(30);
    sample.r.titleBand.addText(QStringLiteral("seller"), QRectF(0, 0, 100, 6), QStringLiteral("Sprzedawca"));
    sample.r.titleBand.beforePrint = [&](Band&, const PrintState& s) { sample.events << QStringLiteral("T%1").arg(s.pageNumber); };
    const Document doc = sample.r.layout();
    // The title takes room from the first page only: three details fit there, four on the others.
    EXPECT_EQ(sample.events, split("H1 T1 C1 D1 D2 D3 F1 H2 C2 D4 D5 D6 D7 F2 H3 C3 D8 D9 D10 S F3"));
    EXPECT_EQ(pageLines(doc, 1).mid(0, 3),
              (QStringList{"Próbne zestawienie | str. 1", "Sprzedawca", "L.p. | Kwota"}));
    EXPECT_FALSE(pageLines(doc, 2).contains(QStringLiteral("Sprzedawca")));
}

TEST(ReportLayout, FilteredRecordsGetNoDetailAndNoPlace)
{
    SampleReport sample(zlotyAmounts(10));
    // current is zero-based, so even indexes keep amounts 1, 3, 5, 7 and 9. Skipped records take
    // no room, so four details still fill page 1 and the ninth amount goes alone to page 2.
    sample.r.dataSource->filter = [&sample] { return sample.current % 2 == 0; }; // records 1, 3, 5, ...
    const Document doc = sample.r.layout();
    EXPECT_EQ(sample.events, split("H1 C1 D1 D3 D5 D7 F1 H2 C2 D9 S F2"));
    // Index 3 is page 2's first detail: it follows the page header line and the column header's
    // two lines.
    ASSERT_EQ(doc.pageCount(), 2);
    // The printout's running number counts printed details only.
    EXPECT_EQ(pageLines(doc, 2).at(3), QStringLiteral("5 | 9.0000"));
}

TEST(ReportLayout, PageSumsAreCarriedOverThreePages)
{
    // Pages hold 1..4, 5..8 and 9..10 zł: page sums 10, 26 and 19.
    SampleReport sample(zlotyAmounts(10));
    const Document doc = sample.r.layout();
    ASSERT_EQ(doc.pageCount(), 3);
    struct Expected { const char* sum; const char* carried; const char* total; };
    const Expected expected[] = {
        {"10.0000", "0.0000", "10.0000"},
        {"26.0000", "10.0000", "36.0000"},
        {"19.0000", "36.0000", "55.0000"},
    };
    // The footer is the last band on each page, so its three lines end the page's text form.
    for (int page = 1; page <= 3; ++page) {
        const QStringList lines = pageLines(doc, page);
        const Expected& e = expected[page - 1];
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines.mid(lines.size() - 3),
                  QStringList({QStringLiteral("Suma folio: | ") + QLatin1String(e.sum),
                               QStringLiteral("Przeniesienie z folio: | ") + QLatin1String(e.carried),
                               QStringLiteral("RAZEM: | ") + QLatin1String(e.total)}))
            << "page " << page;
    }
}

TEST(ReportLayout, EmptyDataSourceStillMakesOnePageWithItsBands)
{
    // An empty list makes the first next() return false, so no detail runs, yet every other band
    // prints with zero sums.
    SampleReport sample({});
    const Document doc = sample.r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(pageLines(doc, 1), QStringList({
        QStringLiteral("Próbne zestawienie | str. 1"),
        QStringLiteral("L.p. | Kwota"),
        QStringLiteral("(1) | (2)"),
        QStringLiteral("KONIEC ZESTAWIENIA"),
        QStringLiteral("Suma folio: | 0.0000"),
        QStringLiteral("Przeniesienie z folio: | 0.0000"),
        QStringLiteral("RAZEM: | 0.0000"),
    }));
}

TEST(ReportLayout, WithoutDataSourceTheDetailPrintsOnce)
{
    // With no data source, the detail prints once as record 1; bands left at their defaults add
    // nothing to the text form.
    Report r;
    r.detail = Band(10);
    r.detail.addText(QStringLiteral("x"), QRectF(0, 0, 50, 5), QStringLiteral("Deklaracja"));
    int details = 0;
    r.detail.beforePrint = [&details](Band&, const PrintState& s) {
        ++details;
        EXPECT_EQ(s.recordNumber, 1);
    };
    const Document doc = r.layout();
    EXPECT_EQ(details, 1);
    EXPECT_EQ(textForm(doc), QStringLiteral("--- page 1/1 ---\nDeklaracja\n"));
}

TEST(ReportLayout, BandsArePlacedDownThePageAndTheFooterAtItsFoot)
{
    // Landscape's 140 mm body holds two details (100 mm), so ten records need five pages, and the
    // summary fits after the last two.
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        SampleReport sample(zlotyAmounts(10), orientation);
        const Document doc = sample.r.layout();
        const double paperHeight = orientation == Orientation::Portrait ? 297 : 210;
        EXPECT_EQ(doc.pageSizeMm(), orientation == Orientation::Portrait ? QSizeF(210, 297) : QSizeF(297, 210));
        // Bodies of 227 and 140 mm between the column header and the footer: four and two
        // details of 50 mm a page.
        EXPECT_EQ(doc.pageCount(), orientation == Orientation::Portrait ? 3 : 5);
        const Page& first = doc.pages.front();
        // Finds page 1's first text with exactly this content. A missing text records a failure
        // and returns -1, so the comparison fails too.
        auto topOf = [&first](const QString& text) {
            for (const PlacedText& t : first.texts)
                if (t.text == text)
                    return t.rect.top();
            ADD_FAILURE() << text.toStdString() << " not on the page";
            return -1.0;
        };
        // The top margin puts the header at 10 mm. The column header follows the 20 mm header at
        // 30, the first detail follows the 10 mm column header at 40, and the second detail comes
        // 50 mm lower at 90.
        EXPECT_DOUBLE_EQ(topOf(QStringLiteral("str. 1")), 10);
        EXPECT_DOUBLE_EQ(topOf(QStringLiteral("L.p.")), 30);
        EXPECT_GT(topOf(QStringLiteral("(1)")), 30);
        EXPECT_DOUBLE_EQ(topOf(QStringLiteral("1.0000")), 40);
        EXPECT_DOUBLE_EQ(topOf(QStringLiteral("2.0000")), 90);
        // The 20 mm footer ends 10 mm above the paper's foot, and RAZEM is its third line, 10 mm
        // down: 277 mm portrait, 190 mm landscape.
        EXPECT_DOUBLE_EQ(topOf(QStringLiteral("RAZEM:")), paperHeight - 10 - 20 + 10);
    }
}

TEST(ReportLayout, FramesFollowTheEventsAndRulesTheBands)
{
    // A framed text brings its frame; a zero amount's cell is left empty and unframed.
    SampleReport sample({Money::fromZloty(5), Money(), Money::fromGrosze(1)});
    const Document doc = sample.r.layout();
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.pages.front();
    std::vector<QRectF> frames;
    for (const PlacedFrame& f : page.frames)
        frames.push_back(f.rect);
    EXPECT_EQ(frames, std::vector<QRectF>({QRectF(110, 40, 40, 5), QRectF(110, 140, 40, 5)}));
    // The only line is the column header's rule at band y 10. With the band's top at 30 and the 10
    // mm margin, it runs from (10, 40) to (200, 40).
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.lines[0].from, QPointF(10, 40));
    EXPECT_EQ(page.lines[0].to, QPointF(200, 40));
}

TEST(ReportLayout, CursorSourceReadsRecordsInTheCursorsOrderThroughItsFilter)
{
    StoreFixture store;
    auto contractors = store.open(QStringLiteral("kontrah"));
    // The names go in out of order; the index on NAZOD, set afterwards, orders them Alfa, Beta,
    // Gamma, Delta, and the filter drops Delta.
    for (const char* name : {"Beta", "Alfa", "Gamma", "Delta"}) {
        contractors->append();
        contractors->buffer().setText(QStringLiteral("NAZOD"), QString::fromLatin1(name));
        inUnit(*contractors, [&] { contractors->post(); });
    }
    contractors->setIndexFields(QStringLiteral("NAZOD"));
    store::Cursor& cursor = *contractors;

    Report r;
    r.detail = Band(5);
    r.detail.addText(QStringLiteral("name"), QRectF(0, 0, 50, 5));
    r.detail.beforePrint = [&cursor](Band& b, const PrintState&) {
        b.text(QStringLiteral("name")).text = cursor.record().text(QStringLiteral("NAZOD"));
    };
    r.dataSource = cursorSource(cursor, [](const store::Record& rec) {
        return rec.text(QStringLiteral("NAZOD")) != QStringLiteral("Delta");
    });
    EXPECT_EQ(textForm(r.layout()), QStringLiteral("--- page 1/1 ---\nAlfa\nBeta\nGamma\n"));

    // An empty table gives no detail.
    auto empty = store.open(QStringLiteral("kontrah"));
    // A second cursor on the same table removes the first record, each removal in its own unit,
    // until none is left.
    while (!empty->isEmpty()) {
        empty->first();
        inUnit(*empty, [&] { empty->remove(); });
    }
    r.dataSource = cursorSource(*empty);
    // With no records, only the page line remains.
    EXPECT_EQ(textForm(r.layout()), QStringLiteral("--- page 1/1 ---\n"));
}
