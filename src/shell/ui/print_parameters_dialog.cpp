/*
 * Keeps a non-modal dialog that frees itself on close alive while its preview runs. preview sets
 * previewing_ around the blocking showPreview call. A close or done that arrives meanwhile only
 * hides the dialog and sets closeRequested_, and preview then schedules the deletion.
 */
#include "shell/ui/print_parameters_dialog.h"

#include "report/ui/print_preview_window.h"

#include <QCloseEvent>

namespace shell::ui {

PrintParametersDialog::PrintParametersDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Parametry wydruku"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

void PrintParametersDialog::preview(const report::Document& document)
{
    previewing_ = true;
    report::ui::showPreview(document);
    previewing_ = false;
    // deleteLater is used instead of an immediate delete because this method is still running on
    // the object.
    if (closeRequested_)
        deleteLater();
}

bool PrintParametersDialog::closeAfterPreview()
{
    if (!previewing_)
        return false;
    closeRequested_ = true;
    hide();
    return true;
}

void PrintParametersDialog::done(int result)
{
    if (!closeAfterPreview())
        QDialog::done(result);
}

void PrintParametersDialog::closeEvent(QCloseEvent* event)
{
    if (closeAfterPreview()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace shell::ui
