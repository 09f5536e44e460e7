#pragma once
// The edit dialogs of a trip (`TFoPrzejazdyEdit`) and of a cost document (`TFoPojazdyDokEdit`).
// Both have the day of the month under the month's name, and the vehicle's number looked up in
// the vehicle list; the trip dialog also picks a route from the dictionary. The list that owns a
// dialog prepares it, and on OK the dialog hands what was typed to the list's `store`, staying
// open when that is refused.

#include "vehicles/vehicle_records.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace shell {
class Program;
}

namespace vehicles::ui {

class VehicleRecordEditor : public QDialog {
    Q_OBJECT
public:
    VehicleRecordKind kind() const { return kind_; }

    QSpinBox* Dzien;          // "Dzień przejazdu" / "Dzień zakupu"
    QLabel* MC;               // the month's name - the working year
    QLineEdit* NrRej;         // "Nr rejestracyjny pojazdu"
    QToolButton* NrRejButton; // opens the vehicle list
    QPushButton* ButOK;
    QPushButton* ButAN;

    // Fills the dialog for a new record (`isNew`) or a change, in `month` (1..12).
    void prepare(const store::Record& record, int month, bool isNew);
    // The editor's fields as typed.
    store::Record input() const;
    // Writes what was typed (set by the list); a refusal keeps the dialog open.
    std::function<void(const store::Record&)> store;

    // Leaving the vehicle field after typing in it, and its button.
    void NrRejExit();
    void NrRejButtonClick();
    void ButOKClick();

protected:
    VehicleRecordEditor(shell::Program& program, VehicleRecordKind kind, QWidget* parent);
    // Builds the dialog: the day, month and vehicle rows, then `rows` of the dialog's own, then
    // OK/Anuluj.
    void build(const std::vector<std::pair<QString, QWidget*>>& rows);
    // A change of any field enables OK.
    void watch(QWidget* field);
    virtual void fillOwn(const store::Record& record) = 0;
    virtual void readOwn(store::Record& record) const = 0;
    void showEvent(QShowEvent* event) override;

    shell::Program& program_;

private:
    void takeVehicle(bool showList);

    VehicleRecordKind kind_;
    bool choosing_ = false; // the vehicle list is open for the field
};

class TFoPrzejazdyEdit : public VehicleRecordEditor {
    Q_OBJECT
public:
    TFoPrzejazdyEdit(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* NrKol;      // "Nr kolejny w dniu"
    QLineEdit* Start;      // "Skąd wyjechano"
    QLineEdit* Stop;       // "Dokąd dojechano"
    QLineEdit* Cel;        // "W jakim celu jechano"
    QSpinBox* Odleglosc;   // "Odległość w km"
    QPushButton* ButTrasy; // "Wybór trasy przejazdu"

    void ButTrasyClick();

protected:
    void fillOwn(const store::Record& record) override;
    void readOwn(store::Record& record) const override;
};

class TFoPojazdyDokEdit : public VehicleRecordEditor {
    Q_OBJECT
public:
    TFoPojazdyDokEdit(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* NrDok;  // "Nr dokumentu"
    QLineEdit* Opis;   // "Opis wydatku"
    QLineEdit* Netto;  // "Wartość netto"
    QLineEdit* VAT;    // "Kwota VAT"

protected:
    void fillOwn(const store::Record& record) override;
    void readOwn(store::Record& record) const override;
};

} // namespace vehicles::ui
