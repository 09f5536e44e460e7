/*
 * Reads the SERIES and NUMBER arguments into an invoice number, putting the series into capitals
 * and checking its width only after the number has passed.
 */
#include "invoice_number_argument.h"

#include "errors.h"
#include "shell/input_rules.h"

namespace cli {

invoices::InvoiceNumber takeInvoiceNumber(CommandArguments& args, std::optional<int> lowest)
{
    const QString series = shell::capitalCode(args.takePositional(QStringLiteral("SERIES")));
    const QString text = args.takePositional(QStringLiteral("NUMBER"));
    bool ok = false;
    const int number = text.toInt(&ok);
    // With lowest 1, "0" and "x" are refused and "12" passes.
    if (!ok || (lowest && number < *lowest)) {
        const QString from = lowest ? QStringLiteral(" od %1").arg(*lowest) : QString();
        throw UsageError(QStringLiteral("NUMBER ma być numerem faktury (liczbą całkowitą%1), podano %2.").arg(from, text));
    }
    shell::checkTypedLength(series, invoices::SeriesWidth, QStringLiteral("BID"));
    return {series, number};
}

} // namespace cli
