#pragma once
// Which business events a register document may carry: never a stock-taking code ("REM-P",
// "REM-K"), which is booked directly in the ledger, and not an event booking to a column of the
// other side (a sale to columns 10..14, a purchase to 7 or 8); and, when the code is left in an
// editor, which typed code is taken without opening the catalogue.

#include "ledger/business_events.h"
#include "registers/register_browser.h"

#include <QString>

#include <optional>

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

// Leaving the event code in a register editor: a code typed in full is taken without opening the
// catalogue only when its event books to a column the register can post to (7 or 8 for a sale;
// 0 or 10 and above for a purchase). Otherwise the editor says so and opens the catalogue, where
// the register's caller context decides what may be chosen.

// The caller context of the event catalogue for a register ("RS" or "RZ").
QString eventContext(RegisterKind kind);
// "Niewłaściwa kolumna księgi dla dokumentu z rejestru sprzedaży" / "… zakupów".
QString wrongEventColumnMessage(RegisterKind kind);

// Whether an event booking to this column is taken at once in the register.
bool registerTakesEventColumn(RegisterKind kind, int column);

// The event whose code equals the typed text (nearest code in the catalogue) and whose column the
// register takes at once; nothing otherwise.
std::optional<ledger::SelectedEvent> eventTakenAtOnce(shell::Program& program, RegisterKind kind,
                                                      const QString& typedCode);

} // namespace registers
