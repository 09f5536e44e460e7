#pragma once
// The ledger browser (`TKsiega`): the ledger month by month or as a
// whole, in eleven orders with a search in each, as a grid with three detail pages or one entry at
// a time. Insert, modify and delete run the ledger's operations after the entry editor has closed
// with OK; each moves the event statistics and the monthly sums as one unit of work. The window
// is resident: closing hides it and lets its view of the ledger go.

#include "catalogues/contractors.h"
#include "ledger/business_events.h"
#include "ledger/ledger_browser.h"
#include "ledger/ledger_operations.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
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
class TKsiegaEdit;

class TKsiega : public QDialog {
    Q_OBJECT
public:
    explicit TKsiega(shell::Program& program, QWidget* parent = nullptr);
    ~TKsiega() override;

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
    QPushButton* REJSButton;
    QPushButton* REJZButton;
    QPushButton* WydrukiButton;
    QPushButton* ButOK;
    QTabWidget* PageControl1;    // the grid page and the single-entry page
    QTableView* DBGrid1;
    QTabWidget* PageControl2;    // the three detail pages under the grid
    QWidget* SinglePage;         // the single-entry page
    TKsiegaEdit* KsiegaEdit;

    // Detail labels by the field they show: "grid:FIELD" on the detail pages, "single:FIELD" on the
    // single-entry page.
    QLabel* detail(const QString& key) const;

    // The catalogues in choosing mode for the search fields (the contractor list and the event
    // catalogue unless replaced); nothing when cancelled.
    std::function<std::optional<catalogues::SelectedContractor>(catalogues::ContractorOrder, const QString&)>
        chooseContractor;
    std::function<std::optional<SelectedEvent>(const QString&)> chooseEvent;
    // The registers, shown after this window has closed; nothing until set.
    std::function<void()> showSalesRegister;
    std::function<void()> showPurchaseRegister;
    // The ledger print parameters with the month (0 = January .. 11 = December); nothing until set.
    std::function<void(int month)> showPrintouts;

    LedgerGridModel* model() const { return model_; }
    // The entry the grid stands on.
    std::optional<store::Record> currentEntry() const;

    void ComboBox1Change();
    void ComboBox2Change();
    void ButSzukClick();
    void InsertButtonClick();
    void ModyfikacjaButtonClick();
    void DeleteButtonClick();
    void REJSButtonClick();
    void REJZButtonClick();
    void WydrukiButtonClick();
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int selectedMonth() const;
    void reload(std::optional<int64_t> rowId);
    void showCurrent();
    void focusGrid();
    void fitPageToGrid();
    QLabel* addDetail(QWidget* page, const QString& key);

    shell::Program& program_;
    LedgerOperations operations_;
    std::unique_ptr<LedgerView> view_;
    LedgerGridModel* model_;
    std::map<QString, QLabel*> details_;
};

} // namespace ledger::ui
