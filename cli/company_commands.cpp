// The company catalogue `ksiegi`: list, add ("Dopisanie firmy" and "Zapamiętaj"), modify
// ("Modyfikacja symbolu i opisu firmy") and delete ("Usunięcie firmy").

#include "commands.h"
#include "company_lookup.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "record_input.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "store/unit_of_work.h"

namespace cli {

namespace {

const QString NumFir = QStringLiteral("NumFir");

int list(CommandContext& context)
{
    context.args.expectEnd();
    shell::CompanyCatalogue catalogue(context.program);
    writeJson(context.out, recordsToJson(catalogue.list()));
    return ExitSuccess;
}

// "Dopisanie firmy", then, when a symbol or description is given, "Zapamiętaj" with them; both in
// one unit of work. Prints the new record.
int add(CommandContext& context)
{
    const std::optional<QString> symbol = context.args.takeOptionalPositional();
    const std::optional<QString> description = context.args.takeOptionalPositional();
    context.args.expectEnd();

    shell::CompanyCatalogue catalogue(context.program);
    store::UnitOfWork work(context.program.tables().database(store::Alias::RORODIRO));
    const int numFir = catalogue.add();
    if (symbol) {
        const store::Record added = catalogue.find(numFir).value();
        catalogue.modify(numFir, *symbol, description ? *description : added.text(QStringLiteral("Opis")));
    }
    work.commit();
    writeJson(context.out, recordToJson(catalogue.find(numFir).value()));
    return ExitSuccess;
}

// "Usunięcie firmy" of the first company with the symbol, the question answered yes. As in the
// window, an emptied catalogue gets a new company at once; its record is printed.
int remove(CommandContext& context)
{
    const QString symbol = context.args.takePositional(QStringLiteral("SYMBOL"));
    context.args.expectEnd();

    shell::CompanyCatalogue catalogue(context.program);
    const store::Record record = companyBySymbol(catalogue, symbol);
    const bool removed = catalogue.remove(record.integer(NumFir), [](const QString&) { return true; });
    if (removed && catalogue.isEmpty()) {
        const int numFir = catalogue.add();
        writeJson(context.out, recordToJson(catalogue.find(numFir).value()));
    }
    return ExitSuccess;
}

// "Modyfikacja symbolu i opisu firmy" of the first company with the symbol, then "Zapamiętaj":
// {"Symbol": ..., "Opis": ...}, each kept when left out. Prints the record.
int modify(CommandContext& context)
{
    const QString symbol = context.args.takePositional(QStringLiteral("SYMBOL"));
    context.args.expectEnd();
    shell::CompanyCatalogue catalogue(context.program);
    store::Record record = companyBySymbol(catalogue, symbol);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, {QStringLiteral("Symbol"), QStringLiteral("Opis")}, QStringLiteral("katalog firm"));
    applyJson(object, record);
    const int numFir = record.integer(NumFir);
    catalogue.modify(numFir, record.text(QStringLiteral("Symbol")), record.text(QStringLiteral("Opis")));
    writeJson(context.out, recordToJson(catalogue.find(numFir).value()));
    return ExitSuccess;
}

} // namespace

CommandTable companyCommands()
{
    const QString company = QStringLiteral("company");
    return {
        Command{.words = {company, QStringLiteral("list")},
                .summary = QStringLiteral("katalog firm (tabela ksiegi) jako tablica JSON"),
                .run = list},
        Command{.words = {company, QStringLiteral("add")},
                .arguments = QStringLiteral("[SYMBOL [OPIS]]"),
                .summary = QStringLiteral("dopisuje firmę z jej folderem i wypisuje jej rekord"),
                .run = add},
        Command{.words = {company, QStringLiteral("modify")},
                .arguments = QStringLiteral("SYMBOL"),
                .summary = QStringLiteral("zmienia symbol i opis firmy polami Symbol i Opis obiektu JSON z wejścia"),
                .run = modify},
        Command{.words = {company, QStringLiteral("delete")},
                .arguments = QStringLiteral("SYMBOL"),
                .summary = QStringLiteral("usuwa firmę z jej folderem (zgoda na usunięcie jest dana)"),
                .run = remove},
    };
}

} // namespace cli
