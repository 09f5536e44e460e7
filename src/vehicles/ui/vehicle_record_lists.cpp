/*
 * Implements VehicleRecordList, the non-modal browser shared by trips and vehicle costs, and its
 * two single-instance subclasses. The month combo selects what records_.forEach loads: index 0 is
 * the whole year and refuses adding and statements, while 1..12 are months. Every grid row keeps
 * its record's creation moment in column 0 under Qt::UserRole, and currentRecord, runEditor and
 * delete work through that key. runEditor prepares the owned editor, sets its store to add or
 * modify, and reloads with the cursor on the stored record. open builds each list once through a
 * QPointer; because the list deletes itself on close, the pointer then clears and the next open
 * builds a fresh list on the program's current month.
 */
#include "vehicles/ui/vehicle_record_lists.h"

#include "ledger/month_view.h"
#include "shell/amount_format.h"
#include "shell/creation_moment.h"
#include "shell/program.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"
#include "vehicles/ui/vehicle_statement_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vehicles::ui {

namespace {

// hints holds the add, change and delete tooltips in that order, read by index 0..2 in the
// constructor; boxLabel titles the read-only line below the grid.
struct ListText {
    QString caption;
    QStringList columns;
    QStringList hints; // add, change, delete
    QString boxLabel;
};

ListText listText(VehicleRecordKind kind)
{
    // Any kind other than Trips gets the cost texts.
    if (kind == VehicleRecordKind::Trips)
        return {QStringLiteral("Ewidencja przejazdów"),
                {QStringLiteral("Miesiąc"), QStringLiteral("Dzień"), QStringLiteral("Nr rejestracyjny"),
                 QStringLiteral("Nr kolejny w dniu"), QStringLiteral("Skąd jechano"), QStringLiteral("Dokąd dojechano"),
                 QStringLiteral("Odległość w km"), QStringLiteral("W jakim celu jechano")},
                {QStringLiteral("Dopisanie przejazdu"), QStringLiteral("Modyfikacja przejazdu"),
                 QStringLiteral("Usunięcie przejazdu")},
                QStringLiteral("W jakim celu jechano")};
    return {QStringLiteral("Ewidencja wydatków na pojazdy"),
            {QStringLiteral("Miesiąc"), QStringLiteral("Dzień"), QStringLiteral("Nr rejestracyjny"),
             QStringLiteral("Nr dokumentu"), QStringLiteral("Opis wydatku"), QStringLiteral("Wartość netto"),
             QStringLiteral("Kwota VAT"), QStringLiteral("Wartość brutto")},
            {QStringLiteral("Dopisanie dokumentu"), QStringLiteral("Modyfikacja dokumentu"),
             QStringLiteral("Usunięcie dokumentu")},
            QStringLiteral("Opis wydatku")};
}

// The grid's cells of a record, in the order of its columns; numbers and amounts right-aligned.
QList<std::pair<QString, bool>> cellsOf(VehicleRecordKind kind, const store::Record& r)
{
    // Each cell is its text paired with whether it is right-aligned.
    const auto text = [&](const char* field) { return std::pair{r.text(QString::fromLatin1(field)), false}; };
    const auto number = [&](const char* field) {
        return std::pair{QString::number(r.integer(QString::fromLatin1(field))), true};
    };
    const auto amount = [&](const char* field) {
        return std::pair{shell::groupedAmount(r.money(QString::fromLatin1(field))), true};
    };
    // Both kinds give eight cells in the order of listText's eight columns; showCurrent reads
    // column 7 for trips and 4 for costs, so reordering here must be matched there.
    if (kind == VehicleRecordKind::Trips)
        return {number("MC"), number("DZIEN"), text("NRREJ"), text("NRKOL"),
                text("Start"), text("Stop"), number("KM"), text("CEL")};
    return {number("MC"), number("DZIEN"), text("NRREJ"), text("NRDok"),
            text("Opis"), amount("Netto"), amount("VAT"), amount("Brutto")};
}

} // namespace

