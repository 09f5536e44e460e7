#pragma once
// What the sales and purchase register browsers (`TRejs`, `TRejz`) share: the month list, the
// twelve sort choices with their search fields, the toolbar, the grid with its three detail pages
// and the page showing one document. Insert, modify and delete are the registers' own; the two
// "go to" buttons close the window and show the ledger or the other register. The window is
// resident: closing hides it and lets its view of the register go.

#include "catalogues/contractors.h"
#include "ledger/business_events.h"
#include "registers/register_browser.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace shell {
class Program;
}

namespace ledger::ui {
class LedgerGridModel;
}

namespace registers::ui {

class RegisterBrowser : public QDialog {
    Q_OBJECT
public:
    ~RegisterBrowser() override;

    QComboBox* ComboBox1;        // month list
    QComboBox* ComboBox2;        // sort choice
    QDateEdit* DateEdit1;        // date search
    QLineEdit* Edit1;            // text search
    QLineEdit* ComboEdit1;       // contractor search
    QToolButton* ComboEdit1Button;
    QLineEdit* ComboEdit2;       // event search
    QToolButton* ComboEdit2Button;
    QComboBox* ComboBox3;        // payment method search
    QPushButton* ButSzuk;
    QPushButton* InsertButton;
    QPushButton* ModyfikacjaButton;
    QPushButton* DeleteButton;
    QPushButton* KsiegaButton;   // "Przejście do księgi"
    QPushButton* WydrukiButton;  // "Zestawienia"
    QPushButton* ButOK;
    QTabWidget* PageControl1;    // the grid page and the single-document page
    QTableView* DBGrid1;
    QTabWidget* PageControl2;    // the three detail pages under the grid
    QWidget* SinglePage;

    // The captions of the additional rates' rows on the amounts page.
    QLabel* rateLabel(int row) const;
    // Detail labels by the field they show: "grid:FIELD" on the detail pages, "single:FIELD" on
    // the single-document page (a field shown twice has "#2" after its name the second time).
    QLabel* detail(const QString& key) const;

    // The catalogues for the search fields (the contractor list and the event catalogue with an
    // empty caller context unless replaced); nothing when cancelled.
    std::function<std::optional<catalogues::SelectedContractor>(catalogues::ContractorOrder, const QString&)>
        chooseContractor;
    std::function<std::optional<ledger::SelectedEvent>(const QString&)> chooseEvent;
    // Shown after this window has closed; nothing until set.
    std::function<void()> showLedger;
    std::function<void()> showOtherRegister;
    // The register's print parameters with the month (0 = January .. 11 = December); nothing
    // until set.
    std::function<void(int month)> showPrintouts;

    ledger::ui::LedgerGridModel* model() const { return model_; }
    RegisterKind kind() const { return kind_; }
    // The document the grid stands on.
    std::optional<store::Record> currentDocument() const;

    void ComboBox1Change();
    void ComboBox2Change();
    void ButSzukClick();
    void InsertButtonClick();
    void ModyfikacjaButtonClick();
    void DeleteButtonClick();
    void KsiegaButtonClick();
    void WydrukiButtonClick();
    void ButOKClick();

protected:
    RegisterBrowser(shell::Program& program, RegisterKind kind, QWidget* parent);

    // The button to the other register ("Przejście do rejestru …"), placed after KsiegaButton.
    QPushButton* otherRegisterButton() const { return otherRegister_; }
    void otherRegisterButtonClick();

    // The register's own work, run after the checks every browser makes. Each returns the record
    // id the grid is to stand on afterwards (nothing: the first document); insert gets the month
    // chosen (1..12).
    virtual std::optional<int64_t> insertDocument(int month) = 0;
    virtual std::optional<int64_t> modifyDocument(const store::Record& document) = 0;
    virtual void deleteDocument(const store::Record& document) = 0;

    int selectedMonth() const;
    shell::Program& program_;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildDetailPages();
    void buildSinglePage();
    void reload(std::optional<int64_t> rowId);
    void showCurrent();
    void focusGrid();
    void fitPageToGrid();
    QLabel* addDetail(QWidget* page, const QString& key);

    RegisterKind kind_;
    QPushButton* otherRegister_;
    QLabel* rateALabel_ = nullptr; // "Dod.A (rate%)" on the amounts page
    QLabel* rateBLabel_ = nullptr;
    std::unique_ptr<RegisterView> view_;
    ledger::ui::LedgerGridModel* model_;
    std::map<QString, QLabel*> details_;
};

} // namespace registers::ui
