#pragma once
// Which business events a register document may carry: never a stock-taking code ("REM-P",
// "REM-K"), which is booked directly in the ledger, and not an event booking to a column of the
// other side (a sale to columns 10..14, a purchase to 7 or 8).

#include <QString>

namespace shell {
class Program;
}

namespace registers {

// Refuses a stock-taking code with "Remanent powinien być wprowadzony bezpośrednio do księgi"
// (error, focusing `KONTO`).
void checkRegisterEventCode(const QString& code);

// The stock-taking refusal, then, when the catalogue has an event with exactly this code, the
// catalogue's own choice rule for the register (`callerContext` "RS" or "RZ"), which refuses a
// column of the other side with "Niewłaściwa kolumna księgi dla dokumentu z rejestru …". A code
// the catalogue does not know is let through: it is counted in no statistics.
void checkRegisterEvent(shell::Program& program, const QString& code, const QString& callerContext);

} // namespace registers
