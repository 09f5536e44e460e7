#pragma once
// "Indeksowanie plików" (`TIndeks`): re-indexes the program-wide tables or those of the open
// company as soon as it is shown, ticking each table as it is done, and shows "OK" when the work
// has ended. Modal.

#include "backup/reindexing.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {
class Program;
}

namespace backup::ui {

class ProgressList;

class TIndeks : public QDialog {
    Q_OBJECT
public:
    TIndeks(shell::Program& program, ReindexMode mode, QWidget* parent = nullptr);

    QLabel* Label1;          // "Proszę czekać. Pracuję..."
    ProgressList* CheckList; // the tables processed
    QPushButton* ButOK;

    // Whether the last run went to its end.
    bool finished() const { return finished_; }

    // Closing while the work runs is refused.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void run();

    shell::Program& program_;
    ReindexMode mode_;
    bool working_ = false;
    bool finished_ = false;
};

} // namespace backup::ui
