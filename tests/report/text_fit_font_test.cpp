// The fixed table of letter widths that lays texts out measures every letter a printout uses at
// least as wide as the printed font sets it, in the regular and the bold face, and not much wider,
// so that texts are neither run out of their cells nor broken without need.

#include "report/painting.h"
#include "report/text_fit.h"
#include "support/gui_application.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TextFitFont, TheWidthTableCoversThePrintedFont)
{
    ensureGuiApplication();
    const QString letters = QString::fromUtf8(
        " .,:;'|!\"()-/\\_+=*&%@#?[]{}<>0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
        "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”–…§°");
    for (const bool bold : {false, true}) {
        const report::TextStyle style{10, bold};
        QFont font(report::reportFontFamily());
        font.setPixelSize(static_cast<int>(std::lround(style.pointSize * 25.4 / 72.0 * 100)));
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font);
        const double emMm = style.pointSize * 25.4 / 72.0;
        for (QChar c : letters) {
            const double printed = metrics.horizontalAdvance(c) / 100.0;
            const double estimated = report::estimatedTextWidthMm(QString(c), style);
            EXPECT_GE(estimated, printed) << QString(c).toStdString() << (bold ? " bold" : "");
            EXPECT_LE(estimated, printed * 1.3 + 0.1 * emMm) << QString(c).toStdString() << (bold ? " bold" : "");
        }
    }
}

} // namespace
