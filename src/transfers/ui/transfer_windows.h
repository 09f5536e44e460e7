#pragma once
// The transfer list "Przelewy - przeglądanie" (`TFoPrzelewy`) and its editor "Przelewy -
// wprowadzanie" (`TFoPrzelewyEdit`). The list exists at most once, shows without blocking the
// main window, is freed when closed, and prints the chosen transfer as a transfer order or a cash
// payment slip.

#include "transfers/transfer_list.h"
#include "transfers/transfer_parties.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace ledger::ui {
class LedgerGridModel;
}
namespace shell {
class Program;
}
namespace shell::ui {
class DateField;
}
namespace store {
class Cursor;
}

namespace transfers::ui {

// One side of the editor: the six fields, the lookup of earlier transfers and the shortcuts.
struct PartyBox {
    QGroupBox* Group = nullptr;  // "Odbiorca" / "Zleceniodawca"
    QLineEdit* Nazwa = nullptr;
    QLineEdit* Ulica = nullptr;
    QLineEdit* Miejsc = nullptr;
    QLineEdit* LK = nullptr;
    QLineEdit* NrBank = nullptr;
    QLineEdit* Konto = nullptr;
    QComboBox* Earlier = nullptr;     // "<odbiorca z innego przelewu>" / "<zleceniodawca z innego przelewu>"
    QPushButton* ButWpisz = nullptr;  // copies the chosen earlier transfer's side
    QPushButton* ButFirma = nullptr;  // "Dane firmy"
    QPushButton* ButUzytkownik = nullptr; // "Dane użytkownika"
    QToolButton* ButUzytkownikZmien = nullptr; // "...": the program user's data to change
    QPushButton* ButCzysc = nullptr;  // "Czyszczenie pól"
};

class TFoPrzelewyEdit : public QDialog {
    Q_OBJECT
public:
    explicit TFoPrzelewyEdit(shell::Program& program, QWidget* parent = nullptr);
    ~TFoPrzelewyEdit() override;

    PartyBox Odbiorca;
    PartyBox Zleceniodawca;
    QLineEdit* Kwota;
    QLineEdit* Tytulem;
    shell::ui::DateField* Termin; // "Termin realizacji"
    QPushButton* ButOK;
    QPushButton* ButAnuluj;

    // Loads the fields from a transfer (or empties them, amount 0, for none) and sets the caption.
    void prepare(const std::optional<store::Record>& transfer, bool isNew);
    // The typed transfer.
    store::Record input() const;
    // Called on OK with what was typed; a refusal keeps the editor open.
    std::function<void(const store::Record&)> store;

    void ButOKClick();
    // The shortcuts of a side.
    void copyEarlier(Party side);
    void fillFromCompany(Party side);
    void fillFromProgramUser(Party side);
    // Opens the program user's data to be typed or changed; true when they were saved.
    bool editProgramUser();
    void clearSide(Party side);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    PartyBox& box(Party side) { return side == Party::Payee ? Odbiorca : Zleceniodawca; }
    void buildSide(PartyBox& box, Party side);
    void putValues(Party side, const PartyValues& values);
    void openLookups();
    void closeLookups();

    shell::Program& program_;
    std::unique_ptr<store::Cursor> payees_, payers_;
    ledger::ui::LedgerGridModel* payeeModel_;
    ledger::ui::LedgerGridModel* payerModel_;
};

class TFoPrzelewy : public QDialog {
    Q_OBJECT
public:
    // Shows the list, made when there is none, or brings the open one to the front.
    static TFoPrzelewy* open(shell::Program& program, QWidget* parent);
    static TFoPrzelewy* current();
    static void closeCurrent();
    ~TFoPrzelewy() override;

    QLineEdit* Edit1;          // "Szukaj w nazwach"
    QPushButton* ButSzukaj;
    QComboBox* Sortuj;         // "Data wpisu", "Data realizacji"
    QPushButton* ButDopisz;    // "Dopisanie dowodu"
    QPushButton* ButZmien;     // "Modyfikacja dowodu"
    QPushButton* ButUsun;      // "Usunięcie dowodu"
    QTableView* DBGrid1;
    QPlainTextEdit* PaneOdbiorca;      // "Odbiorca"
    QPlainTextEdit* PaneZleceniodawca; // "Zleceniodawca"
    QPushButton* ButOK;
    QPushButton* ButPrzelew;
    QPushButton* ButWplata;
    TFoPrzelewyEdit* Editor;

    // The transfer of the row the grid stands on.
    std::optional<store::Record> currentTransfer() const;
    TransferOrder order() const;

    void SortujChange();
    void ButSzukajClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButPrzelewClick();
    void ButWplataClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TFoPrzelewy(shell::Program& program, QWidget* parent);
    void reload(const std::optional<QDateTime>& standOn);
    void showCurrent();
    void runEditor(const std::optional<QDateTime>& created, const std::optional<store::Record>& transfer);
    void print(TransferDocument document);

    static QPointer<TFoPrzelewy> instance_;
    shell::Program& program_;
    Transfers transfers_;
    std::unique_ptr<store::Cursor> cursor_;
    ledger::ui::LedgerGridModel* model_;
};

} // namespace transfers::ui
