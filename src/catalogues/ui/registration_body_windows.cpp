/*
 * Builds the registration-body list and its edit dialog. `TOrgany` fills a two-column grid from
 * `bodies_.list()` and keeps each row's id in the first cell's `Qt::UserRole` data. Adding,
 * changing and deleting, whether from the buttons or the browser keys, go through `runEditor()` or
 * `deleteCurrentRow()`, and each ends by reloading the grid onto the affected row. For each run
 * the list gives the shared `OrganyEdit` a `store` callback that writes through `bodies_`, and
 * clears it once `exec()` returns. OK or a double-click copies the two cell texts into
 * `selected_`, which `showEvent()` and `reject()` reset.
 */
#include "catalogues/ui/registration_body_windows.h"

#include "catalogues/tax_offices.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/messages.h"
#include "shell/ui/upper_case_validator.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace catalogues::ui {

using shell::ui::installBrowserKeys;
using shell::ui::messages;

namespace {

using shell::ui::button;

} // namespace

TOrganyEdit::TOrganyEdit(QWidget* parent) : QDialog(parent)
{
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Both names get the same 60-character limit and an upper-case validator, which the field
    // owns.
    for (QLineEdit** e : {&Edit1, &Edit2}) {
        *e = new QLineEdit(this);
        (*e)->setMaxLength(60);
        (*e)->setValidator(new shell::ui::UpperCaseValidator(*e));
    }
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    form->addRow(QStringLiteral("Nazwa organu rejestrowego"), Edit1);
    form->addRow(QStringLiteral("Nazwa rejestru"), Edit2);
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&Zapisz"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);
    connect(ButOK, &QPushButton::clicked, this, &TOrganyEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TOrganyEdit::prepare(const QString& bodyName, const QString& registerName, bool isNew)
{
    // `isNew` only picks the caption; both fields are overwritten, so text from an earlier run
    // does not carry over.
    setWindowTitle(isNew ? QStringLiteral("Organy Rejestrowe - zakładanie") : QStringLiteral("Organy Rejestrowe - modyfikacja"));
    Edit1->setText(bodyName);
    Edit2->setText(registerName);
    Edit1->setFocus();
}

void TOrganyEdit::ButOKClick()
{
    // The dialog closes only when `storeFromEditor` reports true. With `store` unset, the write
    // step does nothing.
    const bool stored = shell::ui::storeFromEditor(
        this, [this] { if (store) store(Edit1->text(), Edit2->text()); }, [this] { Edit1->setFocus(); });
    if (stored)
        accept();
}

TOrgany::TOrgany(shell::Program& program, QWidget* parent) : QDialog(parent), bodies_(program)
{
    setWindowTitle(QStringLiteral("Organy Rejestrowe - przeglądanie"));
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    ButDopisz = button(this, QStringLiteral("ButDopisz"), QStringLiteral("Dopisz"));
    ButDopisz->setToolTip(QStringLiteral("Dopisanie organu rejestrowego"));
    ButZmien = button(this, QStringLiteral("ButZmien"), QStringLiteral("Zmień"));
    ButZmien->setToolTip(QStringLiteral("Zmiana opisu organu rejestrowego"));
    ButUsun = button(this, QStringLiteral("ButUsun"), QStringLiteral("Usuń"));
    ButUsun->setToolTip(QStringLiteral("Usunięcie  organu rejestrowego"));
    for (QPushButton* b : {ButDopisz, ButZmien, ButUsun})
        bar->addWidget(b);
    bar->addStretch(1);
    top->addLayout(bar);

    // The grid starts with no rows; `reload()` sizes it and creates every item.
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nazwa Organu Rejestrowego"), QStringLiteral("Nazwa Rejestru")});
    shell::ui::setUpGrid(DBGrid1);
    installBrowserKeys(DBGrid1, [this] { ButDopiszClick(); }, [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    top->addWidget(DBGrid1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = new QPushButton(QStringLiteral("&OK"), this);
    ButOK->setDefault(true);
    ButAnuluj = button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAnuluj);
    top->addLayout(buttons);

    // One editor is reused for every add and change; `runEditor()` prepares it again each time.
    OrganyEdit = new TOrganyEdit(this);

    connect(ButDopisz, &QPushButton::clicked, this, &TOrgany::ButDopiszClick);
    connect(ButZmien, &QPushButton::clicked, this, &TOrgany::ButZmienClick);
    connect(ButUsun, &QPushButton::clicked, this, &TOrgany::ButUsunClick);
    connect(ButOK, &QPushButton::clicked, this, &TOrgany::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &TOrgany::reject);
    // A double-click picks the row just as OK does.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TOrgany::ButOKClick);
}

std::optional<int64_t> TOrgany::currentRowId() const
{
    const int row = DBGrid1->currentRow();
    // There is no id when no row is current or the first cell has no item, as in an empty grid.
    if (row < 0 || !DBGrid1->item(row, 0))
        return std::nullopt;
    return DBGrid1->item(row, 0)->data(Qt::UserRole).toLongLong();
}

void TOrgany::reload(std::optional<int64_t> rowId)
{
    std::vector<store::Record> rows;
    // On a store error the message is shown and `rows` stays empty, so the grid is cleared rather
    // than left stale.
    try {
        rows = bodies_.list();
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    // The list stands on the first row unless `rowId` matches one. Example: ids 5, 9, 12 with
    // `rowId` 9 give row 1, and `rowId` 7 gives row 0. An empty list gives -1, which leaves no
    // current cell.
    int current = rows.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const store::Record& r = rows[static_cast<size_t>(i)];
        auto* body = new QTableWidgetItem(r.text(QStringLiteral("Nazwa_Org")));
        body->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(r.rowId()));
        DBGrid1->setItem(i, 0, body);
        DBGrid1->setItem(i, 1, new QTableWidgetItem(r.text(QStringLiteral("Nazwa_Rej"))));
        if (rowId && r.rowId() == *rowId)
            current = i;
    }
    DBGrid1->setCurrentCell(current, 0);
}

void TOrgany::showEvent(QShowEvent* event)
{
    // The previous pick is cleared before showing, so a caller never sees an old selection.
    selected_.reset();
    QDialog::showEvent(event);
    // The list reopens on the body that was current before.
    reload(currentRowId());
    DBGrid1->setFocus();
}

void TOrgany::runEditor(int64_t rowId, const QString& bodyName, const QString& registerName)
{
    OrganyEdit->prepare(bodyName, registerName, rowId == 0);
    int64_t stored = rowId;
    // `stored` is captured by reference. This is only sound because `store` is cleared below,
    // before this frame returns. An add replaces the 0 with the new row's id.
    OrganyEdit->store = [this, rowId, &stored](const QString& body, const QString& reg) {
        stored = (rowId == 0 ? bodies_.add(body, reg) : bodies_.change(rowId, body, reg)).rowId();
    };
    OrganyEdit->exec();
    OrganyEdit->store = nullptr;
    // After a cancelled add `stored` is still 0, so the list stays on the current row. After a
    // change it is the edited row's id, even if the edit was cancelled.
    reload(stored ? std::optional<int64_t>(stored) : currentRowId());
}

void TOrgany::ButDopiszClick()
{
    runEditor(0, QString(), QString());
}

void TOrgany::ButZmienClick()
{
    // The row index and the id both come from the same current row, so the two texts belong to
    // that id.
    const int row = DBGrid1->currentRow();
    if (const std::optional<int64_t> id = currentRowId())
        runEditor(*id, DBGrid1->item(row, 0)->text(), DBGrid1->item(row, 1)->text());
}

void TOrgany::ButUsunClick()
{
    const std::optional<int64_t> id = currentRowId();
    if (!id)
        return;
    // The first step removes the body and the second reloads onto the first row.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { bodies_.remove(*id); }, [this] { reload(std::nullopt); });
}

void TOrgany::ButOKClick()
{
    const int row = DBGrid1->currentRow();
    // With no current row, OK does nothing and the dialog stays open.
    if (!currentRowId())
        return;
    // The selection carries only the displayed names, not the row id.
    selected_ = SelectedRegistrationBody{DBGrid1->item(row, 0)->text(), DBGrid1->item(row, 1)->text()};
    accept();
}

void TOrgany::reject()
{
    // `QDialog` routes Escape through `reject()` as well, so any cancel leaves `selected()` empty.
    selected_.reset();
    QDialog::reject();
}

} // namespace catalogues::ui
