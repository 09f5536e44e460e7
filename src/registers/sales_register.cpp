#include "registers/sales_register.h"

#include "ledger/business_events.h"
#include "ledger/ledger_operations.h"
#include "registers/register_document.h"
#include "registers/register_event.h"
#include "registers/register_posting.h"
#include "registers/register_table.h"
#include "shell/month_sums.h"
#include "shell/operation_unit.h"
#include "shell/program.h"
#include "store/store_error.h"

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

// Puts a stored document into, or takes it out of, the month's "RS" entry, its event's statistics
// and the month's sums (one document each time).
void count(shell::Program& program, const store::Record& document, bool in)
{
    const int month = document.date(DataWyst).month();
    PostSalesToLedger(program, in, document);
    ledger::UpdateEventStatistics(program, document.text(Konto), month, in, in, salesEventAmount(document));
    shell::UpdateMonthSums(program, month, in, sumAmountsOf(document));
}

} // namespace

SalesRegister::SalesRegister(shell::Program& program) : program_(program) {}

std::optional<store::Record> SalesRegister::find(int lp) const
{
    auto cursor = openSalesRegister(program_);
    if (!locateDocument(*cursor, lp))
        return std::nullopt;
    return cursor->record();
}

std::vector<store::Record> SalesRegister::list(int month) const
{
    auto cursor = openSalesRegister(program_);
    return documentsOfMonth(*cursor, DataWyst, program_.state().WorkingYear, month);
}

store::Record SalesRegister::insert(int month, const SalesDocumentInput& input)
{
    const QDate issued = ledger::bookingDate(program_.state().WorkingYear, month, input.day);
    checkSalesInput(input);
    checkRegisterEvent(program_, input.KONTO.toUpper(), ledger::SalesRegisterContext);

    auto cursor = openSalesRegister(program_);
    return shell::runAsOneUnit(program_, cursor->database(), [&] {
        cursor->append();
        writeSalesDocument(input, issued, cursor->buffer());
        cursor->post();
        const store::Record stored = cursor->record();
        count(program_, stored, true);
        return stored;
    });
}

store::Record SalesRegister::modify(int lp, const SalesDocumentInput& input)
{
    auto cursor = openSalesRegister(program_);
    if (!locateDocument(*cursor, lp))
        throw store::StoreError(noDocumentMessage(lp));
    const store::Record old = cursor->record();
    checkDocumentModifiable(old);
    const QDate oldIssued = old.date(DataWyst);
    if (!oldIssued.isValid())
        throw store::StoreError(NoIssueDateMessage);
    const QDate issued = ledger::bookingDate(oldIssued.year(), oldIssued.month(), input.day);
    checkSalesInput(input);
    // As in the editor, the event's column is checked when the code changes.
    if (input.KONTO.toUpper() != old.text(Konto))
        checkRegisterEvent(program_, input.KONTO.toUpper(), ledger::SalesRegisterContext);

    return shell::runAsOneUnit(program_, cursor->database(), [&] {
        count(program_, old, false);
        if (!locateDocument(*cursor, lp))
            throw store::StoreError(noDocumentMessage(lp));
        cursor->edit();
        writeSalesDocument(input, issued, cursor->buffer());
        cursor->post();
        const store::Record stored = cursor->record();
        count(program_, stored, true);
        return stored;
    });
}

bool SalesRegister::remove(int lp, const std::function<bool(const QString&)>& confirm)
{
    auto cursor = openSalesRegister(program_);
    if (!locateDocument(*cursor, lp))
        return false;
    const store::Record old = cursor->record();
    checkDocumentDeletable(old);
    if (!confirm(ledger::DeleteEntryQuestion))
        return false;

    return shell::runAsOneUnit(program_, cursor->database(), [&] {
        count(program_, old, false);
        if (!locateDocument(*cursor, lp))
            throw store::StoreError(noDocumentMessage(lp));
        cursor->remove();
        return true;
    });
}

} // namespace registers
