/*
 * Builds and runs the one statement dialog of a vehicle. `open` reuses the live dialog or makes a
 * new one, presets the month, the statement and the plate, and shows it. `takeVehicle` looks the
 * typed number up in the vehicle list and keeps the result in `vehicle_`. "&Pokaż" lays out the
 * chosen statement only when `vehicle_` matches the typed number, then previews it. A close that
 * arrives while `showPreview` is running only hides the dialog, and the dialog deletes itself once
 * the preview returns.
 */
#include "vehicles/ui/vehicle_statement_dialog.h"

#include "report/ui/print_preview_window.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "vehicles/ui/vehicle_windows.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace vehicles::ui {

// Since the dialog is deleted on close, this pointer turns null on its own and the next `open`
// makes a new dialog.
QPointer<TParQRPojazdy> TParQRPojazdy::instance_;

TParQRPojazdy::TParQRPojazdy(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("ParQRPojazdy"));
    setWindowTitle(QStringLiteral("Parametry wydruku"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Label1 = new QLabel(QStringLiteral("Rozliczenie pojazdów"), this);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    NrRej = shell::ui::upperEdit(this, QStringLiteral("NrRej"), PlateWidth);
    NrRejButton = shell::ui::pickerButton(this, QStringLiteral("NrRejButton"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Row i of the list is passed on as month i + 1 when the statement is laid out.
    ComboBox1->addItems(program_.lists().MonthNameList);
    ComboBox1->setMaxVisibleItems(12);

    auto* choices = new QGroupBox(QStringLiteral("Wybierz zestawienie"), this);
    auto* choiceLayout = new QVBoxLayout(choices);
    Zestaw = new QButtonGroup(this);
    // Each radio's id is its position in this list, and `chosenStatement` casts the checked id
    // straight to `VehicleStatement`, so the list must follow the enum's order; `front()` needs at
    // least one item.
    const QStringList items = vehicleStatementItems();
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], choices);
        Zestaw->addButton(radio, i);
        RadioButtons << radio;
        choiceLayout->addWidget(radio);
    }
    RadioButtons.front()->setChecked(true);

    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&Pokaż"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto* form = new QFormLayout;
    auto* plate = new QHBoxLayout;
    plate->addWidget(NrRej);
    plate->addWidget(NrRejButton);
    plate->addStretch(1);
    form->addRow(QStringLiteral("Wybierz pojazd"), plate);
    form->addRow(QStringLiteral("Za okres"), ComboBox1);
    layout->addLayout(form);
    layout->addWidget(choices);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    layout->addLayout(buttons);

    // `editingFinished` also fires on Enter or on leaving an unchanged field; the modified flag
    // limits the lookup to real edits.
    connect(NrRej, &QLineEdit::editingFinished, this, [this] {
        if (NrRej->isModified())
            NrRejExit();
    });
    connect(NrRejButton, &QToolButton::clicked, this, &TParQRPojazdy::NrRejButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &TParQRPojazdy::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::close);
}

TParQRPojazdy* TParQRPojazdy::open(shell::Program& program, const std::optional<QString>& plate,
                                   VehicleStatement statement, int monthIndex, QWidget* parent)
{
    // A dialog that is only waiting to delete itself after its preview is never reused; a fresh
    // one replaces it here.
    if (!instance_ || instance_->closeRequested_)
        instance_ = new TParQRPojazdy(program, parent);
    TParQRPojazdy* dialog = instance_.data();
    if (!dialog->isVisible() && monthIndex >= 0 && monthIndex < dialog->ComboBox1->count())
        dialog->ComboBox1->setCurrentIndex(monthIndex);
    // An id outside the group gives null, and the current choice is kept.
    if (QAbstractButton* radio = dialog->Zestaw->button(static_cast<int>(statement)))
        radio->setChecked(true);
    // Read before `show()`, so the focus goes to the number only when the dialog first appears.
    const bool wasVisible = dialog->isVisible();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    if (plate) {
        // The vehicle's data are looked up when the field is left, or at the latest by "&Pokaż".
        dialog->NrRej->setText(plate->trimmed());
        // `setText` clears the modified flag, so it is set again here; without it neither leaving
        // the field nor "&Pokaż" would look the number up, and `vehicle_` would still hold the
        // previous vehicle.
        dialog->NrRej->setModified(true);
    }
    if (!wasVisible)
        dialog->NrRej->setFocus();
    return dialog;
}

TParQRPojazdy* TParQRPojazdy::current()
{
    // A dialog with a close pending counts as absent.
    return instance_ && !instance_->closeRequested_ ? instance_.data() : nullptr;
}

void TParQRPojazdy::closeCurrent()
{
    if (TParQRPojazdy* dialog = current())
        dialog->close();
}

VehicleStatement TParQRPojazdy::chosenStatement() const
{
    return static_cast<VehicleStatement>(Zestaw->checkedId());
}

SelectedVehicle TParQRPojazdy::statementVehicle() const
{
    SelectedVehicle vehicle = vehicle_;
    vehicle.NRREJ = NrRej->text();
    return vehicle;
}

void TParQRPojazdy::takeVehicle(bool showList)
{
    // The list taking the focus leaves the field: that is no second lookup.
    if (choosing_)
        return;
    choosing_ = true;
    // Cleared before the lookup so that a cancelled or failed lookup is not repeated each time the
    // field is left; "&Pokaż" still refuses a number that does not match.
    NrRej->setModified(false);
    // When nothing is chosen, `vehicle_` and the typed text stay as they were.
    if (const std::optional<SelectedVehicle> vehicle = chooseVehicle(program_, NrRej->text(), this, showList)) {
        vehicle_ = *vehicle;
        NrRej->setText(vehicle->NRREJ);
    }
    choosing_ = false;
}

void TParQRPojazdy::NrRejExit()
{
    takeVehicle(false);
}

void TParQRPojazdy::NrRejButtonClick()
{
    takeVehicle(true);
}

void TParQRPojazdy::ButOKClick()
{
    if (!program_.state().CompanyOpen)
        return;
    if (NrRej->isModified())
        NrRejExit();
    // The trip values need the engine of the vehicle whose number is typed: a number the vehicle
    // list did not give is not printed with the data of another vehicle.
    if (vehicle_.NRREJ.isEmpty() || vehicle_.NRREJ != NrRej->text().trimmed()) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), noVehicleMessage(NrRej->text()));
        NrRej->setFocus();
        return;
    }
    report::Document document;
    try {
        // `currentIndex() + 1` turns 0..11 into months 1..12.
        document = layoutVehicleStatement(program_, chosenStatement(), ComboBox1->currentIndex() + 1, statementVehicle());
    } catch (const shell::CatalogueRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        return;
    } catch (const std::exception& e) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), QString::fromUtf8(e.what()));
        return;
    }
    // Between these lines a close or `done` only sets `closeRequested_`, because the dialog is
    // still running the preview call.
    previewing_ = true;
    report::ui::showPreview(document);
    previewing_ = false;
    // The close deferred during the preview is carried out now, through `deleteLater` rather than
    // `close`.
    if (closeRequested_)
        deleteLater();
}

bool TParQRPojazdy::closeAfterPreview()
{
    if (!previewing_)
        return false;
    closeRequested_ = true;
    // Only hidden, not closed, so the object outlives the preview call that is still using it.
    hide();
    return true;
}

void TParQRPojazdy::done(int result)
{
    // Accept, reject and Escape end up here and get the same deferral as the close button.
    if (!closeAfterPreview())
        QDialog::done(result);
}

void TParQRPojazdy::closeEvent(QCloseEvent* event)
{
    if (closeAfterPreview()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace vehicles::ui
