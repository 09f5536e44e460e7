/*
 * Opens the contractor list or event catalogue modally, preset on the caller's text, and returns
 * selected() only when the dialog is accepted. typedContractor first asks the contractor catalogue
 * for a match on the typed key and falls back to the chooser. leaveContractorField wraps that
 * lookup for an editor's focus-out, handling empty and unchanged fields first and turning store
 * errors into a message box.
 */
#include "ledger/ui/ledger_pickers.h"

#include "catalogues/ui/contractor_windows.h"
#include "ledger/ledger_refusal.h"
#include "ledger/ui/business_event_windows.h"
#include "shell/ui/messages.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QLineEdit>

namespace ledger::ui {

std::optional<catalogues::SelectedContractor> pickContractor(shell::Program& program, QWidget* parent,
                                                             catalogues::ContractorOrder order, const QString& text)
{
    catalogues::ui::TKontrah list(program, parent);
    // The order enum's value indexes contractorOrderItems, so the enum must follow that list's
    // order.
    list.WyborIndeksu->setCurrentText(catalogues::contractorOrderItems()[static_cast<int>(order)]);
    list.Edit1->setText(text);
    if (list.exec() != QDialog::Accepted)
        return std::nullopt;
    return list.selected();
}

std::optional<SelectedEvent> pickEvent(shell::Program& program, QWidget* parent, const QString& code,
                                       const QString& callerContext)
{
    TZdarzenia catalogue(program, parent);
    catalogue.setCallerContext(callerContext);
    catalogue.Edit1->setText(code);
    if (catalogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return catalogue.selected();
}

std::optional<catalogues::SelectedContractor> typedContractor(shell::Program& program, catalogues::ContractorOrder order,
                                                              const QString& text, const ContractorChooser& choose)
{
    const catalogues::ContractorMatch match = catalogues::Contractors(program).match(order, text);
    // nearest is dereferenced only when the match says it may be taken at once.
    if (match.takeAtOnce())
        return catalogues::contractorSelection(*match.nearest);
    // An empty chooser gives nothing, the same result as a cancelled list.
    return choose ? choose(order, text) : std::nullopt;
}

std::optional<catalogues::SelectedContractor> leaveContractorField(shell::Program& program, QWidget* editor,
                                                                   QLineEdit* field, catalogues::ContractorOrder order,
                                                                   const ContractorChooser& choose, QWidget* next)
{
    const QString text = field->text();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (!field->isModified()) {
        next->setFocus();
        return std::nullopt;
    }
    // The flag is cleared before the lookup, so leaving the field again without typing only moves
    // the focus, even when the lookup failed or the user cancelled.
    field->setModified(false);
    try {
        return typedContractor(program, order, text, choose);
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(editor, ErrorCaption, e.message());
        return std::nullopt;
    }
}

} // namespace ledger::ui
