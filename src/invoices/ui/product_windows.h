#pragma once
// The product list "Katalog towarów/usług - przeglądanie" (`TFoAsort`) with its statistics panel,
// used for maintenance and, by the invoice item editor, as a picker, and its edit dialog
// (`TFoAsortEdit`). A caller puts the typed symbol into `Edit1`, then either runs the list with
// exec() and on Accepted takes selected(), or calls position() without showing it, inspects
// current() and takes it with ButOKClick().

#include "invoices/invoicing_parameters.h"
#include "invoices/products.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace shell {
class Program;
}

namespace invoices::ui {

// A price field: digits with "," or "." and at most two decimals.
QLineEdit* priceEdit(QWidget* parent, const QString& name);
Money priceIn(const QLineEdit* field);
void showPrice(QLineEdit* field, Money price);

class TFoAsortEdit : public QDialog {
    Q_OBJECT
public:
    TFoAsortEdit(const QStringList& unitList, const QStringList& rateList, QWidget* parent = nullptr);

    QLineEdit* Wyr;       // "Symbol"
    QPlainTextEdit* Naz;  // "Opis"
    QComboBox* JM;        // "J.m."
    QLineEdit* Ces;       // "Cena netto sprzedaży"
    QComboBox* Stawka;    // "Stawka VAT"
    QLineEdit* Cde;       // "Cena brutto sprzedaży"
    QLineEdit* Sww;       // "SWW/PKWiU"
    QRadioButton* Wyliczbrutto;
    QRadioButton* Wylicznetto;
    QPushButton* BitBtn7; // "Czyszczenie pól"
    QPushButton* ButOK;
    QPushButton* ButAN;

    // Fills the dialog from a product (its price mode included) for a new product or a change.
    void prepare(const store::Record& product, bool isNew);
    // The dialog's fields as an `asort` record.
    store::Record typed() const;
    // Set by the list: writes the product; throws shell::CatalogueRefusal when refused.
    std::function<void(const store::Record&)> store;

    void BitBtn7Click();
    void ButOKClick();
    // The price the mode computes, from the other price and the rate.
    void computePrices();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void modeSwitched();
    void changed();
    QStringList units_, rates_;
    bool isNew_ = true;
    bool filling_ = false;
};

class TFoAsort : public QDialog {
    Q_OBJECT
public:
    TFoAsort(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* Edit1; // the search text
    QPushButton* ButSzukaj;
    QPushButton* ButDopisz;
    QPushButton* ButZmien;
    QPushButton* ButUsun;
    QPushButton* ButParam; // "Parametry fakturowania"
    QTableWidget* DBGrid1;
    QPlainTextEdit* Opis;  // the whole description of the current product
    // The statistics panel: value, quantity, average price and count of each month (index 0 …
    // 11) and of the year (index 12).
    std::array<QLabel*, 13> Wartosc{}, Ilosc{}, Cena{}, Operacje{};
    QPushButton* ButOK;
    QPushButton* ButAN;
    TFoAsortEdit* AsortEdit;

    // Reads the invoicing parameters (showing the parameters dialog first when "ParamFakt.par"
    // is missing) and stands on the nearest symbol to `Edit1`, without showing the list.
    void position();
    std::optional<store::Record> current() const;
    const std::optional<SelectedProduct>& selected() const { return selected_; }

    void ButSzukajClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButParamClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(const std::optional<QString>& symbol);
    void showCurrent();
    void readParameters();
    void runEditor(const store::Record& opening, bool isNew);

    shell::Program& program_;
    Products products_;
    std::vector<store::Record> rows_;
    InvoicingParameters parameters_;
    std::optional<SelectedProduct> selected_;
};

} // namespace invoices::ui
