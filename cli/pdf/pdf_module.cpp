// ksiega-cli's PDF module: the GUI application and the PDF writer, so that only a command line
// that writes a PDF file loads Qt Gui.

#include "pdf/pdf_module.h"
#include "pdf_output.h"
#include "report/painting.h"

#include <QGuiApplication>

#include <type_traits>

extern "C" {

__attribute__((visibility("default"))) QCoreApplication* ksiega_pdf_start(int& argc, char** argv)
{
    // The command line shows no window: the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

__attribute__((visibility("default"))) bool ksiega_pdf_write(const report::Document& document, const QString& path)
{
    return report::writePdf(document, path);
}

} // extern "C"

// The module's functions have the types ksiega-cli calls them by.
static_assert(std::is_same_v<decltype(&ksiega_pdf_start), cli::PdfModuleStart>);
static_assert(std::is_same_v<decltype(&ksiega_pdf_write), cli::PdfWriter>);
