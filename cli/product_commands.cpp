// The catalogue of goods and services `asort`: list, and add, modify and delete as the product
// window's dialog and delete do. A product is named by its symbol; the product of the empty
// symbol is named "".

#include "commands.h"
#include "errors.h"
#include "invoices/invoicing_parameters.h"
#include "invoices/products.h"
#include "json_io.h"
#include "json_records.h"
#include "record_input.h"
#include "shell/program.h"
#include "store/schema.h"

namespace cli {

namespace {

int list(CommandContext& context)
{
    context.args.expectEnd();
    JsonArrayWriter writer(context.out);
    invoices::Products(context.program).forEach([&](const store::Record& product) {
        writer.add(recordToJson(product, invoices::productCalculatedFields()));
    });
    writer.finish();
    return ExitSuccess;
}

const QString EditorName = QStringLiteral("okno towaru/usługi");

// Left out, a field is empty, the rate the first of the list and the price mode the one the
// invoicing parameters give new products; the price the mode computes is computed.
int add(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, invoices::productEditorFields(), EditorName);
    const bool gross = invoices::readInvoicingParameters(context.program.state().CompanyFolder).parameters.pricesEnteredGross();
    store::Record input(store::findTable(invoices::ProductTable));
    input.setText(QStringLiteral("BPodatek"), context.program.lists().InvoiceVatRateList.value(0));
    input.setText(QStringLiteral("BWylicz"), gross ? QStringLiteral("N") : QStringLiteral("B"));
    applyJson(object, input);
    writeJson(context.out, recordToJson(invoices::Products(context.program).add(input), invoices::productCalculatedFields()));
    return ExitSuccess;
}

store::Record namedProduct(CommandContext& context)
{
    const QString symbol = context.args.takePositional(QStringLiteral("SYMBOL"));
    context.args.expectEnd();
    const std::optional<store::Record> product = invoices::Products(context.program).find(symbol);
    if (!product)
        throw Refusal(QStringLiteral("W katalogu nie ma towaru/usługi o symbolu „%1”.").arg(symbol));
    return *product;
}

// The dialog opened on the product: the named fields typed over the stored ones (the symbol
// cannot change), then the price its mode computes.
int modify(CommandContext& context)
{
    store::Record product = namedProduct(context);
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, invoices::productEditorFields(), EditorName);
    const QString symbol = product.text(QStringLiteral("BWyr"));
    applyJson(object, product);
    if (product.text(QStringLiteral("BWyr")) != symbol)
        throw UsageError(QStringLiteral("Symbolu towaru/usługi nie zmienia się przy modyfikacji (pole BWyr)."));
    writeJson(context.out,
              recordToJson(invoices::Products(context.program).modify(symbol, product), invoices::productCalculatedFields()));
    return ExitSuccess;
}

// The delete question answered yes.
int remove(CommandContext& context)
{
    const store::Record product = namedProduct(context);
    invoices::Products(context.program).remove(product.text(QStringLiteral("BWyr")));
    return ExitSuccess;
}

} // namespace

CommandTable productCommands()
{
    const QString word = QStringLiteral("products");
    return {
        Command{.words = {word, QStringLiteral("list")},
                .summary = QStringLiteral("katalog towarów/usług (tabela asort) ze statystyką jako tablica JSON"),
                .needsCompany = true,
                .run = list},
        Command{.words = {word, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje towar/usługę podaną obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = add},
        Command{.words = {word, QStringLiteral("modify")},
                .arguments = QStringLiteral("SYMBOL"),
                .summary = QStringLiteral("zmienia towar/usługę polami obiektu JSON z wejścia (symbol pusty: \"\")"),
                .needsCompany = true,
                .run = modify},
        Command{.words = {word, QStringLiteral("delete")},
                .arguments = QStringLiteral("SYMBOL"),
                .summary = QStringLiteral("usuwa towar/usługę"),
                .needsCompany = true,
                .run = remove},
    };
}

} // namespace cli
