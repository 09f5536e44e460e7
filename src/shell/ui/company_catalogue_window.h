#pragma once
// The company catalogue window "Katalog firm - przeglądanie": choose the company to work on, add
// one (with its folder), change its symbol and description, delete it with its folder. The
// result is Accepted when a company was chosen (it is then open), Rejected otherwise.
//
// The main window opens it with exec(); it works the same when shown with show().

#include "shell/company_catalogue.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace shell {
class Program;
}

namespace shell::ui {

class CompanyListModel;

class TFoFirma : public QDialog {
    Q_OBJECT
public:
    explicit TFoFirma(Program& program, QWidget* parent = nullptr);
    ~TFoFirma() override;

    // The tool bar.
    QLabel* LabelSzukaj;        // "Szukaj firmę"
    QLineEdit* EditSzukaj;      // the symbol searched for
    QPushButton* ButSzukaj;
    QPushButton* ButDopisz;     // "Dopisanie firmy" (Insert)
    QPushButton* ButModyfikuj;  // "Modyfikacja symbolu i opisu firmy" (Space)
    QPushButton* ButUsun;       // "Usunięcie firmy" (Delete)
    // The grid and the row being modified.
    QTableView* DBGrid1;
    QWidget* PanelEdycji;       // the two edit fields and their two buttons
    QLineEdit* DBEditSymbol;
    QLineEdit* DBEditOpis;
    QPushButton* ButZapamietaj;
    QPushButton* ButPozostaw;
    // Leaving.
    QPushButton* ButWybierz;
    QPushButton* ButNieWybieraj;

    // The company number of the grid's current row.
    std::optional<int> currentNumFir() const;
    bool isModifying() const { return modifiedNumFir_.has_value(); }

    void ButSzukajClick();
    bool ButDopiszClick(); // false when no company was added
    void ButModyfikujClick();
    void ButUsunClick();
    void ButZapamietajClick();
    void ButPozostawClick();
    void ButWybierzClick();
    void reject() override; // "&Nie wybieraj", Esc

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormActivate();
    void DBGrid1RowChanged(const QModelIndex& current);
    // Writes the record being modified; false (and still modifying) when the store refused.
    bool postPending();
    void endModifying();
    void reloadGrid(std::optional<int> numFir, int rowWithout = 0);
    void selectNumFir(int numFir);
    // Runs a catalogue step and shows its refusal or error; false when it failed.
    bool attempt(const std::function<void()>& step);

    Program& program_;
    CompanyCatalogue catalogue_;
    CompanyListModel* model_;
    std::optional<int> modifiedNumFir_;
    bool reloading_ = false;
    // An automatic add that failed is not repeated each time the window comes back to the front
    // (its error box would otherwise return as soon as it is closed); the button still retries.
    bool automaticAddFailed_ = false;
};

} // namespace shell::ui
