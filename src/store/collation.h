#pragma once
// The two Polish orders of text, both as ICU's pl_PL collator sorts: "Łódź" after "Lublin" and
// before "Malbork", "Ś" after "S", "Ż" last.
// - case-insensitive (PL_CI, the indexes marked C): "łódź" equal to "ŁÓDŹ", "Lodz" not equal to "Łódź";
// - exact (PL_CS, every other index on text, primary keys among them): letter case orders too, and
//   two texts are equal only when they are the same text, so a unique key stays exact.

#include <QString>

struct sqlite3;

namespace store {

// The names under which the orders are known to SQLite ("PL_CI", "PL_CS").
extern const char* const PolishCollationName;
extern const char* const PolishExactCollationName;

// The collation a text column of an index takes, by the index's case option.
const char* polishCollationFor(bool caseInsensitive);

// Registers both orders on one connection, and the SQL function PL_UPPER(text): the text in
// capitals by Unicode's rules ("łódź" → "ŁÓDŹ"), which SQLite's own upper() leaves as it is.
void registerPolishCollation(sqlite3* db);

// The name of that function.
extern const char* const PolishUpperFunctionName;

// <0, 0, >0 like strcmp, in the same order as the SQLite collations.
int polishCompare(const QString& a, const QString& b);
int polishExactCompare(const QString& a, const QString& b);

} // namespace store
