#pragma once
// The ledger's column numbers: 7, 8, 10..14 and 16 name the stored columns, 0 means "not booked
// to a column". 9 and 15 are printed totals, never a column to book to; 1..6 and anything above
// 16 are no columns either.

#include <QString>

#include <array>
#include <optional>

namespace ledger {

inline constexpr std::array<int, 9> LedgerColumnNumbers{0, 7, 8, 10, 11, 12, 13, 14, 16};

inline const QString InvalidColumnMessage = QStringLiteral(
    "Podałeś nieistniejący numer kolumny. Dopuszczalne numery są na liście rozwijalnej.");

// Whether a number is one of 0, 7, 8, 10, 11, 12, 13, 14, 16.
bool isLedgerColumn(int column);

// The field of `oper` a column number books to ("SPRZED_WYR" for 7 … "PUSTA" for 16); empty for 0
// and for numbers that are no column.
QString ledgerColumnField(int column);

// The column number of a field of `oper` (letter case ignored); nullopt for a field that is no
// ledger column.
std::optional<int> ledgerColumnOfField(const QString& field);

// The editor's column list text read as a whole number (trimmed); nullopt when it is no number.
// Whether the number is a column is a separate question (isLedgerColumn).
std::optional<int> parseColumnText(const QString& text);

} // namespace ledger
