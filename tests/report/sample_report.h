/*
 * Builds a report over `amounts` whose band events share the fields below. Before each detail's
 * event, the data source's next() moves `current` to the following amount; the detail adds that
 * amount to `pageSum`, and the footer turns `pageSum` into the page, carried and total lines. The
 * bands are 20, 10, 50, 30 and 20 mm tall, from the page header to the footer. Each event appends
 * to `events` an H, C, D, S or F mark, carrying a page or amount number except for S.
 */
#pragma once
// A small report over a list of amounts, its bands tall enough that four details fill a portrait
// page: page header (title and page number), a two-line column header, a detail per amount, a
// summary and a page footer carrying page sums over the pages as a ledger printout does. Every
// before-print event writes a mark into `events`.

#include "report/report.h"
#include "store/money.h"

#include <QStringList>

#include <vector>

struct SampleReport {
    // Every event and the data source capture this, so a copy or move would keep writing into the
    // original's fields.
    explicit SampleReport(std::vector<Money> amounts_, report::Orientation orientation = report::Orientation::Portrait)
        : amounts(std::move(amounts_))
    {
        using namespace report;
        r.title = QStringLiteral("Próbne zestawienie");
        r.orientation = orientation;

        r.pageHeader = Band(20);
        // The title is set in 10 pt bold; the page cell stays empty until the event writes "str.
        // n".
        r.pageHeader.addText(QStringLiteral("title"), QRectF(0, 0, 120, 6), r.title, Align::Left, {10, true});
        r.pageHeader.addText(QStringLiteral("page"), QRectF(150, 0, 40, 6), QString(), Align::Right);
        r.pageHeader.beforePrint = [this](Band& b, const PrintState& s) {
            events << QStringLiteral("H%1").arg(s.pageNumber);
            b.text(QStringLiteral("page")).text = QStringLiteral("str. %1").arg(s.pageNumber);
        };

        r.columnHeader = Band(10);
        r.columnHeader.addText(QStringLiteral("no"), QRectF(0, 0, 20, 10), QStringLiteral("L.p.\n(1)"), Align::Center);
        r.columnHeader.addText(QStringLiteral("amount"), QRectF(100, 0, 40, 10), QStringLiteral("Kwota\n(2)"),
                               Align::Center);
        // A rule at the band's foot, 10 mm down, running from 0 to 190 mm.
        r.columnHeader.addRule(10, 0, 190);
        r.columnHeader.beforePrint = [this](Band&, const PrintState& s) { events << QStringLiteral("C%1").arg(s.pageNumber); };

        r.detail = Band(50);
        r.detail.addText(QStringLiteral("no"), QRectF(0, 0, 20, 5), QString(), Align::Right);
        r.detail.addText(QStringLiteral("amount"), QRectF(100, 0, 40, 5), QString(), Align::Right);
        r.detail.beforePrint = [this](Band& b, const PrintState& s) {
            // The D mark numbers the amount among all amounts, filtered ones included, while the
            // no cell shows s.recordNumber, which counts printed details only.
            const Money amount = amounts[static_cast<size_t>(current)];
            events << QStringLiteral("D%1").arg(current + 1);
            b.text(QStringLiteral("no")).text = QString::number(s.recordNumber);
            b.text(QStringLiteral("amount")).text = amount.isZero() ? QString() : amount.toDecimalString();
            b.text(QStringLiteral("amount")).framed = !amount.isZero();
            pageSum += amount;
        };

        r.summary = Band(30);
        r.summary.addText(QStringLiteral("end"), QRectF(0, 0, 80, 5), QStringLiteral("KONIEC ZESTAWIENIA"));
        r.summary.beforePrint = [this](Band&, const PrintState&) { events << QStringLiteral("S"); };

        r.pageFooter = Band(20);
        int line = 0;
        for (const char* label : {"Suma folio:", "Przeniesienie z folio:", "RAZEM:"}) {
            const double top = 5.0 * line++;
            r.pageFooter.addText(QString(), QRectF(40, top, 50, 5), QString::fromUtf8(label));
            r.pageFooter.addText(QString::fromUtf8(label), QRectF(100, top, 40, 5), QString(), Align::Right);
        }
        r.pageFooter.beforePrint = [this](Band& b, const PrintState& s) {
            events << QStringLiteral("F%1").arg(s.pageNumber);
            // Sum and carried are written before carried grows, the total after, and pageSum is
            // cleared last; on page 2, a sum of 26 and a carry of 10 give 36.
            b.text(QStringLiteral("Suma folio:")).text = pageSum.toDecimalString();
            b.text(QStringLiteral("Przeniesienie z folio:")).text = carried.toDecimalString();
            carried += pageSum;
            b.text(QStringLiteral("RAZEM:")).text = carried.toDecimalString();
            pageSum = Money();
        };

        report::DataSource source;
        // Pre-incrementing from -1 makes the first call select amount 0; an empty list returns
        // false at once.
        source.next = [this] { return ++current < static_cast<int>(amounts.size()); };
        r.dataSource = source;
    }

    std::vector<Money> amounts;
    int current = -1;
    Money pageSum;
    Money carried;
    QStringList events;
    report::Report r;
};

// One amount of i zł for each i from 1 to count; a count of zero or less gives an empty list.
inline std::vector<Money> zlotyAmounts(int count)
{
    std::vector<Money> amounts;
    for (int i = 1; i <= count; ++i)
        amounts.push_back(Money::fromZloty(i));
    return amounts;
}
