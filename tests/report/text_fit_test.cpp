// Nothing printed is cut: a text too wide for its cell is set smaller down to a legible minimum
// and then broken into lines, which push down what lies under it and the foot of its band; an
// amount is only set smaller; and a detail that grows moves to the next page before its event.

#include "report/band_fit.h"
#include "report/report.h"
#include "report/text_fit.h"
#include "report/text_form.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

const TextStyle Row{7, false};

double widestLineMm(const FittedText& f)
{
    double widest = 0;
    for (const QString& line : f.lines)
        widest = std::max(widest, estimatedTextWidthMm(line, f.style));
    return widest;
}

TEST(TextFit, ATextKeepsItsSizeShrinksOrBreaksIntoLines)
{
    struct Case {
        const char* text;
        double cellMm;
        Fit fit;
        QStringList lines;     // empty: the text's own line, set smaller
        bool smaller;
    };
    const Case cases[] = {
        {"FV/17", 20, Fit::Wrap, {"FV/17"}, false},
        {"RZ-F/2026/03/4411", 24, Fit::Wrap, {}, true},                  // a little too wide: smaller
        {"RZ-F/2026/03/4411", 14, Fit::Wrap, {"RZ-F/2026/", "03/4411"}, true}, // after a "/"
        {"Hurtownia Zieliński Spółka Jawna Materiały Budowlane", 38, Fit::Wrap,
         {"Hurtownia Zieliński Spółka", "Jawna Materiały Budowlane"}, true},
        {"WWWWWWWWWWWWWWWWWWWW", 20, Fit::Wrap, {"WWWWWWWWWW", "WWWWWWWWWW"}, true}, // inside a word
        {"10 000 000,00 ", 12, Fit::Shrink, {}, true},                  // an amount never breaks
        {"10 000 000,00 ", 3, Fit::Shrink, {}, true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const FittedText f = fitText(text, c.cellMm, Row, c.fit);
        SCOPED_TRACE(c.text);
        if (c.lines.isEmpty()) {
            EXPECT_EQ(f.lines, QStringList{text});
        } else {
            EXPECT_EQ(f.lines, c.lines);
        }
        EXPECT_EQ(f.style.pointSize < Row.pointSize, c.smaller) << f.style.pointSize;
        if (c.fit == Fit::Wrap) {
            EXPECT_GE(f.style.pointSize, MinimumLegiblePoints);
        }
        EXPECT_LE(widestLineMm(f), c.cellMm - 2 * CellPaddingMm + 1e-9);
        // Every character is printed, but the blanks where the lines break.
        EXPECT_EQ(f.lines.join(QString()).remove(QLatin1Char(' ')), text.simplified().remove(QLatin1Char(' ')));
    }
}

TEST(TextFit, AHeaderKeepsItsOwnLinesAndASmallSizeIsNotShrunkFurther)
{
    const TextStyle header{4.6, false};
    const FittedText f = fitText(QStringLiteral("Razem\nwydatki\n(12+13+14)\n(15)"), 15, header, Fit::Wrap);
    EXPECT_EQ(f.lines, QStringList({"Razem", "wydatki", "(12+13+14)", "(15)"}));
    EXPECT_EQ(f.style.pointSize, 4.6);
    const FittedText narrow = fitText(QStringLiteral("Reprezentacja"), 6, header, Fit::Wrap);
    EXPECT_EQ(narrow.style.pointSize, 4.6);
    EXPECT_GT(narrow.lines.size(), 1);
}

TEST(BandFit, ALineMoreMovesDownWhatLiesUnderItAndTheFoot)
{
    Band b(8);
    const double line = lineHeightMm(Row);
    b.addText(QStringLiteral("name"), QRectF(0, 0.5, 30, line), QStringLiteral("Hurtownia Zieliński Spółka Jawna Materiały"),
              Align::Left, Row);
    b.addText(QStringLiteral("address"), QRectF(0, 0.5 + line, 30, line), QStringLiteral("Pabianice"), Align::Left, Row);
    b.addText(QStringLiteral("amount"), QRectF(30, 0.5, 20, line), QStringLiteral("1 234,00 "), Align::Right, Row, true);
    b.addText(QStringLiteral("beside"), QRectF(30, 0.5 + line, 20, line), QStringLiteral("obok"), Align::Left, Row);
    b.addRule(8, 0, 50);
    b.addFrame(QRectF(0, 0, 30, 8));

    const FittedBand f = fitBand(b);
    ASSERT_EQ(f.texts.size(), 5u); // the name over two lines
    EXPECT_EQ(f.texts[0].text + QLatin1Char('|') + f.texts[1].text,
              QStringLiteral("Hurtownia Zieliński|Spółka Jawna Materiały"));
    const double grown = f.texts[1].rect.bottom() - (0.5 + line);
    EXPECT_GT(grown, 0);
    EXPECT_DOUBLE_EQ(f.height, 8 + grown);
    // Under the name: moved down; beside it: in place.
    for (const PlacedText& t : f.texts) {
        if (t.text == QStringLiteral("Pabianice")) {
            EXPECT_DOUBLE_EQ(t.rect.top(), 0.5 + line + grown);
        }
        if (t.text == QStringLiteral("obok") || t.text == QStringLiteral("1 234,00 ")) {
            EXPECT_LT(t.rect.top(), 0.5 + line + 1e-9);
        }
    }
    ASSERT_EQ(f.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(f.lines[0].from.y(), 8 + grown);
    // The frame around the name's column stretches; the amount's own frame stays its size.
    ASSERT_EQ(f.frames.size(), 2u);
    EXPECT_DOUBLE_EQ(f.frames[0].rect.height(), 8 + grown);
    EXPECT_DOUBLE_EQ(f.frames[1].rect.height(), line);
}

TEST(BandFit, ATextThatIsNotPrintedStillGrowsItsBand)
{
    Band b(4);
    b.addText(QStringLiteral("shown"), QRectF(0, 0.5, 40, lineHeightMm(Row)), QStringLiteral("widoczny"), Align::Left, Row);
    b.addText(QStringLiteral("twin"), QRectF(0, 0.5, 10, lineHeightMm(Row)), QStringLiteral("tekst drugiej połowy księgi"),
              Align::Left, Row, true)
        .printed = false;
    b.addRule(4, 0, 40);
    const FittedBand f = fitBand(b);
    ASSERT_EQ(f.texts.size(), 1u);
    EXPECT_EQ(f.texts[0].text, QStringLiteral("widoczny"));
    EXPECT_TRUE(f.frames.empty());
    EXPECT_GT(f.height, 4);
    EXPECT_DOUBLE_EQ(f.lines[0].from.y(), f.height);
}

TEST(BandFit, ABandWhoseTextsFitIsPlacedAsMade)
{
    Band b(5);
    b.addText(QStringLiteral("x"), QRectF(1, 1, 40, 3), QStringLiteral("krótki"), Align::Left, Row, true);
    b.addRule(5, 0, 40);
    const FittedBand f = fitBand(b);
    EXPECT_EQ(f.height, 5);
    ASSERT_EQ(f.texts.size(), 1u);
    EXPECT_EQ(f.texts[0].rect, QRectF(1, 1, 40, 3));
    EXPECT_EQ(f.texts[0].style.pointSize, Row.pointSize);
    EXPECT_EQ(f.lines[0].from, QPointF(0, 5));
}

TEST(ReportLayout, ADetailThatGrowsBreaksThePageBeforeItsEvent)
{
    // Details of 50 mm fit five to a portrait page (267 mm between the top margin and the
    // footer). The third detail's text needs many lines and grows its band by more than the
    // 17 mm left over, so the fifth opens page 2, before its event runs: the page sums follow.
    Report r;
    std::vector<QString> texts(6, QStringLiteral("krótko"));
    texts[2] = QStringLiteral("słowo ").repeated(60).trimmed();
    int current = -1;
    int sum = 0;
    QStringList events;
    r.detail = Band(50);
    r.detail.addText(QStringLiteral("t"), QRectF(0, 0, 30, lineHeightMm(Row)), QString(), Align::Left, Row);
    r.detail.fill = [&](Band& b, const PrintState&) { b.text(QStringLiteral("t")).text = texts[static_cast<size_t>(current)]; };
    r.detail.beforePrint = [&](Band&, const PrintState& s) {
        events << QStringLiteral("D%1/p%2").arg(current + 1).arg(s.pageNumber);
        sum += current + 1;
    };
    r.pageFooter = Band(10);
    r.pageFooter.addText(QStringLiteral("sum"), QRectF(0, 0, 30, 5));
    r.pageFooter.beforePrint = [&](Band& b, const PrintState& s) {
        events << QStringLiteral("F%1").arg(s.pageNumber);
        b.text(QStringLiteral("sum")).text = QStringLiteral("suma %1").arg(sum);
        sum = 0;
    };
    DataSource source;
    source.next = [&] { return ++current < static_cast<int>(texts.size()); };
    r.dataSource = source;

    const Document doc = r.layout();
    EXPECT_EQ(events, QStringList({"D1/p1", "D2/p1", "D3/p1", "D4/p1", "F1", "D5/p2", "D6/p2", "F2"}));
    ASSERT_EQ(doc.pageCount(), 2);
    const QString form = textForm(doc);
    EXPECT_TRUE(form.contains(QStringLiteral("suma 10\n--- page 2/2 ---"))) << form.toStdString();
    EXPECT_TRUE(form.endsWith(QStringLiteral("suma 11\n"))) << form.toStdString();
    // The long text is printed whole, word by word.
    EXPECT_EQ(form.count(QStringLiteral("słowo")), 60);
}

} // namespace
