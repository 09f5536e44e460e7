#pragma once
// What every print parameters dialog ("Parametry wydruku") shares: it shows without blocking the
// other windows, frees itself when closed, and stays open while the printout it made is previewed;
// closed during that preview it is hidden at once and freed once the preview has ended.

#include "report/page_model.h"

#include <QDialog>

namespace shell::ui {

class PrintParametersDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintParametersDialog(QWidget* parent);

    // Whether the dialog has been closed and only waits for its preview to end.
    bool closeRequested() const { return closeRequested_; }

    void done(int result) override;

protected:
    // Shows the document in the preview and returns once the preview has closed.
    void preview(const report::Document& document);
    void closeEvent(QCloseEvent* event) override;

private:
    // While a preview is open the dialog is only hidden; true when it was.
    bool closeAfterPreview();

    bool previewing_ = false;
    bool closeRequested_ = false;
};

} // namespace shell::ui
