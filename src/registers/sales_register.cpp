/*
 * Gives the sales table's parts to `RegisterWrites` and turns an editor input into the write and
 * count callbacks it needs. `countSalesDocument` is the one counting path, in both directions. It
 * posts to the "RS" entry, updates the event statistics and updates the month's sums, each keyed
 * by the month of `DataWyst`.
 */
#include "registers/sales_register.h"

#include "ledger/business_events.h"
#include "ledger/ledger_operations.h"
#include "registers/register_document.h"
#include "registers/register_posting.h"
#include "registers/register_table.h"
#include "shell/month_sums.h"
#include "shell/program.h"

namespace registers {

namespace {

const QString DataWyst = QStringLiteral("DataWyst");
const QString Konto = QStringLiteral("KONTO");

QString noDocumentMessage(int lp)
{
    return QStringLiteral("W rejestrze sprzedaży nie ma dokumentu numer %1.").arg(lp);
}

// A sales document in the monthly sums: its columns 7 and 8.
shell::LedgerColumnAmounts sumAmountsOf(const store::Record& document)
{
    shell::LedgerColumnAmounts a;
    a.SPRZED_WYR = document.money(QStringLiteral("SPRZED_WYR"));
    a.SPRZED_USL = document.money(QStringLiteral("SPRZED_USL"));
    return a;
}

// The returned closure holds a reference to `input`, so it must be used only while that input
// lives, as it is within insert and modify.
DocumentWrite writeFor(const SalesDocumentInput& input)
{
    return [&input](const QDate& issued, store::Record& buffer) { writeSalesDocument(input, issued, buffer); };
}

} // namespace

void countSalesDocument(shell::Program& program, const store::Record& document, bool in)
{
    // The issue date's month keys all three updates, so a document counts in the month it was
    // issued.
    const int month = document.date(DataWyst).month();
    PostSalesToLedger(program, in, document);
    // The amount for the event comes from `salesEventAmount`, which adds `NieKsieg` only for a
    // typed document.
    ledger::UpdateEventStatistics(program, document.text(Konto), month, in, in, salesEventAmount(document));
    shell::UpdateMonthSums(program, month, in, sumAmountsOf(document));
}

// The parts are listed in the field order of `RegisterTableParts`: the open function, the date
// field, the missing-date message, the event context and the missing-number message.
SalesRegister::SalesRegister(shell::Program& program)
    : RegisterWrites(program, {openSalesRegister, DataWyst, NoIssueDateMessage, ledger::SalesRegisterContext, noDocumentMessage})
{
}

store::Record SalesRegister::insert(int month, const SalesDocumentInput& input)
{
    return insertDocument(month, input.day, input.KONTO, [&] { checkSalesInput(input); }, writeFor(input),
                          [this](const store::Record& stored) { countSalesDocument(program_, stored, true); });
}

store::Record SalesRegister::modify(int lp, const SalesDocumentInput& input)
{
    // The first counter takes the stored document out before the rewrite; the second puts the
    // rewritten document back in.
    return modifyDocument(
        lp, input.day, input.KONTO, [&] { checkSalesInput(input); }, writeFor(input),
        [this](const store::Record& old) { countSalesDocument(program_, old, false); },
        [this](const store::Record& stored) { countSalesDocument(program_, stored, true); });
}

bool SalesRegister::remove(int lp, const std::function<bool(const QString&)>& confirm)
{
    // Only the count-out is needed, because a deleted document is never counted in again.
    return removeDocument(lp, confirm, [this](const store::Record& old) { countSalesDocument(program_, old, false); });
}

} // namespace registers
