// The contractor catalogue `kontrah`: list, and add, modify and delete as the contractor window's
// editor and delete do.

#include "catalogues/contractors.h"
#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "record_input.h"
#include "shell/program.h"

namespace cli {

namespace {

int list(CommandContext& context)
{
    context.args.expectEnd();
    catalogues::Contractors contractors(context.program);
    writeJson(context.out, recordsToJson(contractors.list()));
    return ExitSuccess;
}

// The object holds fields of the editor. Left out, they are what a new contractor's editor puts
// there: payment method "gotówka", term 0, "Firma" on; the symbol proposed from the NIP; the
// payer the contractor itself.
int add(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, catalogues::contractorEditorFields(), QStringLiteral("edytor kontrahenta"));
    store::Record input = catalogues::newContractorInput();
    applyJson(object, input);
    if (!namesField(object, QStringLiteral("SODB")))
        input.setText(QStringLiteral("SODB"), catalogues::proposedSymbol(input.text(QStringLiteral("RODB"))));
    if (!namesField(object, QStringLiteral("SPLA")))
        input.setText(QStringLiteral("SPLA"), input.text(QStringLiteral("SODB")));
    catalogues::Contractors contractors(context.program);
    writeJson(context.out, recordToJson(contractors.add(input)));
    return ExitSuccess;
}

// The contractor named by the command's LP argument; refused when the catalogue has none.
store::Record namedContractor(CommandContext& context, const catalogues::Contractors& contractors)
{
    const QString text = context.args.takePositional(QStringLiteral("LP"));
    context.args.expectEnd();
    bool ok = false;
    const int lp = text.toInt(&ok);
    if (!ok || lp <= 0)
        throw UsageError(QStringLiteral("LP musi być numerem kontrahenta (liczbą dodatnią), podano %1.").arg(text));
    const std::optional<store::Record> contractor = contractors.find(lp);
    if (!contractor)
        throw Refusal(QStringLiteral("W katalogu nie ma kontrahenta numer %1.").arg(lp));
    return *contractor;
}

// The editor opened on the contractor: the fields the object names are typed over the stored
// ones, then stored with the editor's checks.
int modify(CommandContext& context)
{
    catalogues::Contractors contractors(context.program);
    store::Record contractor = namedContractor(context, contractors);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, catalogues::contractorEditorFields(), QStringLiteral("edytor kontrahenta"));
    applyJson(object, contractor);
    writeJson(context.out, recordToJson(contractors.modify(contractor.integer(QStringLiteral("LP")), contractor)));
    return ExitSuccess;
}

// The delete question answered yes; documents naming the contractor keep their own copies.
int remove(CommandContext& context)
{
    catalogues::Contractors contractors(context.program);
    contractors.remove(namedContractor(context, contractors).integer(QStringLiteral("LP")));
    return ExitSuccess;
}

} // namespace

CommandTable contractorCommands()
{
    const QString contractors = QStringLiteral("contractors");
    return {
        Command{.words = {contractors, QStringLiteral("list")},
                .summary = QStringLiteral("kontrahenci firmy (tabela kontrah) w porządku symboli jako tablica JSON"),
                .needsCompany = true,
                .run = list},
        Command{.words = {contractors, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje kontrahenta podanego obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = add},
        Command{.words = {contractors, QStringLiteral("modify")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("zmienia dane kontrahenta polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = modify},
        Command{.words = {contractors, QStringLiteral("delete")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("usuwa kontrahenta"),
                .needsCompany = true,
                .run = remove},
    };
}

} // namespace cli
