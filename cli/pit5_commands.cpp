// The PIT-5 computation of an owner for a month as JSON, and its printouts: the declaration's
// pages and the payment form of the tax.

#include "commands.h"
#include "errors.h"
#include "income_tax_options.h"
#include "incometax/compute_pit5.h"
#include "incometax/pit5_json.h"
#include "json_io.h"

namespace cli {

namespace {

int pit5(CommandContext& context)
{
    const int owner = takeOwner(context);
    const int month = takeMonth(context);
    context.args.expectEnd();
    writeJson(context.out, incometax::pit5ToJson(incometax::ComputePit5(context.program, owner, month)));
    return ExitSuccess;
}

} // namespace

CommandTable pit5Commands()
{
    return {
        Command{.words = {QStringLiteral("pit5")}, .arguments = QStringLiteral("--owner LP --month M"),
                .summary = QStringLiteral("zaliczka PIT-5 właściciela za miesiąc: pola deklaracji miesięcy 1..12, kwota do "
                                          "zapłaty i komunikaty, jako obiekt JSON"),
                .needsCompany = true, .run = pit5},
    };
}

} // namespace cli
