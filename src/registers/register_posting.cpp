/*
 * Books VAT register documents into the ledger table, which is opened in origin order. Sales
 * documents add up in one summary entry per month, keyed by origin and the month's last day. Each
 * purchase document maps to its own entry, keyed by origin, receipt date and `LP`. Each posting
 * call opens the ledger cursor, starts a unit of work on its database, looks the entry up by key,
 * then edits, appends or removes it before posting and committing. purchaseEntryColumn looks up
 * the same purchase key without a unit and only reads the entry.
 */
#include "registers/register_posting.h"

#include "ledger/ledger_entry.h"
#include "registers/purchase_document_input.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace registers {

namespace {

using ledger::LedgerAmounts;

// The ledger in the order of the entries' origin: origin, booking date, document number.
std::unique_ptr<store::Cursor> openLedgerByOrigin(shell::Program& program)
{
    // The calculated ledger fields are set before the index, so every record read through this
    // cursor carries them.
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, ledger::LedgerTable);
    cursor->setCalcFields(ledger::computeLedgerFields);
    // The keys given to findKey below follow this index's order: the origin, a date and, for
    // purchases, the document's `LP`.
    cursor->setIndex(QStringLiteral("ixZrodlo"));
    return cursor;
}

// Only these six ledger columns are copied from the document; every other member of LedgerAmounts
// keeps its default.
LedgerAmounts purchaseAmountsOf(const store::Record& document)
{
    LedgerAmounts a;
    a.TOWARY = document.money(QStringLiteral("TOWARY"));
    a.UBOCZNE = document.money(QStringLiteral("UBOCZNE"));
    a.REKLAMA = document.money(QStringLiteral("REKLAMA"));
    a.PLACE = document.money(QStringLiteral("PLACE"));
    a.KOSZTY = document.money(QStringLiteral("KOSZTY"));
    a.PUSTA = document.money(QStringLiteral("PUSTA"));
    return a;
}

} // namespace

void PostSalesToLedger(shell::Program& program, bool add, const store::Record& salesDocument)
{
    const QDate issued = salesDocument.date(QStringLiteral("DataWyst"));
    if (!issued.isValid())
        throw store::StoreError(NoIssueDateMessage);
    // The entry's key date is the last day of the issue month. For example, an issue date of
    // 2026-03-14 gives 2026-03-31, so every sale of March meets in one entry.
    const QDate end(issued.year(), issued.month(), issued.daysInMonth());
    // A take-out is an add with negated amounts: a document with `SPRZED_WYR` 100 and `add` false
    // moves the entry's column by -100.
    const int sign = add ? 1 : -1;
    const Money sales = salesDocument.money(QStringLiteral("SPRZED_WYR")) * sign;
    const Money otherIncome = salesDocument.money(QStringLiteral("SPRZED_USL")) * sign;

    auto cursor = openLedgerByOrigin(program);
    store::UnitOfWork unit(cursor->databasePtr());
    if (cursor->findKey({ledger::OriginSales, end})) {
        // The stored values are copied before edit(), and the new sums are built from that copy
        // rather than from the buffer being written.
        const store::Record old = cursor->record();
        cursor->edit();
        store::Record& entry = cursor->buffer();
        entry.setMoney(QStringLiteral("SPRZED_WYR"), old.money(QStringLiteral("SPRZED_WYR")) + sales);
        entry.setMoney(QStringLiteral("SPRZED_USL"), old.money(QStringLiteral("SPRZED_USL")) + otherIncome);
        // `ZAPLAT_WAR` moves by both columns at once, so it stays equal to their sum as long as it
        // started that way.
        entry.setMoney(QStringLiteral("ZAPLAT_WAR"), old.money(QStringLiteral("ZAPLAT_WAR")) + sales + otherIncome);
        cursor->post();
    } else {
        ledger::LedgerEntryValues v;
        // A new entry takes every date from the month's end and its `DoKol` from whichever
        // document creates it. Later documents of the month only change the three amounts.
        v.DataKsieg = v.DataDok = v.ZAPLAT_TER = end;
        v.TRESC = SalesSummaryDescription;
        v.DoKol = salesDocument.integer(QStringLiteral("DoKol"));
        v.amounts.SPRZED_WYR = sales;
        v.amounts.SPRZED_USL = otherIncome;
        v.ZAPLAT_WAR = sales + otherIncome;
        v.ZAPLAT_SPO = SalesSummaryPayment;
        v.Zrodlo = ledger::OriginSales;
        v.ZrodloLP = 0;
        cursor->append();
        ledger::FillLedgerEntry(QStringLiteral("REJS"), SalesSummaryDocument, QString(), v, cursor->buffer());
        cursor->post();
    }
    // The commit comes only after the edit or append has been posted.
    unit.commit();
}

