#pragma once
// The statement dialog of a vehicle (`TParQRPojazdy`, "Parametry wydruku"): the vehicle, the
// month and one of the three statements; "&Pokaż" lays the statement out and previews it. There is
// at most one; it is made on first use, stays open after "&Pokaż", shows without blocking the
// other windows and is freed when closed. The trip and expense lists and the main window open it.

#include "vehicles/vehicle_catalogue.h"
#include "vehicles/vehicle_statements.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace shell {
class Program;
}

namespace vehicles::ui {

class TParQRPojazdy : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog, made when there is none, with that statement chosen and, when given, that
    // registration number typed. The month (0 = January .. 11 = December) is taken only when the
    // dialog is not already on screen: one that is keeps the month it shows.
    static TParQRPojazdy* open(shell::Program& program, const std::optional<QString>& plate, VehicleStatement statement,
                               int monthIndex, QWidget* parent);
    static TParQRPojazdy* current();
    static void closeCurrent();

    QLabel* Label1;             // "Rozliczenie pojazdów"
    QLineEdit* NrRej;           // "Wybierz pojazd"
    QToolButton* NrRejButton;
    QComboBox* ComboBox1;       // "Za okres"
    QButtonGroup* Zestaw;       // "Wybierz zestawienie"; the ids are the statements
    QList<QRadioButton*> RadioButtons;
    QPushButton* ButOK;         // "&Pokaż"
    QPushButton* ButAN;         // "&Anuluj"

    VehicleStatement chosenStatement() const;
    // The vehicle's data the statement prints: the number typed and what was last looked up.
    SelectedVehicle statementVehicle() const;

    void NrRejExit();
    void NrRejButtonClick();
    void ButOKClick();
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TParQRPojazdy(shell::Program& program, QWidget* parent);
    bool closeAfterPreview();
    void takeVehicle(bool showList);

    static QPointer<TParQRPojazdy> instance_;

    shell::Program& program_;
    SelectedVehicle vehicle_; // last looked up or chosen
    bool previewing_ = false;
    bool closeRequested_ = false;
    bool choosing_ = false; // the vehicle list is open for the field
};

} // namespace vehicles::ui
