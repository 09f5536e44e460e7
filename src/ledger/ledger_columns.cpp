/*
 * Translates between ledger column numbers, the `oper` fields they book to and the column text
 * typed in the editor. ColumnFields holds the number-to-field pairs that both field lookups scan,
 * while validity is checked against LedgerColumnNumbers.
 */
#include "ledger/ledger_columns.h"

#include <algorithm>
#include <utility>

namespace ledger {

namespace {

// Column 0 has no pair, so it maps to no field and no field maps to it.
constexpr std::pair<int, const char*> ColumnFields[] = {
    {7, "SPRZED_WYR"}, {8, "SPRZED_USL"}, {10, "TOWARY"}, {11, "UBOCZNE"},
    {12, "REKLAMA"},   {13, "PLACE"},     {14, "KOSZTY"}, {16, "PUSTA"},
};

} // namespace

bool isLedgerColumn(int column)
{
    return std::find(LedgerColumnNumbers.begin(), LedgerColumnNumbers.end(), column) != LedgerColumnNumbers.end();
}

QString ledgerColumnField(int column)
{
    for (const auto& [number, field] : ColumnFields)
        if (number == column)
            return QString::fromLatin1(field);
    return {};
}

std::optional<int> ledgerColumnOfField(const QString& field)
{
    for (const auto& [number, name] : ColumnFields)
        if (field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return number;
    return std::nullopt;
}

std::optional<int> parseColumnText(const QString& text)
{
    bool ok = false;
    // " 7 " gives 7, while "7a" fails and yields nullopt.
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace ledger
