#pragma once
// What ksiega-cli's PDF module offers (pdf_output.h loads it): two functions with C names.

#include <QCoreApplication>

namespace cli {

inline constexpr char PdfModuleFile[] = "ksiega-cli-pdf.so";

// Makes the GUI application that painting needs, on the offscreen platform.
using PdfModuleStart = QCoreApplication* (*)(int& argc, char** argv);
inline constexpr char PdfModuleStartSymbol[] = "ksiega_pdf_start";
// Writes a document as a PDF file (cli::PdfWriter).
inline constexpr char PdfModuleWriterSymbol[] = "ksiega_pdf_write";

} // namespace cli
