#include "shell/ui/catalogue_window_steps.h"

#include "shell/ui/messages.h"
#include "shell/company_catalogue.h"
#include "store/store_error.h"

#include <QDialog>
#include <QTableWidget>

#include <algorithm>

namespace shell::ui {

void deleteCurrentRow(QWidget* parent, QTableWidget* grid, const std::function<void()>& remove,
                      const std::function<void()>& reload)
{
    if (!messages().askYesNo(parent, QStringLiteral("UWAGA !!!"), QStringLiteral("Usunąć wybrany zapis")))
        return;
    const int row = grid->currentRow();
    try {
        remove();
    } catch (const store::StoreError& e) {
        messages().error(parent, QStringLiteral("Błąd"), e.message());
    }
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
        refused();
        return false;
    } catch (const store::StoreError& e) {
        messages().error(editor, QStringLiteral("Błąd"), e.message());
        return false;
    }
    return true;
}

void execUntilStored(QDialog* dialog, const std::function<void()>& store)
{
    while (dialog->exec() == QDialog::Accepted)
        if (storeFromEditor(dialog, store, [] {}))
            break;
}

} // namespace shell::ui
