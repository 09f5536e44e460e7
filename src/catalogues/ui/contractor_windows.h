#pragma once
// The contractor list "Kontrahenci - przeglądanie" (`TKontrah`) and its edit dialog
// (`TKontrahEdit`). The list maintains the catalogue and is the picker through which the ledger,
// the registers and invoicing choose a contractor. A caller sets the order box (`WyborIndeksu`)
// to "Symbol" or "NIP" and puts the typed text into `Edit1`; then it either runs the list with
// exec() (the list stands on the nearest key when it shows) and on Accepted takes selected(), or
// it calls position() without showing, inspects current() and takes it with ButOKClick().

#include "catalogues/contractors.h"
#include "store/record.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace shell {
class Program;
}

namespace catalogues::ui {

class TKontrahEdit : public QDialog {
    Q_OBJECT
public:
    explicit TKontrahEdit(const QStringList& paymentMethods, QWidget* parent = nullptr);

    QLineEdit* Edit1;      // "NIP" (RODB)
    QLineEdit* Edit2;      // "Symbol" (SODB)
    QLabel* LabelDublet;   // "DUBLET !!!"
    QLineEdit* Edit4;      // "Nazwa" (NAZOD)
    QLineEdit* Edit5;      // "Nazwa2" (KOMORKA)
    QLineEdit* Edit7;      // "Ulica" (Ulica)
    QLineEdit* Edit8;      // house number (Nr_domu)
    QLineEdit* MaskEdit1;  // postal code (Kod_poczt), "99-999"
    QLineEdit* Edit6;      // town (Miejsce)
    QLineEdit* Edit9;      // "Osoba" (NAZWISKO)
    QLineEdit* Edit10;     // "Tel1"
    QLineEdit* Edit12;     // "Tel2"
    QLineEdit* Edit11;     // "E-mail"
    QLineEdit* Edit13;     // "Fax"
    QLineEdit* Edit14;     // "Bank" (BANk)
    QLineEdit* Edit15;     // "Konto" (KONTo)
    QComboBox* ComboBox1;  // "Typowy sposób zapłaty" (ZAPLAT)
    QSpinBox* RxSpinEdit1; // "Typowy termin zapłaty (dni)" (DNIPLAT)
    QLineEdit* Edit18;     // "Umowa" (UMOWA)
    QLineEdit* Edit17;     // "Odbiera" (ODBIera)
    QLineEdit* Edit3;      // "Płatnik" (SPLA)
    QCheckBox* CheckBox1;  // "Eksport"
    QCheckBox* CheckBox2;  // "Firma"
    QPlainTextEdit* Memo1; // "Uwagi"
    QPushButton* ButOK;    // "&OK", enabled by any change
    QPushButton* ButAN;    // "&Anuluj"

    // Fills the controls from a `kontrah` record and sets the caption: a new contractor
    // ("zakładanie", `lp` 0) or a change of contractor `lp` ("modyfikacja").
    void prepare(const store::Record& contractor, int lp);
    bool isInsert() const { return lp_ == 0; }
    // The controls as a `kontrah` record (the editor's fields).
    store::Record input() const;

    // Set by the list: whether another contractor (than `lp`) has this NIP or exactly this symbol.
    std::function<bool(const QString& nip, int lp)> isNipTaken;
    std::function<bool(const QString& symbol, int lp)> isSymbolShared;
    // Set by the list: writes the contractor; throws shell::CatalogueRefusal when it is refused.
    std::function<void(const store::Record&)> store;

    void ButOKClick();
    // The checks made when the NIP field and the symbol field are left; checkNip() is false after
    // the duplicate message.
    bool checkNip();
    void checkSymbol();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void symbolEntered();
    void nameEntered();

    int lp_ = 0;
    QString nipOnEntry_; // the NIP as it stood when its field was entered: a refused NIP goes back to it
};

class TKontrah : public QDialog {
    Q_OBJECT
public:
    explicit TKontrah(shell::Program& program, QWidget* parent = nullptr);

    QComboBox* WyborIndeksu;  // "Symbol" / "NIP" / "Nazwa"
    QLineEdit* Edit1;         // the search text
    QPushButton* ButSzukaj;
    QPushButton* ButDopisz;   // "Dopisanie kontrahenta"
    QPushButton* ButZmien;    // "Zmiana danych kontrahenta"
    QPushButton* ButUsun;     // "Usunięcie kontrahenta"
    QTableWidget* DBGrid1;    // "Symbol", "Numer identyfikacyjny (NIP)", "Nazwa"
    QTabWidget* PageControl1;
    // "Dane adresowe"
    QLineEdit* DBSymbol;
    QLineEdit* DBNip;
    QLineEdit* DBNazwa;
    QLineEdit* DBNazwa2;
    QLineEdit* DBKodPoczt;
    QLineEdit* DBMiejsce;
    QLineEdit* DBUlica;
    QLineEdit* DBNrDomu;
    // "Dostępne kontakty"
    QLineEdit* DBOsoba;
    QLineEdit* DBTel1;
    QLineEdit* DBTel2;
    QLineEdit* DBFax;
    QLineEdit* DBEmail;
    // "Bank i warunki płatności"
    QLineEdit* DBBank;
    QLineEdit* DBKonto;
    QLineEdit* DBPlatnosc;
    QLineEdit* DBDniPlat;
    // "Inne informacje"
    QLineEdit* DBOdbiera;
    QLineEdit* DBPlatnik;
    QLineEdit* DBUmowa;
    QCheckBox* DBFirma;
    QCheckBox* DBEksport;
    // "Uwagi"
    QPlainTextEdit* DBUwagi;
    QPushButton* ButOK;
    QPushButton* ButAnuluj;
    TKontrahEdit* KontrahEdit;

    // The order the order box chooses.
    ContractorOrder order() const;
    // Opens the list without showing it: the order of the order box, standing on the nearest key to
    // `Edit1`. This is what showing the list does first.
    void position();
    // The contractor the list stands on.
    std::optional<store::Record> current() const;
    std::optional<int> currentLp() const;
    // The contractor chosen with OK; nothing after "&Anuluj".
    const std::optional<SelectedContractor>& selected() const { return selected_; }

    void ButSzukajClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(std::optional<int> lp);
    void showCurrent();
    void orderChosen();
    void headingClicked(int column);
    void runEditor(int lp, const store::Record& contractor);
    void closeTables();

    Contractors contractors_;
    std::optional<SelectedContractor> selected_;
};

} // namespace catalogues::ui
