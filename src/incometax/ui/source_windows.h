#pragma once
// The income sources of one owner: the browser (`TZrodla`) and the source edit dialog
// (`TZrodlaEdit`). The browser stores what the dialog gives back through the sources' operations.

#include "store/record.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class Program;
}

namespace incometax::ui {

class TZrodlaEdit : public QDialog {
    Q_OBJECT
public:
    explicit TZrodlaEdit(QWidget* parent = nullptr);

    void setUp(bool inserting, const std::optional<store::Record>& source);
    store::Record typedRecord() const;

    QComboBox* Rodzaj; // "Pozarolnicza działalność gospodarcza", "Najem, podnajem lub dzierżawa"
    QLineEdit* Nazwa;
    QLineEdit* Miejsce;
    QLineEdit* NIP;
    QLineEdit* REGON;
    std::array<QLineEdit*, 12> Przychod{};
    std::array<QLineEdit*, 12> Koszty{};
    std::array<QDoubleSpinBox*, 12> Udzial{};
    QPushButton* ButZapisz;
    QPushButton* ButAnuluj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    store::Record base_;
};

class TZrodla : public QDialog {
    Q_OBJECT
public:
    // The browser of the sources of owner `SourceOwner`.
    TZrodla(shell::Program& program, int SourceOwner, QWidget* parent = nullptr);

    QTableWidget* DBGrid1;
    QTableWidget* Miesiace; // the current source month by month
    QPushButton* ButDopisz;
    QPushButton* ButZmien;
    QPushButton* ButUsun;
    QPushButton* ButOK;
    QPushButton* ButAnuluj;
    TZrodlaEdit* ZrodlaEdit;

    std::optional<int> currentLp() const;
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(std::optional<int> lp);
    void showCurrent();
    void runEditor(bool inserting);

    shell::Program& program_;
    int owner_;
};

} // namespace incometax::ui
