#pragma once
// The purchase register browser "Dokumenty zaksięgowane w rejestrze zakupów VAT - przeglądanie"
// (`TRejz`). Insert, modify and delete run the purchase register's operations after the document
// editor has closed with OK; an operation that refuses the document shows why and opens the
// editor again with what was typed.

#include "registers/ui/register_browser_window.h"

namespace registers::ui {

class TRejzEdit;

class TRejz : public RegisterBrowser {
    Q_OBJECT
public:
    explicit TRejz(shell::Program& program, QWidget* parent = nullptr);

    QPushButton* REJSButton; // "Przejście do rejestru sprzedaży VAT"
    TRejzEdit* RejzEdit;

protected:
    std::optional<int64_t> insertRecord(int month) override;
    std::optional<int64_t> modifyRecord(const store::Record& document) override;
    void deleteRecord(const store::Record& document) override;
};

} // namespace registers::ui
