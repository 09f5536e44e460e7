/*
 * Carries out the steps that catalogue windows and their editors share: confirming and deleting a
 * row, storing what an editor holds, enabling OK on the first edit, and reopening a dialog until
 * its store succeeds. storeFromEditor is the core that storeAndClose and execUntilStored build on.
 * It turns a catalogue refusal or a store error into a message and reports whether the store went
 * through.
 */
#include "shell/ui/catalogue_window_steps.h"

#include "shell/ui/messages.h"
#include "shell/company_catalogue.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

namespace shell::ui {

void deleteCurrentRow(QWidget* parent, QTableWidget* grid, const std::function<void()>& remove,
                      const std::function<void()>& reload)
{
    if (!messages().askYesNo(parent, QStringLiteral("UWAGA !!!"), QStringLiteral("Usunąć wybrany zapis")))
        return;
    // The row is taken before `remove` and `reload`, because the reload refills the grid and may
    // change its current row.
    const int row = grid->currentRow();
    try {
        remove();
    } catch (const store::StoreError& e) {
        messages().error(parent, QStringLiteral("Błąd"), e.message());
    }
    // The reload runs even after a store error, so the grid shows what the store holds; with three
    // rows and the last one deleted, row 2 becomes min(2, 1) = 1.
    reload();
    if (grid->rowCount() > 0)
        grid->setCurrentCell(std::min(row, grid->rowCount() - 1), 0);
}

bool storeFromEditor(QWidget* editor, const std::function<void()>& store, const std::function<void()>& refused)
{
    try {
        store();
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(editor, refusal);
        // Only a refusal calls `refused`; a store error just shows its message. Any other
        // exception passes on to the caller.
        refused();
        return false;
    } catch (const store::StoreError& e) {
        messages().error(editor, QStringLiteral("Błąd"), e.message());
        return false;
    }
    return true;
}

void storeAndClose(QDialog* editor, const std::function<void()>& store, QWidget* refusedField)
{
    if (storeFromEditor(editor, store, [refusedField] { refusedField->setFocus(); }))
        editor->accept();
}

void enableOnEdit(QPushButton* button, const std::vector<QWidget*>& fields)
{
    const auto enable = [button] { button->setEnabled(true); };
    for (QWidget* field : fields) {
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            QObject::connect(edit, &QLineEdit::textEdited, button, enable);
        else if (auto* spin = qobject_cast<QSpinBox*>(field))
            QObject::connect(spin, &QSpinBox::valueChanged, button, enable);
        else if (auto* realSpin = qobject_cast<QDoubleSpinBox*>(field))
            QObject::connect(realSpin, &QDoubleSpinBox::valueChanged, button, enable);
        else if (auto* combo = qobject_cast<QComboBox*>(field))
            QObject::connect(combo, &QComboBox::activated, button, enable);
        else
            Q_ASSERT_X(false, "enableOnEdit", "a field of a kind it does not watch");
    }
}

void execUntilStored(QDialog* dialog, const std::function<void()>& store)
{
    // Cancelling ends the loop without storing. A failed store leads to another exec of the same
    // dialog object, which still holds what was typed.
    while (dialog->exec() == QDialog::Accepted)
        if (storeFromEditor(dialog, store, [] {}))
            break;
}

} // namespace shell::ui
