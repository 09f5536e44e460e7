// The business-event catalogue `zdarzenia` with its statistics: list, add as the event editor's
// "&Zapisz" does, and one event.

#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "ledger/business_events.h"
#include "record_input.h"
#include "shell/program.h"

namespace cli {

namespace {

int list(CommandContext& context)
{
    context.args.expectEnd();
    ledger::BusinessEvents events(context.program);
    writeJson(context.out, recordsToJson(events.list(), ledger::EventCalculatedFields));
    return ExitSuccess;
}

// The object holds `Konto`, `TRESC` and `DoKol` (0, "Nie księgować do księgi", when left out).
int add(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, {QStringLiteral("Konto"), QStringLiteral("TRESC"), QStringLiteral("DoKol")},
                    QStringLiteral("edytor zdarzenia"));
    store::Record given(store::findTable(ledger::EventTable));
    applyJson(object, given);
    ledger::BusinessEvents events(context.program);
    const store::Record stored = events.add(
        {given.text(QStringLiteral("Konto")), given.text(QStringLiteral("TRESC")), given.integer(QStringLiteral("DoKol"))});
    writeJson(context.out, recordToJson(stored, ledger::EventCalculatedFields));
    return ExitSuccess;
}

int show(CommandContext& context)
{
    const QString code = context.args.takePositional(QStringLiteral("KONTO"));
    context.args.expectEnd();
    ledger::BusinessEvents events(context.program);
    const std::optional<store::Record> event = events.find(code);
    if (!event)
        throw Refusal(QStringLiteral("W katalogu nie ma zdarzenia o kodzie %1.").arg(code));
    writeJson(context.out, recordToJson(*event, ledger::EventCalculatedFields));
    return ExitSuccess;
}

} // namespace

CommandTable eventCommands()
{
    const QString events = QStringLiteral("events");
    return {
        Command{.words = {events, QStringLiteral("list")},
                .summary = QStringLiteral("zdarzenia gospodarcze (tabela zdarzenia) ze statystyką jako tablica JSON"),
                .needsCompany = true,
                .run = list},
        Command{.words = {events, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje zdarzenie gospodarcze podane obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = add},
        Command{.words = {events, QStringLiteral("show")},
                .arguments = QStringLiteral("KONTO"),
                .summary = QStringLiteral("jedno zdarzenie gospodarcze ze statystyką"),
                .needsCompany = true,
                .run = show},
    };
}

} // namespace cli
