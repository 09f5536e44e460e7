/*
 * Keeps the vehicle register and picks vehicles from it. `TFoPojazdyEdit` edits one vehicle's
 * number, make, owner and engine capacity, and passes the input to its `store` callback.
 * `TFoPojazdy` fills a grid from `vehicles_`, stands on the number nearest the search text, adds,
 * modifies and deletes through that single editor, and on OK keeps the chosen vehicle in
 * `selected_`. `chooseVehicle` builds the list on the stack. When it is asked not to show the list
 * and the nearest number equals the typed one, it returns that vehicle without showing anything;
 * otherwise it runs the list modally.
 */
#include "vehicles/ui/vehicle_windows.h"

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

TFoPojazdyEdit::TFoPojazdyEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FoPojazdyEdit"));
    NrRej = shell::ui::upperEdit(this, QStringLiteral("NrRej"), PlateWidth);
    Marka = shell::ui::textEdit(this, QStringLiteral("Marka"), 20);
    Wlas = shell::ui::textEdit(this, QStringLiteral("Wlas"), 30);
    Pojcm3 = new QSpinBox(this);
    Pojcm3->setObjectName(QStringLiteral("Pojcm3"));
    // The capacity cannot go below 0 or above `HighestCapacity`.
    Pojcm3->setRange(0, HighestCapacity);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Numer rejestracyjny pojazdu"), NrRej);
    form->addRow(QStringLiteral("Marka - opis pojazdu"), Marka);
    form->addRow(QStringLiteral("Właściciel"), Wlas);
    form->addRow(QStringLiteral("Pojemność silnika w cm3"), Pojcm3);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(shell::ui::closingRow({ButOK, ButAN}));
    Marka->setMinimumWidth(fontMetrics().averageCharWidth() * 32);

    shell::ui::enableOnEdit(ButOK, {NrRej, Marka, Wlas, Pojcm3});
    connect(ButOK, &QPushButton::clicked, this, &TFoPojazdyEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoPojazdyEdit::prepare(const store::Record& vehicle, bool isNew)
{
    setWindowTitle(isNew ? QStringLiteral("Ewidencja pojazdów - wprowadzanie")
                         : QStringLiteral("Ewidencja pojazdów - modyfikacja"));
    NrRej->setText(vehicle.text(QStringLiteral("NRREJ")));
    Marka->setText(vehicle.text(QStringLiteral("MARKA")));
    Wlas->setText(vehicle.text(QStringLiteral("WLASCICiel")));
    // Setting the value emits no `valueChanged`, so filling the form does not count as an edit.
    const QSignalBlocker quiet(Pojcm3);
    Pojcm3->setValue(vehicle.integer(QStringLiteral("POJEMNOSC")));
}

store::Record TFoPojazdyEdit::input() const
{
    // The record is built only from the form, so columns not on the form are left unset.
    store::Record r(store::findTable(VehicleTable));
    r.setText(QStringLiteral("NRREJ"), NrRej->text());
    r.setText(QStringLiteral("MARKA"), Marka->text());
    r.setText(QStringLiteral("WLASCICiel"), Wlas->text());
    r.setInteger(QStringLiteral("POJEMNOSC"), Pojcm3->value());
    return r;
}

void TFoPojazdyEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // OK starts disabled on every showing; `ButOKClick` returns while it is disabled, so nothing
    // is stored until OK has been enabled.
    ButOK->setEnabled(false);
    NrRej->setFocus();
}

void TFoPojazdyEdit::ButOKClick()
{
    if (!ButOK->isEnabled())
        return;
    // The `store` callback is called only when it is set; without it nothing is written.
    shell::ui::storeAndClose(this, [this] { if (store) store(input()); }, NrRej);
}

TFoPojazdy::TFoPojazdy(shell::Program& program, QWidget* parent)
    : QDialog(parent), program_(program), vehicles_(program)
{
    setObjectName(QStringLiteral("FoPojazdy"));
    setWindowTitle(QStringLiteral("Ewidencja pojazdów"));
    auto* searchLabel = new QLabel(QStringLiteral("Szukaj"), this);
    Edit1 = shell::ui::upperEdit(this, QStringLiteral("Edit1"), 20);
    ButSzukaj = button(this, QStringLiteral("ButSzukaj"), QStringLiteral("Szukaj"), QStringLiteral("Szukaj pojazdu"));
    std::tie(ButDopisz, ButZmien, ButUsun) = shell::ui::catalogueButtons(
        this, QStringLiteral("Dopisanie pojazdu"), QStringLiteral("Modyfikacja informacji o pojeździe"),
        QStringLiteral("Usunięcie pojazdu"));

    // Column 0 holds the number, and `currentPlate` reads it from there.
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nr rejestracji"), QStringLiteral("Marka - opis"),
                                        QStringLiteral("Pojemność silnika"), QStringLiteral("Właściciel")});
    shell::ui::setUpGrid(DBGrid1);

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));

    auto* top = new QVBoxLayout(this);
    top->addLayout(shell::ui::toolRow({searchLabel, Edit1, ButSzukaj, ButDopisz, ButZmien, ButUsun}));
    top->addWidget(DBGrid1, 1);
    top->addLayout(shell::ui::closingRow({ButOK, ButAnuluj}));
    resize(620, 400);

    // One editor serves both adding and modifying; `prepare` refills every field before each use.
    PojazdyEdit = new TFoPojazdyEdit(this);

    shell::ui::connectCatalogueActions({ButDopisz, ButZmien, ButUsun}, DBGrid1, [this] { ButDopiszClick(); },
                                       [this] { ButZmienClick(); }, [this] { ButUsunClick(); });
    shell::ui::onEnter(Edit1, [this] { ButSzukajClick(); });
    shell::ui::onEnter(DBGrid1, [this] { ButOKClick(); });
    connect(ButSzukaj, &QPushButton::clicked, this, &TFoPojazdy::ButSzukajClick);
    connect(ButOK, &QPushButton::clicked, this, &TFoPojazdy::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &TFoPojazdy::reject);
    // A double-click and Enter in the grid pick the vehicle just as OK does.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TFoPojazdy::ButOKClick);
}

