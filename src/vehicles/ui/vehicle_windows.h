#pragma once
// The vehicle list "Ewidencja pojazdów" (`TFoPojazdy`), opened from the main window and as the
// picker of the trip and expense editors and the statement dialog, and its edit dialog
// (`TFoPojazdyEdit`). A caller that picks a vehicle runs the list with exec() and on Accepted
// takes selected(); chooseVehicle() is the whole way a typed number meets the list.

#include "vehicles/vehicle_catalogue.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace shell {
class Program;
}

namespace vehicles::ui {

class TFoPojazdyEdit : public QDialog {
    Q_OBJECT
public:
    explicit TFoPojazdyEdit(QWidget* parent = nullptr);

    QLineEdit* NrRej;  // "Numer rejestracyjny pojazdu"
    QLineEdit* Marka;  // "Marka - opis pojazdu"
    QLineEdit* Wlas;   // "Właściciel"
    QSpinBox* Pojcm3;  // "Pojemność silnika w cm3"
    QPushButton* ButOK;
    QPushButton* ButAN;

    // Fills the dialog from a vehicle (an empty one for a new vehicle) and sets its caption.
    void prepare(const store::Record& vehicle, bool isNew);
    // The four fields as typed.
    store::Record input() const;
    // Writes the vehicle (set by the list); throws shell::CatalogueRefusal for a number taken.
    std::function<void(const store::Record&)> store;
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
};

class TFoPojazdy : public QDialog {
    Q_OBJECT
public:
    explicit TFoPojazdy(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* Edit1;       // "Szukaj": a registration number
    QPushButton* ButSzukaj;
    QPushButton* ButDopisz; // "Dopisanie pojazdu"
    QPushButton* ButZmien;  // "Modyfikacja informacji o pojeździe"
    QPushButton* ButUsun;   // "Usunięcie pojazdu"
    QTableWidget* DBGrid1;
    QPushButton* ButOK;
    QPushButton* ButAnuluj;
    TFoPojazdyEdit* PojazdyEdit;

    // The vehicle chosen with OK; nothing after "&Anuluj".
    const std::optional<SelectedVehicle>& selected() const { return selected_; }

    // What showing the list does, without showing it: the vehicles read and the list standing on
    // the nearest number to Edit1.
    void FormShow();
    // The registration number of the row the list stands on; empty when there is none.
    QString currentPlate() const;

    void ButSzukajClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(const QString& standOn);
    void runEditor(const QString& plate, const store::Record& vehicle);

    shell::Program& program_;
    Vehicles vehicles_;
    std::optional<SelectedVehicle> selected_;
};

// A vehicle for a typed registration number, as the editors and the statement dialog take one:
// when the list, positioned on the typed number without being shown, stands on exactly that
// number, that vehicle is taken at once; otherwise (or always, with `showList`, the field's
// button) the list opens on it, and its choice is taken. Nothing after "&Anuluj".
std::optional<SelectedVehicle> chooseVehicle(shell::Program& program, const QString& typed, QWidget* parent,
                                             bool showList = false);

} // namespace vehicles::ui
