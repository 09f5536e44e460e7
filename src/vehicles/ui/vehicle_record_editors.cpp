/*
 * Implements the edit dialogs of trips and cost documents on a shared base. VehicleRecordEditor
 * owns the day, the month label, the vehicle number with its picker button, and OK/Anuluj; each
 * subclass creates its own fields, passes them as labelled rows to build, watches them, and
 * implements fillOwn and readOwn, which prepare and input call to move its fields to and from a
 * record. OK is disabled on every showing and enabled by any watched change. On OK the dialog
 * hands input() to the owner's store through storeFromEditor and accepts only when that returns
 * true. The trip editor can also copy a route chosen in TFoTrasy into its fields.
 */
#include "vehicles/ui/vehicle_record_editors.h"

#include "shell/program.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/widgets.h"
#include "store/schema.h"
#include "vehicles/route_catalogue.h"
#include "vehicles/ui/route_windows.h"
#include "vehicles/ui/vehicle_windows.h"
#include "vehicles/vehicle_catalogue.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace vehicles::ui {

namespace {

// For example, Costs with isNew false gives "Ewidencja wydatków na pojazdy - modyfikacja".
QString captionOf(VehicleRecordKind kind, bool isNew)
{
    const QString base = kind == VehicleRecordKind::Trips ? QStringLiteral("Ewidencja przejazdów")
                                                          : QStringLiteral("Ewidencja wydatków na pojazdy");
    return base + (isNew ? QStringLiteral(" - wprowadzanie") : QStringLiteral(" - modyfikacja"));
}

} // namespace

