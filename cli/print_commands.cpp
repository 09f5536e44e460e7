// Printouts laid out as the preview shows them, written as a PDF file or as their text form.

#include "commands.h"
#include "errors.h"
#include "income_tax_options.h"
#include "incometax/compute_pit5.h"
#include "incometax/pit5_printout.h"
#include "incometax/pit5_transfers.h"
#include "print_output.h"
#include "ledger/ledger_printouts.h"
#include "shell/program.h"
#include "transfers/transfer_form_printout.h"
#include "vehicles/vehicle_catalogue.h"
#include "vehicles/vehicle_statements.h"

namespace cli {

namespace {

int printLedger(CommandContext& context)
{
    // Every option is taken before expectEnd, and the checks come after it, so a stray argument is
    // reported before a missing --month or --layout.
    const std::optional<QString> monthText = context.args.takeOption(QStringLiteral("--month"));
    const std::optional<QString> layoutText = context.args.takeOption(QStringLiteral("--layout"));
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    if (!monthText)
        throw UsageError(QStringLiteral("Podaj miesiąc: --month 1..12."));
    bool ok = false;
    // The month is parsed here rather than with takeMonth. "13", "0" or "3x" is refused, and the
    // message quotes the given text.
    const int month = monthText->toInt(&ok);
    if (!ok || month < 1 || month > 12)
        throw UsageError(QStringLiteral("--month przyjmuje miesiąc 1..12, podano %1.").arg(*monthText));
    if (!layoutText)
        throw UsageError(QStringLiteral("Podaj zestawienie: --layout lewe|prawe|dwuwierszowa|skrocona|sumy."));
    // ledgerPrintoutFromKey gives nullopt for any text other than the five listed keys.
    const std::optional<ledger::LedgerPrintout> which = ledger::ledgerPrintoutFromKey(*layoutText);
    if (!which)
        throw UsageError(QStringLiteral("--layout przyjmuje lewe, prawe, dwuwierszowa, skrocona albo sumy, podano %1.")
                             .arg(*layoutText));
    // writePrintout receives a callback that lays the pages out into a sink. The lambda captures
    // by reference; which and month outlive the call because writePrintout returns before this
    // function does.
    return writePrintout(context, target, [&](const report::PageSink& sink) {
        return ledger::layoutLedgerPrintout(context.program, *which, month, {}, sink);
    });
}

// A page of the owner's PIT-5 declaration for the month, as the income-tax screen prints it.
int printPit5(CommandContext& context)
{
    // takeOwner and takeMonth throw their own usage errors; takeMonth requires --month within
    // 1..12.
    const int owner = takeOwner(context);
    const int month = takeMonth(context);
    const std::optional<QString> pageText = context.args.takeOption(QStringLiteral("--page"));
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    bool ok = false;
    // ok stays false when --page is left out, so a missing page and an out-of-range page such as
    // "--page 5" get the same message.
    const int page = pageText ? pageText->toInt(&ok) : 0;
    if (!ok || page < 1 || page > 4)
        throw UsageError(QStringLiteral("Podaj stronę formularza: --page 1..4."));
    const incometax::Pit5Figures figures = incometax::ComputePit5(context.program, owner, month);
    return writeDocument(context, target, incometax::layoutPit5Page(figures, month, page));
}

// The income-tax payment form of the owner for the month, as the payment-form window prints it:
// the company pays in cash unless --payer and --kind choose otherwise; --account is the account
// typed in the window for a transfer (the payer's own account when left out).
int printPayment(CommandContext& context)
{
    const int owner = takeOwner(context);
    const int month = takeMonth(context);
    // With neither option given, the company pays in cash.
    const QString payer = context.args.takeOption(QStringLiteral("--payer")).value_or(QStringLiteral("company"));
    const QString kind = context.args.takeOption(QStringLiteral("--kind")).value_or(QStringLiteral("cash"));
    const std::optional<QString> account = context.args.takeOption(QStringLiteral("--account"));
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    if (payer != QLatin1String("company") && payer != QLatin1String("owner"))
        throw UsageError(QStringLiteral("--payer przyjmuje company albo owner, podano %1.").arg(payer));
    if (kind != QLatin1String("cash") && kind != QLatin1String("transfer"))
        throw UsageError(QStringLiteral("--kind przyjmuje cash albo transfer, podano %1.").arg(kind));
    // --account is checked against the kind and then against its 40-character limit before
    // anything is computed.
    if (account && kind != QLatin1String("transfer"))
        throw UsageError(QStringLiteral("--account podaje się tylko z --kind transfer."));
    if (account && account->size() > 40)
        throw UsageError(QStringLiteral("--account przyjmuje najwyżej 40 znaków."));

    // The input is read once and serves both the computation and the transfer forms, so the owner,
    // office and company come from the same read.
    const incometax::Pit5Input input = incometax::readPit5Input(context.program, owner);
    const incometax::Pit5Figures figures = incometax::ComputePit5(input, month);
    transfers::TransferRecords records;
    // preparePit5Transfers fills both the owner's and the company's transfer; --payer picks which
    // one is printed.
    incometax::preparePit5Transfers(records, figures, input.owner, input.office, input.company);
    transfers::TPrzelew& transfer = payer == QLatin1String("owner") ? records.OwnerTransfer : records.CompanyTransfer;
    // The kind chosen by --kind replaces whatever preparePit5Transfers set.
    transfer.Kind = kind == QLatin1String("cash") ? transfers::CashPaymentKind : transfers::TransferOrderKind;
    if (account)
        transfer.PayerAccount = account->toUpper();
    return writeDocument(context, target, transfers::layoutTransferForm(transfer));
}

// A statement of the vehicle with that registration number, as the statement dialog shows it once
// the number is looked up in the vehicle list. A number the list does not have is refused: the
// trip values need the vehicle's engine capacity.
int printVehicle(CommandContext& context)
{
    // --plate is optional to takeOption, but its absence is refused after expectEnd; --month is
    // required by takeMonth.
    const std::optional<QString> plate = context.args.takeOption(QStringLiteral("--plate"));
    const int month = takeMonth(context);
    const std::optional<QString> statementText = context.args.takeOption(QStringLiteral("--statement"));
    const PrintTarget target = takePrintTarget(context);
    context.args.expectEnd();
    if (!plate)
        throw UsageError(QStringLiteral("Podaj numer rejestracyjny pojazdu: --plate NR."));
    if (!statementText)
        throw UsageError(QStringLiteral("Podaj zestawienie: --statement przejazdy|koszty|rozliczenie."));
    const std::optional<vehicles::VehicleStatement> which = vehicles::vehicleStatementFromKey(*statementText);
    if (!which)
        throw UsageError(QStringLiteral("--statement przyjmuje przejazdy, koszty albo rozliczenie, podano %1.")
                             .arg(*statementText));
    // takenAtOnce looks the plate up in the vehicle list. nullopt becomes a Refusal worded by
    // noVehicleMessage.
    const std::optional<vehicles::SelectedVehicle> vehicle = vehicles::Vehicles(context.program).takenAtOnce(*plate);
    if (!vehicle)
        throw Refusal(vehicles::noVehicleMessage(*plate));
    return writeDocument(context, target, vehicles::layoutVehicleStatement(context.program, *which, month, *vehicle));
}

} // namespace

// Every print command needs a company. The arguments strings appear in help only; each run
// function reads its own options.
CommandTable printCommands()
{
    return {
        Command{.words = {QStringLiteral("print"), QStringLiteral("ledger")},
                .arguments = QStringLiteral("--month M --layout lewe|prawe|dwuwierszowa|skrocona|sumy (--pdf PLIK | --text)"),
                .summary = QStringLiteral("wydruk księgi za miesiąc roku ewidencyjnego do pliku PDF albo jako tekst"),
                .needsCompany = true,
                .run = printLedger},
        Command{.words = {QStringLiteral("print"), QStringLiteral("pit5")},
                .arguments = QStringLiteral("--owner LP --month M --page 1..4 (--pdf PLIK | --text)"),
                .summary = QStringLiteral("strona deklaracji PIT-5 właściciela za miesiąc"),
                .needsCompany = true,
                .run = printPit5},
        Command{.words = {QStringLiteral("print"), QStringLiteral("payment")},
                .arguments = QStringLiteral("--owner LP --month M [--payer company|owner] [--kind cash|transfer] "
                                            "[--account KONTO] (--pdf PLIK | --text)"),
                .summary = QStringLiteral("dowód wpłaty / przelew podatku dochodowego właściciela za miesiąc"),
                .needsCompany = true,
                .run = printPayment},
        Command{.words = {QStringLiteral("print"), QStringLiteral("vehicle")},
                .arguments = QStringLiteral("--plate NR --month M --statement przejazdy|koszty|rozliczenie (--pdf PLIK | --text)"),
                .summary = QStringLiteral("zestawienie pojazdu za miesiąc roku ewidencyjnego do pliku PDF albo jako tekst"),
                .needsCompany = true,
                .run = printVehicle},
    };
}

} // namespace cli