void PostPurchaseToLedger(shell::Program& program, bool add, const store::Record& purchaseDocument,
                          int ledgerColumn)
{
    const int lp = purchaseDocument.integer(QStringLiteral("LP"));
    const QDate received = purchaseDocument.date(QStringLiteral("DataKsieg"));
    if (!received.isValid())
        throw store::StoreError(NoReceiptDateMessage);
    const LedgerAmounts amounts = purchaseAmountsOf(purchaseDocument);
    // An entry is written only for an add of a document that has ledger amounts; in every other
    // case an existing entry is removed.
    const bool write = add && hasLedgerAmounts(purchaseDocument);

    auto cursor = openLedgerByOrigin(program);
    // The entry is found inside the unit that changes it.
    store::UnitOfWork unit(cursor->databasePtr());
    const bool found = cursor->findKey({ledger::OriginPurchases, received, lp});
    // There is no entry to remove and nothing to write, so the call returns without committing.
    if (!found && !write)
        return;

    if (found) {
        if (!write) {
            // This branch covers both a take-out and an add of a document with no ledger amounts.
            cursor->remove();
            unit.commit();
            return;
        }
        cursor->edit();
    } else {
        cursor->append();
    }

    // The values are built afresh for both edit and append, so a rewrite replaces every field set
    // here rather than merging with the old entry.
    ledger::LedgerEntryValues v;
    v.DataKsieg = received;
    v.DataDok = purchaseDocument.date(QStringLiteral("DataWyst"));
    v.SODB = purchaseDocument.text(QStringLiteral("SODB"));
    v.NAZWA = purchaseDocument.text(QStringLiteral("NAZWA"));
    v.ADRES = purchaseDocument.text(QStringLiteral("ADRES"));
    v.KONTO = purchaseDocument.text(QStringLiteral("KONTO"));
    v.TRESC = purchaseDocument.text(QStringLiteral("TRESC"));
    v.DoKol = ledgerColumn;
    v.amounts = amounts;
    v.UWAGI = purchaseDocument.text(QStringLiteral("UWAGI"));
    v.ZAPLAT_WAR = amounts.purchases() + amounts.costs() + amounts.PUSTA;
    v.ZAPLAT_SPO = purchaseDocument.text(QStringLiteral("ZAPLAT_SPO"));
    v.ZAPLAT_TER = purchaseDocument.date(QStringLiteral("ZAPLAT_TER"));
    v.Zrodlo = ledger::OriginPurchases;
    v.ZrodloLP = lp;
    // The entry number is the prefix plus the document number, so "FV/12" becomes "RZ-FV/12";
    // `RODB` is passed along with it.
    ledger::FillLedgerEntry(QStringLiteral("REJZ"), PurchaseEntryPrefix + purchaseDocument.text(QStringLiteral("NUMER_DOK")),
                            purchaseDocument.text(QStringLiteral("RODB")), v, cursor->buffer());
    cursor->post();
    unit.commit();
}

std::optional<int> purchaseEntryColumn(shell::Program& program, const store::Record& purchaseDocument)
{
    const QDate received = purchaseDocument.date(QStringLiteral("DataKsieg"));
    auto cursor = openLedgerByOrigin(program);
    // With an invalid receipt date the lookup is skipped and the result is empty; this function
    // opens no unit and only reads.
    if (!received.isValid()
        || !cursor->findKey({ledger::OriginPurchases, received, purchaseDocument.integer(QStringLiteral("LP"))}))
        return std::nullopt;
    return cursor->record().integer(QStringLiteral("DoKol"));
}

} // namespace registers