QString TFoPojazdy::currentPlate() const
{
    const QTableWidgetItem* cell = shell::ui::currentFirstCell(DBGrid1);
    // An empty grid gives an empty number, and every button handler treats that as no row.
    return cell ? cell->text() : QString();
}

void TFoPojazdy::reload(const QString& standOn)
{
    DBGrid1->setRowCount(0);
    try {
        vehicles_.forEach([&](const store::Record& v) {
            const int row = DBGrid1->rowCount();
            DBGrid1->insertRow(row);
            DBGrid1->setItem(row, 0, new QTableWidgetItem(v.text(QStringLiteral("NRREJ"))));
            DBGrid1->setItem(row, 1, new QTableWidgetItem(v.text(QStringLiteral("MARKA"))));
            auto* capacity = new QTableWidgetItem(QString::number(v.integer(QStringLiteral("POJEMNOSC"))));
            capacity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(row, 2, capacity);
            DBGrid1->setItem(row, 3, new QTableWidgetItem(v.text(QStringLiteral("WLASCICiel"))));
        });
        // The nearest number: the first that equals or follows, the last when every one precedes.
        int current = DBGrid1->rowCount() - 1;
        // With the numbers AB1, CD2 and EF3 and the search text "C", the nearest is CD2 and the
        // grid stands on row 1; with "Z" it stays on the last row, EF3.
        if (const std::optional<store::Record> nearest = vehicles_.nearest({standOn}))
            for (int row = 0; row < DBGrid1->rowCount(); ++row)
                if (DBGrid1->item(row, 0)->text() == nearest->text(QStringLiteral("NRREJ")))
                    current = row;
        DBGrid1->setCurrentCell(current, 0);
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), e.message());
    }
}

void TFoPojazdy::FormShow()
{
    // A list shown again reports no vehicle until OK picks one.
    selected_.reset();
    reload(Edit1->text());
}

void TFoPojazdy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
    DBGrid1->setFocus();
}

void TFoPojazdy::ButSzukajClick()
{
    reload(Edit1->text());
    DBGrid1->setFocus();
}

void TFoPojazdy::runEditor(const QString& plate, const store::Record& vehicle)
{
    // An empty number means a new vehicle; it sets the title here and selects add rather than
    // modify below.
    PojazdyEdit->prepare(vehicle, plate.isEmpty());
    // The input goes to `add`, or to `modify` under the number the row had when the editor opened.
    // The stored record's number is handed back so that the reload can stand on it.
    reload(shell::ui::runStoringEditor(PojazdyEdit, currentPlate(), [&](const store::Record& input) {
        return (plate.isEmpty() ? vehicles_.add(input) : vehicles_.modify({plate}, input)).text(QStringLiteral("NRREJ"));
    }));
    DBGrid1->setFocus();
}

void TFoPojazdy::ButDopiszClick()
{
    store::Record empty(store::findTable(VehicleTable));
    // A new vehicle starts with capacity 0; the text fields are left unset.
    empty.setInteger(QStringLiteral("POJEMNOSC"), 0);
    runEditor(QString(), empty);
}

void TFoPojazdy::ButZmienClick()
{
    const QString plate = currentPlate();
    if (plate.isEmpty())
        return;
    // A number the store no longer finds opens no editor.
    if (const std::optional<store::Record> vehicle = vehicles_.find({plate}))
        runEditor(plate, *vehicle);
}

void TFoPojazdy::ButUsunClick()
{
    const QString plate = currentPlate();
    if (plate.isEmpty())
        return;
    // After the removal, the reload stands on whatever number the grid is then on, or on the
    // nearest one.
    shell::ui::deleteCurrentRow(this, DBGrid1, [&] { vehicles_.remove({plate}); }, [this] { reload(currentPlate()); });
}

void TFoPojazdy::ButOKClick()
{
    const QString plate = currentPlate();
    if (plate.isEmpty())
        return;
    if (const std::optional<store::Record> vehicle = vehicles_.find({plate}))
        selected_ = vehicleSelection(*vehicle);
    accept();
}

void TFoPojazdy::reject()
{
    // Cancelling clears any earlier pick, so `selected()` gives nothing.
    selected_.reset();
    QDialog::reject();
}

std::optional<SelectedVehicle> chooseVehicle(shell::Program& program, const QString& typed, QWidget* parent,
                                             bool showList)
{
    // The list lives on the stack, so it is gone when the chooser returns, shown or not.
    TFoPojazdy list(program, parent);
    // The text is trimmed and upper-cased so that it compares with the stored numbers the way the
    // upper-case field would enter them.
    list.Edit1->setText(typed.trimmed().toUpper());
    if (!showList) {
        list.FormShow();
        // Only an exact match skips the list. " wa123 " becomes "WA123"; if the nearest stored
        // number is "WA123" it is taken silently, but if it is "WA1234" the list is shown.
        if (!list.currentPlate().isEmpty() && list.currentPlate() == list.Edit1->text()) {
            // `accept()` runs on a list that was never shown; only the selection it leaves is
            // used.
            list.ButOKClick();
            return list.selected();
        }
    }
    if (list.exec() != QDialog::Accepted)
        return std::nullopt;
    return list.selected();
}

} // namespace vehicles::ui
