/*
 * Builds the full command table once from each part's list, finds the command a command line names
 * by its longest leading words, and formats the usage text with aligned synopses. findCommand and
 * usageText work on any table, such as one a test passes, while allCommands() fixes the order in
 * which the usage text lists the commands.
 */
#include "commands.h"

namespace cli {

const CommandTable& allCommands()
{
    // A function-local static, so the lambda runs only on the first call and later calls return
    // the same table; pointers that findCommand returns into it stay valid.
    static const CommandTable table = [] {
        CommandTable all;
        // Parts are appended in this order, which becomes the order of the usage text; a command
        // whose words appear in two parts is kept twice, and findCommand then takes the first,
        // since a later match of equal length is skipped.
        for (CommandTable part : {programCommands(), companyCommands(), monthSumsCommands(), companyDataCommands(), officeCommands(), paramsCommands(),
                                  contractorCommands(), eventCommands(), ledgerCommands(),
                                  registerCatalogueCommands(), registerCommands(), printCommands(), incomeTaxCommands(), pit5Commands(),
                                  vehicleCatalogueCommands(), vehicleRecordCommands(), transferCommands(), vatCommands(), registerPrintCommands(),
                                  productCommands(), phraseCommands(), invoiceParamsCommands(), invoiceCommands(),
                                  invoicePrintCommands(),
                                  backupCommands(), maintenanceCommands()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return table;
}

const Command* findCommand(const CommandTable& table, const QStringList& words, qsizetype* used)
{
    const Command* best = nullptr;
    for (const Command& command : table) {
        // Skips commands longer than the given words and, once a match is found, any that are not
        // strictly longer; for example, a one-word match is replaced by a two-word one, leaving
        // the remaining words as arguments with *used = 2.
        if (command.words.size() > words.size() || (best && command.words.size() <= best->words.size()))
            continue;
        if (words.mid(0, command.words.size()) == command.words)
            best = &command;
    }
    // used may be null when only the command is wanted; it gets 0 when nothing matches.
    if (used)
        *used = best ? best->words.size() : 0;
    return best;
}

QString usageText(const CommandTable& table)
{
    QStringList lines{
        QStringLiteral("Użycie: ksiega-cli [--program-folder FOLDER] [--company SYMBOL] POLECENIE [ARGUMENTY]"),
        QString(),
        QStringLiteral("  --program-folder FOLDER  folder programu (domyślnie bieżący folder)"),
        QStringLiteral("  --company SYMBOL         otwiera firmę o tym symbolu, jak wybór w katalogu firm"),
        QStringLiteral("  --help                   ten opis"),
        QString(),
        QStringLiteral("Polecenia:"),
    };
    // width is the longest synopsis, so every summary starts in one column: "company list" (12)
    // and "company add [SYMBOL [OPIS]]" (27) are both padded to 29.
    qsizetype width = 0;
    QStringList synopses;
    for (const Command& command : table) {
        QString synopsis = command.words.join(QLatin1Char(' '));
        if (!command.arguments.isEmpty())
            synopsis += QLatin1Char(' ') + command.arguments;
        synopses << synopsis;
        width = std::max(width, synopsis.size());
    }
    // synopses was filled in table order, so index i pairs each synopsis with its own command.
    for (size_t i = 0; i < table.size(); ++i) {
        QString line = QStringLiteral("  ") + synopses[static_cast<qsizetype>(i)].leftJustified(width + 2)
                       + table[i].summary;
        if (table[i].needsCompany)
            line += QStringLiteral(" (wymaga --company)");
        lines << line;
    }
    lines << QString()
          << QStringLiteral("Rekordy są obiektami JSON o kluczach równych nazwom pól; obiekty wejściowe "
                            "czytane są ze standardowego wejścia, listy wypisywane jako tablice JSON.")
          << QStringLiteral("Kod wyjścia: 0 – wykonano, 1 – program odmówił (komunikat na stderr), "
                            "2 – błędne wywołanie.");
    // The trailing newline lets the text be written out as it is.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace cli
