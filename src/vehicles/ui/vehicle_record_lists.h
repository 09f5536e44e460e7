#pragma once
// The trip list "Ewidencja przejazdów" (`TFoPrzejazdy`) and the expense list "Ewidencja wydatków
// na pojazdy" (`TFoPojazdyDok`): month by month in the working year, each with its edit dialog,
// and "Pokaż zestawienie" opening the statement dialog on the vehicle of the current row. Each
// exists at most once, shows without blocking the other windows, and is freed when closed.

#include "vehicles/ui/vehicle_record_editors.h"
#include "vehicles/vehicle_records.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class Program;
}

namespace vehicles::ui {

class VehicleRecordList : public QDialog {
    Q_OBJECT
public:
    VehicleRecordKind kind() const { return records_.kind(); }

    QComboBox* ComboBox1;            // "> Cały rok <" and the twelve months
    QPushButton* InsertButton;
    QPushButton* ModyfikacjaButton;
    QPushButton* DeleteButton;
    QPushButton* ZestawienieButton;  // "Pokaż zestawienie"
    QTableWidget* DBGrid1;
    QLineEdit* Opis;                 // the purpose of the trip / the description of the cost, read only
    QPushButton* ButOK;
    VehicleRecordEditor* Editor;

    // The month shown: 0 for the whole year, 1..12.
    int selectedMonth() const;
    // The record of the row the grid stands on.
    std::optional<store::Record> currentRecord() const;

    void ComboBox1Change();
    void InsertButtonClick();
    void ModyfikacjaButtonClick();
    void DeleteButtonClick();
    void ZestawienieButtonClick();

protected:
    VehicleRecordList(shell::Program& program, VehicleRecordKind kind, VehicleRecordEditor* editor, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void reload(const std::optional<QDateTime>& standOn);
    void showCurrent();
    void runEditor(const std::optional<QDateTime>& created, const store::Record& record, int month);

    shell::Program& program_;
    VehicleRecords records_;
    int lastDay_ = 1; // the day of the editor's last use
};

class TFoPrzejazdy : public VehicleRecordList {
    Q_OBJECT
public:
    // Shows the list, made when there is none, or brings the open one to the front.
    static TFoPrzejazdy* open(shell::Program& program, QWidget* parent);
    static void closeCurrent();

private:
    TFoPrzejazdy(shell::Program& program, QWidget* parent);
    static QPointer<TFoPrzejazdy> instance_;
};

class TFoPojazdyDok : public VehicleRecordList {
    Q_OBJECT
public:
    static TFoPojazdyDok* open(shell::Program& program, QWidget* parent);
    static void closeCurrent();

private:
    TFoPojazdyDok(shell::Program& program, QWidget* parent);
    static QPointer<TFoPojazdyDok> instance_;
};

} // namespace vehicles::ui
