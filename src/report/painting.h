#pragma once
// Painting a laid-out report with QPainter: on any paint device (a preview image, a printer) and
// into a PDF file. Texts are set in DejaVu Sans. Painting needs a QGuiApplication. It is built
// apart from the engine (library ksiega_paint), as the only part of it that needs Qt Gui.

#include "report/page_model.h"

#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace report {

// The font family of printed texts, loaded from the system's font files when the font database
// does not know it yet.
QString reportFontFamily();

// Paints one page so that the paper fills the painter's device from its top-left corner, scaled
// to the device's width.
void paintPage(QPainter& painter, const Page& page, QSizeF paperSizeMm);

// Paints every page of the document on a paged device (a printer or a PDF writer) already set to
// the document's paper; false when the painter cannot start on it.
bool paintDocument(QPagedPaintDevice& device, const Document& document);

// Writes the document as a PDF file, A4 in the document's orientation; false when the file
// cannot be written.
bool writePdf(const Document& document, const QString& path);

} // namespace report