VehicleRecordList::VehicleRecordList(shell::Program& program, VehicleRecordKind kind, VehicleRecordEditor* editor,
                                     QWidget* parent)
    : QDialog(parent), Editor(editor), program_(program), records_(program, kind)
{
    const ListText texts = listText(kind);
    setWindowTitle(texts.caption);
    // Closing destroys the list together with its children, the editor among them.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Passing the editor's own window flags keeps it a separate dialog window; setParent without
    // flags would turn it into a child widget inside the list.
    Editor->setParent(this, Editor->windowFlags());

    auto* bar = new QHBoxLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(ledger::ledgerMonthItems(program_.lists().MonthNameList));
    ComboBox1->setMaxVisibleItems(13);
    bar->addWidget(ComboBox1);
    InsertButton = shell::ui::button(this, QStringLiteral("InsertButton"), QStringLiteral("Dopisz"), texts.hints[0]);
    ModyfikacjaButton = shell::ui::button(this, QStringLiteral("ModyfikacjaButton"), QStringLiteral("Zmień"), texts.hints[1]);
    DeleteButton = shell::ui::button(this, QStringLiteral("DeleteButton"), QStringLiteral("Usuń"), texts.hints[2]);
    ZestawienieButton = shell::ui::button(this, QStringLiteral("ZestawienieButton"), QStringLiteral("Zestawienie"),
                                          QStringLiteral("Pokaż zestawienie"));
    for (QPushButton* b : {InsertButton, ModyfikacjaButton, DeleteButton, ZestawienieButton})
        bar->addWidget(b);
    bar->addStretch(1);

    DBGrid1 = new QTableWidget(0, static_cast<int>(texts.columns.size()), this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(texts.columns);
    shell::ui::setUpGrid(DBGrid1);
    shell::ui::installBrowserKeys(DBGrid1, [this] { InsertButtonClick(); }, [this] { ModyfikacjaButtonClick(); },
                                  [this] { DeleteButtonClick(); });

    auto* box = new QHBoxLayout;
    box->addWidget(new QLabel(texts.boxLabel, this));
    Opis = new QLineEdit(this);
    Opis->setObjectName(QStringLiteral("Opis"));
    Opis->setReadOnly(true);
    // The line only shows the current row's long text, so it never takes the focus.
    Opis->setFocusPolicy(Qt::NoFocus);
    box->addWidget(Opis, 1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    box->addWidget(ButOK);

    auto* top = new QVBoxLayout(this);
    top->addLayout(bar);
    top->addWidget(DBGrid1, 1);
    top->addLayout(box);
    resize(1020, 480);

    // activated fires only on the user's choice, not on setCurrentIndex, so code that changes the
    // month calls ComboBox1Change or reload itself.
    connect(ComboBox1, &QComboBox::activated, this, &VehicleRecordList::ComboBox1Change);
    connect(InsertButton, &QPushButton::clicked, this, &VehicleRecordList::InsertButtonClick);
    connect(ModyfikacjaButton, &QPushButton::clicked, this, &VehicleRecordList::ModyfikacjaButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &VehicleRecordList::DeleteButtonClick);
    connect(ZestawienieButton, &QPushButton::clicked, this, &VehicleRecordList::ZestawienieButtonClick);
    // A double-click opens the statement, not the editor.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &VehicleRecordList::ZestawienieButtonClick);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &VehicleRecordList::showCurrent);
    // Closing also deletes the window, because of WA_DeleteOnClose.
    connect(ButOK, &QPushButton::clicked, this, &QDialog::close);
}

int VehicleRecordList::selectedMonth() const
{
    // An empty combo reports -1, which is treated as the whole year.
    return std::max(ComboBox1->currentIndex(), 0);
}

std::optional<store::Record> VehicleRecordList::currentRecord() const
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !DBGrid1->item(row, 0))
        return std::nullopt;
    // Gives no record when the row has no key cell or when the keyed record is no longer found.
    return records_.find(DBGrid1->item(row, 0)->data(Qt::UserRole).toDateTime());
}

