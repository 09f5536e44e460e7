// The program-wide catalogues of tax offices `urzedy` and registration bodies `organy`: list, and
// add, modify and delete as their windows' editors and delete do.

#include "catalogues/registration_bodies.h"
#include "catalogues/tax_offices.h"
#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "record_input.h"
#include "shell/program.h"
#include "store/schema.h"

#include <QJsonArray>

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

// The object typed over the editor's boxes filled from `stored`. It holds fields of `urzedy`; the
// bank's name and the VAT check digits may be given apart as `Bank28` and `BankLKVAT` (as the
// editor has them) or together as `BANK`.
catalogues::TaxOfficeInput typedOver(QJsonObject object, const store::Record& stored)
{
    std::optional<QString> bankName, vatDigits;
    for (auto it = object.begin(); it != object.end();) {
        const QString key = it.key().toLower();
        if (key == QStringLiteral("bank28") || key == QStringLiteral("banklkvat")) {
            if (!it.value().isString() && !it.value().isNull())
                throw UsageError(QStringLiteral("Pole %1: oczekiwano tekstu.").arg(it.key()));
            (key == QStringLiteral("bank28") ? bankName : vatDigits) = it.value().toString();
            it = object.erase(it);
        } else {
            ++it;
        }
    }
    if ((bankName || vatDigits) && namesField(object, QStringLiteral("BANK")))
        throw UsageError(QStringLiteral("Pole BANK podaje się albo w całości, albo jako Bank28 i BankLKVAT."));
    store::Record record = stored;
    applyJson(object, record);
    catalogues::TaxOfficeInput input = catalogues::taxOfficeInputFrom(record);
    if (bankName)
        input.bankName = *bankName;
    if (vatDigits)
        input.vatCheckDigits = *vatDigits;
    return input;
}

// Left out, the fields are what a new office's editor shows: empty, and "NBP" as the bank.
int add(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    const catalogues::TaxOfficeInput fresh = catalogues::newTaxOfficeInput();
    store::Record blank(store::findTable(QStringLiteral("urzedy")));
    blank.setText(QStringLiteral("BANK"), catalogues::composeBank(fresh.bankName, fresh.vatCheckDigits));
    catalogues::TaxOffices offices(context.program);
    writeJson(context.out, recordToJson(offices.add(typedOver(object, blank)), Calculated));
    return ExitSuccess;
}

int numberArgument(CommandContext& context, const QString& what)
{
    const QString text = context.args.takePositional(QStringLiteral("LP"));
    context.args.expectEnd();
    bool ok = false;
    const int lp = text.toInt(&ok);
    if (!ok || lp <= 0)
        throw UsageError(QStringLiteral("LP musi być numerem %1 (liczbą dodatnią), podano %2.").arg(what, text));
    return lp;
}

store::Record namedOffice(CommandContext& context, const catalogues::TaxOffices& offices)
{
    const int lp = numberArgument(context, QStringLiteral("urzędu"));
    const std::optional<store::Record> office = offices.find(lp);
    if (!office)
        throw Refusal(QStringLiteral("W katalogu nie ma urzędu numer %1.").arg(lp));
    return *office;
}

// The editor opened on the office: the fields the object names are typed over the stored ones.
int modify(CommandContext& context)
{
    catalogues::TaxOffices offices(context.program);
    const store::Record office = namedOffice(context, offices);
    const QJsonObject object = readJsonObject(context.in);
    const int lp = office.integer(QStringLiteral("Lp"));
    writeJson(context.out, recordToJson(offices.change(lp, typedOver(object, office)), Calculated));
    return ExitSuccess;
}

// The delete question answered yes; companies and owners naming the office keep its code.
int remove(CommandContext& context)
{
    catalogues::TaxOffices offices(context.program);
    offices.remove(namedOffice(context, offices).integer(QStringLiteral("Lp")));
    return ExitSuccess;
}

// ---- registration bodies ----

