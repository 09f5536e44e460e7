/*
 * Proposes the next invoice number of a series and checks a typed one. Both work through a cursor
 * limited to one series' records in the invoice table: BROK 0, empty BRACH and BID equal to the
 * series.
 */
#include "invoices/invoice_numbers.h"

#include "shell/program.h"

namespace invoices {

namespace {

std::unique_ptr<store::Cursor> openSeries(shell::Program& program, const QString& series)
{
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, InvoiceTable);
    cursor->restrictEqual(QStringLiteral("BROK"), 0);
    cursor->restrictEqual(QStringLiteral("BRACH"), QString());
    cursor->restrictEqual(QStringLiteral("BID"), series);
    return cursor;
}

} // namespace

int InvoiceNumbering::NextInvoiceNumber(const QString& series) const
{
    auto cursor = openSeries(program_, series);
    // Seeks the first key of the series at or above NumberCeiling. If the series holds numbers 1
    // to 41, this lands past the end, so last() gives 41 and the result is 42.
    cursor->findNearest(invoiceKeyValues({series, NumberCeiling}));
    if (!cursor->eof() && cursor->hasRecord())
        return cursor->record().integer(QStringLiteral("BNRFAK")) + 1;
    cursor->last();
    if (cursor->hasRecord())
        return cursor->record().integer(QStringLiteral("BNRFAK")) + 1;
    return 1;
}

NumberCheck InvoiceNumbering::check(const InvoiceNumber& number) const
{
    if (openSeries(program_, number.series)->findKey(invoiceKeyValues(number)))
        return NumberCheck::Taken;
    if (number.number <= 0)
        return NumberCheck::Invalid;
    return NumberCheck::Free;
}

QString InvoiceNumbering::messageOf(NumberCheck result)
{
    switch (result) {
    case NumberCheck::Taken: return NumberTakenMessage;
    case NumberCheck::Invalid: return InvalidNumberMessage;
    case NumberCheck::Free: break;
    }
    return {};
}

} // namespace invoices