void VehicleRecordList::reload(const std::optional<QDateTime>& standOn)
{
    DBGrid1->setRowCount(0);
    int current = 0;
    try {
        records_.forEach(selectedMonth(), [&](const store::Record& r) {
            const int row = DBGrid1->rowCount();
            DBGrid1->insertRow(row);
            const QList<std::pair<QString, bool>> cells = cellsOf(kind(), r);
            for (int column = 0; column < cells.size(); ++column) {
                auto* item = new QTableWidgetItem(cells[column].first);
                if (cells[column].second)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                DBGrid1->setItem(row, column, item);
            }
            // The key is attached after the cells, to the first cell, which is where currentRecord
            // and runEditor read it.
            DBGrid1->item(row, 0)->setData(Qt::UserRole, r.dateTime(shell::CreationMomentField));
            if (standOn && r.dateTime(shell::CreationMomentField) == *standOn)
                current = row;
        });
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    DBGrid1->setCurrentCell(DBGrid1->rowCount() > 0 ? current : -1, 0);
    // Called explicitly because setCurrentCell emits currentCellChanged only on a real move; an
    // empty grid stays at -1, so without this call the line below would keep the old text.
    showCurrent();
}

void VehicleRecordList::showCurrent()
{
    const int row = DBGrid1->currentRow();
    const int column = kind() == VehicleRecordKind::Trips ? 7 : 4;
    Opis->setText(row >= 0 && DBGrid1->item(row, column) ? DBGrid1->item(row, column)->text() : QString());
}

void VehicleRecordList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DBGrid1->setFocus();
}

void VehicleRecordList::ComboBox1Change()
{
    reload(std::nullopt);
    DBGrid1->setFocus();
}

void VehicleRecordList::runEditor(const std::optional<QDateTime>& created, const store::Record& record, int month)
{
    Editor->prepare(record, month, !created);
    std::optional<QDateTime> stored;
    // stored is captured by reference and lives only while runEditor runs, so store is cleared
    // right after exec.
    Editor->store = [this, created, month, &stored](const store::Record& input) {
        stored = (created ? records_.modify(*created, input) : records_.add(month, input)).dateTime(shell::CreationMomentField);
    };
    const bool accepted = Editor->exec() == QDialog::Accepted;
    Editor->store = nullptr;
    // The accepted day is remembered and passed to preparedDay for the next new record.
    if (accepted)
        lastDay_ = Editor->input().integer(QStringLiteral("DZIEN"));
    // Read after the editor closes; when nothing was stored, for example after Anuluj, the cursor
    // stays on this row.
    const int row = DBGrid1->currentRow();
    const std::optional<QDateTime> wasCurrent =
        row >= 0 && DBGrid1->item(row, 0) ? std::optional(DBGrid1->item(row, 0)->data(Qt::UserRole).toDateTime())
                                          : std::nullopt;
    reload(stored ? stored : wasCurrent);
    DBGrid1->setFocus();
}

void VehicleRecordList::InsertButtonClick()
{
    const int month = selectedMonth();
    // Index 0 is the whole year, and a new record needs a specific month.
    if (month == 0) {
        shell::ui::messages().information(this, QStringLiteral("Informacja"), chooseMonthMessage(kind()));
        return;
    }
    try {
        // A CatalogueRefusal thrown while preparing the new record or while editing is shown to
        // the user instead of escaping the click.
        const int day = preparedDay(lastDay_, program_.state().WorkingYear, month);
        runEditor(std::nullopt, newRecordInput(kind(), currentRecord(), day), month);
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
    }
}

