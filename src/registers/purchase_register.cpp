#include "registers/purchase_register.h"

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

const QString DataKsieg = QStringLiteral("DataKsieg");
const QString Konto = QStringLiteral("KONTO");

QString noDocumentMessage(int lp)
{
    return QStringLiteral("W rejestrze zakupów nie ma dokumentu numer %1.").arg(lp);
}

// A purchase document in the monthly sums: its columns 10..16.
shell::LedgerColumnAmounts sumAmountsOf(const store::Record& document)
{
    const PurchaseColumns c = purchaseColumnsOf(document);
    shell::LedgerColumnAmounts a;
    a.TOWARY = c.Kol10;
    a.UBOCZNE = c.Kol11;
    a.REKLAMA = c.Kol12;
    a.PLACE = c.Kol13;
    a.KOSZTY = c.Kol14;
    a.PUSTA = c.Kol16;
    return a;
}

// Puts a stored document into its event's statistics (where a purchase counts negative) and, when
// it has ledger amounts, into its "RZ" entry (booked to `ledgerColumn`) and the month's sums.
void countIn(shell::Program& program, const store::Record& document, int ledgerColumn)
{
    const int month = document.date(DataKsieg).month();
    ledger::UpdateEventStatistics(program, document.text(Konto), month, false, true, purchaseEventAmount(document));
    if (hasLedgerAmounts(document)) {
        PostPurchaseToLedger(program, true, document, ledgerColumn);
        shell::UpdateMonthSums(program, month, true, sumAmountsOf(document));
    }
}

// Takes a stored document out of its "RZ" entry, its event's statistics and the month's sums.
void countOut(shell::Program& program, const store::Record& document)
{
    const int month = document.date(DataKsieg).month();
    PostPurchaseToLedger(program, false, document, 0);
    ledger::UpdateEventStatistics(program, document.text(Konto), month, true, false, purchaseEventAmount(document));
    if (hasLedgerAmounts(document))
        shell::UpdateMonthSums(program, month, false, sumAmountsOf(document));
}

} // namespace

PurchaseRegister::PurchaseRegister(shell::Program& program) : program_(program) {}

std::optional<store::Record> PurchaseRegister::find(int lp) const
{
    auto cursor = openPurchaseRegister(program_);
    if (!locateDocument(*cursor, lp))
        return std::nullopt;
    return cursor->record();
}

std::vector<store::Record> PurchaseRegister::list(int month) const
{
    auto cursor = openPurchaseRegister(program_);
    return documentsOfMonth(*cursor, DataKsieg, program_.state().WorkingYear, month);
}

store::Record PurchaseRegister::insert(int month, const PurchaseDocumentInput& input)
{
    const QDate received = ledger::bookingDate(program_.state().WorkingYear, month, input.day);
    checkPurchaseInput(input);
    checkRegisterEvent(program_, input.KONTO.toUpper(), ledger::PurchaseRegisterContext);

    auto cursor = openPurchaseRegister(program_);
    return shell::runAsOneUnit(program_, cursor->database(), [&] {
        cursor->append();
        writePurchaseDocument(input, received, cursor->buffer());
        cursor->post();
        const store::Record stored = cursor->record();
        countIn(program_, stored, input.DoKol);
        return stored;
    });
}

store::Record PurchaseRegister::modify(int lp, const PurchaseDocumentInput& input)
{
    auto cursor = openPurchaseRegister(program_);
    if (!locateDocument(*cursor, lp))
        throw store::StoreError(noDocumentMessage(lp));
    const store::Record old = cursor->record();
    checkDocumentModifiable(old);
    const QDate oldReceived = old.date(DataKsieg);
    if (!oldReceived.isValid())
        throw store::StoreError(NoReceiptDateMessage);
    const QDate received = ledger::bookingDate(oldReceived.year(), oldReceived.month(), input.day);
    checkPurchaseInput(input);
    // As in the editor, the event's column is checked when the code changes.
    if (input.KONTO.toUpper() != old.text(Konto))
        checkRegisterEvent(program_, input.KONTO.toUpper(), ledger::PurchaseRegisterContext);

    return shell::runAsOneUnit(program_, cursor->database(), [&] {
        countOut(program_, old);
        if (!locateDocument(*cursor, lp))
            throw store::StoreError(noDocumentMessage(lp));
        cursor->edit();
        writePurchaseDocument(input, received, cursor->buffer());
        cursor->post();
        const store::Record stored = cursor->record();
        countIn(program_, stored, input.DoKol);
        return stored;
    });
}

bool PurchaseRegister::remove(int lp, const std::function<bool(const QString&)>& confirm)
{
    auto cursor = openPurchaseRegister(program_);
    if (!locateDocument(*cursor, lp))
        return false;
    const store::Record old = cursor->record();
    checkDocumentDeletable(old);
    if (!confirm(ledger::DeleteEntryQuestion))
        return false;

    return shell::runAsOneUnit(program_, cursor->database(), [&] {
        countOut(program_, old);
        if (!locateDocument(*cursor, lp))
            throw store::StoreError(noDocumentMessage(lp));
        cursor->remove();
        return true;
    });
}

} // namespace registers
