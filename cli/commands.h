#pragma once
// The command table of ksiega-cli: each command's words ("company", "add"), its synopsis, whether
// it works on the open company, and its handler. A subsystem adds its commands by writing a
// function that returns them (like companyCommands()) and listing it in allCommands().

#include "options.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

namespace shell {
class Program;
}

namespace cli {

// What a handler gets: the started program (with the company of --company open, if given), the
// streams and its own arguments.
struct CommandContext {
    shell::Program& program;
    const GlobalOptions& options;
    CommandArguments args;
    QTextStream& in;
    QTextStream& out;
    QTextStream& err;
};

struct Command {
    QStringList words{};   // {"company", "add"}
    QString arguments{};   // the synopsis after the words: "[SYMBOL [OPIS]]"
    QString summary{};     // one line for the usage text
    bool needsCompany = false;
    bool createsProgramFolder = false; // others refuse a program folder that does not exist
    // Returns the exit code (normally ExitSuccess). Throws UsageError, Refusal, StoreError,
    // CatalogueRefusal; the dispatcher turns them into messages and exit codes.
    std::function<int(CommandContext&)> run{};
};

using CommandTable = std::vector<Command>;

// Every command of the program, in the order the usage text lists them.
const CommandTable& allCommands();

// The command whose words begin `words` (the longest such), and how many words it used; nullptr
// when none matches.
const Command* findCommand(const CommandTable& table, const QStringList& words, qsizetype* used);

// The usage text: synopsis, global options and the commands of the table.
QString usageText(const CommandTable& table);

// The commands of each part, defined beside their handlers.
CommandTable programCommands();
CommandTable companyCommands();
CommandTable monthSumsCommands();
CommandTable companyDataCommands();
CommandTable officeCommands();
CommandTable paramsCommands();
CommandTable contractorCommands();
CommandTable eventCommands();
CommandTable ledgerCommands();
CommandTable registerCatalogueCommands();
CommandTable registerCommands();
CommandTable printCommands();
CommandTable incomeTaxCommands();
CommandTable pit5Commands();
CommandTable vehicleCatalogueCommands();
CommandTable vehicleRecordCommands();
CommandTable transferCommands();
CommandTable vatCommands();
CommandTable registerPrintCommands();
CommandTable productCommands();
CommandTable phraseCommands();
CommandTable invoiceParamsCommands();
CommandTable invoiceCommands();
CommandTable invoicePrintCommands();
CommandTable backupCommands();
CommandTable maintenanceCommands();

} // namespace cli
