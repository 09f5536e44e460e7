#pragma once
// What the sales and purchase register browsers (`TRejs`, `TRejz`) share beyond every month
// browser: the twelve sort choices, the register's grid columns, its three detail pages and the
// page showing one document, and the two "go to" buttons that close the window and show the
// ledger or the other register. Insert, modify and delete are the registers' own.

#include "ledger/ui/month_browser.h"
#include "registers/register_browser.h"

#include <functional>
#include <memory>
#include <optional>

namespace registers::ui {

class RegisterBrowser : public ledger::ui::MonthBrowser {
    Q_OBJECT
public:
    QPushButton* KsiegaButton;   // "Przejście do księgi"

    // The captions of the additional rates' rows on the amounts page.
    QLabel* rateLabel(int row) const;

    // Shown after this window has closed; nothing until set.
    std::function<void()> showLedger;
    std::function<void()> showOtherRegister;

    RegisterKind kind() const { return kind_; }
    // The document the grid stands on.
    std::optional<store::Record> currentDocument() const { return currentRecord(); }

    void KsiegaButtonClick();

protected:
    RegisterBrowser(shell::Program& program, RegisterKind kind, QWidget* parent);

    // The button to the other register ("Przejście do rejestru …"), placed after KsiegaButton.
    QPushButton* otherRegisterButton() const { return otherRegister_; }
    void otherRegisterButtonClick();

    std::unique_ptr<ledger::MonthView> openView(int month) override;
    // Labels the additional rates with the program's rates.
    void opening() override;
    void checkModifiable(const store::Record& document) const override;
    void checkDeletable(const store::Record& document) const override;

private:
    void buildDetailPages();
    void buildSinglePage();

    RegisterKind kind_;
    QPushButton* otherRegister_;
    QLabel* rateALabel_ = nullptr; // "Dod.A (rate%)" on the amounts page
    QLabel* rateBLabel_ = nullptr;
};

} // namespace registers::ui