// The bodies carry no number of their own: `LP` is the record's number in the store, printed by
// `bodies list` and taken by `bodies modify` and `bodies delete`.
const QString BodyNumber = QStringLiteral("LP");
const QString BodyName = QStringLiteral("Nazwa_Org");
const QString RegisterName = QStringLiteral("Nazwa_Rej");

QJsonObject bodyToJson(const store::Record& body)
{
    QJsonObject object = recordToJson(body);
    object.insert(BodyNumber, static_cast<qint64>(body.rowId()));
    return object;
}

int bodiesList(CommandContext& context)
{
    context.args.expectEnd();
    QJsonArray array;
    for (const store::Record& body : catalogues::RegistrationBodies(context.program).list())
        array.append(bodyToJson(body));
    writeJson(context.out, array);
    return ExitSuccess;
}

// The object's two names typed over `stored` (empty for a new body).
store::Record bodyTypedOver(const QJsonObject& object, const store::Record& stored)
{
    allowOnlyFields(object, {BodyName, RegisterName}, QStringLiteral("edytor organu rejestrowego"));
    store::Record record = stored;
    applyJson(object, record);
    return record;
}

int bodiesAdd(CommandContext& context)
{
    context.args.expectEnd();
    const store::Record typed =
        bodyTypedOver(readJsonObject(context.in), store::Record(store::findTable(QStringLiteral("organy"))));
    catalogues::RegistrationBodies bodies(context.program);
    writeJson(context.out, bodyToJson(bodies.add(typed.text(BodyName), typed.text(RegisterName))));
    return ExitSuccess;
}

store::Record namedBody(CommandContext& context, const catalogues::RegistrationBodies& bodies)
{
    const int lp = numberArgument(context, QStringLiteral("organu rejestrowego"));
    for (const store::Record& body : bodies.list())
        if (body.rowId() == lp)
            return body;
    throw Refusal(QStringLiteral("W katalogu nie ma organu rejestrowego numer %1.").arg(lp));
}

int bodiesModify(CommandContext& context)
{
    catalogues::RegistrationBodies bodies(context.program);
    const store::Record body = namedBody(context, bodies);
    const store::Record typed = bodyTypedOver(readJsonObject(context.in), body);
    writeJson(context.out, bodyToJson(bodies.change(body.rowId(), typed.text(BodyName), typed.text(RegisterName))));
    return ExitSuccess;
}

int bodiesDelete(CommandContext& context)
{
    catalogues::RegistrationBodies bodies(context.program);
    bodies.remove(namedBody(context, bodies).rowId());
    return ExitSuccess;
}

} // namespace

CommandTable officeCommands()
{
    const QString offices = QStringLiteral("offices");
    const QString bodies = QStringLiteral("bodies");
    return {
        Command{.words = {offices, QStringLiteral("list")},
                .summary = QStringLiteral("urzędy skarbowe (tabela urzedy) jako tablica JSON"),
                .run = list},
        Command{.words = {offices, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje urząd skarbowy podany obiektem JSON na wejściu"),
                .run = add},
        Command{.words = {offices, QStringLiteral("modify")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("zmienia urząd skarbowy polami obiektu JSON z wejścia"),
                .run = modify},
        Command{.words = {offices, QStringLiteral("delete")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("usuwa urząd skarbowy"),
                .run = remove},
        Command{.words = {bodies, QStringLiteral("list")},
                .summary = QStringLiteral("organy rejestrowe (tabela organy, z numerem LP) jako tablica JSON"),
                .run = bodiesList},
        Command{.words = {bodies, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje organ rejestrowy (Nazwa_Org, Nazwa_Rej) z obiektu JSON na wejściu"),
                .run = bodiesAdd},
        Command{.words = {bodies, QStringLiteral("modify")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("zmienia organ rejestrowy polami obiektu JSON z wejścia"),
                .run = bodiesModify},
        Command{.words = {bodies, QStringLiteral("delete")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("usuwa organ rejestrowy"),
                .run = bodiesDelete},
    };
}

} // namespace cli
