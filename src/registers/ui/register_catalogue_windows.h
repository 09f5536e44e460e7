#pragma once
// The VAT register catalogue "Katalog Rejestrów VAT - przeglądanie" (`TKatRej`), used for
// maintenance and as the picker of the register editors, and its edit dialog (`TKatRejEdit`).
// A caller that picks a symbol sets the side and the symbol typed so far, runs the list with
// exec() and on Accepted takes selected(); chooseRegisterSymbol() does all of this.

#include "registers/register_catalogue.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace shell {
class Program;
}

namespace registers::ui {

class TKatRejEdit : public QDialog {
    Q_OBJECT
public:
    explicit TKatRejEdit(QWidget* parent = nullptr);

    QLineEdit* Edit1;   // "Symbol rejestru", capitals, at most 4
    QLineEdit* Edit2;   // "Opis rejestru", at most 60 typed
    QPushButton* ButOK; // "&Zapisz"
    QPushButton* ButAN; // "&Anuluj"

    // Fills the boxes and the caption: a new symbol ("zakładanie") or a change ("modyfikacja").
    void prepare(const RegisterSymbol& symbol, bool isNew);

    // Whether the typed symbol belongs to another record of the side (set by the list).
    std::function<bool(const QString& symbol)> isTaken;
    // Writes the record (set by the list); throws shell::CatalogueRefusal.
    std::function<void(const QString& symbol, const QString& description)> store;

    void ButOKClick();
};

class TKatRej : public QDialog {
    Q_OBJECT
public:
    explicit TKatRej(shell::Program& program, QWidget* parent = nullptr);

    QTabBar* TabSet;           // "Rejestry sprzedaży" / "Rejestry zakupów"
    QComboBox* Strona;         // the toolbar's side list, always the same side as the tabs
    QLineEdit* Edit1;          // the search text
    QPushButton* ButSzukaj;
    QPushButton* InsertButton;     // "Dopisanie symbolu rejestru VAT"
    QPushButton* ModyfikacjaButton; // "Zmiana opisu symbolu rejestru VAT"
    QPushButton* DeleteButton;     // "Usunięcie symbolu rejestru VAT"
    QTableWidget* DBGrid1;     // "Symbol rejestru", "Opis rejestru"
    QPushButton* ButOK;        // "&OK"
    QPushButton* ButAN;        // "&Anuluj"
    TKatRejEdit* KatRejEdit;

    RegisterSide side() const;
    // Shows the side on both the tabs and the side list.
    void setSide(RegisterSide side);
    // The side the window showed last, in this run of the program; the menu reopens it there.
    static RegisterSide lastShownSide();

    // The symbol chosen with OK; nothing after "&Anuluj".
    const std::optional<RegisterSymbol>& selected() const { return selected_; }
    std::optional<QString> currentSymbol() const;

    void ButSzukajClick();
    void InsertButtonClick();
    void ModyfikacjaButtonClick();
    void DeleteButtonClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(const std::optional<QString>& symbol);
    bool runEditor(const std::optional<QString>& oldSymbol, const RegisterSymbol& shown);

    RegisterCatalogue catalogue_;
    std::optional<RegisterSymbol> selected_;
};

// The picker of the register editors: the catalogue on the given side, standing on the symbol
// typed so far when it is there. The chosen symbol, or nothing when the user cancelled.
std::optional<RegisterSymbol> chooseRegisterSymbol(shell::Program& program, RegisterSide side, const QString& typed,
                                                   QWidget* parent = nullptr);

} // namespace registers::ui
