#pragma once
// The catalogues the ledger's and registers' windows choose from: the contractor list in the order
// given, standing on the typed text, and the event catalogue for a caller context (the ledger's
// unless given), standing on the typed code.
// Each hands back the choice, or nothing when the user cancels.

#include "catalogues/contractors.h"
#include "ledger/business_events.h"

#include <optional>

class QWidget;

namespace shell {
class Program;
}

namespace ledger::ui {

std::optional<catalogues::SelectedContractor> pickContractor(shell::Program& program, QWidget* parent,
                                                             catalogues::ContractorOrder order, const QString& text);
std::optional<SelectedEvent> pickEvent(shell::Program& program, QWidget* parent, const QString& code,
                                       const QString& callerContext = LedgerContext);

} // namespace ledger::ui
