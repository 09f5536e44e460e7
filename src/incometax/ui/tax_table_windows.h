#pragma once
// The program-wide tax tables: the tax scale browser (`TTabDoch`) with its bracket dialog
// (`TTabDochEdit`), the flat-rate dialog (`TTabRycz`, "Tab_rycz.par") and the contribution
// dialog (`TTabZUS`, "ParamZUS.ini").

#include "incometax/rate_files.h"

#include <QDialog>

#include <array>
#include <map>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace shell {
class Program;
}

namespace incometax::ui {

class TTabDochEdit : public QDialog {
    Q_OBJECT
public:
    explicit TTabDochEdit(shell::Program& program, QWidget* parent = nullptr);

    // Insert (no bound) or modify (the bound of the bracket changed), filled with the values.
    void setUp(std::optional<int> modified, int podstawa, int procent);

    QLineEdit* OdDochodu; // "Od dochodu"
    QSpinBox* Stawka;     // "Stawka %"
    QPushButton* ButZapisz;
    QPushButton* ButAnuluj;

    void ButZapiszClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    shell::Program& program_;
    std::optional<int> modified_;
};

class TTabDoch : public QDialog {
    Q_OBJECT
public:
    explicit TTabDoch(shell::Program& program, QWidget* parent = nullptr);

    QTableWidget* DBGrid1; // "Podstawa opodatkowania", "Procent"
    QPushButton* ButDopisz;
    QPushButton* ButZmien;
    QPushButton* ButUsun;
    QPushButton* ButOK;
    TTabDochEdit* TabDochEdit;

    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();

private:
    void reload(std::optional<int> podstawa);
    std::optional<int> currentBound() const;
    shell::Program& program_;
};

class TTabRycz : public QDialog {
    Q_OBJECT
public:
    explicit TTabRycz(shell::Program& program, QWidget* parent = nullptr);

    std::array<QDoubleSpinBox*, 3> Stawki{}; // "Handel", "Produkcja", "Usługi"
    QPushButton* ButZapisz;
    QPushButton* ButAnuluj;

    void ButZapiszClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    FlatRates typed() const;
    shell::Program& program_;
};

class TTabZUS : public QDialog {
    Q_OBJECT
public:
    explicit TTabZUS(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* Podstawa;
    std::map<ContributionKey, QDoubleSpinBox*> Stawki;
    QLabel* SumaUbezpieczony;
    QLabel* SumaPlatnik;
    QLabel* SumaRazem;
    std::array<QLabel*, 4> SumyKolumn{}; // emerytalne, rentowe, chorobowe, wypadkowe
    QLabel* SumaFundusze;
    QPushButton* ButZapisz;
    QPushButton* ButAnuluj;

    ContributionSettings typed() const;
    void ButZapiszClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSums();
    shell::Program& program_;
};

} // namespace incometax::ui
