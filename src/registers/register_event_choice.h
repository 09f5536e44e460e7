#pragma once
// Leaving the event code in a register editor: a code typed in full is taken without opening the
// catalogue only when its event books to a column the register can post to (7 or 8 for a sale;
// 0 or 10 and above for a purchase). Otherwise the editor says so and opens the catalogue, where
// the register's caller context decides what may be chosen.

#include "ledger/business_events.h"
#include "registers/register_browser.h"

#include <QString>

#include <optional>

namespace shell {
class Program;
}

namespace registers {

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