void VehicleRecordList::ModyfikacjaButtonClick()
{
    const std::optional<store::Record> record = currentRecord();
    if (!record)
        return;
    const int month = record->integer(QStringLiteral("MC"));
    const QDateTime created = record->dateTime(shell::CreationMomentField);
    // A record shown in the whole year is changed in its own month.
    if (ComboBox1->currentIndex() != month) {
        ComboBox1->setCurrentIndex(month);
        reload(created);
    }
    try {
        runEditor(created, *record, month);
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
    }
}

void VehicleRecordList::DeleteButtonClick()
{
    const std::optional<store::Record> record = currentRecord();
    if (!record)
        return;
    const QDateTime created = record->dateTime(shell::CreationMomentField);
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { records_.remove(created); }, [this] { reload(std::nullopt); });
    // Refreshes the line below when the delete does not move the cursor.
    showCurrent();
}

void VehicleRecordList::ZestawienieButtonClick()
{
    const int month = selectedMonth();
    if (month == 0) {
        shell::ui::messages().information(this, QStringLiteral("Informacja"), ledger::PrintoutsNeedAMonthMessage);
        return;
    }
    const std::optional<store::Record> record = currentRecord();
    // The statement takes the current record's vehicle number, or an empty one, and a month index
    // 0..11; it is given the list's parent rather than the list itself.
    TParQRPojazdy::open(program_, record ? record->text(QStringLiteral("NRREJ")) : QString(),
                        kind() == VehicleRecordKind::Trips ? VehicleStatement::Trips : VehicleStatement::Costs,
                        month - 1, parentWidget());
}

// ---- the two lists -----------------------------------------------------------------------------

QPointer<TFoPrzejazdy> TFoPrzejazdy::instance_;
QPointer<TFoPojazdyDok> TFoPojazdyDok::instance_;

// The editor is created without a parent; the base constructor adopts it and keeps its window
// flags.
TFoPrzejazdy::TFoPrzejazdy(shell::Program& program, QWidget* parent)
    : VehicleRecordList(program, VehicleRecordKind::Trips, new TFoPrzejazdyEdit(program), parent)
{
    setObjectName(QStringLiteral("FoPrzejazdy"));
}

TFoPojazdyDok::TFoPojazdyDok(shell::Program& program, QWidget* parent)
    : VehicleRecordList(program, VehicleRecordKind::Costs, new TFoPojazdyDokEdit(program), parent)
{
    setObjectName(QStringLiteral("FoPojazdyDok"));
}

namespace {

// A new list is set to the program's current month and filled through ComboBox1Change, since
// setCurrentIndex alone loads nothing; an existing list keeps its month and rows and is only
// brought to the front. The captureless lambdas of open convert to make.
template <class List>
List* openList(QPointer<List>& instance, shell::Program& program, QWidget* parent, List* (*make)(shell::Program&, QWidget*))
{
    if (!instance) {
        instance = make(program, parent);
        instance->ComboBox1->setCurrentIndex(program.state().CurrentMonth);
        instance->ComboBox1Change();
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance.data();
}

} // namespace

TFoPrzejazdy* TFoPrzejazdy::open(shell::Program& program, QWidget* parent)
{
    return openList<TFoPrzejazdy>(instance_, program, parent,
                                  [](shell::Program& p, QWidget* w) { return new TFoPrzejazdy(p, w); });
}

// Does nothing when no list is open; close deletes the window, which clears instance_.
void TFoPrzejazdy::closeCurrent()
{
    if (instance_)
        instance_->close();
}

TFoPojazdyDok* TFoPojazdyDok::open(shell::Program& program, QWidget* parent)
{
    return openList<TFoPojazdyDok>(instance_, program, parent,
                                   [](shell::Program& p, QWidget* w) { return new TFoPojazdyDok(p, w); });
}

void TFoPojazdyDok::closeCurrent()
{
    if (instance_)
        instance_->close();
}

} // namespace vehicles::ui
