// The invoicing parameters of "ParamFakt.par": its ten lines as one JSON object of texts, and a
// change of any of them as the parameters dialog saves it.

#include "commands.h"
#include "errors.h"
#include "invoices/invoicing_parameters.h"
#include "json_io.h"
#include "shell/program.h"

#include <QJsonObject>

namespace cli {

namespace {

QJsonObject toJson(const invoices::InvoicingParameters& p)
{
    QJsonObject o;
    const QStringList lines = p.lines();
    for (qsizetype i = 0; i < lines.size(); ++i)
        o.insert(invoices::InvoicingParameters::keys().at(i), lines.at(i));
    return o;
}

// A damaged file is shown as read, with the defaults where it does not read; its problem goes to
// standard error.
int show(CommandContext& context)
{
    context.args.expectEnd();
    const invoices::InvoicingParametersReading reading =
        invoices::readInvoicingParameters(context.program.state().CompanyFolder);
    if (!reading.problem.isEmpty())
        context.err << reading.problem << '\n';
    writeJson(context.out, toJson(reading.parameters));
    return ExitSuccess;
}

int set(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    const QString folder = context.program.state().CompanyFolder;
    const invoices::InvoicingParameters stored = invoices::readInvoicingParameters(folder).parameters;
    invoices::InvoicingParameters wanted = stored;
    for (auto it = object.begin(); it != object.end(); ++it) {
        QString* line = wanted.line(it.key());
        if (!line)
            throw UsageError(QStringLiteral("Parametry fakturowania nie mają pola %1; możliwe pola: %2.")
                                 .arg(it.key(), invoices::InvoicingParameters::keys().join(QStringLiteral(", "))));
        if (!it.value().isString())
            throw UsageError(QStringLiteral("Pole %1 ma być tekstem.").arg(it.key()));
        *line = it.value().toString();
    }
    invoices::checkInvoicingParameters(wanted, stored);
    const QString error = invoices::saveInvoicingParameters(folder, stored, wanted);
    if (!error.isEmpty())
        throw Refusal(error);
    writeJson(context.out, toJson(wanted));
    return ExitSuccess;
}

} // namespace

CommandTable invoiceParamsCommands()
{
    const QString word = QStringLiteral("invoice-params");
    return {
        Command{.words = {word, QStringLiteral("show")},
                .summary = QStringLiteral("parametry fakturowania (ParamFakt.par) jako obiekt JSON"),
                .needsCompany = true,
                .run = show},
        Command{.words = {word, QStringLiteral("set")},
                .summary = QStringLiteral("zapisuje parametry fakturowania podane obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = set},
    };
}

} // namespace cli
