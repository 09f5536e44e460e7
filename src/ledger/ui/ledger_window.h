#pragma once
// The ledger browser (`TKsiega`): the ledger month by month or as a
// whole, in eleven orders with a search in each, as a grid with three detail pages or one entry at
// a time. Insert, modify and delete run the ledger's operations after the entry editor has closed
// with OK; each moves the event statistics and the monthly sums as one unit of work. The window
// is resident: closing hides it and lets its view of the ledger go.

#include "ledger/ledger_browser.h"
#include "ledger/ledger_operations.h"
#include "ledger/ui/month_browser.h"

#include <functional>
#include <memory>
#include <optional>

namespace ledger::ui {

class TKsiegaEdit;

class TKsiega : public MonthBrowser {
    Q_OBJECT
public:
    explicit TKsiega(shell::Program& program, QWidget* parent = nullptr);

    QPushButton* REJSButton;
    QPushButton* REJZButton;
    TKsiegaEdit* KsiegaEdit;

    // The registers, shown after this window has closed; nothing until set.
    std::function<void()> showSalesRegister;
    std::function<void()> showPurchaseRegister;

    // The entry the grid stands on.
    std::optional<store::Record> currentEntry() const { return currentRecord(); }

    void REJSButtonClick();
    void REJZButtonClick();

protected:
    std::unique_ptr<MonthView> openView(int month) override;
    std::optional<int64_t> insertRecord(int month) override;
    void checkModifiable(const store::Record& entry) const override;
    std::optional<int64_t> modifyRecord(const store::Record& entry) override;
    void deleteRecord(const store::Record& entry) override;

private:
    void buildDetailPages();
    void buildSinglePage();

    LedgerOperations operations_;
};

} // namespace ledger::ui
