// The plain-text form that printout tests compare with their expected files.

#include "support/qt_printers.h"

#include "report/report.h"
#include "sample_report.h"
#include "report/text_form.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace report;

namespace {

PlacedText placed(const QRectF& rect, const QString& text)
{
    PlacedText t;
    t.rect = rect;
    t.text = text;
    return t;
}

} // namespace

TEST(TextForm, OneLinePerPrintedLineLeftToRightWithPageLines)
{
    Document doc;
    Page first;
    // Given out of order on purpose: lines go by their tops, texts by their left edges.
    first.texts.push_back(placed(QRectF(120, 30, 30, 4), QStringLiteral("Kwota")));
    first.texts.push_back(placed(QRectF(10, 30.4, 20, 4), QStringLiteral("L.p."))); // same line
    first.texts.push_back(placed(QRectF(10, 10, 100, 6), QStringLiteral("Zażółć gęślą jaźń")));
    first.texts.push_back(placed(QRectF(60, 30, 30, 4), QStringLiteral("  ")));      // blank: left out
    first.texts.push_back(placed(QRectF(10, 31, 20, 4), QStringLiteral("(1)")));     // next line
    doc.pages.push_back(first);
    doc.pages.emplace_back(); // a page with nothing printed still has its page line
    EXPECT_EQ(textForm(doc), QStringLiteral("--- page 1/2 ---\n"
                                            "Zażółć gęślą jaźń\n"
                                            "L.p. | Kwota\n"
                                            "(1)\n"
                                            "--- page 2/2 ---\n"));
}

TEST(TextForm, MultiLineTextsSplitIntoLinesUnderEachOther)
{
    // A column header whose cells have two and three lines, some lines empty.
    Report r;
    r.columnHeader = Band(15);
    r.columnHeader.addText(QStringLiteral("a"), QRectF(0, 0, 20, 15), QStringLiteral("L.p.\n(1)"));
    r.columnHeader.addText(QStringLiteral("b"), QRectF(30, 0, 30, 15), QStringLiteral("Dzi\neń\n(2)"));
    r.columnHeader.addText(QStringLiteral("c"), QRectF(70, 0, 30, 15), QStringLiteral("Razem\n\n(15)"));
    r.columnHeader.addText(QStringLiteral("hidden"), QRectF(100, 0, 30, 15), QStringLiteral("ukryty")).visible = false;
    EXPECT_EQ(textForm(r.layout()), QStringLiteral("--- page 1/1 ---\n"
                                                   "L.p. | Dzi | Razem\n"
                                                   "(1) | eń\n"
                                                   "(2) | (15)\n"));
}

TEST(TextForm, WrittenPageByPageReadsAsTheWholeDocument)
{
    // Ten details at four a page make three pages; a report without details one.
    for (const auto& [details, pages] : {std::pair{10, 3}, std::pair{0, 1}}) {
        std::vector<Money> amounts;
        for (int i = 1; i <= details; ++i)
            amounts.push_back(Money::fromZloty(i * 100));
        SampleReport whole(amounts);
        const QString expected = textForm(whole.r.layout());

        SampleReport paged(amounts);
        TextFormWriter writer;
        std::vector<int> numbers;
        const PageSink sink = writer.sink();
        const Document rest = paged.r.layoutPages([&](const Page& page, int number) {
            numbers.push_back(number);
            sink(page, number);
        });
        EXPECT_TRUE(rest.pages.empty()) << "no page is kept";
        EXPECT_EQ(paged.events, whole.events) << "the same bands print in the same order";
        QByteArray written;
        writer.writeOut([&](QByteArrayView utf8) { written.append(utf8); });
        EXPECT_EQ(QString::fromUtf8(written), expected);
        std::vector<int> expectedNumbers(static_cast<size_t>(pages));
        std::iota(expectedNumbers.begin(), expectedNumbers.end(), 1);
        EXPECT_EQ(numbers, expectedNumbers);
        EXPECT_TRUE(expected.contains(QStringLiteral("--- page %1/%1 ---\n").arg(pages))) << expected.toStdString();
    }
}
