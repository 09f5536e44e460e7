// The open company's data (its `firma` record): show, and set as "&Zapisz" of the company data
// window does.

#include "catalogues/company_catalogue_picks.h"
#include "commands.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "shell/company_data.h"
#include "shell/program.h"

namespace cli {

namespace {

const QString CompanyPassword = QStringLiteral("H");

// The company's password (`H`) is shown only as whether one is set, never its text.
QJsonObject companyJson(const store::Record& record)
{
    QJsonObject object = recordToJson(record);
    object.insert(CompanyPassword, !record.text(CompanyPassword).trimmed().isEmpty());
    return object;
}

// `H` as `show` prints it (set or not) stands for the stored password and is left out; any other
// value is the text of a new password, which the company data window does not let anyone type.
void takeShownPassword(QJsonObject& object, const store::Record& stored)
{
    for (const QString& key : object.keys()) {
        if (key.compare(CompanyPassword, Qt::CaseInsensitive) != 0)
            continue;
        const QJsonValue value = object.value(key);
        if (value.isBool() && value.toBool() == !stored.text(CompanyPassword).trimmed().isEmpty())
            object.remove(key);
        else if (value.isBool())
            throw Refusal(QStringLiteral("Hasła do firmy (H) nie można tu zmienić."));
    }
}

int show(CommandContext& context)
{
    context.args.expectEnd();
    writeJson(context.out, companyJson(shell::readCompanyData(context.program)));
    return ExitSuccess;
}

// The fields the object names replace those of the stored record; the rest stay. Capitals, field
// widths and refusals as in the window; the offices and the registration body must be ones the
// catalogues hold, as the window offers no others. Prints the saved record.
int set(CommandContext& context)
{
    context.args.expectEnd();
    QJsonObject object = readJsonObject(context.in);
    const store::Record stored = shell::readCompanyData(context.program);
    takeShownPassword(object, stored);
    store::Record record = stored;
    applyJson(object, record);
    catalogues::checkCompanyCataloguePicks(context.program, stored, record);
    writeJson(context.out, companyJson(shell::saveCompanyData(context.program, record)));
    return ExitSuccess;
}

} // namespace

CommandTable companyDataCommands()
{
    const QString company = QStringLiteral("company");
    return {
        Command{.words = {company, QStringLiteral("show")},
                .summary = QStringLiteral("dane otwartej firmy (tabela firma) jako obiekt JSON"),
                .needsCompany = true,
                .run = show},
        Command{.words = {company, QStringLiteral("set")},
                .summary = QStringLiteral("zapisuje pola danych firmy podane obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = set},
    };
}

} // namespace cli
