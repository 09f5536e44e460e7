#pragma once
// The two ways a command can fail besides the program's own refusals (every base::Refusal): a
// usage error (exit 2) and a refusal of the command line itself (exit 1), each with a message for
// standard error.

#include "base/refusal.h"

#include <QString>

namespace cli {

enum ExitCode : int {
    ExitSuccess = 0,
    ExitRefused = 1, // the operation was refused; its message is on standard error
    ExitUsage = 2,   // the command line or its input was wrong
};

class CliError : public base::Refusal {
public:
    explicit CliError(const QString& message) : base::Refusal(message) {}
};

// Wrong command, option, argument or input JSON.
class UsageError : public CliError {
    using CliError::CliError;
};

// A refusal of the command line itself (an unknown company symbol, no company given), shown
// like the program's own refusals.
class Refusal : public CliError {
    using CliError::CliError;
};

} // namespace cli
