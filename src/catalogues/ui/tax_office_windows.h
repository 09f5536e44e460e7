#pragma once
// The tax office list "Urzędy Skarbowe - przeglądanie" (`TUrzedy`), used for maintenance and as a
// picker, and its edit dialog (`TUrzedyEdit`). A caller that picks an office selects
// "Kod pocztowy" in `WyborIndeksu`, puts the stored code into `Edit1`, runs the list with exec()
// and on Accepted takes selected().

#include "catalogues/tax_offices.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class Program;
}

namespace catalogues::ui {

class TUrzedyEdit : public QDialog {
    Q_OBJECT
public:
    explicit TUrzedyEdit(QWidget* parent = nullptr);

    QLineEdit* MaskEdit3; // postal code, "99-999"
    QLineEdit* Edit1;     // town
    QLineEdit* Edit2;     // name
    QLineEdit* Edit4;     // street
    QLineEdit* Edit5;     // house number
    QLineEdit* Edit6;     // bank name
    QLineEdit* ParLK;
    QLineEdit* ParNrBank;
    QLineEdit* Edit7;     // income tax account
    QLineEdit* ParLKVAT;
    QLineEdit* Edit8;     // VAT account
    QPushButton* ButOK;   // "&Zapisz"
    QPushButton* ButAN;   // "&Anuluj"

    // Fills the boxes and the caption: a new office ("zakładanie") or a change ("modyfikacja").
    void prepare(const TaxOfficeInput& input, bool isNew);
    TaxOfficeInput input() const;

    // Whether the postal code belongs to another office (set by the list).
    std::function<bool(const QString& postalCode)> isPostalCodeTaken;
    // Writes the office (set by the list); throws shell::CatalogueRefusal.
    std::function<void(const TaxOfficeInput&)> store;

    void ButOKClick();
    // The check made when the postal code box is left; false after a duplicate message.
    bool checkPostalCode();
};

class TUrzedy : public QDialog {
    Q_OBJECT
public:
    explicit TUrzedy(shell::Program& program, QWidget* parent = nullptr);

    QComboBox* WyborIndeksu;  // "Miejscowość" / "Kod pocztowy"
    QLineEdit* Edit1;         // the search text
    QPushButton* ButSzukaj;
    QPushButton* ButDopisz;   // "Dopisanie urzędu skarbowego"
    QPushButton* ButZmien;    // "Zmiana parametrów urzędu skarbowego"
    QPushButton* ButUsun;     // "Usunięcie urzędu skarbowego"
    QTableWidget* DBGrid1;    // "Miejscowość", "Kod", "Nazwa"
    QLabel* PanelMiejscowosc;
    QLabel* PanelNazwa;
    QLabel* PanelUlica;
    QLabel* PanelBank;
    QLabel* PanelKontoDoch;
    QLabel* PanelNrBank;
    QLabel* PanelKontoVat;
    QPushButton* ButOK;
    QPushButton* ButAnuluj;
    TUrzedyEdit* UrzedyEdit;

    // The office chosen with OK; nothing after "&Anuluj".
    const std::optional<SelectedTaxOffice>& selected() const { return selected_; }
    std::optional<int> currentLp() const;

    void ButSzukajClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool byPostalCode() const;
    void reload(std::optional<int> lp);
    void showCurrent();
    bool runEditor(int lp, const TaxOfficeInput& input);

    TaxOffices offices_;
    std::optional<SelectedTaxOffice> selected_;
};

} // namespace catalogues::ui
