#pragma once
// The window every month browser is (the ledger's and the two VAT registers'): the month list, the
// sort choices with the search field of each, the toolbar, a grid with detail pages under it and a
// page showing one record at a time. A browser adds its buttons that go to other windows, fills the
// detail pages and the single-record page, and runs its own insert, modify and delete. The window
// is resident: closing hides it and lets its view go.

#include "catalogues/contractors.h"
#include "ledger/business_events.h"
#include "ledger/month_view.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace shell {
class Program;
namespace ui {
class DateField;
}
}

namespace ledger::ui {

class LedgerGridModel;

class MonthBrowser : public QDialog {
    Q_OBJECT
public:
    ~MonthBrowser() override;

    QComboBox* ComboBox1;        // month list
    QComboBox* ComboBox2;        // sort choice
    shell::ui::DateField* DateEdit1; // date search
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
    QPushButton* WydrukiButton;  // "Zestawienia"
    QPushButton* ButOK;
    QTabWidget* PageControl1;    // the grid page and the single-record page
    QTableView* DBGrid1;
    QTabWidget* PageControl2;    // the detail pages under the grid
    QWidget* SinglePage;         // the single-record page

    // Detail labels by the field they show: "grid:FIELD" on the detail pages, "single:FIELD" on
    // the single-record page (a field shown twice has "#2" after its name the second time).
    QLabel* detail(const QString& key) const;

    // The catalogues for the search fields (the contractor list and the event catalogue unless
    // replaced); nothing when cancelled.
    std::function<std::optional<catalogues::SelectedContractor>(catalogues::ContractorOrder, const QString&)>
        chooseContractor;
    std::function<std::optional<SelectedEvent>(const QString&)> chooseEvent;
    // The print parameters with the month (0 = January .. 11 = December); nothing until set.
    std::function<void(int month)> showPrintouts;

    LedgerGridModel* model() const { return model_; }
    // The record the grid stands on.
    std::optional<store::Record> currentRecord() const;

    void ComboBox1Change();
    void ComboBox2Change();
    void ButSzukClick();
    void InsertButtonClick();
    void ModyfikacjaButtonClick();
    void DeleteButtonClick();
    void WydrukiButtonClick();
    void ButOKClick();

protected:
    struct Captions {
        QString window;
        QString gridPage;   // the tab of the grid
        QString singlePage; // the tab of the single-record page
    };
    // The model's parent becomes the window.
    MonthBrowser(shell::Program& program, const Captions& captions, const std::vector<LedgerSortChoice>& sortChoices,
                 LedgerGridModel* model, QWidget* parent);

    // A toolbar button placed after DeleteButton, before WydrukiButton.
    QPushButton* addToolButton(const QString& name, const QString& caption, const QString& hint);
    // Closes the window, then shows the other window when there is one.
    void goTo(const std::function<void()>& showWindow);
    QLabel* addDetail(QWidget* page, const QString& key);
    // The single-record page: a caption and the fields shown after it on each row.
    void fillSinglePage(const std::vector<std::pair<QString, QStringList>>& rows);
    // The last detail page, "Inne informacje": the `leading` rows (a caption and a field each), then
    // the remarks, the document's source and what is left to pay, by when and what was paid.
    void addOtherInformationPage(const std::vector<std::pair<QString, QString>>& leading);
    int selectedMonth() const;

    // The view of the table, made each time the window opens.
    virtual std::unique_ptr<MonthView> openView(int month) = 0;
    // Run each time the window opens, before its view is made.
    virtual void opening() {}

    // The browser's own work, run after the checks every browser makes. A refusal or a store error
    // they throw is shown. Insert gets the month chosen (1..12); insert and modify return the id of
    // the record the grid is to stand on, nothing when the editor was cancelled (the grid stays).
    // A refused check leaves the grid as it stands.
    virtual std::optional<int64_t> insertRecord(int month) = 0;
    virtual void checkModifiable(const store::Record& record) const = 0;
    virtual std::optional<int64_t> modifyRecord(const store::Record& record) = 0;
    virtual void checkDeletable(const store::Record& record) const;
    virtual void deleteRecord(const store::Record& record) = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    shell::Program& program_;

private:
    // Runs an insert or modify; a refusal or a store error is shown. The grid then stands on the
    // record stored, or on `standOn` when the edit failed; a cancelled edit leaves it as it stands.
    void runEdit(std::optional<int64_t> standOn, const std::function<std::optional<int64_t>()>& edit);
    void reload(std::optional<int64_t> rowId);
    void showCurrent();
    void focusGrid();
    void fitPageToGrid();
    LedgerSearchField searchField(int choice) const;

    const std::vector<LedgerSortChoice>& sortChoices_;
    QHBoxLayout* toolbar_;
    std::unique_ptr<MonthView> view_;
    LedgerGridModel* model_;
    std::map<QString, QLabel*> details_;
};

} // namespace ledger::ui
