#pragma once
// The invoice item dialog "Fakturowana pozycja" (`TFoFaktPozEdit`): a product taken from the
// catalogue or typed, its unit, prices, rate, code and quantity, with the item's values computed
// as the fields change.

#include "invoices/invoice_content.h"
#include "invoices/products.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace shell {
class Program;
}

namespace invoices::ui {

inline const QString ItemInsertCaption = QStringLiteral("Fakturowana pozycja - zakładanie");
inline const QString ItemModifyCaption = QStringLiteral("Fakturowana pozycja - modyfikacja");

class TFoFaktPozEdit : public QDialog {
    Q_OBJECT
public:
    TFoFaktPozEdit(shell::Program& program, const QStringList& rateList, QWidget* parent = nullptr);

    QLineEdit* Wyr;        // "Symbol"
    QToolButton* WyrButton;
    QPlainTextEdit* Naz;   // "Opis"
    QComboBox* JM;         // "J.m."
    QLineEdit* Ces;        // "Cena netto"
    QComboBox* Stawka;     // "Stawka VAT"
    QLineEdit* Cde;        // "Cena brutto"
    QLineEdit* Sww;        // "SWW/PKWiU"
    QLineEdit* Ilosc;      // "Ilość"
    QRadioButton* Wylicznetto;
    QRadioButton* Wyliczbrutto;
    QLabel* SumNett;
    QLabel* SumVAT;
    QLabel* SumBrut;
    QPushButton* ButOK;
    QPushButton* ButAN;

    // The product list in choosing mode, standing on the typed symbol (replaceable in tests);
    // nothing when the user cancels.
    std::function<std::optional<SelectedProduct>(const QString&)> chooseProduct;

    // A new item (empty, quantity 1, the first rate, mode "B") or a change of the given one.
    void prepare(const InvoiceItem& item, bool isNew);
    // The fields as an item with its values computed (the moment and day are the editor's).
    InvoiceItem typed() const;

    void ComputeItemValues();
    void WyrExit();
    void WyrButtonClick();
    bool IloscExit();
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeProduct(const SelectedProduct& product);
    void modeSwitched();
    std::optional<Quantity> quantity() const;

    Products products_;
    QStringList rates_;
    InvoiceItem opening_;
    bool filling_ = false;
};

} // namespace invoices::ui
