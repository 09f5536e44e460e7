#pragma once
// Shows a ledger refusal in the message box of its kind (error, warning or information).

#include "shell/company_catalogue.h"

class QWidget;

namespace ledger::ui {

void showRefusal(QWidget* parent, const shell::CatalogueRefusal& refusal);

} // namespace ledger::ui
