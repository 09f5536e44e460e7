#pragma once
// Pictures of windows and the check that every text in them reads whole, for looking at a window
// without a screen (QT_QPA_PLATFORM=offscreen) and for window tests.

#include <QString>
#include <QStringList>

class QWidget;

namespace shell::ui {

// Lays the window out at its present size and saves what it shows as a PNG file; false when the
// file could not be written.
bool saveWindowPicture(QWidget* window, const QString& pngPath);

// The texts of the window that do not fit where they are shown: labels, buttons, check boxes,
// fields, group titles, tab captions, grid headings and the values of the grid rows on show, each
// as "kind: text". Empty when all read whole.
QStringList cutTexts(QWidget* window);

} // namespace shell::ui
