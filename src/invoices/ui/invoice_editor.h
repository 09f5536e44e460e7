#pragma once
// The invoice editor "Fakturowanie - wprowadzanie" (`TFoFaktEdit`): the series, number and dates,
// buyer and payer, business event, ledger column, items with their totals per rate, payment terms
// and the amount paid of one invoice. It works on an invoice held in memory (invoices::InvoiceDraft)
// and writes nothing: whoever opens it reads draft() after it has closed with OK.

#include "invoices/invoice_draft.h"
#include "invoices/phrases.h"

#include "catalogues/contractors.h"
#include "ledger/business_events.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace shell {
class Program;
}
namespace shell::ui {
class DateField;
}

namespace invoices::ui {

class TFoFaktPozEdit;
class TFoFaktPlaEdit;

class TFoFaktEdit : public QDialog {
    Q_OBJECT
public:
    // The editor on an invoice: a new one (InvoiceDraft::newInvoice) or a stored one.
    TFoFaktEdit(shell::Program& program, InvoiceDraft draft, QWidget* parent = nullptr);

    QLineEdit* ID;
    QLineEdit* NrFa;
    shell::ui::DateField* DataWyst;
    shell::ui::DateField* DataSprz;
    QTabWidget* Strony; // "Odbiorca", "Płatnik"
    QLineEdit* OdbNIP;
    QLineEdit* OdbSymb;
    QLineEdit* OdbNazwa;
    QLineEdit* OdbNazwa2;
    QLineEdit* OdbAdres;
    QToolButton* OdbNIPButton;
    QToolButton* OdbSymbButton;
    QPushButton* ButPlat; // "Do płatnika"
    QLineEdit* PlaNIP;
    QLineEdit* PlaSymb;
    QLineEdit* PlaNazwa;
    QLineEdit* PlaNazwa2;
    QLineEdit* PlaAdres;
    QToolButton* PlaNIPButton;
    QToolButton* PlaSymbButton;
    QCheckBox* Firma;
    QCheckBox* Eksport;
    QLineEdit* ZdarzKod;
    QToolButton* ZdarzKodButton;
    QLineEdit* ZdarzOpis;
    QCheckBox* ZdarzOpisDruk;
    QComboBox* ComboBox2; // "Do kolumny:"
    QPlainTextEdit* Zam;
    QLineEdit* Trans;
    QLineEdit* Formulka;
    QToolButton* FormulkaButton;
    QLineEdit* Zaplacono;
    QToolButton* ZaplatyButtonFresh;
    QCheckBox* KsiegujVAT;
    QTableWidget* Pozycje;      // "Pozycje faktury:"
    QPlainTextEdit* PozycjaOpis; // the whole description of the current item
    QPushButton* ButPozDopisz;
    QPushButton* ButPozZmien;
    QPushButton* ButPozUsun;
    QTableWidget* Stawki;       // the seven rows of totals per rate
    QTableWidget* Platnosci;    // "Sposoby zapłaty:"
    QPushButton* ButPlaDopisz;
    QPushButton* ButPlaZmien;
    QPushButton* ButPlaUsun;
    QLabel* SumaPlatnosci;      // "Suma sposobów zapłaty"
    QLabel* Nieprzypisano;      // "Nieprzypisano do zapłaty"
    QPushButton* ButOK;
    QPushButton* ButAN;
    TFoFaktPozEdit* PozEdit;
    TFoFaktPlaEdit* PlaEdit;

    // The catalogues in choosing mode (replaceable in tests); nothing when the user cancels.
    std::function<std::optional<catalogues::SelectedContractor>(catalogues::ContractorOrder, const QString&)>
        chooseContractor;
    std::function<std::optional<ledger::SelectedEvent>(const QString&)> chooseEvent;
    std::function<std::optional<SelectedPhrase>(const QString&)> choosePhrase;
    // The editor's clock (replaceable in tests).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // The invoice as the editor holds it, the header as the fields show it.
    const InvoiceDraft& draft();

    // Event handlers, also run by leaving the fields.
    void IDExit();
    bool NrFaExit();
    void DataWystExit();
    void contractorExit(QLineEdit* field, bool payer, catalogues::ContractorOrder order);
    void contractorButton(QLineEdit* field, bool payer, catalogues::ContractorOrder order);
    void ButPlatClick();
    bool ZdarzKodExit();
    void ZdarzKodButtonClick();
    bool ComboBox2Exit();
    void FormulkaExit();
    void FormulkaButtonClick();
    void ZaplatyButtonFreshClick(bool down);
    void ButPozDopiszClick();
    void ButPozZmienClick();
    void ButPozUsunClick();
    void ButPlaDopiszClick();
    void ButPlaZmienClick();
    void ButPlaUsunClick();
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QWidget* parent, QVBoxLayout* top);
    void fillControls();
    void readControls();
    void takeContractor(const catalogues::SelectedContractor& contractor, bool payer);
    void takeEvent(const ledger::SelectedEvent& event);
    void runItemEditor(std::optional<size_t> row);
    void runTermEditor(std::optional<size_t> row);
    void RecalculateRateTotals();
    void RecalculatePayments();
    void showItems(int current);
    void showTerms(int current);
    void showCurrentItem();
    void changed();
    void focusField(const QString& field);

    shell::Program& program_;
    InvoiceDraft draft_;
    bool filling_ = false;
    bool numberRefused_ = false;
};

} // namespace invoices::ui
