#pragma once
// Writing a printout as a PDF file. Painting needs Qt's GUI libraries, which take longer to load
// than most commands take to run; so ksiega-cli does not link them. They come with a module
// beside the program ("ksiega-cli-pdf.so", built from cli/pdf/), loaded only by a command line
// that writes a PDF file: it makes the GUI application (off screen, no display needed) and
// installs its PDF writer here.

#include "report/page_model.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace cli {

// Writes the document as a PDF file; false when the file cannot be written.
using PdfWriter = bool (*)(const report::Document& document, const QString& path);

// The application of a command line that paints: the module's GUI application with its PDF
// writer installed; nullptr when the module cannot be loaded (`print … --pdf` then refuses).
std::unique_ptr<QCoreApplication> startPaintingApplication(int& argc, char** argv);

// The PDF writer of this run: nullptr until the module (or, in a program that links the painting
// itself, that program) installs one.
PdfWriter pdfWriter();
void setPdfWriter(PdfWriter writer);

} // namespace cli
