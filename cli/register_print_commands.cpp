// The register printouts: the sales register and the purchase register of a month, with the
// choices of their print parameters dialogs, as a PDF file or as their text form.

#include "commands.h"
#include "errors.h"
#include "month_option.h"
#include "print_output.h"
#include "registers/purchase_register_vat7.h"
#include "registers/register_printouts.h"
#include "shell/program.h"

namespace cli {

namespace {

// The month, the symbol and the kinds of document, as the dialogs choose them.
registers::RegisterPrintChoice takeChoice(CommandContext& context, int lowestMonth)
{
    // The choice starts default-constructed, so any field not set here or by the caller (companies
    // and privatePersons for the sales register) keeps its default from RegisterPrintChoice.
    registers::RegisterPrintChoice choice;
    choice.month = takeMonth(context, lowestMonth);
    // --symbol is optional, and without it choice.symbol stays at its default. The four-character
    // limit is checked on the trimmed text, and a longer symbol is a usage error.
    if (const std::optional<QString> symbol = context.args.takeOption(QStringLiteral("--symbol"))) {
        if (symbol->trimmed().size() > 4)
            throw UsageError(QStringLiteral("--symbol przyjmuje symbol rejestru do 4 znaków, podano %1.").arg(*symbol));
        choice.symbol = symbol->toUpper(); // the dialog types it in capitals
    }
    // Both flags are negated: each kind is included unless its --without flag is given, so plain
    // "--month M" prints documents and corrections alike.
    choice.documents = !context.args.takeFlag(QStringLiteral("--without-documents"));
    choice.corrections = !context.args.takeFlag(QStringLiteral("--without-corrections"));
    return choice;
}

int printSales(CommandContext& context)
{
    // The lowest month is 1: the sales register has no whole-year form, unlike the VAT-7 purchase
    // layout.
    registers::RegisterPrintChoice choice = takeChoice(context, 1);
    choice.companies = !context.args.takeFlag(QStringLiteral("--without-companies"));
    choice.privatePersons = !context.args.takeFlag(QStringLiteral("--without-private"));
    const PrintTarget target = takePrintTarget(context);
    // expectEnd comes only after every option has been taken, so a misspelt or extra word fails as
    // a usage error before any document is laid out or written.
    context.args.expectEnd();
    return writeDocument(context, target, registers::layoutSalesRegister(context.program, choice));
}

int printPurchases(CommandContext& context)
{
    const std::optional<QString> layout = context.args.takeOption(QStringLiteral("--layout"));
    // --layout is required, with no default. A missing value or any word other than the two listed
    // is a usage error.
    if (!layout || (*layout != QStringLiteral("stawki") && *layout != QStringLiteral("vat7")))
        throw UsageError(QStringLiteral("Podaj układ: --layout stawki|vat7."));
    const bool byRates = *layout == QStringLiteral("stawki");
    // The VAT-7 layout can also take the whole year (month 0).
    const registers::RegisterPrintChoice choice = takeChoice(context, byRates ? 1 : 0);
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    // byRates picks which layout function builds the document, and both get the same choice and
    // target.
    return writeDocument(context, target,
                         byRates ? registers::layoutPurchaseRegister(context.program, choice)
                                 : registers::layoutPurchaseRegisterVat7(context.program, choice));
}

} // namespace

// Both commands need an open company. Their argument strings are the usage text only: the options
// are read by printSales, printPurchases and takeChoice, so the text must change with them.
CommandTable registerPrintCommands()
{
    const QString print = QStringLiteral("print");
    // These are the options takeChoice reads, and both commands' usage strings share them.
    const QString kinds = QStringLiteral("[--symbol S] [--without-documents] [--without-corrections]");
    return {
        Command{.words = {print, QStringLiteral("sales")},
                .arguments = QStringLiteral("--month M ") + kinds +
                             QStringLiteral(" [--without-companies] [--without-private] (--pdf PLIK | --text)"),
                .summary = QStringLiteral("rejestr sprzedaży VAT za miesiąc do pliku PDF albo jako tekst"),
                .needsCompany = true,
                .run = printSales},
        Command{.words = {print, QStringLiteral("purchases")},
                .arguments = QStringLiteral("--month M --layout stawki|vat7 ") + kinds + QStringLiteral(" (--pdf PLIK | --text)"),
                .summary = QStringLiteral("rejestr zakupów VAT (wg stawek albo wg VAT-7; vat7 także --month 0: cały rok)"),
                .needsCompany = true,
                .run = printPurchases},
    };
}

} // namespace cli
