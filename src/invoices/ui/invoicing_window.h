#pragma once
// The invoice list "Fakturowanie - przeglądanie" (`TFoFakt`), the invoicing workplace: the
// invoices in one of five orders with the search of each, the items and payment terms of the
// current invoice with its totals, pages about the invoice, its payer and buyer and the product of
// the current item, the list of issuing persons kept in "ParamWystawia.par", and the actions that
// write, change, delete and print an invoice. The window is not modal; one exists at a time and
// closing it destroys it.

#include "catalogues/contractors.h"
#include "invoices/invoice_draft.h"
#include "invoices/invoice_list.h"
#include "invoices/invoicing_parameters.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;

namespace shell {
class Program;
namespace ui {
class DateField;
}
}

namespace invoices::ui {

class ContractorPages;
class InvoiceGridModel;
class ProductStatisticsPages;

class TFoFakt : public QDialog {
    Q_OBJECT
public:
    TFoFakt(shell::Program& program, QWidget* parent = nullptr);
    ~TFoFakt() override;

    // Shows the list, making it when none exists.
    static TFoFakt* open(shell::Program& program, QWidget* parent);
    // Closes the list when one is open (the company it shows is being closed).
    static void closeCurrent();

    // Speed bar: the index box with the search fields of its orders.
    QComboBox* WyborIndeksu;
    QLineEdit* SzukajID;          // "ID": the series
    QLineEdit* SzukajNr;          // "Nr": the number
    shell::ui::DateField* SzukajData;
    QLineEdit* SzukajSymbol;      // a contractor symbol
    QToolButton* SzukajSymbolButton;
    QPushButton* ButSzukaj;
    // "Wystawia:" with its two buttons.
    QComboBox* Wystawia;
    QPushButton* ButZapamietaj;   // "Zapamiętaj na liście osób wystawiających"
    QPushButton* ButZapomnij;     // "Usuń z listy osób wystawiających"
    QPushButton* ButDopisz;       // "Dopisanie faktury"
    QPushButton* ButZmien;        // "Zmiana faktury"
    QPushButton* ButUsun;         // "Usunięcie faktury"
    QPushButton* ButParam;        // "Parametry fakturowania"
    QPushButton* ButWydruk;       // "Pokaż wydruk faktury"

    QTableView* DBFaktury;        // "Faktury"
    QTableWidget* DBPozycje;      // "Pozycje"
    QPlainTextEdit* PozycjaOpis;  // the whole description of the current item
    QTableWidget* DBPlatnosci;    // "Warunki płatności faktury"
    QLabel* WartoscFaktury;       // "Wartość faktury:"
    QLabel* Zaplacono;            // "Zapłacono:"
    QLabel* Pozostalo;            // "Pozostało do zapłaty:"
    QTabWidget* Strony;           // the items page and the four "Więcej o …" pages
    QCheckBox* DrukowacOpis;      // "Drukować na fakturze ?"
    QTableWidget* SumyStawek;     // the seven rows of totals per rate
    ContractorPages* Platnik;
    ContractorPages* Odbiorca;
    ProductStatisticsPages* Asortyment;
    QPushButton* ButPokaz;        // "&Pokaż fakturę"
    QPushButton* ButOK;

    // A label of the page "Więcej o fakturze" by the field it shows ("BZDARZ", "BZDARZOPIS",
    // "BTRANS", "BFORM", "Formulka", "BZAM", "BDOKOL").
    QLabel* invoiceDetail(const QString& field) const;

    // The contractor list in choosing mode for the symbol search (replaceable in tests).
    std::function<std::optional<catalogues::SelectedContractor>(catalogues::ContractorOrder, const QString&)>
        chooseContractor;
    // Saving an invoice the editor closed with OK (a new one with the "Wystawia:" text and the
    // parameters' footer and place of issue) and deleting one, each with all that follows from it
    // as one unit of work (the posting engine's unless replaced in tests).
    std::function<void(const InvoiceDraft&, EditorMode)> saveInvoice;
    std::function<void(const InvoiceNumber&)> deleteInvoice;
    // The print dialog on an invoice, given the "Wystawia:" text (replaceable in tests).
    std::function<void(const InvoiceNumber&)> showPrintout;

    // The invoice the grid stands on.
    std::optional<store::Record> currentInvoice() const;
    const InvoicingParameters& parameters() const { return parameters_; }
    InvoiceGridModel* model() const { return model_; }

    void WyborIndeksuChange();
    void ButSzukajClick();
    void SzukajSymbolExit();
    void SzukajSymbolButtonClick();
    void ButZapamietajClick();
    void ButZapomnijClick();
    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButParamClick();
    void ButWydrukClick();
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildItemsPage();
    QWidget* buildInvoicePage();
    void readParameters();
    void fillIssuers(const QStringList& issuers);
    // Reads the grid around the invoice with this record id (the last invoice when none).
    void reload(std::optional<int64_t> rowId);
    void standOn(int row);
    void showCurrent();
    void showCurrentItem();
    void showError(const QString& text);
    void focusGrid();
    void fitPageToGrid();
    void scrolled(int value);
    // Runs the editor on a draft; on OK the invoice is saved and the grid stands on it.
    void runEditor(InvoiceDraft draft);

    static QPointer<TFoFakt> instance_;

    shell::Program& program_;
    std::unique_ptr<InvoiceListView> view_;
    InvoiceGridModel* model_;
    InvoicingParameters parameters_;
    std::vector<store::Record> items_;
    std::map<QString, QLabel*> invoiceDetails_;
    int64_t shownRowId_ = -1;
    bool opened_ = false;
};

} // namespace invoices::ui
