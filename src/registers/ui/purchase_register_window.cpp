/*
 * Connects the purchase browser's actions to `PurchaseRegister`. The one `TRejzEdit` made with the
 * window is reused for every insert and modify. Each OK builds a new `PurchaseRegister` on
 * `program_` and runs the operation. A `CatalogueRefusal` is shown and the editor is opened again
 * with the typed values, until the operation succeeds or the user cancels.
 */
#include "registers/ui/purchase_register_window.h"

#include "ledger/ledger_operations.h"
#include "registers/purchase_register.h"
#include "registers/ui/purchase_document_editor.h"
#include "shell/ui/messages.h"

namespace registers::ui {

TRejz::TRejz(shell::Program& program, QWidget* parent)
    : RegisterBrowser(program, RegisterKind::Purchase, parent),
      REJSButton(otherRegisterButton()),
      RejzEdit(new TRejzEdit(program, this))
{
}

std::optional<int64_t> TRejz::insertRecord(int month)
{
    RejzEdit->setMode(RegisterEditor::Mode::Insert);
    RejzEdit->setMonth(month);
    RejzEdit->fillForInsert();
    // A cancel ends the loop and returns nothing; a refusal loops back to another `exec`.
    while (RejzEdit->exec() == QDialog::Accepted) {
        try {
            // On success, the row id of the stored document is returned for the browser.
            return PurchaseRegister(program_).insert(month, RejzEdit->input()).rowId();
        } catch (const shell::CatalogueRefusal& refusal) {
            shell::ui::showRefusal(this, refusal); // the editor opens again with what was typed
        }
    }
    return std::nullopt;
}

std::optional<int64_t> TRejz::modifyRecord(const store::Record& document)
{
    const int lp = document.integer(QStringLiteral("LP"));
    RejzEdit->setMode(RegisterEditor::Mode::Modify);
    // The month comes from the stored `DataKsieg`.
    RejzEdit->setMonth(document.date(QStringLiteral("DataKsieg")).month());
    // The editor's current column list is passed to `purchaseInputOf` along with the document.
    RejzEdit->fillFrom(purchaseInputOf(document, RejzEdit->input().DoKol));
    std::optional<int64_t> stored; // nothing when cancelled
    while (RejzEdit->exec() == QDialog::Accepted) {
        try {
            stored = PurchaseRegister(program_).modify(lp, RejzEdit->input()).rowId();
            break;
        } catch (const shell::CatalogueRefusal& refusal) {
            shell::ui::showRefusal(this, refusal); // the editor opens again with what was typed
        }
    }
    // The editor goes back to insert mode whether the change was stored or cancelled.
    RejzEdit->setMode(RegisterEditor::Mode::Insert);
    return stored;
}

void TRejz::deleteRecord(const store::Record& document)
{
    PurchaseRegister(program_).remove(document.integer(QStringLiteral("LP")), [this](const QString& question) {
        // The register's question is shown as a yes/no box under the delete caption.
        return shell::ui::messages().askYesNo(this, ledger::DeleteEntryCaption, question);
    });
}

} // namespace registers::ui
