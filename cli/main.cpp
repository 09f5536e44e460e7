// ksiega-cli: the command-line companion of Kalvox-Księga; the commands are in cli.h and commands.h.

#include "cli.h"

#include <QGuiApplication>
#include <QStringConverter>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // Writing a printout as a PDF file paints it, which takes a GUI application; the command line
    // shows no window, so that one runs on the offscreen platform and needs no display. Every
    // other command runs without.
    bool paints = false;
    for (int i = 1; i < argc; ++i)
        paints = paints || qstrcmp(argv[i], "--pdf") == 0 || qstrncmp(argv[i], "--pdf=", 6) == 0;
    if (paints)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app =
        paints ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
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
