/*
 * Picks the shell message box that matches the refusal's kind (error, warning or information) and
 * shows the refusal's caption and message over the given parent window.
 */
#include "ledger/ui/ledger_messages.h"

#include "shell/ui/messages.h"

namespace ledger::ui {

void showRefusal(QWidget* parent, const shell::CatalogueRefusal& refusal)
{
    using Kind = shell::CatalogueRefusal::Kind;
    auto& boxes = shell::ui::messages();
    switch (refusal.kind()) {
    case Kind::Error: boxes.error(parent, refusal.caption(), refusal.message()); break;
    case Kind::Warning: boxes.warning(parent, refusal.caption(), refusal.message()); break;
    case Kind::Information: boxes.information(parent, refusal.caption(), refusal.message()); break;
    }
}

} // namespace ledger::ui
