/*
 * Gives the generic RegisterWrites the purchase-specific pieces: the table opener, the
 * receipt-date field, the messages, the ledger context, and callbacks for checking, writing and
 * counting. insert validates with checkPurchaseInput, writes through writePurchaseDocument, and
 * calls countIn on the stored record. modify and remove first call countOut on the old record, so
 * its statistics, "RZ" entry and sums are taken back out before anything new is counted. countIn
 * and countOut mirror each other and are keyed on the month of the receipt date, not the issue
 * date.
 */
#include "registers/purchase_register.h"

#include "ledger/business_events.h"
#include "ledger/ledger_operations.h"
#include "registers/register_document.h"
#include "registers/register_posting.h"
#include "registers/register_table.h"
#include "shell/month_sums.h"
#include "shell/program.h"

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
    // The "RZ" entry is taken out whether or not the document has ledger amounts, but the sums are
    // lowered only for documents that have them, matching what countIn added.
    PostPurchaseToLedger(program, false, document, 0);
    ledger::UpdateEventStatistics(program, document.text(Konto), month, true, false, purchaseEventAmount(document));
    if (hasLedgerAmounts(document))
        shell::UpdateMonthSums(program, month, false, sumAmountsOf(document));
}

DocumentWrite writeFor(const PurchaseDocumentInput& input)
{
    // The lambda holds `input` by reference, so it must be used only while the insert or modify
    // call that made it is running.
    return [&input](const QDate& received, store::Record& buffer) { writePurchaseDocument(input, received, buffer); };
}

} // namespace

PurchaseRegister::PurchaseRegister(shell::Program& program)
    : RegisterWrites(program, {openPurchaseRegister, DataKsieg, NoReceiptDateMessage, ledger::PurchaseRegisterContext,
                               noDocumentMessage})
{
}

store::Record PurchaseRegister::insert(int month, const PurchaseDocumentInput& input)
{
    // DoKol is not stored in the record, so the column for the "RZ" entry comes from the editor's
    // input.
    return insertDocument(month, input.day, input.KONTO, [&] { checkPurchaseInput(input); }, writeFor(input),
                          [&](const store::Record& stored) { countIn(program_, stored, input.DoKol); });
}

store::Record PurchaseRegister::modify(int lp, const PurchaseDocumentInput& input)
{
    // The old record is counted out before it is rewritten, so its former amounts leave the
    // month's sums and its event before the new ones go in.
    return modifyDocument(
        lp, input.day, input.KONTO, [&] { checkPurchaseInput(input); }, writeFor(input),
        [this](const store::Record& old) { countOut(program_, old); },
        [&](const store::Record& stored) { countIn(program_, stored, input.DoKol); });
}

bool PurchaseRegister::remove(int lp, const std::function<bool(const QString&)>& confirm)
{
    // Only countOut runs here: the document is taken out of its event, its "RZ" entry and the
    // sums, and nothing is counted back in.
    return removeDocument(lp, confirm, [this](const store::Record& old) { countOut(program_, old); });
}

} // namespace registers
