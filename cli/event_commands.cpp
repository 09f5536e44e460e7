// The business-event catalogue `zdarzenia` with its statistics: list, one event, and add, modify
// and delete as the catalogue window's editor and delete do.

#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "ledger/business_events.h"
#include "record_input.h"
#include "shell/program.h"

namespace cli {

namespace {

const QStringList EditorFields = {QStringLiteral("Konto"), QStringLiteral("TRESC"), QStringLiteral("DoKol")};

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
    allowOnlyFields(object, EditorFields, QStringLiteral("edytor zdarzenia"));
    store::Record given(store::findTable(ledger::EventTable));
    applyJson(object, given);
    ledger::BusinessEvents events(context.program);
    const store::Record stored = events.add(
        {given.text(QStringLiteral("Konto")), given.text(QStringLiteral("TRESC")), given.integer(QStringLiteral("DoKol"))});
    writeJson(context.out, recordToJson(stored, ledger::EventCalculatedFields));
    return ExitSuccess;
}

// The event named by the command's KONTO argument; refused when the catalogue has none.
store::Record namedEvent(CommandContext& context, const ledger::BusinessEvents& events)
{
    const QString code = context.args.takePositional(QStringLiteral("KONTO"));
    context.args.expectEnd();
    const std::optional<store::Record> event = events.find(code);
    if (!event)
        throw Refusal(QStringLiteral("W katalogu nie ma zdarzenia o kodzie %1.").arg(code));
    return *event;
}

int show(CommandContext& context)
{
    ledger::BusinessEvents events(context.program);
    writeJson(context.out, recordToJson(namedEvent(context, events), ledger::EventCalculatedFields));
    return ExitSuccess;
}

// The editor opened on the event: the fields the object names are typed over the stored ones;
// the statistics stay.
int modify(CommandContext& context)
{
    ledger::BusinessEvents events(context.program);
    store::Record event = namedEvent(context, events);
    const QString ownCode = event.text(QStringLiteral("Konto"));
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, EditorFields, QStringLiteral("edytor zdarzenia"));
    applyJson(object, event);
    const store::Record stored = events.modify(
        ownCode, {event.text(QStringLiteral("Konto")), event.text(QStringLiteral("TRESC")), event.integer(QStringLiteral("DoKol"))});
    writeJson(context.out, recordToJson(stored, ledger::EventCalculatedFields));
    return ExitSuccess;
}

// The delete question answered yes; entries and documents keep the code.
int remove(CommandContext& context)
{
    ledger::BusinessEvents events(context.program);
    events.remove(namedEvent(context, events).text(QStringLiteral("Konto")));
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
        Command{.words = {events, QStringLiteral("modify")},
                .arguments = QStringLiteral("KONTO"),
                .summary = QStringLiteral("zmienia zdarzenie gospodarcze polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = modify},
        Command{.words = {events, QStringLiteral("delete")},
                .arguments = QStringLiteral("KONTO"),
                .summary = QStringLiteral("usuwa zdarzenie gospodarcze"),
                .needsCompany = true,
                .run = remove},
    };
}

} // namespace cli
