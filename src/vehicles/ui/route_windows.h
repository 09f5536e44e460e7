#pragma once
// The route dictionary "Słownik tras przejazdów" (`TFoTrasy`), opened from the main window and as
// the picker of the trip editor's "Wybór trasy przejazdu", and its edit dialog (`TFoTrasyEdit`).

#include "vehicles/route_catalogue.h"

#include <QDateTime>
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

class TFoTrasyEdit : public QDialog {
    Q_OBJECT
public:
    explicit TFoTrasyEdit(QWidget* parent = nullptr);

    QLineEdit* Start;      // "Skąd wyjechano"
    QLineEdit* Stop;       // "Dokąd dojechano"
    QLineEdit* Cel;        // "W jakim celu jechano"
    QSpinBox* Odleglosc;   // "Odległość w km"
    QPushButton* ButOK;
    QPushButton* ButAN;

    void prepare(const store::Record& route, bool isNew);
    store::Record input() const;
    std::function<void(const store::Record&)> store;
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
};

class TFoTrasy : public QDialog {
    Q_OBJECT
public:
    explicit TFoTrasy(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* Edit1;       // "Szukaj": a place
    QPushButton* ButSzukaj;
    QPushButton* ButDopisz; // "Dopisanie trasy"
    QPushButton* ButZmien;  // "Modyfikacja trasy"
    QPushButton* ButUsun;   // "Usunięcie trasy"
    QTableWidget* DBGrid1;
    QPushButton* ButOK;
    QPushButton* ButAnuluj;
    TFoTrasyEdit* TrasyEdit;

    const std::optional<SelectedRoute>& selected() const { return selected_; }

    void ButSzukajClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QDateTime> currentKey() const;
    void reload(const std::optional<QDateTime>& standOn);
    void runEditor(const std::optional<QDateTime>& created, const store::Record& route);

    Routes routes_;
    std::optional<SelectedRoute> selected_;
};

} // namespace vehicles::ui
