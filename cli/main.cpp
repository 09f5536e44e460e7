// ksiega-cli: the command-line companion of Kalvox-Księga; the commands are in cli.h and commands.h.

#include "cli.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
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
