// The open company's monthly sums `suma_mc`: the twelve rows, and the correction of a month's
// seven column totals as the service dialog "Sumy za miesiąc" makes it.

#include "commands.h"
#include "company_unit.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "record_input.h"
#include "shell/month_sum_correction.h"
#include "shell/program.h"

namespace cli {

namespace {

const QString SumsTable = QStringLiteral("suma_mc");

// The twelve month rows in month order, as a JSON array.
int sums(CommandContext& context)
{
    context.args.expectEnd();
    std::vector<store::Record> rows;
    auto cursor = context.program.tables().open(store::Alias::RORODIROFIRMA, SumsTable);
    for (cursor->first(); !cursor->eof(); cursor->next())
        rows.push_back(cursor->record());
    writeJson(context.out, recordsToJson(rows));
    return ExitSuccess;
}

// The object names some of the seven totals the dialog shows; those are typed over the month's
// row and stored as given, the others keep their values. Prints the corrected row.
int correct(CommandContext& context)
{
    const std::optional<QString> monthText = context.args.takeOption(QStringLiteral("--month"));
    context.args.expectEnd();
    bool ok = false;
    const int month = monthText ? monthText->toInt(&ok) : 0;
    if (!ok || month < 1 || month > 12)
        throw UsageError(QStringLiteral("Podaj --month M, miesiąc 1..12, którego sumy się poprawia."));
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object,
                    {QStringLiteral("SPRZED_WYR"), QStringLiteral("SPRZED_USL"), QStringLiteral("TOWARY"),
                     QStringLiteral("UBOCZNE"), QStringLiteral("REKLAMA"), QStringLiteral("PLACE"),
                     QStringLiteral("KOSZTY")},
                    QStringLiteral("korekta sum miesięcznych"));

    store::TableStore& tables = context.program.tables();
    const store::Record corrected = inCompanyUnit(context, [&] {
        auto cursor = tables.open(store::Alias::RORODIROFIRMA, SumsTable);
        if (!cursor->findKey({month}))
            throw Refusal(shell::monthSumsMissingMessage(month));
        store::Record row = cursor->record();
        applyJson(object, row);
        if (!shell::writeMonthSumCorrection(tables, month, shell::monthSumCorrectionOf(row)))
            throw Refusal(shell::monthSumsMissingMessage(month));
        cursor = tables.open(store::Alias::RORODIROFIRMA, SumsTable);
        cursor->findKey({month});
        return cursor->record();
    });
    writeJson(context.out, recordToJson(corrected));
    return ExitSuccess;
}

} // namespace

CommandTable monthSumsCommands()
{
    return {
        Command{.words = {QStringLiteral("sums")},
                .summary = QStringLiteral("sumy miesięczne firmy (tabela suma_mc) jako tablica JSON"),
                .needsCompany = true,
                .run = sums},
        Command{.words = {QStringLiteral("sums"), QStringLiteral("correct")},
                .arguments = QStringLiteral("--month M"),
                .summary = QStringLiteral("korekta sum miesiąca: pola SPRZED_WYR … KOSZTY obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = correct},
    };
}

} // namespace cli
