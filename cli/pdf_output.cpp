#include "pdf_output.h"

#include "pdf/pdf_module.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace cli {

namespace {

PdfWriter installedWriter = nullptr;

} // namespace

PdfWriter pdfWriter()
{
    return installedWriter;
}

void setPdfWriter(PdfWriter writer)
{
    installedWriter = writer;
}

std::unique_ptr<QCoreApplication> startPaintingApplication(int& argc, char** argv)
{
    // The module lies beside the program file, wherever the program was started from.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (program.isEmpty())
        return nullptr;
    const QByteArray path = QFile::encodeName(QFileInfo(program).absolutePath() + QLatin1Char('/')
                                              + QString::fromLatin1(PdfModuleFile));
    // Kept loaded for the rest of the run: the application and the writer live in it.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return nullptr;
    const auto start = reinterpret_cast<PdfModuleStart>(dlsym(module, PdfModuleStartSymbol));
    const auto writer = reinterpret_cast<PdfWriter>(dlsym(module, PdfModuleWriterSymbol));
    if (!start || !writer)
        return nullptr;
    std::unique_ptr<QCoreApplication> app(start(argc, argv));
    if (app)
        setPdfWriter(writer);
    return app;
}

} // namespace cli
