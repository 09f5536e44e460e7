#pragma once
// The owners' windows: the owner edit dialog (`TSpolkaEdit`), shared by the owners browser and
// the income-tax information screen, and the owners browser (`TSpolka`). The dialog never writes:
// its caller stores what it gives back through the owners' operations.

#include "store/record.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace shell {
class Program;
namespace ui {
class DateField;
}
} // namespace shell

namespace incometax::ui {

class OwnerDetailPages;

class TSpolkaEdit : public QDialog {
    Q_OBJECT
public:
    explicit TSpolkaEdit(shell::Program& program, QWidget* parent = nullptr);

    // Fills the dialog: from the owner for a change, with the defaults for a new one. `caller` is
    // "S" for the owners browser, "I" for the information screen; `currentOffice` the postal code
    // of the office of the owner current in the calling screen.
    void setUp(bool inserting, const std::optional<store::Record>& owner, const QString& caller,
               const QString& currentOffice);
    // What the dialog holds, as a `spolka` record over the one it was filled from.
    store::Record typedRecord() const;
    bool inserting() const { return inserting_; }
    // Runs the dialog on the owner `lp` (a new owner when inserting) until it is stored or
    // cancelled; a refused save keeps it open. `lp` becomes the number of the owner stored. False
    // when there is no owner `lp` to change.
    bool edit(bool inserting, std::optional<int>& lp, const QString& caller);

    // Run by "Dodatkowe źródła przychodów" (the caller opens the owner's sources).
    std::function<void()> openSources;
    // How "Urząd Skarb." picks an office: the tax office list unless replaced; the postal code of
    // the office chosen, nothing when cancelled.
    std::function<std::optional<QString>(const QString& currentCode)> pickOffice;

    std::map<QString, QLineEdit*> Texts; // the plain text boxes by field
    QLineEdit* KodPoczt;
    shell::ui::DateField* DataUr;
    QComboBox* Dokument; // "DOWÓD OSOBISTY", "PASZPORT"
    QComboBox* Plec;     // "MĘŻCZYZNA", "KOBIETA"
    QComboBox* Wojewod;
    QLineEdit* KwotaWolna;
    std::array<QDoubleSpinBox*, 12> Udzial{};
    std::array<QToolButton*, 11> Rep{};
    QPushButton* ButUrzad;   // "Urząd Skarb."
    QLabel* LabelUrzadKod;   // postal code and town of the office
    QLabel* LabelUrzadNazwa; // the office's name
    QPushButton* ButZrodla;  // "Dodatkowe źródła przychodów"
    QPushButton* ButOK;
    QPushButton* ButAnuluj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showOffice(const QString& code);
    void changed();

    shell::Program& program_;
    store::Record base_;
    bool inserting_ = true;
    QString office_;
};

class TSpolka : public QDialog {
    Q_OBJECT
public:
    explicit TSpolka(shell::Program& program, QWidget* parent = nullptr);
    ~TSpolka() override;

    QTableWidget* DBGrid1;
    QTabWidget* Pages;
    std::unique_ptr<OwnerDetailPages> Details; // the first four pages
    QTableWidget* ZrodlaGrid;
    QPushButton* ButDopisz;
    QPushButton* ButZmien;
    QPushButton* ButUsun;
    QPushButton* ButZrodla;
    QPushButton* ButOK;
    TSpolkaEdit* SpolkaEdit;

    std::optional<int> currentLp() const;
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButZrodlaClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // the close box: no share check

private:
    void reload(std::optional<int> lp);
    void showCurrent();
    void warnAboutShares();
    bool runEditor(bool inserting);

    shell::Program& program_;
};

// The picture of a sources button: whether the owner has any income source (also kept as the
// button's property "hasSources").
void showSourcesPicture(QPushButton* button, bool hasSources);

// Fills a grid with the owner's income sources as the browsers show them.
void fillSourcesGrid(QTableWidget* grid, shell::Program& program, int ownerLp);

} // namespace incometax::ui
