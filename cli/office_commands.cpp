// The tax office catalogue `urzedy`: list, and add as the office editor's "&Zapisz" does.

#include "catalogues/tax_offices.h"
#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "shell/program.h"
#include "store/schema.h"

namespace cli {

namespace {

const QStringList Calculated = {QStringLiteral("Bank28"), QStringLiteral("BankLKVAT")};

int list(CommandContext& context)
{
    context.args.expectEnd();
    catalogues::TaxOffices offices(context.program);
    writeJson(context.out, recordsToJson(offices.list(), Calculated));
    return ExitSuccess;
}

// The object holds fields of `urzedy`; the bank's name and the VAT check digits may be given
// apart as `Bank28` and `BankLKVAT` (as the editor has them) or together as `BANK`.
int add(CommandContext& context)
{
    context.args.expectEnd();
    QJsonObject object = readJsonObject(context.in);
    // A bank name left out is "NBP", as in a new office's editor.
    QString bankName = catalogues::newTaxOfficeInput().bankName, vatDigits;
    bool bankGiven = false;
    for (auto it = object.begin(); it != object.end();) {
        const QString key = it.key().toLower();
        if (key == QStringLiteral("bank28") || key == QStringLiteral("banklkvat")) {
            if (!it.value().isString() && !it.value().isNull())
                throw UsageError(QStringLiteral("Pole %1: oczekiwano tekstu.").arg(it.key()));
            (key == QStringLiteral("bank28") ? bankName : vatDigits) = it.value().toString();
            bankGiven = true;
            it = object.erase(it);
        } else {
            ++it;
        }
    }
    store::Record record(store::findTable(QStringLiteral("urzedy")));
    applyJson(object, record);
    catalogues::TaxOfficeInput input = catalogues::taxOfficeInputFrom(record);
    if (bankGiven) {
        if (!record.isNull(QStringLiteral("BANK")))
            throw UsageError(QStringLiteral("Pole BANK podaje się albo w całości, albo jako Bank28 i BankLKVAT."));
        input.bankName = bankName;
        input.vatCheckDigits = vatDigits;
    } else if (record.isNull(QStringLiteral("BANK"))) {
        input.bankName = bankName;
    }
    catalogues::TaxOffices offices(context.program);
    store::Record stored = offices.add(input);
    writeJson(context.out, recordToJson(stored, Calculated));
    return ExitSuccess;
}

} // namespace

CommandTable officeCommands()
{
    const QString offices = QStringLiteral("offices");
    return {
        Command{.words = {offices, QStringLiteral("list")},
                .summary = QStringLiteral("urzędy skarbowe (tabela urzedy) jako tablica JSON"),
                .run = list},
        Command{.words = {offices, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje urząd skarbowy podany obiektem JSON na wejściu"),
                .run = add},
    };
}

} // namespace cli
