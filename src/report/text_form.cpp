#include "report/text_form.h"

#include <QStringList>

#include <algorithm>

namespace report {

namespace {

constexpr double SameLineMm = 0.5;

void appendPage(const Page& page, QString& out)
{
    std::vector<const PlacedText*> texts;
    for (const PlacedText& t : page.texts)
        if (!t.text.trimmed().isEmpty())
            texts.push_back(&t);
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

} // namespace

QString textForm(const Document& document)
{
    QString out;
    const int count = document.pageCount();
    for (int n = 0; n < count; ++n) {
        out += QStringLiteral("--- page %1/%2 ---\n").arg(n + 1).arg(count);
        appendPage(document.pages[static_cast<size_t>(n)], out);
    }
    return out;
}

} // namespace report
