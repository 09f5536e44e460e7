// The ledger `oper`: the browser's list by month, and its insert, modify and delete of a typed
// entry, each through the same operation as the ledger window.

#include "commands.h"
#include "company_unit.h"
#include "contractor_completion.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "ledger/business_events.h"
#include "ledger/ledger_browser.h"
#include "ledger/ledger_columns.h"
#include "ledger/ledger_operations.h"
#include "month_option.h"
#include "record_input.h"
#include "shell/program.h"
#include "store/schema.h"

namespace cli {

namespace {

// The fields of the ledger entry editor.
const QStringList EditorFields = {
    QStringLiteral("DataKsieg"),  QStringLiteral("NUMER_DOK"), QStringLiteral("DataDok"),    QStringLiteral("RODB"),
    QStringLiteral("SODB"),       QStringLiteral("NAZWA"),     QStringLiteral("ADRES"),      QStringLiteral("KONTO"),
    QStringLiteral("TRESC"),      QStringLiteral("DoKol"),     QStringLiteral("SPRZED_WYR"), QStringLiteral("SPRZED_USL"),
    QStringLiteral("TOWARY"),     QStringLiteral("UBOCZNE"),   QStringLiteral("REKLAMA"),    QStringLiteral("PLACE"),
    QStringLiteral("KOSZTY"),     QStringLiteral("PUSTA"),     QStringLiteral("UWAGI"),      QStringLiteral("ZAPLAT_SPO"),
    QStringLiteral("ZAPLAT_WAR"), QStringLiteral("ZAPLAT_TER"),
};

int entryNumber(CommandContext& context)
{
    const QString text = context.args.takePositional(QStringLiteral("LP"));
    context.args.expectEnd();
    bool ok = false;
    const int lp = text.toInt(&ok);
    if (!ok || lp <= 0)
        throw UsageError(QStringLiteral("LP musi być numerem zapisu (liczbą dodatnią), podano %1.").arg(text));
    return lp;
}

QString noEntryMessage(int lp)
{
    return QStringLiteral("W księdze nie ma zapisu numer %1.").arg(lp);
}

int list(CommandContext& context)
{
    const int month = takeOptionalMonth(context);
    context.args.expectEnd();
    ledger::LedgerView view(context.program, month);
    JsonArrayWriter writer(context.out);
    view.forEachRecord([&](const store::Record& entry) { writer.add(entry, ledger::LedgerCalculatedFields); });
    writer.finish();
    return ExitSuccess;
}

// What the editor takes from the event catalogue when a code that an event has exactly is typed:
// its description and column, for the fields the object leaves out.
void completeEvent(shell::Program& program, const QJsonObject& object, store::Record& entry)
{
    const QString code = entry.text(QStringLiteral("KONTO")).trimmed().toUpper();
    if (code.isEmpty())
        return;
    if (const std::optional<store::Record> event = ledger::BusinessEvents(program).find(code)) {
        if (!namesField(object, QStringLiteral("TRESC")))
            entry.setText(QStringLiteral("TRESC"), event->text(QStringLiteral("TRESC")));
        const int column = event->integer(QStringLiteral("DoKol"));
        if (!namesField(object, QStringLiteral("DoKol")) && ledger::isLedgerColumn(column))
            entry.setInteger(QStringLiteral("DoKol"), column);
    }
}

// The object holds the editor's fields; `DataKsieg` is required and must lie in the working year.
// Left out: payment method "gotówka", column 0, amounts 0, the document date the booking date, the
// due date the document date, the event's description and column, the contractor's data, and the
// paid amount the editor proposes.
int add(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, EditorFields, QStringLiteral("edytor zapisu księgi"));
    if (!namesField(object, QStringLiteral("DataKsieg")))
        throw UsageError(QStringLiteral("Podaj datę księgowania DataKsieg."));
    store::Record entry(store::findTable(ledger::LedgerTable));
    entry.setText(QStringLiteral("ZAPLAT_SPO"), ledger::DefaultPaymentMethod);
    applyJson(object, entry);
    const QDate booked = entry.date(QStringLiteral("DataKsieg"));
    ledger::checkBookingDateInYear(booked, context.program.state().WorkingYear);

    completeEvent(context.program, object, entry);
    completeContractor(context.program, object, entry, ContractorFlags::Leave);
    if (!namesField(object, QStringLiteral("DataDok")))
        entry.setDate(QStringLiteral("DataDok"), booked);
    if (!namesField(object, QStringLiteral("ZAPLAT_TER")))
        entry.setDate(QStringLiteral("ZAPLAT_TER"), entry.date(QStringLiteral("DataDok")));

    ledger::LedgerEntryInput input = ledger::ledgerEntryInputOf(entry);
    if (!namesField(object, QStringLiteral("ZAPLAT_WAR")))
        input.ZAPLAT_WAR = ledger::proposedPaidAmount(input.amounts);
    ledger::LedgerOperations operations(context.program);
    writeJson(context.out, recordToJson(operations.insert(booked.month(), input), ledger::LedgerCalculatedFields));
    return ExitSuccess;
}

// The object changes the fields it names; the others keep their stored values, as the editor
// opened on the entry shows them; then, as in the editor, a newly named event code brings its
// event's description and column, and a newly named NIP or symbol its contractor. The booking
// date cannot change.
int modify(CommandContext& context)
{
    const int lp = entryNumber(context);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, EditorFields, QStringLiteral("edytor zapisu księgi"));
    const store::Record changed = inCompanyUnit(context, [&] {
        ledger::LedgerOperations operations(context.program);
        const std::optional<store::Record> stored = operations.find(lp);
        if (!stored)
            throw Refusal(noEntryMessage(lp));
        ledger::checkModifiable(*stored);
        store::Record entry = *stored;
        applyJson(object, entry);
        if (namesField(object, QStringLiteral("KONTO")))
            completeEvent(context.program, object, entry);
        if (namesField(object, QStringLiteral("RODB")) || namesField(object, QStringLiteral("SODB")))
            completeContractor(context.program, object, entry, ContractorFlags::Leave);
        if (entry.date(QStringLiteral("DataKsieg")) != stored->date(QStringLiteral("DataKsieg")))
            throw Refusal(QStringLiteral("Przy modyfikacji zapisu data księgowania nie zmienia się (%1).")
                              .arg(stored->date(QStringLiteral("DataKsieg")).toString(Qt::ISODate)));
        return operations.modify(lp, ledger::ledgerEntryInputOf(entry));
    });
    writeJson(context.out, recordToJson(changed, ledger::LedgerCalculatedFields));
    return ExitSuccess;
}

int remove(CommandContext& context)
{
    const int lp = entryNumber(context);
    ledger::LedgerOperations operations(context.program);
    if (!operations.remove(lp, [](const QString&) { return true; }))
        throw Refusal(noEntryMessage(lp));
    return ExitSuccess;
}

} // namespace

CommandTable ledgerCommands()
{
    const QString ledgerWord = QStringLiteral("ledger");
    return {
        Command{.words = {ledgerWord, QStringLiteral("list")},
                .arguments = QStringLiteral("[--month M]"),
                .summary = QStringLiteral("zapisy księgi (cała tabela albo miesiąc roku ewidencyjnego) jako tablica JSON"),
                .needsCompany = true,
                .run = list},
        Command{.words = {ledgerWord, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje zapis do księgi podany obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = add},
        Command{.words = {ledgerWord, QStringLiteral("modify")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("zmienia zapis księgi polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = modify},
        Command{.words = {ledgerWord, QStringLiteral("delete")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("usuwa zapis księgi"),
                .needsCompany = true,
                .run = remove},
    };
}

} // namespace cli
