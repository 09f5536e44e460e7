/*
 * Runs the sales register browser's record operations. Each one sets up the one editor made in the
 * constructor, runs it modally and hands what was typed to a SalesRegister made for the program. A
 * CatalogueRefusal is shown and the editor runs again with its fields kept; this repeats until
 * storing succeeds or the user cancels.
 */
#include "registers/ui/sales_register_window.h"

#include "ledger/ledger_operations.h"
#include "registers/sales_register.h"
#include "registers/ui/sales_document_editor.h"
#include "shell/ui/messages.h"

namespace registers::ui {

TRejs::TRejs(shell::Program& program, QWidget* parent)
    : RegisterBrowser(program, RegisterKind::Sales, parent),
      REJZButton(otherRegisterButton()),
      RejsEdit(new TRejsEdit(program, this))
{
}

std::optional<int64_t> TRejs::insertRecord(int month)
{
    RejsEdit->setMode(RegisterEditor::Mode::Insert);
    RejsEdit->setMonth(month);
    RejsEdit->fillForInsert();
    while (RejsEdit->exec() == QDialog::Accepted) {
        try {
            // Gives back the stored row's id; leaving the loop by Cancel gives nothing.
            return SalesRegister(program_).insert(month, RejsEdit->input()).rowId();
        } catch (const shell::CatalogueRefusal& refusal) {
            shell::ui::showRefusal(this, refusal); // the editor opens again with what was typed
        }
    }
    return std::nullopt;
}

std::optional<int64_t> TRejs::modifyRecord(const store::Record& document)
{
    const int lp = document.integer(QStringLiteral("LP"));
    RejsEdit->setMode(RegisterEditor::Mode::Modify);
    // The editor's month is the month of the document's issue date.
    RejsEdit->setMonth(document.date(QStringLiteral("DataWyst")).month());
    RejsEdit->fillFrom(salesInputOf(document));
    std::optional<int64_t> stored; // nothing when cancelled
    while (RejsEdit->exec() == QDialog::Accepted) {
        try {
            stored = SalesRegister(program_).modify(lp, RejsEdit->input()).rowId();
            break;
        } catch (const shell::CatalogueRefusal& refusal) {
            shell::ui::showRefusal(this, refusal); // the editor opens again with what was typed
        }
    }
    // After a change, stored or cancelled, the editor is put back in insert mode for the next
    // insert.
    RejsEdit->setMode(RegisterEditor::Mode::Insert);
    return stored;
}

void TRejs::deleteRecord(const store::Record& document)
{
    // remove asks its question through this callback, which answers it with a yes/no message under
    // the delete caption.
    SalesRegister(program_).remove(document.integer(QStringLiteral("LP")), [this](const QString& question) {
        return shell::ui::messages().askYesNo(this, ledger::DeleteEntryCaption, question);
    });
}

} // namespace registers::ui
