#pragma once
// The table of rates per kilometre "Tabela stawek za 1km przebiegu pojazdu" (`TTabPoj`) and its
// edit dialog (`TTabPojEdit`), shared by every company.

#include "vehicles/mileage_rates.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QDoubleSpinBox;
class QPushButton;
class QTableWidget;

namespace shell {
class Program;
namespace ui {
class DateField;
}
}

namespace vehicles::ui {

class TTabPojEdit : public QDialog {
    Q_OBJECT
public:
    explicit TTabPojEdit(QWidget* parent = nullptr);

    shell::ui::DateField* OdDnia; // "Data zmiany stawki"
    QDoubleSpinBox* Poj_900;      // "do 900cm3"
    QDoubleSpinBox* Poj_901;      // "od 901cm3"
    QPushButton* ButOK;           // "&Zapisz"
    QPushButton* ButAN;

    void prepare(const store::Record& rate, bool isNew);
    store::Record input() const;
    std::function<void(const store::Record&)> store;
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
};

class TTabPoj : public QDialog {
    Q_OBJECT
public:
    explicit TTabPoj(shell::Program& program, QWidget* parent = nullptr);

    shell::ui::DateField* DateEdit1; // "Szukaj:"
    QPushButton* ButSzukaj;
    QPushButton* ButDopisz; // "Dopisanie stawki"
    QPushButton* ButZmien;  // "Modyfikacja stawki"
    QPushButton* ButUsun;   // "Usunięcie stawki"
    QTableWidget* DBGrid1;
    QPushButton* ButOK;     // "OK": closes the window
    TTabPojEdit* TabPojEdit;

    void ButSzukajClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QDate> currentKey() const;
    void reload(const std::optional<QDate>& standOn);
    void runEditor(const std::optional<QDate>& firstDay, const store::Record& rate);

    MileageRates rates_;
};

} // namespace vehicles::ui
