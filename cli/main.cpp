// ksiega-cli: the command-line companion of Kalvox-Księga; the commands are in cli.h and commands.h.

#include "cli.h"
#include "pdf_output.h"

#include <QStringConverter>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // Writing a printout as a PDF file paints it, which takes a GUI application from the PDF
    // module; every other command runs on a plain application, without loading the GUI libraries.
    bool paints = false;
    for (int i = 1; i < argc; ++i)
        paints = paints || qstrcmp(argv[i], "--pdf") == 0 || qstrncmp(argv[i], "--pdf=", 6) == 0;
    std::unique_ptr<QCoreApplication> app = paints ? cli::startPaintingApplication(argc, argv) : nullptr;
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ksiega-cli"));

    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    for (QTextStream* stream : {&in, &out, &err})
        stream->setEncoding(QStringConverter::Utf8);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return cli::runCli(args, in, out, err);
}