VehicleRecordEditor::VehicleRecordEditor(shell::Program& program, VehicleRecordKind kind, QWidget* parent)
    : QDialog(parent), program_(program), kind_(kind)
{
    Dzien = new QSpinBox(this);
    Dzien->setObjectName(QStringLiteral("Dzien"));
    // Only a starting range; prepare narrows it to the length of the month being edited.
    Dzien->setRange(1, 31);
    MC = new QLabel(this);
    MC->setObjectName(QStringLiteral("MC"));
    NrRej = shell::ui::upperEdit(this, QStringLiteral("NrRej"), PlateWidth);
    NrRejButton = shell::ui::pickerButton(this, QStringLiteral("NrRejButton"));
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    // editingFinished fires on Enter or on losing focus even without a change; testing isModified
    // limits the lookup to text the user typed, since prepare and takeVehicle reset the flag.
    connect(NrRej, &QLineEdit::editingFinished, this, [this] {
        if (NrRej->isModified())
            NrRejExit();
    });
    connect(NrRejButton, &QToolButton::clicked, this, &VehicleRecordEditor::NrRejButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &VehicleRecordEditor::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

// A subclass calls this once, after creating its own fields, because the form and the tab chain
// are built from them; a widget takes only one layout.
void VehicleRecordEditor::build(const std::vector<std::pair<QString, QWidget*>>& rows)
{
    auto* form = new QFormLayout;
    auto* day = new QHBoxLayout;
    day->addWidget(Dzien);
    day->addWidget(MC);
    day->addStretch(1);
    form->addRow(kind_ == VehicleRecordKind::Trips ? QStringLiteral("Dzień przejazdu") : QStringLiteral("Dzień zakupu"),
                 day);
    auto* plate = new QHBoxLayout;
    plate->addWidget(NrRej);
    plate->addWidget(NrRejButton);
    plate->addStretch(1);
    form->addRow(QStringLiteral("Nr rejestracyjny pojazdu"), plate);
    for (const auto& [label, field] : rows)
        form->addRow(label, field);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    // The base watches its own two fields here; subclasses watch theirs after build.
    watch(Dzien);
    watch(NrRej);
    // Tab goes down the dialog as it reads, then to OK and Anuluj.
    std::vector<QWidget*> stops{Dzien, NrRej};
    for (const auto& row : rows)
        stops.push_back(row.second);
    stops.push_back(ButOK);
    stops.push_back(ButAN);
    shell::ui::chainTabs(stops);
}

// Only QLineEdit and QSpinBox are connected; any other widget, such as a button row, is silently
// ignored. Programmatic changes also fire these signals, so a vehicle or route filled in by a
// picker enables OK.
void VehicleRecordEditor::watch(QWidget* field)
{
    const auto changed = [this] { ButOK->setEnabled(true); };
    if (auto* line = qobject_cast<QLineEdit*>(field))
        connect(line, &QLineEdit::textChanged, this, changed);
    else if (auto* spin = qobject_cast<QSpinBox*>(field))
        connect(spin, &QSpinBox::valueChanged, this, changed);
}

void VehicleRecordEditor::prepare(const store::Record& record, int month, bool isNew)
{
    setWindowTitle(captionOf(kind_, isNew));
    const int year = program_.state().WorkingYear;
    // The range is set before the value so the stored day is not clamped by the previous month's
    // range; for example, after a 28-day month, a record with day 31 in a 31-day month would
    // otherwise show 28.
    Dzien->setRange(1, daysInMonth(year, month));
    Dzien->setValue(record.integer(QStringLiteral("DZIEN")));
    // month 1..12 indexes the list at 0..11; out of range, QList::value gives an empty name and
    // the label shows only "-" and the year.
    MC->setText(program_.lists().MonthNameList.value(month - 1) + QLatin1Char('-') + QString::number(year));
    NrRej->setText(record.text(QStringLiteral("NRREJ")));
    // Marks the loaded plate as untouched, so leaving the field without typing does not start a
    // lookup.
    NrRej->setModified(false);
    fillOwn(record);
}

store::Record VehicleRecordEditor::input() const
{
    // MC is not written here; the owning list passes the month to add separately.
    store::Record r(store::findTable(recordTable(kind_)));
    r.setInteger(QStringLiteral("DZIEN"), Dzien->value());
    r.setText(QStringLiteral("NRREJ"), NrRej->text());
    readOwn(r);
    return r;
}

void VehicleRecordEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // prepare's setText and setValue calls have already enabled OK through watch, so it is
    // disabled again for the new showing.
    ButOK->setEnabled(false);
    Dzien->setFocus();
    // The day is selected so typing replaces it.
    Dzien->selectAll();
}

// showList is false when the field is left after typing and true from the picker button.
void VehicleRecordEditor::takeVehicle(bool showList)
{
    // The list taking the focus leaves the field: that is no second lookup.
    if (choosing_)
        return;
    choosing_ = true;
    // Reset before the lookup, so the editingFinished raised when the chooser takes the focus does
    // not start a second one.
    NrRej->setModified(false);
    if (const std::optional<SelectedVehicle> vehicle = chooseVehicle(program_, NrRej->text(), this, showList))
        NrRej->setText(vehicle->NRREJ);
    choosing_ = false;
}

void VehicleRecordEditor::NrRejExit()
{
    takeVehicle(false);
}

void VehicleRecordEditor::NrRejButtonClick()
{
    takeVehicle(true);
}

void VehicleRecordEditor::ButOKClick()
{
    if (!ButOK->isEnabled())
        return;
    // accept() runs only when storeFromEditor returns true; otherwise the dialog stays open, and
    // the second lambda given to it moves the focus to the day.
    if (shell::ui::storeFromEditor(this, [this] { if (store) store(input()); }, [this] { Dzien->setFocus(); }))
        accept();
}

// ---- trips -------------------------------------------------------------------------------------

TFoPrzejazdyEdit::TFoPrzejazdyEdit(shell::Program& program, QWidget* parent)
    : VehicleRecordEditor(program, VehicleRecordKind::Trips, parent)
{
    setObjectName(QStringLiteral("FoPrzejazdyEdit"));
    NrKol = shell::ui::upperEdit(this, QStringLiteral("NrKol"), 2);
    Start = shell::ui::textEdit(this, QStringLiteral("Start"), 20);
    Stop = shell::ui::textEdit(this, QStringLiteral("Stop"), 20);
    Cel = shell::ui::textEdit(this, QStringLiteral("Cel"), 40);
    Cel->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    Odleglosc = new QSpinBox(this);
    Odleglosc->setObjectName(QStringLiteral("Odleglosc"));
    Odleglosc->setRange(0, HighestDistance);
    ButTrasy = shell::ui::button(this, QStringLiteral("ButTrasy"), QStringLiteral("Wybór trasy przejazdu"));
    NrKol->setMaximumWidth(fontMetrics().averageCharWidth() * 6);
    // The route button gets an empty label; build puts it in the tab chain, and watch ignores it
    // because it is neither a line edit nor a spin box.
    build({{QStringLiteral("Nr kolejny w dniu"), NrKol},
           {QStringLiteral("Skąd wyjechano"), Start},
           {QStringLiteral("Dokąd dojechano"), Stop},
           {QStringLiteral("W jakim celu jechano"), Cel},
           {QStringLiteral("Odległość w km"), Odleglosc},
           {QString(), ButTrasy}});
    for (QWidget* field : std::initializer_list<QWidget*>{NrKol, Start, Stop, Cel, Odleglosc})
        watch(field);
    connect(ButTrasy, &QPushButton::clicked, this, &TFoPrzejazdyEdit::ButTrasyClick);
}

void TFoPrzejazdyEdit::fillOwn(const store::Record& record)
{
    NrKol->setText(record.text(QStringLiteral("NRKOL")));
    Start->setText(record.text(QStringLiteral("Start")));
    Stop->setText(record.text(QStringLiteral("Stop")));
    Cel->setText(record.text(QStringLiteral("CEL")));
    Odleglosc->setValue(record.integer(QStringLiteral("KM")));
}

void TFoPrzejazdyEdit::readOwn(store::Record& record) const
{
    record.setText(QStringLiteral("NRKOL"), NrKol->text());
    record.setText(QStringLiteral("Start"), Start->text());
    record.setText(QStringLiteral("Stop"), Stop->text());
    record.setText(QStringLiteral("CEL"), Cel->text());
    record.setInteger(QStringLiteral("KM"), Odleglosc->value());
}

void TFoPrzejazdyEdit::ButTrasyClick()
{
    // A fresh modal dictionary on the stack each time; the route is used only when the dialog was
    // accepted and actually holds a selection, since TFoTrasy can accept without one.
    TFoTrasy routes(program_, this);
    if (routes.exec() != QDialog::Accepted || !routes.selected())
        return;
    const SelectedRoute& route = *routes.selected();
    Start->setText(route.Start);
    Stop->setText(route.Stop);
    Cel->setText(route.CEL);
    // A distance above HighestDistance is clamped by the spin box's range; these setters enable OK
    // through watch, and the focus moves to OK so Enter confirms.
    Odleglosc->setValue(route.KM);
    ButOK->setFocus();
}

// ---- costs -------------------------------------------------------------------------------------

TFoPojazdyDokEdit::TFoPojazdyDokEdit(shell::Program& program, QWidget* parent)
    : VehicleRecordEditor(program, VehicleRecordKind::Costs, parent)
{
    setObjectName(QStringLiteral("FoPojazdyDokEdit"));
    NrDok = shell::ui::upperEdit(this, QStringLiteral("NrDok"), 20);
    Opis = shell::ui::textEdit(this, QStringLiteral("Opis"), 40);
    Opis->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    Netto = shell::ui::amountEdit(this, QStringLiteral("Netto"));
    VAT = shell::ui::amountEdit(this, QStringLiteral("VAT"));
    build({{QStringLiteral("Nr dokumentu"), NrDok},
           {QStringLiteral("Opis wydatku"), Opis},
           {QStringLiteral("Wartość netto"), Netto},
           {QStringLiteral("Kwota VAT"), VAT}});
    for (QWidget* field : std::initializer_list<QWidget*>{NrDok, Opis, Netto, VAT})
        watch(field);
}

void TFoPojazdyDokEdit::fillOwn(const store::Record& record)
{
    // The field is named "NRDok" here and in readOwn, the same spelling the list's cells use.
    NrDok->setText(record.text(QStringLiteral("NRDok")));
    Opis->setText(record.text(QStringLiteral("Opis")));
    shell::ui::showAmount(Netto, record.money(QStringLiteral("Netto")));
    shell::ui::showAmount(VAT, record.money(QStringLiteral("VAT")));
}

void TFoPojazdyDokEdit::readOwn(store::Record& record) const
{
    record.setText(QStringLiteral("NRDok"), NrDok->text());
    record.setText(QStringLiteral("Opis"), Opis->text());
    record.setMoney(QStringLiteral("Netto"), shell::ui::amountIn(Netto));
    record.setMoney(QStringLiteral("VAT"), shell::ui::amountIn(VAT));
}

} // namespace vehicles::ui
