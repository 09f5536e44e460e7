/*
 * Implements the route dictionary window and its edit dialog. TFoTrasy fills a four-column grid
 * from the Routes catalogue and keeps each row's creation moment in the first cell under
 * Qt::UserRole; that key is what find, modify, remove and searchAfter are given. reload rebuilds
 * the grid and puts the cursor back on a chosen key. Adding and changing go through runEditor,
 * which prepares TFoTrasyEdit and passes a store function to shell::ui::runStoringEditor. OK,
 * Enter or a double-click on a row records the row in selected_ before accepting, and each showing
 * and each reject clear it, so a caller reads selected() only after an accepted exec.
 */
#include "vehicles/ui/route_windows.h"

#include "shell/creation_moment.h"
#include "shell/program.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/catalogue_list_parts.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/schema.h"
#include "store/store_error.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vehicles::ui {

using shell::ui::button;

TFoTrasyEdit::TFoTrasyEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FoTrasyEdit"));
    Start = shell::ui::textEdit(this, QStringLiteral("Start"), 20);
    Stop = shell::ui::textEdit(this, QStringLiteral("Stop"), 20);
    Cel = shell::ui::textEdit(this, QStringLiteral("Cel"), 40);
    Odleglosc = new QSpinBox(this);
    Odleglosc->setObjectName(QStringLiteral("Odleglosc"));
    // The spin box refuses negative distances and anything above HighestDistance.
    Odleglosc->setRange(0, HighestDistance);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Skąd wyjechano"), Start);
    form->addRow(QStringLiteral("Dokąd dojechano"), Stop);
    form->addRow(QStringLiteral("W jakim celu jechano"), Cel);
    form->addRow(QStringLiteral("Odległość w km"), Odleglosc);
    Cel->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(shell::ui::closingRow({ButOK, ButAN}));

    // showEvent disables OK again, so on each showing OK becomes usable only after one of these
    // four fields is edited.
    shell::ui::enableOnEdit(ButOK, {Start, Stop, Cel, Odleglosc});
    connect(ButOK, &QPushButton::clicked, this, &TFoTrasyEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoTrasyEdit::prepare(const store::Record& route, bool isNew)
{
    setWindowTitle(isNew ? QStringLiteral("Słownik tras przejazdów - wprowadzanie")
                         : QStringLiteral("Słownik tras przejazdów - modyfikacja"));
    Start->setText(route.text(QStringLiteral("Start")));
    Stop->setText(route.text(QStringLiteral("Stop")));
    Cel->setText(route.text(QStringLiteral("CEL")));
    // Blocks valueChanged while the stored distance is set, so loading a record is not counted as
    // an edit.
    const QSignalBlocker quiet(Odleglosc);
    Odleglosc->setValue(route.integer(QStringLiteral("KM")));
}

store::Record TFoTrasyEdit::input() const
{
    // Builds a fresh record holding only the four edited fields; the creation moment is not set
    // here, because runEditor passes the key to modify separately.
    store::Record r(store::findTable(RouteTable));
    r.setText(QStringLiteral("Start"), Start->text());
    r.setText(QStringLiteral("Stop"), Stop->text());
    r.setText(QStringLiteral("CEL"), Cel->text());
    r.setInteger(QStringLiteral("KM"), Odleglosc->value());
    return r;
}

void TFoTrasyEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // prepare runs before the dialog is shown, so its setText calls happen before this line
    // disables OK again.
    ButOK->setEnabled(false);
    Start->setFocus();
}

void TFoTrasyEdit::ButOKClick()
{
    // ButOKClick is public and is also reached by Enter, so a disabled OK is checked here rather
    // than trusted to the button.
    if (!ButOK->isEnabled())
        return;
    // The store callback is optional: when it is empty, input() is never built or handed anywhere.
    shell::ui::storeAndClose(this, [this] { if (store) store(input()); }, Start);
}

TFoTrasy::TFoTrasy(shell::Program& program, QWidget* parent) : QDialog(parent), routes_(program)
{
    setObjectName(QStringLiteral("FoTrasy"));
    setWindowTitle(QStringLiteral("Słownik tras przejazdów"));
    auto* searchLabel = new QLabel(QStringLiteral("Szukaj"), this);
    Edit1 = shell::ui::upperEdit(this, QStringLiteral("Edit1"), 20);
    Edit1->setToolTip(QStringLiteral("Wpisz szukaną miejscowość"));
    ButSzukaj = button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"), QStringLiteral("Szukaj trasy"));
    std::tie(ButDopisz, ButZmien, ButUsun) = shell::ui::catalogueButtons(
        this, QStringLiteral("Dopisanie trasy"), QStringLiteral("Modyfikacja trasy"), QStringLiteral("Usunięcie trasy"));

    // Column order differs from the editor: the distance is column 2 and the purpose column 3.
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Skąd wyjechano"), QStringLiteral("Dokąd dojechano"),
                                        QStringLiteral("Odległość w km"), QStringLiteral("W jakim celu jechano")});
    shell::ui::setUpGrid(DBGrid1);

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* top = new QVBoxLayout(this);
    top->addLayout(shell::ui::toolRow({searchLabel, Edit1, ButSzukaj, ButDopisz, ButZmien, ButUsun}));
    top->addWidget(DBGrid1, 1);
    top->addLayout(shell::ui::closingRow({ButOK, ButAnuluj}));
    resize(680, 420);

    TrasyEdit = new TFoTrasyEdit(this);

    shell::ui::connectCatalogueActions({ButDopisz, ButZmien, ButUsun}, DBGrid1, [this] { ButDopiszClick(); },
                                       [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    // Enter in the grid and a double-click choose the row and accept the dialog, while Enter in
    // the search field only searches.
    shell::ui::onEnter(DBGrid1, [this] { ButOKClick(); });
    connect(ButSzukaj, &QPushButton::clicked, this, &TFoTrasy::ButSzukajClick);
    connect(ButOK, &QPushButton::clicked, this, &TFoTrasy::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &TFoTrasy::reject);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TFoTrasy::ButOKClick);
}

