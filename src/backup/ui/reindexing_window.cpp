/*
 * Builds the reindexing dialog and runs the work each time the dialog is shown by the program.
 * FormShow resets the label and list and schedules run on a timer. run calls reindex with
 * callbacks that add a line per table and tick it when done, then shows the outcome and the OK
 * button. working_ refuses a second run and refuses closing through closeEvent and reject, while
 * finished_ records whether the last run reached its end.
 */
#include "backup/ui/reindexing_window.h"

#include "backup/ui/progress_list.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace backup::ui {

namespace {

const QString WorkingText = QStringLiteral("Proszę czekać. Pracuję...");

void colour(QLabel* label, const char* name)
{
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(name)));
}

} // namespace

TIndeks::TIndeks(shell::Program& program, ReindexMode mode, QWidget* parent)
    : QDialog(parent), program_(program), mode_(mode)
{
    setObjectName(QStringLiteral("Indeks"));
    setWindowTitle(QStringLiteral("Indeksowanie plików"));
    setModal(true);
    Label1 = new QLabel(WorkingText, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CheckList = new ProgressList(this, QStringLiteral("CheckList"));
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("OK"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(CheckList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButOK);
    layout->addLayout(buttons);
    resize(360, 480);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TIndeks::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example a restore after minimizing,
    // so only a show requested by the program restarts the work.
    if (!event->spontaneous())
        FormShow();
}

void TIndeks::FormShow()
{
    ButOK->hide();
    CheckList->clear();
    CheckList->show();
    Label1->setText(WorkingText);
    colour(Label1, "red");
    // Cleared at each start, so a failed run never reports the success of an earlier one.
    finished_ = false;
    // The work starts once the window is on the screen (on a timer of its own, so that it starts
    // also while other posted work of the program is being handled).
    QTimer::singleShot(1, this, &TIndeks::run);
}

void TIndeks::run()
{
    // The progress list processes events during the work, which can deliver another timer, so a
    // run already going is not started twice.
    if (working_)
        return;
    working_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The reindex callback records the header text here. After all tables are done, the header
    // line is ticked by this same text.
    QString header;
    try {
        reindex(program_, mode_,
                {.header = [&](const QString& text) {
                     header = text;
                     CheckList->addLine(text);
                 },
                 .started = [this](const QString& table) { CheckList->addLine(table); },
                 .done = [this](const QString& table) { CheckList->tick(table); }});
        CheckList->tick(header);
        Label1->setText(QStringLiteral("Indeksowanie zakończono"));
        colour(Label1, "green");
        finished_ = true;
    } catch (const store::StoreError& e) {
        QApplication::restoreOverrideCursor();
        working_ = false;
        Label1->setText(QStringLiteral("Indeksowanie przerwano"));
        shell::ui::messages().error(this, QStringLiteral("Błąd"), e.message());
        ButOK->show();
        ButOK->setFocus();
        return;
    }
    QApplication::restoreOverrideCursor();
    working_ = false;
    ButOK->show();
    ButOK->setFocus();
}

// While it works the window cannot be closed.
void TIndeks::closeEvent(QCloseEvent* event)
{
    if (working_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Escape and other rejections are ignored while the work runs.
void TIndeks::reject()
{
    if (!working_)
        QDialog::reject();
}

} // namespace backup::ui
