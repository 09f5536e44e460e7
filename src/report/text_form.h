#pragma once
// The plain-text form of a laid-out report: "--- page N/M ---" before each page, then one line
// per printed line of the page, its texts from left to right joined by " | ". Texts whose tops
// lie within half a millimetre of each other make one line; empty texts are left out.

#include "report/page_model.h"
#include "report/report.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace report {

QString textForm(const Document& document);

// The lines of one page, without its "--- page N/M ---" line.
QString pageLines(const Page& page);

// The text form of a report laid out page by page (Report::layoutPages), holding no page of it:
// each page's lines go to a scratch file when the page is completed, and once the last is done,
// so that the number of pages is known, they are written out under their page lines. (The
// scratch file is in the system's temporary folder; where none can be made, the lines are held
// in memory, which still takes far less than the pages.)
class TextFormWriter {
public:
    TextFormWriter();
    ~TextFormWriter();
    TextFormWriter(const TextFormWriter&) = delete;
    TextFormWriter& operator=(const TextFormWriter&) = delete;

    // What the layout hands each page to.
    PageSink sink();
    // The whole text form, in pieces of UTF-8, to `write`.
    void writeOut(const std::function<void(QByteArrayView utf8)>& write);

private:
    std::unique_ptr<QIODevice> scratch_;
    std::vector<qint64> pageStarts_; // where each page's lines begin in the scratch text
};

} // namespace report
