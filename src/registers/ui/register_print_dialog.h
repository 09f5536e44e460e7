#pragma once
// The print parameters of the two VAT registers ("Parametry wydruku"): `TParQRRejs` for the sales
// register and `TParQRRejz` for the purchase register. Each chooses the month, a register symbol
// (its beginning; blank for every register) and which documents to print; the sales dialog also
// which buyers, the purchase dialog the layout: by VAT rates or that of the VAT-7 declaration.
// "&Pokaż" previews the printout and the dialog stays open. There is at most one of each; it is
// made on first use, shows without blocking the other windows and is freed when closed.

#include "registers/register_listing.h"
#include "shell/ui/print_parameters_dialog.h"

#include <QPointer>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace shell {
class Program;
}

namespace registers::ui {

class TParQRRej : public shell::ui::PrintParametersDialog {
    Q_OBJECT
public:
    QLabel* Label1;           // "Rejestr Sprzedaży VAT" / "Rejestr Zakupów VAT"
    QComboBox* ComboBox1;     // "Za okres": the twelve months
    QLineEdit* ParSymb_Rej;   // the register symbol, capitals, at most 4
    QToolButton* SymbolButton; // opens the register catalogue
    QCheckBox* ParDok;        // "Dokumenty sprzedaży" / "Dokumenty zakupów"
    QCheckBox* ParDok_Kor;    // "Korekty dokumentów sprzedaży" / "Korekty dokumentów zakupów"
    QPushButton* ButPokaz;    // "&Pokaż"
    QPushButton* ButAnuluj;   // "&Anuluj"

    // The choices as the printout takes them (the month as 1..12).
    RegisterPrintChoice choice() const;

    void ButPokazClick();
    void SymbolButtonClick();

protected:
    TParQRRej(shell::Program& program, bool sales, QWidget* parent);
    // Shows the dialog on the month (0 = January), its list refilled; a dialog already open keeps
    // its month and is brought to the front.
    void present(int monthIndex);
    virtual report::Document layoutChosen(const RegisterPrintChoice& choice) = 0;

    shell::Program& program_;
    QGroupBox* secondGroup_;

private:
    bool sales_;
};

class TParQRRejs final : public TParQRRej {
    Q_OBJECT
public:
    // Shows the one sales dialog, made when there is none, on `monthIndex` (0 = January); one
    // already open keeps its month.
    static TParQRRejs* open(shell::Program& program, int monthIndex, QWidget* parent);
    static TParQRRejs* current();
    static void closeCurrent();

    QCheckBox* ParFir;     // "Sprzedaż firmom, itp"
    QCheckBox* ParFir_Nie; // "Sprzedaż osobom prywatnym"

protected:
    report::Document layoutChosen(const RegisterPrintChoice& choice) override;

private:
    TParQRRejs(shell::Program& program, QWidget* parent);
    static QPointer<TParQRRejs> instance_;
};

enum class PurchaseLayout { ByRates, Vat7 };

class TParQRRejz final : public TParQRRej {
    Q_OBJECT
public:
    // Shows the one purchase dialog on `monthIndex` (one already open keeps its month); the layout
    // is set when given, otherwise the dialog keeps its choice (a new one starts on the VAT-7
    // layout).
    static TParQRRejz* open(shell::Program& program, int monthIndex, std::optional<PurchaseLayout> layout,
                            QWidget* parent);
    static TParQRRejz* current();
    static void closeCurrent();

    QRadioButton* ParZesStaw; // "Układ wg stawek VAT"
    QRadioButton* ParZesVAT7; // "Układ wg deklaracji VAT-7"

    PurchaseLayout chosenLayout() const;
    void chooseLayout(PurchaseLayout layout);

protected:
    report::Document layoutChosen(const RegisterPrintChoice& choice) override;

private:
    TParQRRejz(shell::Program& program, QWidget* parent);
    static QPointer<TParQRRejz> instance_;
};

} // namespace registers::ui
