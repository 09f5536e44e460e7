#pragma once
// ksiega-cli as a function: the arguments after the program name, the three standard streams;
// returns the exit code (errors.h). main() and the tests call it.

#include "commands.h"

#include <QStringList>
#include <QTextStream>

namespace cli {

int runCli(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err);

// The same with another command table (tests).
int runCli(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err,
           const CommandTable& commands);

} // namespace cli
