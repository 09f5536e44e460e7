#include "ledger/ledger_entry.h"

#include "store/schema.h"

#include <QVariant>

#include <array>

namespace ledger {

namespace {

const QString Fld_SPRZED_WYR = QStringLiteral("SPRZED_WYR");
const QString Fld_SPRZED_USL = QStringLiteral("SPRZED_USL");
const QString Fld_TOWARY = QStringLiteral("TOWARY");
const QString Fld_UBOCZNE = QStringLiteral("UBOCZNE");
const QString Fld_REKLAMA = QStringLiteral("REKLAMA");
const QString Fld_PLACE = QStringLiteral("PLACE");
const QString Fld_KOSZTY = QStringLiteral("KOSZTY");
const QString Fld_PUSTA = QStringLiteral("PUSTA");

} // namespace

bool isStockTakingCode(const QString& eventCode)
{
    const QString code = eventCode.trimmed().toUpper();
    return code == OpeningStockCode || code == ClosingStockCode;
}

bool isTypedEntry(const store::Record& entry)
{
    return entry.text(QStringLiteral("Zrodlo")).trimmed().isEmpty();
}

Money* LedgerAmounts::column(int number)
{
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
    return const_cast<LedgerAmounts*>(this)->column(number);
}

LedgerAmounts ledgerAmountsOf(const store::Record& entry)
{
    // The ledger's columns are read on every entry a browser or a list reads: their positions in
    // `oper` are found once; a record of another table is read by name.
    static const store::TableDef* const ledger = store::findTable(LedgerTable);
    static const std::array<int, 8> positions = [] {
        std::array<int, 8> at{};
        const QString* names[] = {&Fld_SPRZED_WYR, &Fld_SPRZED_USL, &Fld_TOWARY, &Fld_UBOCZNE,
                                  &Fld_REKLAMA,    &Fld_PLACE,      &Fld_KOSZTY, &Fld_PUSTA};
        for (size_t i = 0; i < at.size(); ++i)
            at[i] = ledger->fieldIndex(*names[i]);
        return at;
    }();
    LedgerAmounts a;
    if (&entry.table() == ledger) {
        Money* columns[] = {&a.SPRZED_WYR, &a.SPRZED_USL, &a.TOWARY, &a.UBOCZNE, &a.REKLAMA, &a.PLACE, &a.KOSZTY, &a.PUSTA};
        for (size_t i = 0; i < positions.size(); ++i)
            *columns[i] = entry.money(positions[i]);
        return a;
    }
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
    return ledgerAmountsOf(entry).netValue();
}

void computeLedgerFields(store::Record& entry)
{
    // By their positions in LedgerCalculatedFields.
    static const store::CalculatedFields calculated(LedgerCalculatedFields);
    static const int income = calculated.indexOf(QStringLiteral("SUMA_PRZYCH"));
    static const int purchases = calculated.indexOf(QStringLiteral("SUMA_ZAK"));
    static const int costs = calculated.indexOf(QStringLiteral("SUMA_KOSZT"));
    static const int day = calculated.indexOf(QStringLiteral("DzienKsieg"));
    const LedgerAmounts a = ledgerAmountsOf(entry);
    entry.setCalculated(calculated, income, QVariant::fromValue(a.income()));
    entry.setCalculated(calculated, purchases, QVariant::fromValue(a.purchases()));
    entry.setCalculated(calculated, costs, QVariant::fromValue(a.costs()));
    static const store::TableDef* const ledger = store::findTable(LedgerTable);
    static const int bookingDate = ledger->fieldIndex(QStringLiteral("DataKsieg"));
    const QDate booked =
        &entry.table() == ledger ? entry.date(bookingDate) : entry.date(QStringLiteral("DataKsieg"));
    entry.setCalculated(calculated, day, booked.isValid() ? QVariant(booked.day()) : QVariant());
}

bool FillLedgerEntry(const QString& target, const QString& documentNumber, const QString& contractorNip,
                     const LedgerEntryValues& values, store::Record& buffer)
{
    const QString who = target.toUpper();
    const bool fromLedger = who == QStringLiteral("KSIEGA");
    const bool fromRegister = who == QStringLiteral("REJS") || who == QStringLiteral("REJZ");
    if (!fromLedger && !fromRegister)
        return false;

    buffer.setDate(QStringLiteral("DataKsieg"), values.DataKsieg);
    buffer.setText(QStringLiteral("NUMER_DOK"), documentNumber);
    buffer.setDate(QStringLiteral("DataDok"), values.DataDok);
    buffer.setText(QStringLiteral("RODB"), contractorNip);
    buffer.setText(QStringLiteral("SODB"), values.SODB);
    buffer.setText(QStringLiteral("NAZWA"), values.NAZWA);
    buffer.setText(QStringLiteral("ADRES"), values.ADRES);
    buffer.setText(QStringLiteral("KONTO"), values.KONTO);
    buffer.setText(QStringLiteral("TRESC"), values.TRESC);
    buffer.setInteger(QStringLiteral("DoKol"), values.DoKol);
    const LedgerAmounts& a = values.amounts;
    buffer.setMoney(Fld_SPRZED_WYR, a.SPRZED_WYR);
    buffer.setMoney(Fld_SPRZED_USL, a.SPRZED_USL);
    buffer.setMoney(Fld_TOWARY, a.TOWARY);
    buffer.setMoney(Fld_UBOCZNE, a.UBOCZNE);
    buffer.setMoney(Fld_REKLAMA, a.REKLAMA);
    buffer.setMoney(Fld_PLACE, a.PLACE);
    buffer.setMoney(Fld_KOSZTY, a.KOSZTY);
    buffer.setMoney(Fld_PUSTA, a.PUSTA);
    buffer.setText(QStringLiteral("UWAGI"), values.UWAGI);
    buffer.setMoney(QStringLiteral("ZAPLAT_WAR"), values.ZAPLAT_WAR);
    buffer.setText(QStringLiteral("ZAPLAT_SPO"), values.ZAPLAT_SPO);
    buffer.setDate(QStringLiteral("ZAPLAT_TER"), values.ZAPLAT_TER);
    if (fromRegister) {
        buffer.setText(QStringLiteral("Zrodlo"), values.Zrodlo);
        buffer.setInteger(QStringLiteral("ZrodloLP"), values.ZrodloLP);
    }
    return true;
}

LedgerEntryValues ledgerEntryValuesOf(const store::Record& entry)
{
    LedgerEntryValues v;
    v.DataKsieg = entry.date(QStringLiteral("DataKsieg"));
    v.DataDok = entry.date(QStringLiteral("DataDok"));
    v.SODB = entry.text(QStringLiteral("SODB"));
    v.NAZWA = entry.text(QStringLiteral("NAZWA"));
    v.ADRES = entry.text(QStringLiteral("ADRES"));
    v.KONTO = entry.text(QStringLiteral("KONTO"));
    v.TRESC = entry.text(QStringLiteral("TRESC"));
    v.DoKol = entry.integer(QStringLiteral("DoKol"));
    v.amounts = ledgerAmountsOf(entry);
    v.UWAGI = entry.text(QStringLiteral("UWAGI"));
    v.ZAPLAT_WAR = entry.money(QStringLiteral("ZAPLAT_WAR"));
    v.ZAPLAT_SPO = entry.text(QStringLiteral("ZAPLAT_SPO"));
    v.ZAPLAT_TER = entry.date(QStringLiteral("ZAPLAT_TER"));
    v.Zrodlo = entry.text(QStringLiteral("Zrodlo"));
    v.ZrodloLP = entry.integer(QStringLiteral("ZrodloLP"));
    return v;
}

} // namespace ledger
