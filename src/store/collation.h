#pragma once
// The Polish-aware, case-insensitive order of text: "Łódź" after "Lublin" and before "Malbork",
// "łódź" equal to "ŁÓDŹ", "Lodz" not equal to "Łódź".

#include <QString>

struct sqlite3;

namespace store {

// The name under which the order is known to SQLite ("PL_CI").
extern const char* const PolishCollationName;

// Registers the order on one connection.
void registerPolishCollation(sqlite3* db);

// <0, 0, >0 like strcmp, in the same order as the SQLite collation.
int polishCompare(const QString& a, const QString& b);

} // namespace store
