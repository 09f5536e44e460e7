/*
 * Turns laid-out pages into plain text. appendPage keeps a page's non-blank texts, groups them
 * into lines by how close their tops are, and joins each line from left to right. textForm does
 * this for a whole Document held in memory. TextFormWriter's sink instead writes each page's lines
 * to a scratch device as the layout completes it, noting the offset where the page begins. Once
 * the layout has ended, writeOut reads the pages back, each under its "--- page N/M ---" line. The
 * sink's pages must all be written before writeOut, which takes the count from pageStarts_.
 */
#include "report/text_form.h"

#include <QBuffer>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <stdexcept>

namespace report {

namespace {

// Every top is compared with the first text of the line, not the previous one, so one line spans
// at most this much: tops 10.0, 10.4 and 10.8 give one line of two texts, then a new line at 10.8,
// since 10.8 > 10.5.
constexpr double SameLineMm = 0.5;

void appendPage(const Page& page, QString& out)
{
    std::vector<const PlacedText*> texts;
    for (const PlacedText& t : page.texts)
        if (!t.text.trimmed().isEmpty())
            texts.push_back(&t);
    // A stable sort, so texts with equal tops keep their order on the page; the same holds for
    // equal lefts in the sort by left.
    std::stable_sort(texts.begin(), texts.end(), [](const PlacedText* a, const PlacedText* b) {
        return a->rect.top() < b->rect.top();
    });
    size_t i = 0;
    while (i < texts.size()) {
        const double lineTop = texts[i]->rect.top();
        size_t end = i;
        while (end < texts.size() && texts[end]->rect.top() <= lineTop + SameLineMm)
            ++end;
        std::vector<const PlacedText*> line(texts.begin() + static_cast<std::ptrdiff_t>(i),
                                            texts.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(line.begin(), line.end(), [](const PlacedText* a, const PlacedText* b) {
            return a->rect.left() < b->rect.left();
        });
        QStringList parts;
        for (const PlacedText* t : line)
            parts << t->text;
        out += parts.join(QStringLiteral(" | "));
        out += QLatin1Char('\n');
        i = end;
    }
}

QString pageLine(int pageNumber, int pageCount)
{
    return QStringLiteral("--- page %1/%2 ---\n").arg(pageNumber).arg(pageCount);
}

} // namespace

QString pageLines(const Page& page)
{
    QString out;
    appendPage(page, out);
    return out;
}

QString textForm(const Document& document)
{
    QString out;
    const int count = document.pageCount();
    for (int n = 0; n < count; ++n) {
        out += pageLine(n + 1, count);
        appendPage(document.pages[static_cast<size_t>(n)], out);
    }
    return out;
}

TextFormWriter::TextFormWriter()
{
    auto file = std::make_unique<QTemporaryFile>();
    if (file->open()) {
        scratch_ = std::move(file);
    } else {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::ReadWrite);
        scratch_ = std::move(buffer);
    }
}

TextFormWriter::~TextFormWriter() = default;

PageSink TextFormWriter::sink()
{
    return [this](const Page& page, int) {
        // The device's position before the write is where this page begins. A page with no lines
        // still gets an entry, equal to the next page's start, so it is printed with its page line
        // and nothing under it.
        pageStarts_.push_back(scratch_->pos());
        const QByteArray lines = pageLines(page).toUtf8();
        // A short write throws. The page's start has already been recorded by then.
        if (scratch_->write(lines) != lines.size())
            throw std::runtime_error("Nie można zapisać tekstu wydruku do pliku tymczasowego (brak miejsca na dysku?).");
    };
}

void TextFormWriter::writeOut(const std::function<void(QByteArrayView)>& write)
{
    // Every write went to the end of the device, so the position now is where the last page ends.
    const qint64 end = scratch_->pos();
    const int count = static_cast<int>(pageStarts_.size());
    constexpr qint64 Piece = 64 * 1024;
    for (int n = 0; n < count; ++n) {
        write(pageLine(n + 1, count).toUtf8());
        // A page's bytes run up to the next page's start; the last page runs to the end.
        const qint64 pageEnd = n + 1 < count ? pageStarts_[static_cast<size_t>(n) + 1] : end;
        scratch_->seek(pageStarts_[static_cast<size_t>(n)]);
        for (qint64 at = scratch_->pos(); at < pageEnd; at = scratch_->pos()) {
            // Read in pieces of at most 64 KiB, so no more than one piece is held at a time. An
            // empty read ends the page, so a failing device cannot loop forever.
            const QByteArray piece = scratch_->read(std::min(Piece, pageEnd - at));
            if (piece.isEmpty())
                break;
            write(piece);
        }
    }
    // Goes back to the end, so pages the sink writes later are added after the text already there
    // and do not overwrite it.
    scratch_->seek(end);
}

} // namespace report
