// The contractor catalogue `kontrah`: list, and add as the contractor editor's OK does.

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
    };
}

} // namespace cli
