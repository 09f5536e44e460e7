/*
 * Reads and writes ledger entries in `oper` records through three static bindings: the eight
 * amounts, the common entry fields and the two origin fields. ledgerAmountsOf is the one source of
 * amounts, reading `oper` records through the binding and other records by field name.
 * computeLedgerFields, ledgerNetValue and ledgerEntryValuesOf all go through it. FillLedgerEntry
 * is the writing side, and it adds the origin fields only for register targets.
 */
#include "ledger/ledger_entry.h"

#include "store/record_binding.h"
#include "store/schema_fields.h"

namespace ledger {

namespace {

// Names used to read the amounts by name from records of other tables.
const QString Fld_SPRZED_WYR = QStringLiteral("SPRZED_WYR");
const QString Fld_SPRZED_USL = QStringLiteral("SPRZED_USL");
const QString Fld_TOWARY = QStringLiteral("TOWARY");
const QString Fld_UBOCZNE = QStringLiteral("UBOCZNE");
const QString Fld_REKLAMA = QStringLiteral("REKLAMA");
const QString Fld_PLACE = QStringLiteral("PLACE");
const QString Fld_KOSZTY = QStringLiteral("KOSZTY");
const QString Fld_PUSTA = QStringLiteral("PUSTA");

// The eight columns of an entry that screens show and enter.
const store::RecordBinding<LedgerAmounts>& amountFields()
{
    using namespace db;
    // Built on first use and reused for every read and write of the eight amounts.
    static const auto binding = store::RecordBinding<LedgerAmounts>()
                                    .bind(&LedgerAmounts::SPRZED_WYR, oper::SPRZED_WYR)
                                    .bind(&LedgerAmounts::SPRZED_USL, oper::SPRZED_USL)
                                    .bind(&LedgerAmounts::TOWARY, oper::TOWARY)
                                    .bind(&LedgerAmounts::UBOCZNE, oper::UBOCZNE)
                                    .bind(&LedgerAmounts::REKLAMA, oper::REKLAMA)
                                    .bind(&LedgerAmounts::PLACE, oper::PLACE)
                                    .bind(&LedgerAmounts::KOSZTY, oper::KOSZTY)
                                    .bind(&LedgerAmounts::PUSTA, oper::PUSTA);
    return binding;
}

// The fields of an entry that every writer writes, besides the amounts, the document number and
// the contractor's NIP.
const store::RecordBinding<LedgerEntryValues>& entryFields()
{
    using namespace db;
    // Leaves out NUMER_DOK and RODB, which FillLedgerEntry writes from its own parameters, and the
    // amounts, which have their own binding.
    static const auto binding = store::RecordBinding<LedgerEntryValues>()
                                    .bind(&LedgerEntryValues::DataKsieg, oper::DataKsieg)
                                    .bind(&LedgerEntryValues::DataDok, oper::DataDok)
                                    .bind(&LedgerEntryValues::SODB, oper::SODB)
                                    .bind(&LedgerEntryValues::NAZWA, oper::NAZWA)
                                    .bind(&LedgerEntryValues::ADRES, oper::ADRES)
                                    .bind(&LedgerEntryValues::KONTO, oper::KONTO)
                                    .bind(&LedgerEntryValues::TRESC, oper::TRESC)
                                    .bind(&LedgerEntryValues::DoKol, oper::DoKol)
                                    .bind(&LedgerEntryValues::UWAGI, oper::UWAGI)
                                    .bind(&LedgerEntryValues::ZAPLAT_WAR, oper::ZAPLAT_WAR)
                                    .bind(&LedgerEntryValues::ZAPLAT_SPO, oper::ZAPLAT_SPO)
                                    .bind(&LedgerEntryValues::ZAPLAT_TER, oper::ZAPLAT_TER);
    return binding;
}

// The origin of an entry, which only the posting of the registers writes.
const store::RecordBinding<LedgerEntryValues>& originFields()
{
    // Kept apart so that FillLedgerEntry can leave the origin untouched for the ledger target.
    static const auto binding = store::RecordBinding<LedgerEntryValues>()
                                    .bind(&LedgerEntryValues::Zrodlo, db::oper::Zrodlo)
                                    .bind(&LedgerEntryValues::ZrodloLP, db::oper::ZrodloLP);
    return binding;
}

bool isLedgerRecord(const store::Record& record)
{
    // Compares table ids, so a record of any other table takes the by-name path in
    // ledgerAmountsOf.
    return record.isValid() && record.table().id == db::oper::table.id;
}

} // namespace

bool isStockTakingCode(const QString& eventCode)
{
    // " rem-p" is normalised to "REM-P" and matches.
    const QString code = eventCode.trimmed().toUpper();
    return code == OpeningStockCode || code == ClosingStockCode;
}

bool isTypedEntry(const store::Record& entry)
{
    return entry.get(db::oper::Zrodlo).trimmed().isEmpty();
}

Money* LedgerAmounts::column(int number)
{
    // 9 and 15 are totals and 0 means no column, so they fall to the default along with every
    // number outside 7..16.
    switch (number) {
    case 7: return &SPRZED_WYR;
    case 8: return &SPRZED_USL;
    case 10: return &TOWARY;
    case 11: return &UBOCZNE;
    case 12: return &REKLAMA;
    case 13: return &PLACE;
    case 14: return &KOSZTY;
    case 16: return &PUSTA;
    default: return nullptr;
    }
}

const Money* LedgerAmounts::column(int number) const
{
    // Reuses the non-const switch, and the pointer is handed back as const.
    return const_cast<LedgerAmounts*>(this)->column(number);
}

LedgerAmounts ledgerAmountsOf(const store::Record& entry)
{
    // A register document carries the same columns under the same names.
    if (isLedgerRecord(entry))
        return amountFields().read(entry);
    LedgerAmounts a;
    a.SPRZED_WYR = entry.money(Fld_SPRZED_WYR);
    a.SPRZED_USL = entry.money(Fld_SPRZED_USL);
    a.TOWARY = entry.money(Fld_TOWARY);
    a.UBOCZNE = entry.money(Fld_UBOCZNE);
    a.REKLAMA = entry.money(Fld_REKLAMA);
    a.PLACE = entry.money(Fld_PLACE);
    a.KOSZTY = entry.money(Fld_KOSZTY);
    a.PUSTA = entry.money(Fld_PUSTA);
    return a;
}

shell::LedgerColumnAmounts monthSumAmounts(const LedgerAmounts& a)
{
    // Only the eight stored columns are copied, and `SPRZED_TOW` is not set here.
    shell::LedgerColumnAmounts sums;
    sums.SPRZED_WYR = a.SPRZED_WYR;
    sums.SPRZED_USL = a.SPRZED_USL;
    sums.TOWARY = a.TOWARY;
    sums.UBOCZNE = a.UBOCZNE;
    sums.REKLAMA = a.REKLAMA;
    sums.PLACE = a.PLACE;
    sums.KOSZTY = a.KOSZTY;
    sums.PUSTA = a.PUSTA;
    return sums;
}

Money ledgerNetValue(const store::Record& entry)
{
    // For example, 100 of sales against 30 of goods and 20 of other expenses gives 50.
    return ledgerAmountsOf(entry).netValue();
}

void computeLedgerFields(store::Record& entry)
{
    namespace calculated = db::oper::calculated;
    // SPRZED_WYR 100 and SPRZED_USL 20 give SUMA_PRZYCH 120. TOWARY 30 and UBOCZNE 5 give SUMA_ZAK
    // 35. REKLAMA, PLACE and KOSZTY of 10 each give SUMA_KOSZT 30. PUSTA is in none of the three.
    const LedgerAmounts a = ledgerAmountsOf(entry);
    entry.setCalculated(calculated::SUMA_PRZYCH, a.income());
    entry.setCalculated(calculated::SUMA_ZAK, a.purchases());
    entry.setCalculated(calculated::SUMA_KOSZT, a.costs());
    const QDate booked = entry.get(db::oper::DataKsieg);
    // An entry booked on the 15th gets 15, and an invalid date gives null rather than a day.
    if (booked.isValid())
        entry.setCalculated(calculated::DzienKsieg, booked.day());
    else
        entry.setNull(calculated::DzienKsieg);
}

bool FillLedgerEntry(const QString& target, const QString& documentNumber, const QString& contractorNip,
                     const LedgerEntryValues& values, store::Record& buffer)
{
    // Only capitals are normalised, so "ksiega" is accepted but surrounding spaces are not
    // removed.
    const QString who = target.toUpper();
    const bool fromLedger = who == QStringLiteral("KSIEGA");
    const bool fromRegister = who == QStringLiteral("REJS") || who == QStringLiteral("REJZ");
    // An unknown target returns before any write, so the buffer stays as it was.
    if (!fromLedger && !fromRegister)
        return false;

    // The common fields are written first, then the number and NIP from the parameters, then the
    // amounts. `SPRZED_TOW` is in no binding, so it keeps its value.
    entryFields().write(values, buffer);
    buffer.set(db::oper::NUMER_DOK, documentNumber);
    buffer.set(db::oper::RODB, contractorNip);
    amountFields().write(values.amounts, buffer);
    // Written last and only for the registers, so a ledger edit leaves the origin as it was.
    if (fromRegister)
        originFields().write(values, buffer);
    return true;
}

LedgerEntryValues ledgerEntryValuesOf(const store::Record& entry)
{
    // Unlike FillLedgerEntry, this also reads the origin into the same value. NUMER_DOK and RODB
    // are not part of the result.
    LedgerEntryValues v = entryFields().read(entry);
    originFields().read(entry, v);
    v.amounts = ledgerAmountsOf(entry);
    return v;
}

} // namespace ledger
