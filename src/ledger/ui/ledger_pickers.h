#pragma once
// The catalogues the ledger's and registers' windows choose from: the contractor list in the order
// given, standing on the typed text, and the event catalogue for a caller context (the ledger's
// unless given), standing on the typed code.
// Each hands back the choice, or nothing when the user cancels.

#include "catalogues/contractors.h"
#include "ledger/business_events.h"

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace shell {
class Program;
}

namespace ledger::ui {

std::optional<catalogues::SelectedContractor> pickContractor(shell::Program& program, QWidget* parent,
                                                             catalogues::ContractorOrder order, const QString& text);
std::optional<SelectedEvent> pickEvent(shell::Program& program, QWidget* parent, const QString& code,
                                       const QString& callerContext = LedgerContext);

// A contractor list in choosing mode, as the editors keep it (replaceable in tests).
using ContractorChooser =
    std::function<std::optional<catalogues::SelectedContractor>(catalogues::ContractorOrder, const QString&)>;

// A NIP or symbol the user typed and then left: the contractor with exactly that key is taken at
// once; otherwise (no such key, or a symbol two contractors share) `choose` lets the user pick one.
// Nothing when the user cancels. Throws store::StoreError when the catalogue cannot be read.
std::optional<catalogues::SelectedContractor> typedContractor(shell::Program& program, catalogues::ContractorOrder order,
                                                              const QString& text, const ContractorChooser& choose);

// Leaving an editor's contractor NIP or symbol field: one left empty does nothing, one left as it
// was moves the focus on to `next`, and a typed one is looked up as typedContractor does (a store
// error is shown over `editor`). Hands back the contractor the editor takes, or nothing; what
// the editor fills and where the focus goes after taking it is the editor's own.
std::optional<catalogues::SelectedContractor> leaveContractorField(shell::Program& program, QWidget* editor,
                                                                   QLineEdit* field, catalogues::ContractorOrder order,
                                                                   const ContractorChooser& choose, QWidget* next);

} // namespace ledger::ui
