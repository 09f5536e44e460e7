#pragma once
// Runs ksiega-cli through its function entry point with the given standard input and collects
// its exit code and output.

#include "cli.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct CliRun {
    int code = -1;
    QString out, err;

    QJsonDocument json() const { return QJsonDocument::fromJson(out.toUtf8()); }
};

inline CliRun runCli(const QStringList& args, const QString& input = {},
                     const cli::CommandTable* commands = nullptr)
{
    QString inText = input;
    CliRun run;
    QTextStream in(&inText), out(&run.out), err(&run.err);
    run.code = commands ? cli::runCli(args, in, out, err, *commands) : cli::runCli(args, in, out, err);
    return run;
}

// The same on one program folder.
inline CliRun runIn(const QString& folder, QStringList args, const QString& input = {})
{
    args.prepend(folder);
    args.prepend(QStringLiteral("--program-folder"));
    return runCli(args, input);
}