std::optional<QDateTime> TFoTrasy::currentKey() const
{
    return shell::ui::currentRowKey<QDateTime>(DBGrid1);
}

void TFoTrasy::reload(const std::optional<QDateTime>& standOn)
{
    // current starts at 0, so when standOn is empty or no longer in the catalogue the cursor lands
    // on the first row.
    DBGrid1->setRowCount(0);
    int current = 0;
    try {
        routes_.forEach([&](const store::Record& r) {
            const int row = DBGrid1->rowCount();
            DBGrid1->insertRow(row);
            auto* start = new QTableWidgetItem(r.text(QStringLiteral("Start")));
            // The creation moment is the row's key, read back by currentKey.
            start->setData(Qt::UserRole, r.dateTime(shell::CreationMomentField));
            DBGrid1->setItem(row, 0, start);
            DBGrid1->setItem(row, 1, new QTableWidgetItem(r.text(QStringLiteral("Stop"))));
            auto* km = new QTableWidgetItem(QString::number(r.integer(QStringLiteral("KM"))));
            km->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(row, 2, km);
            DBGrid1->setItem(row, 3, new QTableWidgetItem(r.text(QStringLiteral("CEL"))));
            // For example, if standOn matches the record loaded as the third row, current becomes
            // 2.
            if (standOn && r.dateTime(shell::CreationMomentField) == *standOn)
                current = row;
        });
    } catch (const store::StoreError& e) {
        // Rows read before the error stay in the grid, and the cursor is still placed below.
        shell::ui::messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    // An empty grid gets row -1, meaning no current cell.
    DBGrid1->setCurrentCell(DBGrid1->rowCount() > 0 ? current : -1, 0);
}

void TFoTrasy::showEvent(QShowEvent* event)
{
    // Cleared on every showing, so a pick from an earlier exec cannot be read after this one.
    selected_.reset();
    QDialog::showEvent(event);
    // currentKey() is evaluated before reload clears the grid, so the cursor returns to the row
    // that was current when the window last closed.
    reload(currentKey());
    DBGrid1->setFocus();
}

void TFoTrasy::ButSzukajClick()
{
    const std::optional<QDateTime> key = currentKey();
    std::optional<store::Record> found;
    // The search starts from the current row's record; with no current row, or when that record is
    // gone, it is not run and the not-found message is shown.
    if (key)
        if (const std::optional<store::Record> current = routes_.find({*key}))
            found = routes_.searchAfter(*current, Edit1->text());
    if (!found) {
        shell::ui::messages().information(this, QStringLiteral("Informacja"), NotFoundMessage);
        return;
    }
    // The grid is rebuilt with the cursor on the found route.
    reload(found->dateTime(shell::CreationMomentField));
    DBGrid1->setFocus();
}

void TFoTrasy::runEditor(const std::optional<QDateTime>& created, const store::Record& route)
{
    TrasyEdit->prepare(route, !created);
    // The lambda modifies the record keyed by created, or adds a new one when created is empty,
    // and returns the stored record's creation moment; reload then gets the key that
    // runStoringEditor returns.
    reload(shell::ui::runStoringEditor(TrasyEdit, currentKey(), [&](const store::Record& input) {
        return (created ? routes_.modify({*created}, input) : routes_.add(input)).dateTime(shell::CreationMomentField);
    }));
    DBGrid1->setFocus();
}

void TFoTrasy::ButDopiszClick()
{
    store::Record empty(store::findTable(RouteTable));
    // KM is set explicitly so the new route's distance spin box starts at 0.
    empty.setInteger(QStringLiteral("KM"), 0);
    runEditor(std::nullopt, empty);
}

void TFoTrasy::ButZmienClick()
{
    // Nothing opens when no row is current or its record has vanished from the catalogue.
    if (const std::optional<QDateTime> key = currentKey())
        if (const std::optional<store::Record> route = routes_.find({*key}))
            runEditor(key, *route);
}

void TFoTrasy::ButUsunClick()
{
    const std::optional<QDateTime> key = currentKey();
    if (!key)
        return;
    // After deletion the grid is reloaded with no key, so the cursor goes to the first row.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { routes_.remove({*key}); }, [this] { reload(std::nullopt); });
}

void TFoTrasy::ButOKClick()
{
    const std::optional<QDateTime> key = currentKey();
    if (!key)
        return;
    // When the key is found nobody's record, the dialog still accepts with selected_ empty, so
    // callers must test selected() as well as the exec result.
    if (const std::optional<store::Record> route = routes_.find({*key}))
        selected_ = routeSelection(*route);
    accept();
}

void TFoTrasy::reject()
{
    // QDialog routes Esc and the window's close button through reject(), so every non-OK exit
    // leaves no selection.
    selected_.reset();
    QDialog::reject();
}

} // namespace vehicles::ui
